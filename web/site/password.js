// The password bar: the window's password frame in large type, with Copy and Share beside it,
// always in view. Each group marks the characters the last action changed and shows, on hover,
// focus or tap, the hint of which fields it carries; the model gives both (qp_password_groups).
// One group at a time is in the tab order; the arrow keys move between them.

const create = (tag, text = '') => Object.assign(document.createElement(tag), { textContent: text });

export class PasswordBar {
    #model;
    #bar;
    #hint;
    #groups = []; // the window's Label6 elements, in display order
    #drawn = []; // what each group shows: its text and marks
    #hints = [];
    #shownFor = -1; // the group whose hint is shown
    #pressedWhileShown = false;

    // `bar` holds the Copy and Share buttons and the hint; the Share button says its own word
    // (data-share-word) and shares where the browser can, else it stays the menu's Copy link.
    constructor(model, bar) {
        this.#model = model;
        this.#bar = bar;
        this.#hint = bar.querySelector('[role="tooltip"]');
        const share = bar.querySelector('[data-share-word]');
        if (typeof navigator.share === 'function') {
            delete share.dataset.command;
            share.textContent = share.dataset.shareWord;
            share.addEventListener('click', () => navigator.share({ title: document.title, url: this.#link() })
                .catch(() => {})); // dismissed by the player
        }
        this.#hint.addEventListener('pointerleave', () => this.#leave());
        document.addEventListener('pointerdown', (event) => {
            if (!this.#bar.contains(event.target)) this.#hide();
        });
        // Escape dismisses a hint shown by the pointer as well as one shown by the focus.
        document.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' && this.#shownFor >= 0) this.#hide();
        });
    }

    // For the window: it leaves the groups' text to the bar, which draws it with its marks
    // after every change.
    get textDrawers() {
        return { Label6: () => {} };
    }

    // Takes the window's password frame, and its groups, into the bar.
    attach(window_) {
        const frame = window_.element('Frame7');
        this.#bar.prepend(frame);
        const legend = frame.querySelector('legend');
        legend.id = 'passwordCaption';
        const shown = this.#model.passwordGroups();
        this.#groups = shown.map((_, g) => window_.element(`Label6(${g})`));
        this.#groups.forEach((group, g) => {
            // Named by what it shows, so that a spoken "click" finds it by its characters; the
            // model's name, which spells them out, is replaced while the bar shows them.
            group.setAttribute('aria-labelledby', `${legend.id} passwordCharacters${g}`);
            this.#connect(group, g);
        });
        // A control that scrolls into view stops below the bar, not under it.
        new ResizeObserver(([entry]) => {
            document.documentElement.style.setProperty('--password-bar-height', `${entry.borderBoxSize[0].blockSize}px`);
        }).observe(this.#bar);
        this.#groups[0].tabIndex = 0;
        this.#model.onChange(() => this.refresh());
        this.#draw(shown);
    }

    refresh() {
        this.#draw(this.#model.passwordGroups());
    }

    #link() {
        return `${location.href.split('#')[0]}#${this.#model.password()}`;
    }

    #draw(shown) {
        shown.forEach(({ text, changed, hint }, g) => {
            this.#hints[g] = hint;
            const key = `${text}|${changed}`;
            if (this.#drawn[g] === key) return;
            this.#drawn[g] = key;
            // The characters stand in an element of their own, which names the group.
            const characters = create('span');
            characters.id = `passwordCharacters${g}`;
            characters.append(...[...text].map((c, i) => (changed[i] ? create('mark', c) : c)));
            this.#groups[g].replaceChildren(characters);
        });
        if (this.#shownFor >= 0) this.#fillHint(this.#shownFor);
    }

    #connect(group, g) {
        group.tabIndex = -1;
        group.setAttribute('role', 'button');
        group.addEventListener('focus', () => this.#show(g));
        group.addEventListener('blur', () => this.#hide());
        group.addEventListener('pointerenter', (event) => {
            if (event.pointerType === 'mouse') this.#show(g);
        });
        group.addEventListener('pointerleave', () => this.#leave());
        // A tap on the group whose hint shows closes it; any other tap or click shows its own.
        group.addEventListener('pointerdown', () => {
            this.#pressedWhileShown = this.#shownFor === g && document.activeElement === group;
        });
        group.addEventListener('click', () => {
            if (this.#pressedWhileShown) this.#hide();
            else this.#show(g);
            this.#pressedWhileShown = false;
        });
        group.addEventListener('keydown', (event) => {
            const step = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[event.key];
            if (step !== undefined) {
                event.preventDefault();
                this.#move(g, Math.min(Math.max(g + step, 0), this.#groups.length - 1));
            } else if (event.key === 'Home' || event.key === 'End') {
                event.preventDefault();
                this.#move(g, event.key === 'Home' ? 0 : this.#groups.length - 1);
            } else if (event.key === 'Enter' || event.key === ' ') {
                event.preventDefault();
                if (this.#shownFor === g) this.#hide();
                else this.#show(g);
            }
        });
    }

    #move(from, to) {
        this.#groups[from].tabIndex = -1;
        this.#groups[to].tabIndex = 0;
        this.#groups[to].focus();
    }

    // Gone once the pointer has left both the group and the hint, unless the group has the focus.
    #leave() {
        setTimeout(() => {
            const group = this.#groups[this.#shownFor];
            if (group && !group.matches(':hover, :focus') && !this.#hint.matches(':hover')) this.#hide();
        }, 150);
    }

    #show(g) {
        if (this.#shownFor !== g) this.#groups[this.#shownFor]?.removeAttribute('aria-describedby');
        this.#shownFor = g;
        this.#fillHint(g);
        this.#groups[g].setAttribute('aria-describedby', this.#hint.id);
        this.#hint.hidden = false;
        // Under the group, kept within the bar.
        const bar = this.#bar.getBoundingClientRect();
        const place = this.#groups[g].getBoundingClientRect();
        const left = Math.min(place.left - bar.left, Math.max(0, bar.width - this.#hint.offsetWidth));
        this.#hint.style.left = `${Math.max(0, left)}px`;
        this.#hint.style.top = `${place.bottom - bar.top + 4}px`;
    }

    #hide() {
        this.#groups[this.#shownFor]?.removeAttribute('aria-describedby');
        this.#shownFor = -1;
        this.#hint.hidden = true;
    }

    // The hint as the desktop's tooltip lays it out: the heading, a row per field, then the
    // characters no load reads and those the last action changed.
    #fillHint(g) {
        const { heading, fields, silent, marked } = this.#hints[g];
        const rows = create('table');
        for (const cells of fields) {
            const row = rows.insertRow();
            cells.forEach((text) => { row.insertCell().textContent = text; });
        }
        const lines = [create('strong', heading), rows];
        for (const line of [silent, marked]) if (line !== '') lines.push(create('p', line));
        this.#hint.replaceChildren(...lines);
    }
}
