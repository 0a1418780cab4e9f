// The menu bar: each menu a button that opens a list of commands. One list is open at a time;
// Escape, a press outside or the focus leaving closes it; the arrow keys walk it and its
// neighbours, as in a desktop menu bar.
export class MenuBar {
    #menus;
    #open = null;

    constructor(bar) {
        this.#menus = [...bar.querySelectorAll('.menu')].map((element) => ({
            element,
            button: element.querySelector('[aria-haspopup="menu"]'),
            list: element.querySelector('[role="menu"]'),
        }));
        for (const menu of this.#menus) this.#connect(menu);
        // Pressed outside the bar: whatever was pressed keeps its press.
        document.addEventListener('pointerdown', (event) => {
            if (this.#open !== null && !bar.contains(event.target)) this.#close();
        });
    }

    // The menu commands' keys as the model's table gives them ("Ctrl+Shift+Z"): the first shown
    // beside its item, all of them announced.
    showShortcuts(shortcuts) {
        for (const { command, keys } of shortcuts) {
            const item = this.#menus.map(({ list }) => list.querySelector(`[data-command="${command}"]`)).find(Boolean);
            if (!item) continue;
            item.dataset.shortcut = keys[0];
            item.setAttribute('aria-keyshortcuts', keys.map((key) => key.replace('Ctrl', 'Control')).join(' '));
        }
    }

    #connect(menu) {
        const { element, button, list } = menu;
        // A click from the keyboard (Enter, Space) goes on into the list; a pointer's stays on
        // the button.
        button.addEventListener('click', (event) => {
            if (this.#open === menu) this.#close();
            else this.#show(menu, event.detail === 0 ? 'first' : null);
        });
        button.addEventListener('keydown', (event) => {
            const into = { ArrowDown: 'first', ArrowUp: 'last' }[event.key];
            if (into === undefined) return;
            event.preventDefault();
            this.#show(menu, into);
        });
        // A chosen item closes its menu before its command runs, so that a dialog the command
        // opens gives the focus back to the menu's button.
        list.addEventListener('click', (event) => {
            if (event.target.closest('[role="menuitem"]') === null) return;
            this.#close();
            button.focus();
        }, true);
        // A press on the list between its items keeps the focus where it is.
        list.addEventListener('mousedown', (event) => {
            const item = event.target.closest('[role="menuitem"]');
            if (item === null || item.disabled) event.preventDefault();
        });
        list.addEventListener('keydown', (event) => this.#walk(menu, event));
        element.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' && this.#open === menu) {
                event.preventDefault();
                event.stopPropagation();
                this.#close();
                button.focus();
            } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
                event.preventDefault();
                this.#neighbour(menu, event.key === 'ArrowLeft' ? -1 : 1);
            }
        });
        // Tab, or a click elsewhere that takes the focus, leaves the menu.
        element.addEventListener('focusout', (event) => {
            if (this.#open === menu && !element.contains(event.relatedTarget)) this.#close();
        });
    }

    // ArrowDown and ArrowUp step round the enabled items; Home and End go to the ends.
    #walk(menu, event) {
        const items = [...menu.list.querySelectorAll('[role="menuitem"]')].filter((item) => !item.disabled);
        const at = items.indexOf(document.activeElement);
        const next = {
            ArrowDown: (at + 1) % items.length,
            ArrowUp: (at - 1 + items.length) % items.length,
            Home: 0,
            End: items.length - 1,
        }[event.key];
        if (next === undefined || items.length === 0) return;
        event.preventDefault();
        items[next].focus();
    }

    // The menu beside: opened in its place if one was open, else only its button focused.
    #neighbour(menu, step) {
        const at = this.#menus.indexOf(menu);
        const next = this.#menus[(at + step + this.#menus.length) % this.#menus.length];
        if (this.#open !== null) this.#show(next, 'first');
        else next.button.focus();
    }

    #show(menu, focus) {
        if (this.#open !== menu) {
            this.#close();
            this.#open = menu;
            menu.list.hidden = false;
            menu.button.setAttribute('aria-expanded', 'true');
            // A list that would run past the page's right edge moves left, as far as it must.
            menu.list.style.removeProperty('left');
            const { left, right } = menu.list.getBoundingClientRect();
            const over = right - (document.documentElement.clientWidth - 8);
            if (over > 0) menu.list.style.left = `${-Math.min(over, left - 8)}px`;
        }
        if (focus === null) return;
        const items = [...menu.list.querySelectorAll('[role="menuitem"]')].filter((item) => !item.disabled);
        (focus === 'first' ? items[0] : items.at(-1))?.focus();
    }

    #close() {
        if (this.#open === null) return;
        const { list, button } = this.#open;
        this.#open = null;
        list.hidden = true;
        button.setAttribute('aria-expanded', 'false');
    }
}
