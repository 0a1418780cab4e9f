// The entry dialog in headless Chromium: the keypad on a touch phone, typing on a desktop, and
// the corrections as single choices.
// Usage: node entry.test.mjs SITE_DIR NATIVE_SEQUENCE_PASSWORDS SEQUENCES_FILE
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeSource, control, kDesktop, kPhone, menu, openPage, servedSite, shownPassword } from './browser.mjs';

const [site] = process.argv.slice(2);

const served = servedSite(site);

// The binding's judgement of a text, from a model of its own beside the page's.
function judge(page, typed) {
    return page.evaluate(async (text) => {
        window.judgingModel ??= await (await import('./model.js')).loadModel();
        return window.judgingModel.checkPassword(text);
    }, typed);
}

const keypadSymbols = (page) => page.$$eval('#entryKeypad [data-symbol]', (keys) => keys.map((k) => k.dataset.symbol).join(''));
const echoText = (page) => page.$eval('#entryEcho', (echo) => [...echo.querySelectorAll('.group')].map((g) => g.textContent));
const inputText = (page) => page.$eval('#entryInput', (input) => input.value);

async function openEntry(page) {
    await menu(page, 'enterPassword');
    await page.waitForSelector('#entryDialog[open]');
}

async function waitForPassword(page, password) {
    await page.waitForFunction((p) => [...document.querySelectorAll('[data-control^="Label6("]')]
        .sort((a, b) => Number(a.dataset.control.slice(7, -1)) - Number(b.dataset.control.slice(7, -1)))
        .map((l) => l.textContent).join('') === p, { timeout: 5000 }, password);
}

// A password other than the one shown, and the window back on the first.
async function twoPasswords(page) {
    const first = await shownPassword(page);
    await page.click(control('Label3(2)'));
    const second = await shownPassword(page);
    assert.notEqual(second, first);
    return [first, second];
}

test('on a touch phone the keypad offers exactly the symbols of the next place', { timeout: 120000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kPhone });
    const [wanted] = await twoPasswords(page);
    await openEntry(page);
    assert.equal(await page.$eval('#entryLoad', (b) => b.checkVisibility()), false, 'a second Load beside the keypad');
    // The places checked: the first, one in the body, the last of the body, both of the checksum.
    const kChecked = new Map([[1, 32], [22, 32], [43, 32], [44, 16], [45, 16], [46, 0]]);
    for (let place = 1; place <= wanted.length + 1; ++place) {
        const typed = wanted.slice(0, place - 1);
        if (kChecked.has(place)) {
            const expected = (await judge(page, typed)).nextSymbols;
            assert.equal(await keypadSymbols(page), expected, `place ${place}`);
            assert.equal(expected.length, kChecked.get(place), `place ${place}`);
            const groups = await echoText(page);
            assert.equal(groups.join(''), typed, `place ${place}`);
            assert.ok(groups.every((g) => g.length <= 4) && groups.length === Math.ceil(typed.length / 4), `groups ${groups}`);
            // Today's live checks come with the keys: the length while short, the verdict.
            const judged = await judge(page, typed);
            assert.equal(await page.$eval('#entryLength', (p) => p.textContent), judged.lengthNote, `place ${place}`);
            assert.equal(await page.$eval('#entryVerdict', (p) => p.textContent), judged.verdict, `place ${place}`);
        }
        if (place <= wanted.length) await page.tap(`#entryKeypad [data-symbol="${wanted[place - 1]}"]`);
    }
    const small = await page.$$eval('#entryKeypad button', (keys) => keys.map((k) => k.getBoundingClientRect())
        .filter((r) => r.width < 44 || r.height < 44).map((r) => `${r.width}x${r.height}`));
    assert.deepEqual(small, []);

    // Delete takes the last character back and the keys of its place return.
    await page.tap('#entryKeypad [data-key="delete"]');
    assert.equal(await inputText(page), wanted.slice(0, -1));
    assert.equal(await keypadSymbols(page), (await judge(page, wanted.slice(0, -1))).nextSymbols);
    await page.tap(`#entryKeypad [data-symbol="${wanted.at(-1)}"]`);

    await page.tap('#entryKeypad [data-key="load"]');
    await page.waitForSelector('#entryDialog:not([open])');
    await waitForPassword(page, wanted);
    await context.close();
});

test('on a touch phone the system or a hardware keyboard types too, and Enter loads', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kPhone });
    const [, wanted] = await twoPasswords(page);
    await page.click(control('Label3(4)'));
    await openEntry(page);
    // The box stays a text box; tapped, it gives the system keyboard its turn.
    await page.tap('#entryInput');
    assert.equal(await page.$eval('#entryInput', (input) => input.inputMode), 'text');
    await page.keyboard.type(`${wanted.slice(0, 6).toLowerCase()}-`);
    assert.deepEqual(await echoText(page), [wanted.slice(0, 4), wanted.slice(4, 6)]);
    // Delete takes out the dash typed after the last character together with that character.
    await page.tap('#entryKeypad [data-key="delete"]');
    assert.equal((await inputText(page)).toUpperCase(), wanted.slice(0, 5));
    // A key had the focus last: the hardware keyboard still types into the box.
    await page.keyboard.type(wanted.slice(5));
    await page.keyboard.press('Enter');
    await page.waitForSelector('#entryDialog:not([open])');
    await waitForPassword(page, wanted);
    await context.close();
});

test('in a desktop browser there is no keypad, and typing and Enter load', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    const [wanted] = await twoPasswords(page);
    await openEntry(page);
    assert.equal(await page.$eval('#entryKeypad', (k) => k.checkVisibility()), false);
    assert.equal(await page.$eval('#entryLoad', (b) => b.checkVisibility()), true);
    await page.keyboard.type(wanted);
    assert.equal((await echoText(page)).join(''), wanted);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#entryDialog:not([open])');
    await waitForPassword(page, wanted);
    await context.close();
});

// A password with a character dropped has many corrections, enough to scroll on a phone.
async function openWithCorrections(viewport) {
    const first = await openPage(served.chromium.browser, served.url, { viewport });
    const password = await shownPassword(first.page);
    await first.context.close();
    const opened = await openPage(served.chromium.browser, `${served.url}#${password.slice(0, 10)}${password.slice(11)}`, { viewport });
    await opened.page.waitForSelector('#entryDialog[open] .correction');
    return { ...opened, password };
}

test('each correction is one button: the password with its changes marked, then what they do', { timeout: 60000 }, async () => {
    const { page, context, password } = await openWithCorrections(kPhone);
    const judged = await judge(page, password.slice(0, 10) + password.slice(11));
    const shown = await page.$$eval('#entryCorrections > li', (items) => items.map((item) => ({
        children: [...item.children].map((c) => c.tagName),
        bullet: getComputedStyle(item).listStyleType,
        password: item.querySelector('.echo').textContent.replaceAll(' ', ''),
        marked: [...item.querySelectorAll('.echo ins')].map((m) => m.textContent).join(''),
        text: item.textContent,
    })));
    assert.equal(shown.length, judged.corrections.length);
    shown.forEach((item, i) => {
        const c = judged.corrections[i];
        assert.deepEqual(item.children, ['BUTTON'], `correction ${i}`);
        assert.equal(item.bullet, 'none');
        assert.equal(item.password, c.password);
        assert.equal(item.marked, c.groups.flat().filter(([, mark]) => mark === 'changed').map(([t]) => t).join(''));
        assert.ok(item.text.includes(c.changes) && item.text.includes(c.effect), item.text);
    });
    assert.ok(shown.some((item) => item.marked !== ''), 'no correction marks a character');
    assert.ok(shown.some((item) => item.password === password));

    // Scrolled to the end, the last correction stands whole above the pinned keypad and buttons.
    const clear = await page.evaluate(() => {
        const body = document.querySelector('.entry-body');
        body.scrollTop = body.scrollHeight;
        const last = [...document.querySelectorAll('.correction')].at(-1).getBoundingClientRect();
        const footer = document.querySelector('.entry-footer').getBoundingClientRect();
        return { scrolls: body.scrollHeight > body.clientHeight, last: last.bottom, footer: footer.top, top: body.getBoundingClientRect().top, lastTop: last.top };
    });
    assert.ok(clear.scrolls, 'the corrections fit without scrolling: the case shows nothing');
    assert.ok(clear.last <= clear.footer && clear.lastTop >= clear.top, JSON.stringify(clear));
    await context.close();
});

for (const [name, viewport] of [['phone', kPhone], ['desktop', kDesktop]]) {
    test(`on a ${name} no group of four breaks across lines`, { timeout: 60000 }, async () => {
        const { page, context } = await openWithCorrections(viewport);
        const broken = await page.$$eval('#entryDialog .group', (groups) => groups
            .filter((g) => new Set([...g.getClientRects()].map((r) => Math.round(r.top))).size !== 1)
            .map((g) => g.textContent));
        assert.deepEqual(broken, []);
        // The echo does wrap on a phone, between groups.
        const lines = await page.$eval('#entryEcho', (echo) => new Set([...echo.querySelectorAll('.group')].map((g) => g.getBoundingClientRect().top)).size);
        if (name === 'phone') assert.ok(lines > 1, 'the echo never wraps: the case shows nothing');
        await context.close();
    });
}

for (const scheme of ['light', 'dark']) {
    for (const [name, viewport] of [['phone', kPhone], ['desktop', kDesktop]]) {
        test(`axe finds no violations in the entry dialog (${scheme}, ${name})`, { timeout: 60000 }, async () => {
            const { page, context } = await openWithCorrections(viewport);
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
            await page.addScriptTag({ content: axeSource });
            const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
            assert.deepEqual(violations, []);
            await context.close();
        });
    }
}
