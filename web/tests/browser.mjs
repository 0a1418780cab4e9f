// Headless Chromium from the system, driven by puppeteer-core; never a downloaded browser.
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { startServer } from '../tools/serve.mjs';

export const kChromium = process.env.QUANDREL_CHROMIUM ?? '/usr/bin/chromium';

export async function launchBrowser() {
    const profile = await mkdtemp(join(tmpdir(), 'quandrel-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: kChromium,
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync'],
    });
    return {
        browser,
        async close() {
            await browser.close();
            await rm(profile, { recursive: true, force: true });
        },
    };
}

// The site served and Chromium started for a test file's tests: `url` and `chromium` are set once
// node:test's `before` has run, and both end after the last test.
export function servedSite(site) {
    const served = { url: null, chromium: null, server: null };
    before(async () => {
        served.server = await startServer(site);
        served.url = `http://127.0.0.1:${served.server.address().port}/`;
        served.chromium = await launchBrowser();
    });
    after(async () => {
        await served.chromium?.close();
        served.server?.close();
    });
    return served;
}

// The two screens most tests use: a phone upright, with touch, and a desktop browser's window.
export const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true };
export const kDesktop = { width: 1280, height: 800 };

// axe-core's script, for a page to evaluate.
export const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// A page of the site in a context of its own, so that storage starts empty; resolves once the
// model has drawn the window.
export async function openPage(browser, url, { viewport = { width: 1024, height: 768 }, context = null } = {}) {
    const owner = context ?? await browser.createBrowserContext();
    const page = await owner.newPage();
    await page.setViewport(viewport);
    page.on('pageerror', (error) => { throw error; });
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    return { page, context: owner };
}

export const control = (name) => `[data-control="${name}"]`;

// A menu command chosen as a pointer would: its menu's button pressed, then the item clicked.
export async function menu(page, command) {
    const item = `[role="menuitem"][data-command="${command}"]`;
    if (await page.$eval(item, (element) => element.closest('[role="menu"]').hidden)) {
        await page.click(`.menu:has(${item}) > [aria-haspopup="menu"]`);
    }
    await page.click(item);
}

// The password as the twelve display labels show it.
export async function shownPassword(page) {
    return page.$$eval('[data-control^="Label6("]', (labels) => labels
        .sort((a, b) => Number(a.dataset.control.slice(7, -1)) - Number(b.dataset.control.slice(7, -1)))
        .map((label) => label.textContent).join(''));
}
