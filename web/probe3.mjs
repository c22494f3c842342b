import { chromium } from 'playwright-core';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
page.on('console', m => console.log('CONSOLE', m.type(), m.text()));
await page.goto('file:///tmp/wk2/index.html');
await page.waitForSelector('body[data-bereit]', { timeout: 60000 });
console.log(await page.evaluate(() => JSON.stringify(performance.getEntriesByType('mark').map(m => [m.name, Math.round(m.startTime)]))));
await browser.close();
