// The page's own layouts in headless Chromium: the grid the width and pointer pick, no sideways
// scroll, targets a finger or a mouse can hit, every control of the table in its frame, text
// that follows the reader's font size, and axe.
// Usage: node layout.test.mjs SITE_DIR NATIVE_SEQUENCE_PASSWORDS SEQUENCES_FILE
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeSource, openPage, servedSite } from './browser.mjs';

const [site] = process.argv.slice(2);

const served = servedSite(site);

const touch = (width, height) => ({ width, height, isMobile: true, hasTouch: true });
const mouse = (width, height) => ({ width, height });
// Each screen, the columns of the page's grid it should get and its least target.
const kScreens = [
    { name: 'phone upright', viewport: touch(390, 844), columns: 2, target: 44 },
    { name: 'phone on its side', viewport: touch(844, 390), columns: 4, target: 44 },
    { name: 'tablet', viewport: touch(768, 1024), columns: 4, target: 44 },
    { name: 'tablet on its side', viewport: touch(1180, 820), columns: 4, target: 44 },
    { name: 'narrow phone', viewport: touch(320, 640), columns: 2, target: 44 },
    { name: 'narrow browser', viewport: mouse(600, 800), columns: 4, target: 24 },
    { name: 'small desktop', viewport: mouse(1024, 768), columns: 6, target: 24 },
    { name: 'desktop', viewport: mouse(1280, 800), columns: 6, target: 24 },
    { name: 'wide desktop', viewport: mouse(1920, 1080), columns: 6, target: 24 },
];

// What is wrong with the page as it lies: a list of faults, empty when none.
function layoutProblems(target) {
    const found = [];
    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth) found.push(`scrolls sideways: ${root.scrollWidth} > ${root.clientWidth}`);
    // Not under a closed menu either, whose items keep their boxes.
    const shown = (e) => e.getClientRects().length > 0 && e.checkVisibility({ visibilityProperty: true });
    const box = (e) => e.getBoundingClientRect();
    const name = (e) => e.dataset.control ?? e.dataset.command ?? e.dataset.menu ?? e.id ?? e.tagName;
    const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    // Anything a click or tap acts on, in the window, the menu bar or an open dialog.
    const clickable = [...document.querySelectorAll('button, summary, select, input:not([disabled]), [role="button"], a[href]')]
        .filter(shown);
    for (const e of clickable) {
        const r = box(e);
        if (r.width < target - 0.01 || r.height < target - 0.01) found.push(`${name(e)} is ${r.width.toFixed(1)}x${r.height.toFixed(1)}`);
        if (r.left < 0 || r.right > root.clientWidth + 0.5) found.push(`${name(e)} lies out of the page at ${r.left}..${r.right}`);
    }
    const controls = [...document.querySelectorAll('#window [data-control], #passwordBar [data-control]')].filter((e) => shown(e) && e.dataset.kind !== 'Form');
    const frames = controls.filter((e) => e.dataset.kind === 'Frame');
    const inFrames = controls.filter((e) => e.dataset.kind !== 'Frame');
    for (const e of inFrames) {
        const frame = e.parentElement.closest('fieldset');
        const [r, f] = [box(e), box(frame)];
        if (r.left < f.left || r.right > f.right || r.top < f.top || r.bottom > f.bottom) found.push(`${name(e)} lies outside ${name(frame)}`);
    }
    for (const group of [frames, inFrames]) {
        for (let i = 0; i < group.length; ++i) {
            for (let j = i + 1; j < group.length; ++j) {
                if (overlap(box(group[i]), box(group[j]))) found.push(`${name(group[i])} overlaps ${name(group[j])}`);
            }
        }
    }
    return found;
}

for (const screen of kScreens) {
    test(`${screen.name} (${screen.viewport.width}x${screen.viewport.height}): the grid fits, targets are ${screen.target} px`, { timeout: 60000 }, async () => {
        const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: screen.viewport });
        const columns = await page.$eval('#window .form', (form) => getComputedStyle(form).gridTemplateColumns.split(' ').length);
        assert.equal(columns, screen.columns);
        assert.deepEqual(await page.evaluate(layoutProblems, screen.target), []);
        // Each menu open in turn, its items too.
        for (const menu of await page.$$('nav .menu > button')) {
            await menu.click();
            assert.deepEqual(await page.evaluate(layoutProblems, screen.target), [], 'with a menu open');
            await page.keyboard.press('Escape');
        }
        await context.close();
    });
}

test('every control of the layout table is in the window once, under its name', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: touch(390, 844) });
    const { table, shown } = await page.evaluate(async () => {
        const model = await (await import('./model.js')).loadModel();
        return {
            table: model.layout().controls.map((c) => [c.control, c.kind, c.frame || (c.kind === 'Form' ? '' : 'Form1')]),
            // The password's frame stands in the bar above the window, still one of the window's frames.
            shown: [...document.querySelectorAll('#window [data-control], #passwordBar [data-control]')].map((e) => [e.dataset.control, e.dataset.kind,
                e.parentElement.closest('[data-control]')?.dataset.control ?? (e.closest('#passwordBar') ? 'Form1' : '')]),
        };
    });
    const sort = (rows) => rows.map((row) => row.join(' ')).sort();
    assert.deepEqual(sort(shown), sort(table));
    await context.close();
});

test('text follows the reader\'s font size', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: mouse(1280, 800) });
    const fixed = await page.evaluate(() => {
        const elements = [...document.body.querySelectorAll('*')];
        const sizes = () => elements.map((e) => parseFloat(getComputedStyle(e).fontSize));
        const before = sizes();
        document.documentElement.style.fontSize = '150%';
        const after = sizes();
        const name = (e) => e.dataset.control ?? e.dataset.command ?? (e.id || e.tagName);
        return elements.flatMap((e, i) => (Math.abs(after[i] - 1.5 * before[i]) > 0.05 ? [`${name(e)}: ${before[i]} px`] : []));
    });
    assert.deepEqual(fixed, []);
    await context.close();
});

for (const screen of [kScreens[0], kScreens.find((s) => s.name === 'desktop')]) {
    for (const scheme of ['light', 'dark']) {
        test(`axe finds no violations on the ${screen.name} layout (${scheme})`, { timeout: 60000 }, async () => {
            const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: screen.viewport });
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
            await page.addScriptTag({ content: axeSource });
            const violations = await page.evaluate(async () => (await window.axe.run(document, { rules: { 'target-size': { enabled: true } } }))
                .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
            assert.deepEqual(violations, []);
            await context.close();
        });
    }
}
