// Flattens the page's module chain: `node preloads.mjs SITE_DIR SOURCE_DIR` gives the built
// index.html a <link rel="modulepreload"> for every module its entry module imports, however deep, so that the
// browser fetches them all at once instead of each after its importer. Dynamic imports (the
// credits) stay out, as they are fetched only when asked for. The page's own modules import one
// another with plain relative `import ... from './name.js'` lines, which is all this reads: in
// the sources, as the site's copies are minified onto one line.
import { existsSync } from 'node:fs';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const [site, sources] = process.argv.slice(2);
const pagePath = join(site, 'index.html');
const page = await readFile(pagePath, 'utf8');
const entry = /<script type="module" src="([^"]+)"><\/script>/.exec(page);
if (entry === null) throw new Error(`${pagePath} has no module script`);

const staticImport = /^\s*(?:import|export)\b[^'"()]*?(?:\bfrom\s*)?['"](\.\/[^'"]+)['"]/gm;
const modules = [];
const walk = async (name) => {
    // The model's loader is built, not written: it has no source beside the others.
    const source = await readFile(join(existsSync(join(sources, name)) ? sources : site, name), 'utf8');
    for (const [, imported] of source.matchAll(staticImport)) {
        const file = imported.slice(2);
        if (modules.includes(file)) continue;
        modules.push(file);
        await walk(file);
    }
};
await walk(entry[1]);

const preloaded = new Set([...page.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]));
const links = modules.filter((file) => !preloaded.has(file)).map((file) => `<link rel="modulepreload" href="${file}">\n`);
await writeFile(pagePath, page.replace(entry[0], `${links.join('')}${entry[0]}`));
