// The words only the page says (its own messages, notes and slot dialog titles). They stand in
// the page's markup, in the hidden #pageWords block, so that no sentence is written in a script;
// %1, %2 and so on take the values in order.
export function pageWord(key, ...values) {
    const element = document.querySelector(`#pageWords [data-page-word="${key}"]`);
    if (element === null) throw new Error(`The page has no word "${key}"`);
    return element.textContent.replace(/%(\d)/g, (_, n) => String(values[Number(n) - 1]));
}
