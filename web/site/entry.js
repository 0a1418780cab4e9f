// The entry dialog: the model judges what is typed and words what it finds; the
// dialog draws that and offers the model's corrections, best first. On a touch screen a keypad
// offers the symbols the model says the next place takes.
import { openDialog } from './dialogs.js';

const kMarkElement = { invalid: 'mark', surplus: 's', changed: 'ins' };

function paragraph(element, text) {
    element.textContent = text;
    element.hidden = text === '';
}

// Characters in groups of four as the model gives them, [[[text, mark], ...], ...]: each group
// a span that does not break, so that a line wraps only between groups.
function drawGroups(element, groups) {
    element.replaceChildren();
    groups.forEach((group, i) => {
        if (i > 0) element.append(' ');
        const span = document.createElement('span');
        span.className = 'group';
        for (const [text, mark] of group) {
            if (mark === '') {
                span.append(text);
            } else {
                const marked = document.createElement(kMarkElement[mark]);
                marked.textContent = text;
                span.append(marked);
            }
        }
        element.append(span);
    });
}

export class EntryDialog {
    #model;
    #dialog;
    #input;
    #keypad;
    #judged = null;
    #confirming = false;

    constructor(model, dialog) {
        this.#model = model;
        this.#dialog = dialog;
        this.#input = dialog.querySelector('#entryInput');
        this.#keypad = dialog.querySelector('#entryKeypad');
        this.#input.maxLength = model.facts.entryLimit;
        this.#input.addEventListener('input', () => this.#judge());
        dialog.querySelector('#entryLoad').addEventListener('click', () => this.#load());
        this.#input.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                this.#load();
            }
        });
        this.#keypad.addEventListener('click', (event) => this.#pressKey(event.target.closest('button')));
        // A hardware keyboard types into the box even when a key last had the focus.
        this.#keypad.addEventListener('keydown', (event) => {
            const typing = [...event.key].length === 1 && event.key !== ' ' && !event.ctrlKey && !event.metaKey && !event.altKey;
            if (typing) this.#input.focus();
        });
        // The keypad stands in for the system keyboard until the box itself is tapped.
        this.#input.addEventListener('click', () => {
            if (this.#input.inputMode !== 'none') return;
            this.#input.inputMode = 'text';
            this.#input.blur();
            this.#input.focus();
        });
    }

    open(typed = '') {
        const touch = matchMedia('(pointer: coarse)').matches;
        this.#keypad.hidden = !touch;
        this.#dialog.querySelector('#entryLoad').hidden = touch;
        this.#input.inputMode = touch ? 'none' : 'text';
        this.#input.value = typed.slice(0, this.#model.facts.entryLimit);
        this.#judge();
        openDialog(this.#dialog);
        this.#input.focus();
    }

    #pressKey(key) {
        if (key?.dataset.symbol !== undefined) {
            this.#input.value += key.dataset.symbol;
            this.#judge();
        } else if (key?.dataset.key === 'delete') {
            this.#judge(this.#deleteCharacter());
        } else if (key?.dataset.key === 'load') {
            this.#load();
        }
    }

    // Takes out the last character the codec reads, with any blanks or dashes typed after it,
    // and gives the judgement of what is left.
    #deleteCharacter() {
        const before = this.#judged.password.length;
        const characters = Array.from(this.#input.value);
        let judged;
        do {
            characters.pop();
            judged = this.#model.checkPassword(characters.join(''));
        } while (characters.length > 0 && judged.password.length === before);
        this.#input.value = characters.join('');
        return judged;
    }

    #judge(judged = this.#model.checkPassword(this.#input.value)) {
        this.#confirming = false;
        this.#judged = judged;
        const $ = (id) => this.#dialog.querySelector(id);
        const echo = $('#entryEcho');
        drawGroups(echo, judged.groups);
        echo.hidden = judged.groups.length === 0;
        paragraph($('#entryLength'), judged.lengthNote);
        $('#entryProblems').replaceChildren(...judged.problems.map((line) => {
            const item = document.createElement('li');
            item.textContent = line;
            return item;
        }));
        paragraph($('#entryChecksum'), judged.checksumNote);
        $('#entryVerdict').textContent = judged.verdict;
        paragraph($('#entryCorrectionsNote'), judged.correctionsNote);
        $('#entryCorrections').replaceChildren(...judged.corrections.map((c) => {
            const item = document.createElement('li');
            // One choice, as the desktop lists it: the password with what changes marked, then
            // the changes, then what they mean.
            const choose = document.createElement('button');
            choose.type = 'button';
            choose.className = 'correction';
            const password = document.createElement('span');
            password.className = 'echo';
            drawGroups(password, c.groups);
            const changes = document.createElement('span');
            changes.textContent = c.changes;
            const effect = document.createElement('span');
            effect.textContent = c.effect;
            choose.append(password, changes, effect);
            choose.addEventListener('click', () => this.open(this.#model.repairAsTyped(this.#input.value, c.password)));
            item.append(choose);
            return item;
        }));
        this.#drawKeys(judged.nextSymbols);
        this.#setLoad(this.#model.facts.words.loadPassword, !judged.loadable);
    }

    // A key for each symbol the next place takes, before the delete key; a key that had the
    // focus hands it to the key that now stands in its place.
    #drawKeys(symbols) {
        if (this.#keypad.hidden) return;
        const focused = this.#keypad.contains(document.activeElement) ? document.activeElement : null;
        const at = focused === null ? -1 : [...this.#keypad.children].indexOf(focused);
        for (const key of this.#keypad.querySelectorAll('[data-symbol]')) key.remove();
        const remove = this.#keypad.querySelector('[data-key="delete"]');
        for (const symbol of symbols) {
            const key = document.createElement('button');
            key.type = 'button';
            key.dataset.symbol = symbol;
            key.textContent = symbol;
            remove.before(key);
        }
        if (focused !== null && !focused.isConnected) {
            this.#keypad.children[Math.min(at, this.#keypad.children.length - 1)].focus();
        }
    }

    #setLoad(text, disabled) {
        for (const load of this.#dialog.querySelectorAll('#entryLoad, [data-key="load"]')) {
            load.textContent = text;
            load.disabled = disabled;
        }
    }

    #load() {
        const judged = this.#judged;
        if (judged === null || !judged.loadable) return;
        if (!judged.checksumMatches && !this.#confirming) {
            this.#confirming = true;
            this.#dialog.querySelector('#entryVerdict').textContent = judged.checksumQuestion;
            this.#setLoad(this.#model.facts.words.loadAnyway, false);
            return;
        }
        this.#setLoad(this.#model.facts.words.loadPassword, false);
        this.#model.enterPassword(judged.password);
        this.#dialog.close();
    }
}
