// Opens a written web-map folder in the system's headless Chromium (software
// WebGL) through Playwright, once from file:// and once from a local web
// server, and checks what a rep sees: the map draws the territory colours
// where the territories are, a #plz= link, a search for a place and a click
// on an area show the right territory, no request leaves the machine, texts
// of the plan stay text, and the console stays free of errors.
//
//   WEBKARTE_ORDNER     the folder written by "mapora /W"
//   WEBKARTE_ERWARTUNG  JSON with what the plan says (written by the C++ test)
//   WEBKARTE_MESSEN     optional: number of page loads to time (medians are printed)
//   CHROMIUM            optional: the browser (default /usr/bin/chromium)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const ordner = process.env.WEBKARTE_ORDNER;
const erwartung = JSON.parse(fs.readFileSync(process.env.WEBKARTE_ERWARTUNG, 'utf8'));
const browserPfad = process.env.CHROMIUM || '/usr/bin/chromium';
const ansicht = { width: 1280, height: 900 };

const typen = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8', '.txt': 'text/plain; charset=utf-8' };

function serverStarten() {
  return new Promise((fertig) => {
    const server = http.createServer((anfrage, antwort) => {
      const name = decodeURIComponent(new URL(anfrage.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
      const datei = path.join(ordner, path.normalize(name));
      if (!datei.startsWith(path.resolve(ordner)) || !fs.existsSync(datei) || !fs.statSync(datei).isFile()) {
        antwort.writeHead(404);
        antwort.end();
        return;
      }
      antwort.writeHead(200, { 'Content-Type': typen[path.extname(datei)] || 'application/octet-stream' });
      fs.createReadStream(datei).pipe(antwort);
    });
    server.listen(0, '127.0.0.1', () => fertig(server));
  });
}

async function browserStarten() {
  return chromium.launch({
    executablePath: browserPfad,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox', '--disable-dev-shm-usage'],
  });
}

// A page whose every request outside the folder (or the local server) is
// aborted and noted, with the console errors noted as well.
async function seiteOeffnen(browser, basis) {
  const kontext = await browser.newContext({ viewport: ansicht, deviceScaleFactor: 1 });
  const seite = await kontext.newPage();
  const fremd = [];
  const fehler = [];
  await kontext.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(basis)) return route.continue();
    fremd.push(url);
    return route.abort();
  });
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  seite.on('pageerror', (e) => fehler.push(e.message));
  return { kontext, seite, fremd, fehler };
}

async function laden(seite, url) {
  await seite.goto(url);
  await seite.waitForSelector('body[data-bereit]', { timeout: 90000 });
}

async function marke(seite, name) {
  return seite.evaluate((n) => { const m = performance.getEntriesByName(n); return m.length ? m[m.length - 1].startTime : null; }, name);
}

// Pixels of a PNG screenshot at the given points, decoded by the browser in
// an empty page of its own.
async function pixel(kontext, png, punkte) {
  const leer = await kontext.newPage();
  const werte = await leer.evaluate(async ({ daten, punkte }) => {
    const blob = await (await fetch('data:image/png;base64,' + daten)).blob();
    const bild = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bild.width, bild.height);
    const g = c.getContext('2d');
    g.drawImage(bild, 0, 0);
    return punkte.map(([x, y]) => Array.from(g.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)));
  }, { daten: png.toString('base64'), punkte });
  await leer.close();
  return werte;
}

function hex(farbe) {
  return [1, 3, 5].map((i) => parseInt(farbe.slice(i, i + 2), 16));
}

async function infoText(seite) {
  return seite.evaluate(() => document.getElementById('info').textContent);
}

async function pruefen(browser, basis, start) {
  const { kontext, seite, fremd, fehler } = await seiteOeffnen(browser, basis);
  try {
    await laden(seite, start);
    const bereit = await marke(seite, 'karte-bereit');
    console.log(`# ${basis.slice(0, 5)}: erstes vollständiges Bild nach ${Math.round(bereit)} ms`);

    // Texts of the plan are text: the hostile title is the page title as it
    // is, and none of its markup became an element.
    assert.equal(await seite.title(), erwartung.titel);
    assert.equal(await seite.evaluate(() => document.querySelectorAll('img, b, script:not([src])').length), 0);
    assert.equal(await seite.evaluate(() => window.boese === undefined), true);

    // The map draws each territory's colour where its areas are (labels
    // hidden, so that only the map is seen).
    await seite.evaluate(() => { document.getElementById('beschriftungen').style.visibility = 'hidden'; });
    const punkte = await seite.evaluate((proben) => {
      const r = window.webkarte.getCanvas().getBoundingClientRect();
      return proben.map((p) => { const q = window.webkarte.project(p.punkt); return [q.x + r.left, q.y + r.top]; });
    }, erwartung.farben);
    const bild = await seite.screenshot();
    const gesehen = await pixel(kontext, bild, punkte);
    let gleich = 0;
    const abweichend = [];
    erwartung.farben.forEach((p, i) => {
      const soll = hex(p.farbe);
      if (soll.every((v, k) => Math.abs(v - gesehen[i][k]) <= 10)) gleich++;
      else abweichend.push(`${p.plz}: ${p.farbe} statt ${gesehen[i]}`);
    });
    assert.ok(gleich >= erwartung.farben.length * 0.9, `Gebietsfarben an ${gleich} von ${erwartung.farben.length} Stellen; ${abweichend.slice(0, 5).join('; ')}`);
    await seite.evaluate(() => { document.getElementById('beschriftungen').style.visibility = ''; });

    // A link with #plz= shows the postal code with its territory.
    await seite.evaluate((plz) => { location.hash = 'plz=' + plz; }, erwartung.plz.code);
    await seite.waitForFunction(() => !document.getElementById('info').hidden && document.body.dataset.auswahl);
    let info = await infoText(seite);
    assert.ok(info.includes(erwartung.plz.code), info);
    assert.ok(info.includes(erwartung.plz.gebiet), `#plz=${erwartung.plz.code}: ${info}`);

    // A search for a place shows its territory.
    const vorher = await seite.evaluate(() => document.body.dataset.auswahl);
    await seite.fill('#suche', erwartung.ort.name);
    await seite.press('#suche', 'Enter');
    await seite.waitForFunction((v) => document.body.dataset.auswahl !== v, vorher);
    info = await infoText(seite);
    assert.ok(info.includes(erwartung.ort.gebiet), `Suche nach ${erwartung.ort.name}: ${info}`);

    // A click on an area shows its territory.
    await seite.evaluate((p) => { window.webkarte.jumpTo({ center: p, zoom: 10 }); }, erwartung.klick.punkt);
    await seite.evaluate(() => new Promise((fertig) => window.webkarte.once('idle', fertig)));
    const ziel = await seite.evaluate((p) => {
      const r = window.webkarte.getCanvas().getBoundingClientRect();
      const q = window.webkarte.project(p);
      return [q.x + r.left, q.y + r.top];
    }, erwartung.klick.punkt);
    const davor = await seite.evaluate(() => document.body.dataset.auswahl);
    await seite.mouse.click(ziel[0], ziel[1]);
    await seite.waitForFunction((v) => document.body.dataset.auswahl !== v, davor);
    info = await infoText(seite);
    assert.ok(info.includes(erwartung.klick.plz) && info.includes(erwartung.klick.gebiet), `Klick: ${info}`);
    assert.ok((await seite.evaluate(() => location.hash)).includes(encodeURIComponent(erwartung.klick.plz)));

    assert.deepEqual(fremd, [], 'Anfragen außerhalb des Ordners');
    assert.deepEqual(fehler, [], 'Fehler in der Konsole');
  } finally {
    await kontext.close();
  }
}

test('Webkarte aus dem Ordner (file://)', { timeout: 300000 }, async () => {
  const browser = await browserStarten();
  try {
    const basis = pathToFileURL(path.resolve(ordner)).href + '/';
    await pruefen(browser, basis, basis + 'index.html');
  } finally {
    await browser.close();
  }
});

test('Webkarte von einem Webserver (http://127.0.0.1)', { timeout: 300000 }, async () => {
  const server = await serverStarten();
  const browser = await browserStarten();
  try {
    const basis = `http://127.0.0.1:${server.address().port}/`;
    await pruefen(browser, basis, basis + 'index.html');
  } finally {
    await browser.close();
    server.close();
  }
});

// Timing: the first complete picture after opening and a postal-code search
// to the drawn selection, over several page loads (medians).
const messungen = Number(process.env.WEBKARTE_MESSEN || 0);
test('Webkarte: Zeiten', { skip: messungen <= 0 && 'WEBKARTE_MESSEN nicht gesetzt', timeout: 900000 }, async () => {
  const browser = await browserStarten();
  const basis = pathToFileURL(path.resolve(ordner)).href + '/';
  const bereit = [], gezeigt = [], fertig = [];
  try {
    for (let n = 0; n < messungen; n++) {
      const { kontext, seite } = await seiteOeffnen(browser, basis);
      await laden(seite, basis + 'index.html');
      bereit.push(await marke(seite, 'karte-bereit'));
      for (const plz of [erwartung.plz.code, erwartung.klick.plz]) {
        const v = await seite.evaluate(() => document.body.dataset.auswahl);
        await seite.evaluate((p) => window.webkarteSuchen(p), plz);
        await seite.waitForFunction((alt) => document.body.dataset.auswahl !== alt, v);
        await seite.evaluate(() => new Promise((f) => window.webkarte.once('idle', f)));
        const s = await marke(seite, 'suche-start');
        gezeigt.push((await marke(seite, 'auswahl-gezeigt')) - s);
        fertig.push((await marke(seite, 'auswahl-fertig')) - s);
      }
      await kontext.close();
    }
  } finally {
    await browser.close();
  }
  const median = (a) => { const s = [...a].sort((x, y) => x - y); return Math.round(s[Math.floor(s.length / 2)]); };
  console.log(`# Median erstes vollständiges Bild: ${median(bereit)} ms (${bereit.map(Math.round).join(', ')})`);
  console.log(`# Median Suche bis Auswahl gezeichnet: ${median(gezeigt)} ms (${gezeigt.map(Math.round).join(', ')})`);
  console.log(`# Median Suche bis Karte vollständig: ${median(fertig)} ms (${fertig.map(Math.round).join(', ')})`);
});
