// Writes the service worker for a built site: `node precache.mjs SITE_DIR TEMPLATE`. The worker
// keeps every file of the site, under a cache name taken from their contents, so that a changed
// site replaces the old cache at the next visit; of the window's drawings ("object00.png",
// "object00@2x.png", "object00@3x.png") it keeps only those of its screen's density. Of the
// icons it keeps those the page links; the browser fetches the manifest's when it installs.
import { createHash } from 'node:crypto';
import { readFile, readdir, writeFile } from 'node:fs/promises';
import { join, relative } from 'node:path';

const [site, template] = process.argv.slice(2);

async function filesUnder(directory) {
    const entries = await readdir(directory, { withFileTypes: true });
    const files = await Promise.all(entries.map((entry) => {
        const path = join(directory, entry.name);
        return entry.isDirectory() ? filesUnder(path) : [path];
    }));
    return files.flat();
}

const files = (await filesUnder(site)).map((path) => relative(site, path)).filter((path) => path !== 'sw.js').sort();
const hash = createHash('sha256');
for (const file of files) {
    hash.update(file);
    hash.update(await readFile(join(site, file)));
}
// A drawing's density from its name; a 1x drawing is the one that has a 2x beside it.
const present = new Set(files);
const densityOf = (file) => {
    const marked = /@([23])x\.png$/.exec(file);
    if (marked) return marked[1];
    return file.endsWith('.png') && present.has(file.replace(/\.png$/, '@2x.png')) ? '1' : null;
};
const page = await readFile(join(site, 'index.html'), 'utf8');
const drawings = { 1: [], 2: [], 3: [] };
const shared = ['./'];
for (const file of files) {
    if (file.startsWith('icons/') && !page.includes(`"${file}"`)) continue;
    const density = densityOf(file);
    if (density === null) shared.push(file);
    else drawings[density].push(file);
}
const worker = (await readFile(template, 'utf8'))
    .replace('@CACHE_NAME@', `quandrel-${hash.digest('hex').slice(0, 16)}`)
    .replace('@FILES@', JSON.stringify(shared, null, 4))
    .replace('@DRAWINGS@', JSON.stringify(drawings, null, 4));
await writeFile(join(site, 'sw.js'), worker);
