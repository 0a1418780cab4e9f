// The password bar: in view on a phone before and after scrolling and at the top on a desktop,
// Copy and Share, the marks on the characters the last action changed and each group's hint,
// all as the model gives them.
// Usage: node password.test.mjs SITE_DIR (further arguments, as ctest passes them, are unused)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeSource, control, kDesktop, kPhone, openPage, servedSite, shownPassword } from './browser.mjs';

const [site] = process.argv.slice(2);

const kPhoneOnItsSide = { width: 844, height: 390, isMobile: true, hasTouch: true };
const kGroups = '#passwordBar [data-control^="Label6("]';

const served = servedSite(site);

// The bar's groups and buttons that lie outside the viewport.
const outOfView = (page) => page.evaluate((groups) => {
    const parts = [...document.querySelectorAll(`${groups}, #passwordBar button`)];
    return parts.filter((e) => {
        const r = e.getBoundingClientRect();
        return r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth || r.width === 0;
    }).map((e) => e.dataset.control ?? e.textContent);
}, kGroups);

// Per group, the places of its marked characters, as the bar draws them.
const drawnMarks = (page) => page.$$eval(kGroups, (groups) => groups.map((group) => {
    const marks = [];
    const texts = document.createTreeWalker(group, NodeFilter.SHOW_TEXT);
    while (texts.nextNode()) marks.push(...[...texts.currentNode.data].map(() => texts.currentNode.parentElement.closest('mark') !== null));
    return marks;
}));

// What the model says of `after` reached from `before`: a second editor in the page, told the
// two passwords in turn, marks and explains them by the same rule as the page's own.
const modelGroups = (page, before, after) => page.evaluate(async (from, to) => {
    const model = await (await import('./model.js')).loadModel();
    model.start();
    model.openLink(from);
    model.enterPassword(to);
    return { password: model.password(), groups: model.passwordGroups() };
}, before, after);

// The hint as the page shows it: the heading, each field's cells, then the lines under them.
const hintText = ({ heading, fields, silent, marked }) => [heading, ...fields.flat(), silent, marked].filter((t) => t !== '');
const shownHint = (page) => page.$eval('#passwordHint', (hint) => (hint.hidden ? null
    : [...hint.querySelectorAll('strong, td, p')].map((e) => e.textContent)));

test('on a phone the password stays in view while the frames scroll, upright and on its side', { timeout: 60000 }, async () => {
    for (const viewport of [kPhone, kPhoneOnItsSide]) {
        const { page, context } = await openPage(served.chromium.browser, served.url, { viewport });
        const size = `${viewport.width}x${viewport.height}`;
        assert.deepEqual(await outOfView(page), [], `${size} at load`);
        const room = await page.evaluate(() => document.documentElement.scrollHeight - innerHeight);
        assert.ok(room > 0, `${size}: the page is taller than the screen`);
        await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
        await page.waitForFunction(() => Math.ceil(scrollY + innerHeight) >= document.documentElement.scrollHeight);
        assert.deepEqual(await outOfView(page), [], `${size} scrolled to the bottom`);
        // A control scrolled into view stops below the bar, not under it, and a tap on it redraws the bar.
        const before = await shownPassword(page);
        await page.$eval(control('Image4(0)'), (picture) => picture.scrollIntoView({ block: 'nearest' }));
        const [pictureTop, barBottom] = await page.evaluate(() => [document.querySelector('[data-control="Image4(0)"]'),
            document.querySelector('#passwordBar')].map((e, i) => e.getBoundingClientRect()[i === 0 ? 'top' : 'bottom']));
        assert.ok(pictureTop >= barBottom, `${size}: the picture at ${pictureTop}, under the bar to ${barBottom}`);
        await page.tap(control('Image4(0)'));
        assert.notEqual(await shownPassword(page), before);
        assert.deepEqual(await outOfView(page), [], `${size} after a tap`);
        await context.close();
    }
});

test('on a desktop the password is at the top of the page, above the frames', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    const places = await page.evaluate((groups) => {
        const box = (e) => e.getBoundingClientRect();
        const shown = [...document.querySelectorAll(groups)].map(box);
        return {
            header: box(document.querySelector('header')).bottom,
            barTop: box(document.querySelector('#passwordBar')).top,
            groupsBottom: Math.max(...shown.map((r) => r.bottom)),
            rows: new Set(shown.map((r) => Math.round(r.top))).size,
            window: box(document.querySelector('#window')).top,
        };
    }, kGroups);
    assert.ok(places.barTop >= places.header - 1 && places.barTop < places.header + 16, JSON.stringify(places));
    assert.ok(places.groupsBottom <= places.window, JSON.stringify(places));
    assert.equal(places.rows, 1, 'the twelve groups in one row');
    assert.deepEqual(await outOfView(page), []);
    await context.close();
});

test('Copy puts the password on the clipboard; Share shares the link, or copies it where it cannot', { timeout: 60000 }, async () => {
    for (const canShare of [false, true]) {
        const context = await served.chromium.browser.createBrowserContext();
        await context.overridePermissions(served.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const page = await context.newPage();
        await page.evaluateOnNewDocument((share) => {
            delete Navigator.prototype.share;
            if (share) navigator.share = async (data) => { window.shared = data; };
        }, canShare);
        await page.setViewport(kDesktop);
        await page.goto(served.url);
        await page.waitForSelector('html[data-ready="true"]');
        await page.click(control('Label3(3)'));
        const password = await shownPassword(page);

        await page.click('#passwordBar [data-command="copyPassword"]');
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), password);

        const share = '#passwordBar [data-share-word]';
        assert.equal(await page.$eval(share, (b) => b.textContent), canShare ? 'Share' : 'Copy link');
        await page.click(share);
        if (canShare) {
            await page.waitForFunction(() => window.shared !== undefined);
            assert.equal(await page.evaluate(() => window.shared.url), `${served.url}#${password}`);
        } else {
            await page.waitForFunction((p) => navigator.clipboard.readText().then((t) => t.endsWith(`#${p}`)), {}, password);
        }
        await context.close();
    }
});

test('the marked characters are those the last action changed, and each group hints at its fields', { timeout: 90000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    assert.ok((await drawnMarks(page)).flat().every((marked) => !marked), 'nothing marked at the start');
    for (const clicked of ['Image4(0)', 'Label3(5)', 'Command1(1)', 'Image8']) {
        const before = await shownPassword(page);
        await page.click(control(clicked));
        const password = await shownPassword(page);
        const model = await modelGroups(page, before, password);
        assert.equal(model.password, password, clicked);
        assert.deepEqual(await drawnMarks(page), model.groups.map((g) => g.changed), clicked);
        assert.ok(model.groups.some((g) => g.changed.includes(true)), `${clicked} changed something`);
        // Hovered, each group shows the model's hint for it.
        for (let g = 0; g < model.groups.length; ++g) {
            await page.hover(control(`Label6(${g})`));
            await page.waitForFunction((heading) => document.querySelector('#passwordHint strong')?.textContent === heading,
                {}, model.groups[g].hint.heading);
            assert.deepEqual(await shownHint(page), hintText(model.groups[g].hint), `${clicked}, group ${g}`);
        }
    }
    await context.close();
});

test('the hints are reached by keyboard and by a tap, and the group\'s name holds its characters', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: kDesktop });
    // One tab stop for the twelve groups; the arrow keys move between them.
    await page.focus(control('Label6(0)'));
    assert.equal(await page.$eval('#passwordHint strong', (s) => s.textContent.startsWith('Characters 1 to 4')), true);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    const focused = await page.evaluate(() => document.activeElement.dataset.control);
    assert.equal(focused, 'Label6(2)');
    assert.deepEqual(await page.$$eval(kGroups, (groups) => groups.filter((g) => g.tabIndex === 0).map((g) => g.dataset.control)), ['Label6(2)']);
    const described = await page.$eval(control('Label6(2)'), (g) => document.getElementById(g.getAttribute('aria-describedby'))?.textContent ?? '');
    assert.ok(described.startsWith('Characters 9 to 12'), described);
    await page.keyboard.press('Escape');
    assert.equal(await shownHint(page), null);
    await page.keyboard.press('Enter');
    assert.notEqual(await shownHint(page), null);
    // Named by what it shows, so that a spoken command finds it by its characters.
    const group = await page.$(control('Label6(2)'));
    const { name, role } = await page.accessibility.snapshot({ root: group, interestingOnly: false });
    const text = await group.evaluate((g) => g.textContent);
    assert.equal(role, 'button');
    assert.ok(name.includes(text), `${name} lacks ${text}`);
    await context.close();

    const phone = await openPage(served.chromium.browser, served.url, { viewport: kPhone });
    await phone.page.tap(control('Label6(4)'));
    assert.ok((await shownHint(phone.page))?.[0].startsWith('Characters 17 to 20'));
    await phone.page.tap(control('Label6(4)'));
    assert.equal(await shownHint(phone.page), null, 'a second tap closes it');
    await phone.page.tap(control('Label6(5)'));
    assert.ok((await shownHint(phone.page))?.[0].startsWith('Characters 21 to 24'));
    await phone.page.tap(control('Image4(2)'));
    assert.equal(await shownHint(phone.page), null, 'a tap elsewhere closes it');
    await phone.context.close();
});

for (const scheme of ['light', 'dark']) {
    for (const [device, viewport] of [['phone', kPhone], ['desktop', kDesktop]]) {
        test(`axe finds no violations in the bar with a hint shown (${scheme}, ${device})`, { timeout: 60000 }, async () => {
            const { page, context } = await openPage(served.chromium.browser, served.url, { viewport });
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
            await page.click(control('Image4(0)'));
            await page.focus(control('Label6(8)'));
            await page.addScriptTag({ content: axeSource });
            const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
            assert.deepEqual(violations, []);
            await context.close();
        });
    }
}
