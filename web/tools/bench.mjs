// The web edition's speed and size, for the README and reviews; not a test. Usage:
//   node web/tools/bench.mjs build-web/site [rounds] [native build, for codec_bench]
//       [benchmark module's folder, build-web/bench]
// Sizes: the .wasm, and the gzipped bytes the first view fetches and the offline cache keeps on
// a screen of each density.
// Times: navigation to the first password shown, cold (new profile) and warm (second visit,
// service worker); a tap on the phone layout (390x844, touch) and a click on the desktop layout
// (1280x800, mouse) to the new password painted; model calls per second in the page;
// the codec's encode and decode rates in the page against the native codec_bench, alternating;
// the codec's rates come from the benchmark's build of the module, which the site does not ship.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile, readdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { control, launchBrowser, openPage } from '../tests/browser.mjs';
import { startServer } from './serve.mjs';

const [site = 'build-web/site', roundsText = '5', nativeBuild = 'build', benchModule = join(dirname(site), 'bench')] =
    process.argv.slice(2);
const rounds = Number(roundsText);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipped = async (file) => gzipSync(await readFile(file), { level: 9 }).length;

async function filesUnder(directory) {
    const entries = await readdir(directory, { withFileTypes: true });
    return (await Promise.all(entries.map((e) => (e.isDirectory() ? filesUnder(join(directory, e.name)) : [join(directory, e.name)])))).flat();
}

const server = await startServer(site, 0, { '/bench/': benchModule });
const url = `http://127.0.0.1:${server.address().port}/`;
const chromium = await launchBrowser();

const wasm = join(site, 'quandrel.wasm');
console.log(`quandrel.wasm: ${(await readFile(wasm)).length} bytes, ${await gzipped(wasm)} gzipped`);

// What the first view fetches, gzipped as a server would send it.
{
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    const fetched = new Set();
    page.on('request', (request) => fetched.add(new URL(request.url()).pathname));
    await page.goto(url, { waitUntil: 'networkidle0' });
    let firstView = 0;
    for (const path of fetched) firstView += await gzipped(join(site, path === '/' ? 'index.html' : path));
    let all = 0;
    for (const file of await filesUnder(site)) all += await gzipped(file);
    console.log(`first view: ${fetched.size} files, ${firstView} bytes gzipped; whole site: ${all} bytes gzipped`);
    await context.close();
}
// What the service worker keeps at each density, gzipped.
{
    const kept = [];
    for (const deviceScaleFactor of [1, 2, 3]) {
        const { page, context } = await openPage(chromium.browser, url, { viewport: { width: 1024, height: 768, deviceScaleFactor } });
        await page.evaluate(() => navigator.serviceWorker.ready);
        const paths = await page.evaluate(async () => (await Promise.all((await caches.keys())
            .map(async (name) => (await caches.open(name)).keys()))).flat().map((r) => new URL(r.url).pathname));
        let bytes = 0;
        for (const path of new Set(paths.map((p) => (p === '/' ? '/index.html' : p)))) bytes += await gzipped(join(site, path));
        kept.push(`${deviceScaleFactor}x ${bytes}`);
        await context.close();
    }
    console.log(`offline cache, bytes gzipped: ${kept.join(', ')}`);
}

// Cold: a new context each round; warm: a second visit in the same context.
const cold = [];
const warm = [];
for (let i = 0; i < rounds; ++i) {
    const { page, context } = await openPage(chromium.browser, url);
    cold.push(await page.evaluate(() => performance.getEntriesByName('quandrel-first-password')[0].startTime));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    warm.push(await page.evaluate(() => performance.getEntriesByName('quandrel-first-password')[0].startTime));
    await context.close();
}
console.log(`navigation to first password: cold median ${median(cold).toFixed(1)} ms (${cold.map((t) => t.toFixed(0)).join(', ')}), warm median ${median(warm).toFixed(1)} ms (${warm.map((t) => t.toFixed(0)).join(', ')})`);

// Tap or click to paint: from the pointer going down to the frame after the new password is
// drawn, on the phone layout with touch and on the desktop layout with a mouse.
const kLayouts = [
    ['tap to paint (phone)', { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }, (page, selector) => page.tap(selector)],
    ['click to paint (desktop)', { width: 1280, height: 800 }, (page, selector) => page.click(selector)],
];
for (const [name, viewport, press] of kLayouts) {
    const { page, context } = await openPage(chromium.browser, url, { viewport });
    await page.evaluate(() => {
        window.paintDelays = [];
        let down = null;
        document.addEventListener('pointerdown', (event) => { down = event.timeStamp; }, true);
        document.addEventListener('click', (event) => {
            const from = down ?? event.timeStamp;
            down = null;
            requestAnimationFrame(() => setTimeout(() => window.paintDelays.push(performance.now() - from)));
        }, true);
        // The browser's own measure of each interaction (Event Timing, as INP reads it): from an
        // event's arrival to the paint after its handlers, the longest of a press's events. It
        // leaves out the wait between a touch's end and its click, which is the browser's
        // gesture, not the page; it lists only interactions of 16 ms or more.
        // A click's parts: its wait to be handled, the page's handling, and the wait for the frame.
        window.interactions = new Map();
        window.clickParts = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                if (entry.interactionId) window.interactions.set(entry.interactionId, Math.max(entry.duration, window.interactions.get(entry.interactionId) ?? 0));
                if (entry.name === 'click') {
                    window.clickParts.push([entry.processingStart - entry.startTime, entry.processingEnd - entry.processingStart,
                        entry.startTime + entry.duration - entry.processingEnd]);
                }
            }
        }).observe({ type: 'event', durationThreshold: 16, buffered: true });
    });
    // A person's pace, so that what the page defers until the clicks pause (the address) runs
    // between them as it would.
    for (let i = 0; i < 20; ++i) {
        await press(page, control(`Image4(${i % 30})`));
        await new Promise((resolve) => setTimeout(resolve, 400));
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
    const { delays, slow, parts } = await page.evaluate(() => ({ delays: window.paintDelays, slow: [...window.interactions.values()], parts: window.clickParts }));
    console.log(`${name}: median ${median(delays).toFixed(1)} ms, worst ${Math.max(...delays).toFixed(1)} ms over ${delays.length} presses`);
    console.log(`  as interactions (Event Timing): ${delays.length - slow.length} of ${delays.length} under 16 ms, worst ${slow.length ? Math.max(...slow) : '< 16'} ms`);
    if (parts.length > 0) {
        const part = (i) => `${median(parts.map((p) => p[i])).toFixed(1)} (worst ${Math.max(...parts.map((p) => p[i])).toFixed(1)})`;
        console.log(`  the click's median parts over ${parts.length} of 16 ms or more: waiting ${part(0)}, handling ${part(1)}, to the frame ${part(2)} ms`);
    }
    await context.close();
}

// Model calls per second in the page.
{
    const { page, context } = await openPage(chromium.browser, url);

    // Model calls per second in the page: an object click (encode and assembly) and a typed
    // password entered (decode, encode and assembly), each through the page's own model module.
    const rates = await page.evaluate(async () => {
        const { loadModel } = await import('./model.js');
        const model = await loadModel();
        model.start();
        const rate = (work) => {
            const start = performance.now();
            let n = 0;
            while (performance.now() - start < 500) {
                work(n++);
            }
            return n / ((performance.now() - start) / 1000);
        };
        const password = model.password();
        return {
            click: rate((n) => model.click(`Image4(${n % 30})`)),
            enter: rate(() => model.enterPassword(password)),
            check: rate(() => model.checkPassword(password)),
        };
    });
    console.log(`in the page: ${rates.click.toFixed(0)} object clicks/s, ${rates.enter.toFixed(0)} passwords entered/s, ${rates.check.toFixed(0)} passwords checked/s`);
    await context.close();
}

// The codec in the page (the benchmark's module, encoding the state "Everything" shows into one
// buffer and decoding its password) against native codec_bench (EncodePasswordIntoBuffer and
// DecodePassword over random states), one of each a round; left out where either is not built.
if (existsSync(join(benchModule, 'quandrel-bench.js')) && existsSync(join(nativeBuild, 'bench', 'codec_bench'))) {
    const { page, context } = await openPage(chromium.browser, url);
    // One module for every round, so that rounds after the first run the optimised code that
    // the engine tiers up to.
    const pageRates = () => page.evaluate(async () => {
        if (window.timeCodec === undefined) {
            const { default: createQuandrel } = await import('/bench/quandrel-bench.js');
            const module = await createQuandrel();
            module.cwrap('qp_start', null, [])();
            module.cwrap('qp_everything', null, [])();
            window.timeCodec = module.cwrap('qp_time_codec', 'number', ['number', 'number']);
        }
        // Doubled until a run lasts long enough for the clock.
        const rate = (decode) => {
            for (let count = 1000; ; count *= 2) {
                const ms = window.timeCodec(decode ? 1 : 0, count);
                if (ms >= 250) return count / (ms / 1000);
            }
        };
        return { encode: rate(false), decode: rate(true) };
    });
    const nativeRates = () => {
        const report = JSON.parse(execFileSync(join(nativeBuild, 'bench', 'codec_bench'), [
            '--benchmark_filter=^(EncodePasswordIntoBuffer|DecodePassword)$', '--benchmark_format=json',
            '--benchmark_min_time=0.25'], { encoding: 'utf8' }));
        const rateOf = (name) => report.benchmarks.find((b) => b.name === name)['passwords/s'];
        return { encode: rateOf('EncodePasswordIntoBuffer'), decode: rateOf('DecodePassword') };
    };
    const inPage = [];
    const native = [];
    // The service worker's first caching done, and the engine's optimised code in place.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await pageRates();
    await pageRates();
    for (let i = 0; i < rounds; ++i) {
        inPage.push(await pageRates());
        native.push(nativeRates());
    }
    for (const kind of ['encode', 'decode']) {
        const web = median(inPage.map((r) => r[kind]));
        const own = median(native.map((r) => r[kind]));
        const ratios = inPage.map((r, i) => (r[kind] / native[i][kind]).toFixed(2));
        console.log(`${kind}: page ${(web / 1e6).toFixed(2)} M/s, native ${(own / 1e6).toFixed(2)} M/s, page/native ${(web / own).toFixed(2)} (rounds ${ratios.join(', ')})`);
    }
    await context.close();
}

await chromium.close();
server.close();
