// The last password the page showed, kept in the browser's storage, so that a visit without a
// link (the installed app's icon) opens where the player left off. A link wins over it, but for
// one case: a reload takes the address as it was when the reload began, which may be older than
// the last change, so the tab notes what it held when it was left, and a reload opens that.
const kKey = 'quandrel/last-password';
const kLeftKey = 'quandrel/left';

// Storage may be refused (a private window, a full disk): then nothing is kept.
function read(storage, key) {
    try {
        return window[storage].getItem(key);
    } catch {
        return null;
    }
}

function write(storage, key, value) {
    try {
        window[storage].setItem(key, value);
    } catch {
        // Refused: the next visit opens its link or a new game, as it would without storage.
    }
}

let kept = null;

export function keepPassword(password) {
    kept = password;
    write('localStorage', kKey, password);
}

// What this tab held when it was reloaded. Read once: any other visit in the tab opens its link.
function leftAtReload() {
    const left = read('sessionStorage', kLeftKey);
    if (left === null) return null;
    window.sessionStorage.removeItem(kLeftKey);
    return performance.getEntriesByType('navigation')[0]?.type === 'reload' ? left : null;
}

// Opens the state a visit starts from: this tab's own last change after a reload, else the
// link (`openLinked`), else the kept state. A kept password that no longer checks (another
// version's, storage edited by hand) is left alone and the new game stays; one that is the new
// game's is not read again.
export function openStart(model, linked, openLinked) {
    const checks = (password) => password !== null && password !== '' && model.checkPassword(password).valid;
    const left = leftAtReload();
    if (checks(left)) {
        if (left !== model.password()) model.openLink(left);
    } else if (linked !== '') {
        openLinked(linked);
    } else {
        const kept = read('localStorage', kKey);
        if (kept !== model.password() && checks(kept)) model.openLink(kept);
    }
}

// `save` (which calls keepPassword) at once when the page may be left: closed, reloaded, or
// hidden (a phone switching apps may end a hidden page without a pagehide).
export function saveWhenLeaving(save) {
    const leave = () => {
        save();
        if (kept !== null) write('sessionStorage', kLeftKey, kept);
    };
    window.addEventListener('pagehide', leave);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') leave();
    });
}
