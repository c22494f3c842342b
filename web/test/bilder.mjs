// Pictures of a written web map for the help and docs/: the whole plan, a
// search for a postal code, and one territory as a rep opens it by link.
//   node test/bilder.mjs <web-map folder> <picture folder>
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [ordner, ziel] = process.argv.slice(2);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
});
const basis = pathToFileURL(path.resolve(ordner)).href + '/index.html';
const seite = await browser.newPage({ viewport: { width: 1200, height: 800 } });
async function fertig() {
  await seite.waitForSelector('body[data-bereit]', { timeout: 120000 });
  await seite.evaluate(() => new Promise((f) => { window.webkarte.once('idle', f); window.webkarte.triggerRepaint(); }));
}
await seite.goto(basis);
await fertig();
await seite.screenshot({ path: path.join(ziel, 'webkarte-deutschland.png') });
await seite.fill('#suche', '80331');
await seite.press('#suche', 'Enter');
await seite.waitForFunction(() => document.body.dataset.auswahl);
await seite.evaluate(() => new Promise((f) => window.webkarte.once('idle', f)));
await seite.screenshot({ path: path.join(ziel, 'webkarte-suche.png') });
await seite.goto(basis + '#gebiet=' + (process.env.GEBIET || '80'));
await fertig();
await seite.screenshot({ path: path.join(ziel, 'webkarte-gebiet.png') });
await browser.close();
