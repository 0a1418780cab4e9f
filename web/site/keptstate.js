// The last password the page showed, kept in the browser's storage, so that a visit without a
// link (the installed app's icon) opens where the player left off. A link always wins.
const kKey = 'quandrel/last-password';

// Storage may be refused (a private window, a full disk): then nothing is kept.
function keptPassword() {
    try {
        return localStorage.getItem(kKey) ?? '';
    } catch {
        return '';
    }
}

export function keepPassword(password) {
    try {
        localStorage.setItem(kKey, password);
    } catch {
        // Refused: the next visit without a link starts a new game, as before.
    }
}

// Opens the kept state, if any, as a link would; one that no longer checks (another version's
// password, storage edited by hand) is left alone and the new game stays.
export function openKept(model) {
    const kept = keptPassword();
    if (kept !== '' && model.checkPassword(kept).valid) model.openLink(kept);
}

// `save` at once when the page may be left: closed, reloaded, or hidden (a phone switching apps
// may end a hidden page without a pagehide).
export function saveWhenLeaving(save) {
    window.addEventListener('pagehide', save);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') save();
    });
}
