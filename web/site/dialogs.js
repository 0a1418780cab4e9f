// Every dialog of the page opens through here: while it is open, Tab and Shift+Tab go round its
// own controls (a modal dialog would otherwise hand the focus to the browser's bar), and closing
// it gives the focus back to the control that opened it.
const kTabbable = 'button, input, select, textarea, a[href], [tabindex]';

function tabbables(dialog) {
    return [...dialog.querySelectorAll(kTabbable)]
        .filter((element) => element.tabIndex >= 0 && !element.disabled && element.getClientRects().length > 0);
}

function keepFocusInside(event) {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const dialog = event.currentTarget;
    const order = tabbables(dialog);
    if (order.length === 0) {
        event.preventDefault();
        return;
    }
    const [first, last] = [order[0], order.at(-1)];
    const at = document.activeElement;
    const leaving = event.shiftKey ? (at === first || at === dialog) : (at === last);
    if (leaving || !dialog.contains(at)) {
        event.preventDefault();
        (event.shiftKey ? last : first).focus();
    }
}

export function openDialog(dialog) {
    if (dialog.open) return;
    const opener = document.activeElement;
    dialog.addEventListener('keydown', keepFocusInside);
    dialog.addEventListener('close', () => {
        dialog.removeEventListener('keydown', keepFocusInside);
        if (opener?.isConnected && document.querySelector('dialog[open]') === null) opener.focus();
    }, { once: true });
    dialog.showModal();
}

// A dialog that asks: resolves true when it closes by its OK button (value "ok").
export function askDialog(dialog) {
    dialog.returnValue = '';
    const answer = new Promise((resolve) => {
        dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok'), { once: true });
    });
    openDialog(dialog);
    return answer;
}
