import { chromium } from 'playwright-core';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
page.on('console', m => console.log('CONSOLE', m.type(), m.text()));
await page.goto('file:///tmp/wk1/karte/index.html');
await page.waitForSelector('body[data-bereit]', { timeout: 60000 });
const r = await page.evaluate(async () => {
  const out = {};
  const div = document.createElement('div'); div.style.cssText='position:absolute;left:0;top:0;width:990px;height:860px'; document.body.appendChild(div);
  const st = window.webkarte.getStyle();
  for (const [name, filt] of Object.entries({
    voll: l => true,
    ohneEbenen: l => !l.id.startsWith('ebene'),
    ohnePlzGrenze: l => l.id !== 'plz-grenze',
    nurFlaeche: l => l.id === 'plz-flaeche' || l.id === 'hintergrund',
    voll2: l => true,
  })) {
    const t = performance.now();
    const m = new maplibregl.Map({container: div, style:{version:8, sources: st.sources, layers: st.layers.filter(filt)}, bounds: window.webkarte.getBounds()});
    await new Promise(res => m.once('idle', res));
    out[name] = Math.round(performance.now() - t);
    m.remove();
  }
  return out;
});
console.log(JSON.stringify(r));
await browser.close();
