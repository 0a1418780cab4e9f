// The menus and dialogs in headless Chromium: one menu open at a time, closed by Escape, a press
// outside or the focus leaving; the arrow keys; the shortcuts shown; focus kept in a dialog and
// given back; the credits window's Close button and backdrop; axe and target sizes.
// Usage: node menus.test.mjs SITE_DIR NATIVE_SEQUENCE_PASSWORDS SEQUENCES_FILE
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeSource, control, kDesktop, kPhone, openPage, servedSite, shownPassword } from './browser.mjs';

const [site] = process.argv.slice(2);

const served = servedSite(site);

const button = (name) => `[aria-haspopup="menu"][data-menu="${name}"]`;

// Which menus are open, and what has the focus (a command, a menu or another element's tag).
async function state(page) {
    return page.evaluate(() => {
        const at = document.activeElement;
        return {
            open: [...document.querySelectorAll('[aria-haspopup="menu"]')]
                .filter((b) => b.getAttribute('aria-expanded') === 'true' && !document.getElementById(b.getAttribute('aria-controls')).hidden)
                .map((b) => b.dataset.menu),
            focus: at.dataset.command ?? at.dataset.menu ?? at.dataset.control ?? at.tagName,
        };
    });
}

async function openByKeyboard(page, name) {
    await page.focus(button(name));
    await page.keyboard.press('Enter');
}

test('one menu is open at a time, and Escape, a press outside or Tab closes it', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    await page.click(button('game'));
    assert.deepEqual(await state(page), { open: ['game'], focus: 'game' });
    await page.click(button('edit'));
    assert.deepEqual((await state(page)).open, ['edit']);
    await page.click(button('edit'));
    assert.deepEqual((await state(page)).open, [], 'its own button closes it');

    const closers = [
        { name: 'Escape', close: () => page.keyboard.press('Escape'), focus: 'game' },
        { name: 'a press outside', close: () => page.click('h1'), focus: 'BODY' },
        { name: 'Tab', close: () => page.keyboard.press('Tab'), focus: 'edit' },
    ];
    // A control of the window where no menu lies over it.
    await page.click(button('game'));
    const clear = await page.$eval('#gameItems', (list) => {
        const a = list.getBoundingClientRect();
        return [...document.querySelectorAll('#window input[data-control], #window button[data-control]')]
            .filter((e) => e.getClientRects().length > 0).map((e) => [e, e.getBoundingClientRect()])
            .find(([, b]) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)[0].dataset.control;
    });
    await page.click(button('game'));
    closers.push({ name: `a press on ${clear}`, close: () => page.click(control(clear)), focus: clear });
    for (const closer of closers) {
        await openByKeyboard(page, 'game');
        assert.deepEqual(await state(page), { open: ['game'], focus: 'enterPassword' }, closer.name);
        await closer.close();
        assert.deepEqual(await state(page), { open: [], focus: closer.focus }, closer.name);
    }
    await context.close();
});

test('the arrow keys, Home and End walk the items and the menus beside', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    await openByKeyboard(page, 'game');
    // Undo and Redo are disabled at the start, and skipped.
    const steps = [
        ['ArrowDown', 'game', 'newGame'],
        ['ArrowUp', 'game', 'enterPassword'],
        ['ArrowUp', 'game', 'downloadSlotFile'],
        ['ArrowDown', 'game', 'enterPassword'],
        ['End', 'game', 'downloadSlotFile'],
        ['Home', 'game', 'enterPassword'],
        ['ArrowRight', 'edit', 'copyPassword'],
        ['ArrowRight', 'help', 'keyboardShortcuts'],
        ['ArrowRight', 'game', 'enterPassword'],
        ['ArrowLeft', 'help', 'keyboardShortcuts'],
        ['Escape', null, 'help'],
        ['ArrowLeft', null, 'edit'],
        ['ArrowUp', 'edit', 'copyLink'],
        ['Escape', null, 'edit'],
        ['ArrowDown', 'edit', 'copyPassword'],
    ];
    for (const [key, open, focus] of steps) {
        await page.keyboard.press(key);
        assert.deepEqual(await state(page), { open: open === null ? [] : [open], focus }, `after ${key}`);
    }
    await page.keyboard.press('Escape');

    // Enter and Space choose the focused item; the menu closes onto its button.
    const start = await shownPassword(page);
    await openByKeyboard(page, 'game');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Space');
    assert.deepEqual(await state(page), { open: [], focus: 'game' });
    assert.notEqual(await shownPassword(page), start, 'Everything chosen');
    await context.close();
});

test('the items show the binding\'s shortcuts, and their names stay their words', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    const shortcuts = await page.evaluate(async () => (await (await import('./model.js')).loadModel()).facts.shortcuts);
    assert.ok(shortcuts.length > 0);
    await page.click(button('edit'));
    const snapshot = await page.accessibility.snapshot({ root: await page.$('#editItems') });
    const names = new Map(snapshot.children.map((child) => [child.name, child]));
    const items = await page.$$eval('[role="menuitem"]', (elements) => elements.map((item) => ({
        command: item.dataset.command,
        word: item.textContent,
        shown: item.dataset.shortcut ?? null,
        announced: item.getAttribute('aria-keyshortcuts'),
        drawn: getComputedStyle(item, '::after').content,
    })));
    for (const item of items) {
        const keys = shortcuts.find((s) => s.command === item.command)?.keys ?? null;
        assert.equal(item.shown, keys?.[0] ?? null, item.command);
        assert.equal(item.announced, keys?.map((key) => key.replace('Ctrl', 'Control')).join(' ') ?? null, item.command);
        assert.equal(item.drawn !== 'none', keys !== null, `${item.command} draws ${item.drawn}`);
        if (['undo', 'redo', 'copyPassword', 'pastePassword', 'copyLink'].includes(item.command)) {
            assert.ok(names.has(item.word), `${item.command}'s name is not "${item.word}": ${[...names.keys()]}`);
        }
    }
    await context.close();
});

test('a dialog keeps the focus inside, and gives it back when it closes', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    const dialogs = [
        { menu: 'help', command: 'keyboardShortcuts', dialog: '#shortcutDialog' },
        { menu: 'game', command: 'downloadSlotFile', dialog: '#slotDialog' },
        { menu: 'game', command: 'enterPassword', dialog: '#entryDialog' },
    ];
    for (const { menu, command, dialog } of dialogs) {
        await openByKeyboard(page, menu);
        await page.focus(`[role="menuitem"][data-command="${command}"]`);
        await page.keyboard.press('Enter');
        await page.waitForSelector(`${dialog}[open]`);
        const stops = await page.$eval(dialog, (d) => [...d.querySelectorAll('button, input, select, textarea, [tabindex]')]
            .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0).length);
        for (const shift of [false, true]) {
            if (shift) await page.keyboard.down('Shift');
            for (let press = 0; press < 2 * stops + 1; ++press) {
                await page.keyboard.press('Tab');
                assert.ok(await page.$eval(dialog, (d) => d.contains(document.activeElement)), `${dialog}, ${shift ? 'Shift+' : ''}Tab ${press + 1}`);
            }
            if (shift) await page.keyboard.up('Shift');
        }
        await page.keyboard.press('Escape');
        await page.waitForSelector(`${dialog}:not([open])`);
        assert.deepEqual(await state(page), { open: [], focus: menu }, dialog);
    }
    await context.close();
});

test('the credits window closes by its Close button and by a press beside it', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    const openCredits = async () => {
        await page.click(control('Text1(1)'));
        await page.keyboard.type('trevanox');
        await page.waitForSelector('#creditsDialog[open]');
    };
    await openCredits();
    await page.click('#creditsDialog button');
    await page.waitForSelector('#creditsDialog:not([open])');
    assert.equal((await state(page)).focus, 'Text1(1)', 'the focus goes back');

    await openCredits();
    await page.click('#creditsDialog .credits-view');
    assert.ok(await page.$eval('#creditsDialog', (d) => d.open), 'a press on the picture leaves it open');
    await page.mouse.click(10, 10);
    await page.waitForSelector('#creditsDialog:not([open])');
    await context.close();
});

for (const [device, viewport, target] of [['phone', kPhone, 44], ['desktop', kDesktop, 24]]) {
    for (const scheme of ['light', 'dark']) {
        test(`the menus on a ${device} in ${scheme}: axe finds nothing, and targets are ${target} px`, { timeout: 60000 }, async () => {
            const { page, context } = await openPage(served.chromium.browser, served.url, { viewport });
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
            await page.addScriptTag({ content: axeSource });
            const check = () => page.evaluate(async () => (await window.axe.run(document)).violations
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
            for (const name of ['game', 'edit', 'help']) {
                await page.click(button(name));
                const small = await page.$$eval(`${button(name)}, #${name}Items [role="menuitem"]`, (elements, least) => elements
                    .map((e) => [e.dataset.command ?? e.dataset.menu, e.getBoundingClientRect()])
                    .filter(([, box]) => box.width < least || box.height < least)
                    .map(([what, box]) => `${what} ${box.width}x${box.height}`), target);
                assert.deepEqual(small, [], name);
                const outside = await page.$eval(`#${name}Items`, (list) => list.getBoundingClientRect().right > document.documentElement.clientWidth);
                assert.equal(outside, false, `${name} runs off the screen`);
                assert.deepEqual(await check(), [], name);
            }
            await page.click(button('help'));
            await page.click(control('Text1(1)'));
            await page.keyboard.type('trevanox');
            await page.waitForSelector('#creditsDialog[open]');
            assert.deepEqual(await check(), [], 'credits');
            await context.close();
        });
    }
}
