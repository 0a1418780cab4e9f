// The service worker that keeps the site for offline use. It is registered once the page has
// painted and the browser is idle, so that its caching never competes with the first view, and
// it keeps only the drawings of this screen's density. A new version waits until the player
// takes it with the update bar's Reload button.
const $ = (selector) => document.querySelector(selector);

// The drawing the browser picks from a picture's 1x, 2x and 3x: the next one up.
const density = () => Math.min(3, Math.max(1, Math.ceil(window.devicePixelRatio || 1)));

// The page reloads once the new version has taken over, so that every file is the new one.
function offerUpdate(waiting) {
    $('#updateBar').hidden = false;
    $('#updateReload').addEventListener('click', () => {
        navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
        waiting.postMessage('takeOver');
    }, { once: true });
}

async function register() {
    const registration = await navigator.serviceWorker.register(`sw.js?density=${density()}`);
    // A new version, once cached, waits; the first one takes over at once, with nothing to offer.
    const watch = (worker) => {
        if (!worker) return;
        const offer = () => {
            if (worker.state === 'installed' && navigator.serviceWorker.controller !== null) offerUpdate(worker);
        };
        worker.addEventListener('statechange', offer);
        offer();
    };
    watch(registration.waiting ?? registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
}

export function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
    const start = () => idle(() => register().catch(() => {}));
    if (document.readyState === 'complete') start();
    else window.addEventListener('load', start, { once: true });
}
