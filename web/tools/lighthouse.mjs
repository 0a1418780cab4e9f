// Lighthouse's scores for a built site, for the README and reviews; not a test. Usage:
//   node web/tools/lighthouse.mjs build-web/site [runs] [folder for the runs' JSON reports]
// Serves the site with gzip (serve.mjs), runs Lighthouse with its mobile and desktop presets
// `runs` times each in Debian's chromium, and prints the median of each figure. Lighthouse is
// pinned in web/tools/lighthouse/ and installed there from its lockfile on the first run.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { kChromium } from '../tests/browser.mjs';
import { startServer } from './serve.mjs';

const [site = 'build-web/site', runsText = '3', reports = null] = process.argv.slice(2);
const runs = Number(runsText);
const here = join(dirname(fileURLToPath(import.meta.url)), 'lighthouse');
if (!existsSync(join(here, 'node_modules', '.package-lock.json'))) {
    execFileSync('npm', ['ci', '--no-audit', '--no-fund'], { cwd: here, stdio: 'inherit' });
}
const { default: lighthouse } = await import(join(here, 'node_modules/lighthouse/core/index.js'));
const { default: desktopConfig } = await import(join(here, 'node_modules/lighthouse/core/config/desktop-config.js'));
const chromeLauncher = await import(join(here, 'node_modules/chrome-launcher/dist/index.js'));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kMetrics = { FCP: 'first-contentful-paint', LCP: 'largest-contentful-paint', TBT: 'total-blocking-time', CLS: 'cumulative-layout-shift' };

const server = await startServer(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
try {
    for (const [preset, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
        const results = [];
        for (let i = 0; i < runs; ++i) {
            // A fresh browser each run: no service worker or cache from the run before.
            const chrome = await chromeLauncher.launch({
                chromePath: kChromium,
                chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                    '--disable-component-update', '--disable-sync'],
            });
            try {
                const { lhr, report } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: kCategories }, config);
                results.push(lhr);
                if (reports !== null) {
                    await mkdir(reports, { recursive: true });
                    await writeFile(join(reports, `${preset}-${i + 1}.json`), report);
                }
            } finally {
                await chrome.kill();
            }
        }
        const scores = kCategories.map((c) => {
            const each = results.map((r) => Math.round(r.categories[c].score * 100));
            return `${c} ${median(each)} (${each.join(', ')})`;
        });
        const metrics = Object.entries(kMetrics).map(([name, id]) => {
            const value = median(results.map((r) => r.audits[id].numericValue));
            return name === 'CLS' ? `${name} ${value.toFixed(3)}` : `${name} ${value.toFixed(0)} ms`;
        });
        console.log(`${preset}: ${scores.join(', ')}`);
        console.log(`${preset}: ${metrics.join(', ')}`);
        // What kept a score below 100, from the median run of performance.
        const middle = results.find((r) => Math.round(r.categories.performance.score * 100) === median(results.map((x) => Math.round(x.categories.performance.score * 100))));
        for (const c of kCategories) {
            const failing = middle.categories[c].auditRefs
                .filter((ref) => ref.weight > 0 && middle.audits[ref.id].score !== null && middle.audits[ref.id].score < 1)
                .map((ref) => `${ref.id} ${middle.audits[ref.id].displayValue ?? middle.audits[ref.id].score}`);
            if (failing.length > 0) console.log(`${preset} ${c} short of full marks: ${failing.join('; ')}`);
        }
    }
} finally {
    server.close();
}
