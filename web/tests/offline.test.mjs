// The page kept between visits and offline: the kept state, the service worker's cache and its
// update bar, the install manifest and the flat module chain.
// Usage: node offline.test.mjs SITE_DIR (the other arguments every page test gets are unused)
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { startServer } from '../tools/serve.mjs';
import { axeSource, control, kDesktop, kPhone, openPage, servedSite, shownPassword } from './browser.mjs';

const [site] = process.argv.slice(2);

const served = servedSite(site);

// Another page in the same browser context, so that it shares the first one's storage.
async function visit(context, address) {
    const { page } = await openPage(served.chromium.browser, address, { context });
    return page;
}

test('a visit without a link reopens the last state, and a link wins over it', { timeout: 60000 }, async () => {
    const first = await openPage(served.chromium.browser, served.url);
    const start = await shownPassword(first.page);
    await first.page.click(control('Image4(3)'));
    await first.page.click(control('Label3(2)'));
    const changed = await shownPassword(first.page);
    assert.notEqual(changed, start);
    await first.page.waitForFunction((p) => location.hash === `#${p}`, {}, changed);
    await first.page.close();

    const again = await visit(first.context, served.url);
    assert.equal(await shownPassword(again), changed);
    assert.equal(await again.$eval('#entryDialog', (d) => d.open), false);
    await again.close();

    const linked = await visit(first.context, `${served.url}#${start}`);
    assert.equal(await shownPassword(linked), start);
    await linked.close();
    // The link's state is now the one kept.
    const afterLink = await visit(first.context, served.url);
    assert.equal(await shownPassword(afterLink), start);
    await first.context.close();
});

test('a kept state that no longer checks is left alone', { timeout: 60000 }, async () => {
    const fresh = await openPage(served.chromium.browser, served.url);
    const start = await shownPassword(fresh.page);
    await fresh.page.evaluate(() => localStorage.setItem('quandrel/last-password', 'NOT-A-PASSWORD'));
    const again = await visit(fresh.context, served.url);
    assert.equal(await shownPassword(again), start);
    assert.equal(await again.$eval('#entryDialog', (d) => d.open), false);
    await fresh.context.close();
});

test('a change is kept when the page is reloaded or hidden at once', { timeout: 60000 }, async () => {
    const { page, context } = await openPage(served.chromium.browser, served.url);
    const start = await shownPassword(page);
    await page.click(control('Image4(5)'));
    const clicked = await shownPassword(page);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await shownPassword(page), clicked);

    // A phone switching apps hides the page, and may end it without a pagehide.
    await page.click(control('Image4(6)'));
    const hidden = await shownPassword(page);
    const saved = await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        return [location.hash.slice(1), localStorage.getItem('quandrel/last-password')];
    });
    assert.deepEqual(saved, [hidden, hidden]);
    // What the tab noted as it was left overrides only its own reload, never a link opened later.
    await page.goto(`${served.url}#${start}`);
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await shownPassword(page), start);
    await context.close();
});

// The cache's files, named by their path on the site.
async function cachedFiles(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    return page.evaluate(async () => {
        const names = await caches.keys();
        const requests = (await Promise.all(names.map(async (name) => (await caches.open(name)).keys()))).flat();
        return requests.map((request) => new URL(request.url).pathname.slice(1));
    });
}

test('the offline cache keeps only the drawings of the screen\'s density, and no install icons', { timeout: 60000 }, async () => {
    for (const [scale, kept, left] of [[1, 'objects/object00.png', ['objects/object00@2x.png', 'objects/object00@3x.png']],
        [2, 'objects/object00@2x.png', ['objects/object00.png', 'objects/object00@3x.png']],
        [3, 'objects/object00@3x.png', ['objects/object00.png', 'objects/object00@2x.png']]]) {
        const { page, context } = await openPage(served.chromium.browser, served.url, { viewport: { ...kDesktop, deviceScaleFactor: scale } });
        const files = await cachedFiles(page);
        for (const file of ['', 'index.html', 'main.js', 'quandrel.wasm', 'style.css', 'credits/credits.gif', kept]) {
            assert.ok(files.includes(file), `${file} not kept at ${scale}x`);
        }
        // The manifest's icons are the browser's to fetch when it installs the app.
        for (const file of [...left, 'icons/icon-512.png']) assert.ok(!files.includes(file), `${file} kept at ${scale}x`);
        await context.close();
    }
});

test('a new version waits for the update bar\'s Reload, which puts it in charge', { timeout: 60000 }, async () => {
    // A copy of the site, so that a new version can be published under the page's feet.
    const copy = await mkdtemp(join(tmpdir(), 'quandrel-site-'));
    await cp(site, copy, { recursive: true });
    const own = await startServer(copy);
    const address = `http://127.0.0.1:${own.address().port}/`;
    try {
        const { page, context } = await openPage(served.chromium.browser, address);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await page.waitForSelector('html[data-ready="true"]');
        assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
        assert.ok(await page.$eval('#updateBar', (bar) => bar.hidden));

        const worker = join(copy, 'sw.js');
        await writeFile(worker, (await readFile(worker, 'utf8')).replace(/const kCacheName = '[^']*'/, "const kCacheName = 'quandrel-next'"));
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await page.waitForSelector('#updateBar:not([hidden])');
        // Until then the old version stays in charge.
        assert.ok(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));

        await Promise.all([page.waitForNavigation(), page.click('#updateReload')]);
        await page.waitForSelector('html[data-ready="true"]');
        await page.waitForFunction(async () => (await caches.keys()).join() === 'quandrel-next');
        assert.ok(await page.$eval('#updateBar', (bar) => bar.hidden));
        assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting), null);
        await context.close();
    } finally {
        own.close();
        await rm(copy, { recursive: true, force: true });
    }
});

// The size a PNG file says it is.
async function pngSize(file) {
    const bytes = await readFile(file);
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('the manifest installs the app with its id, icons and theme colours', { timeout: 60000 }, async () => {
    const manifest = JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8'));
    assert.ok(manifest.id);
    const icon = (size, purpose) => manifest.icons.find((i) => i.sizes === `${size}x${size}` && (i.purpose ?? 'any').split(' ').includes(purpose));
    for (const [size, purpose] of [[192, 'any'], [512, 'any'], [512, 'maskable']]) {
        const entry = icon(size, purpose);
        assert.ok(entry, `no ${purpose} icon of ${size} px`);
        assert.deepEqual(await pngSize(join(site, entry.src)), [size, size], entry.src);
    }
    for (const entry of manifest.icons.filter((i) => i.type === 'image/png')) {
        const [width] = entry.sizes.split('x').map(Number);
        assert.deepEqual(await pngSize(join(site, entry.src)), [width, width], entry.src);
    }
    const { page, context } = await openPage(served.chromium.browser, served.url);
    const themes = await page.$$eval('meta[name="theme-color"]', (metas) => metas.map((m) => m.media));
    assert.deepEqual(themes.sort(), ['(prefers-color-scheme: dark)', '(prefers-color-scheme: light)']);
    await context.close();
});

test('every module of the first view is preloaded by the page, and only those', { timeout: 60000 }, async () => {
    const context = await served.chromium.browser.createBrowserContext();
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (request) => {
        const path = new URL(request.url()).pathname.slice(1);
        if (path.endsWith('.js') && path !== 'sw.js') fetched.push(path);
    });
    await page.goto(served.url);
    await page.waitForSelector('html[data-ready="true"]');
    const preloaded = await page.$$eval('link[rel="modulepreload"]', (links) => links.map((l) => l.getAttribute('href')));
    assert.deepEqual([...new Set(fetched)].filter((file) => file !== 'main.js').sort(), [...preloaded].sort());
    await context.close();
});

for (const [layout, viewport] of [['desktop', kDesktop], ['phone', kPhone]]) {
    for (const scheme of ['light', 'dark']) {
        test(`axe finds no violations with the update bar shown (${layout}, ${scheme})`, { timeout: 60000 }, async () => {
            const { page, context } = await openPage(served.chromium.browser, served.url, { viewport });
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
            await page.$eval('#updateBar', (bar) => { bar.hidden = false; });
            await page.addScriptTag({ content: axeSource });
            const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
            assert.deepEqual(violations, []);
            const bar = await page.$eval('#updateReload', (b) => b.getBoundingClientRect().toJSON());
            const least = layout === 'phone' ? 44 : 24;
            assert.ok(bar.width >= least && bar.height >= least, `Reload is ${bar.width}x${bar.height}`);
            await context.close();
        });
    }
}
