// The demo's tour in headless Chromium: taps a few tiles and keys as an operator would, through
// the DevTools protocol's touch input, and leaves a screenshot after each step and the values
// written in OUTPUT_DIR/transcript.txt. With --serve the page is only served, for a browser of
// one's own.
//
//   node web/demo/tour.mjs PACKAGE_DIR OUTPUT_DIR [--serve] [--aufloesung N]
import fs from 'node:fs';
import path from 'node:path';
import { starteServer } from '../test/server.mjs';
import { starteChromium } from '../test/chromium.mjs';

const args = process.argv.slice(2);
const [paket, ausgabe] = args;
const aufloesung = args.includes('--aufloesung') ? args[args.indexOf('--aufloesung') + 1] : '1024';
const hier = path.dirname(new URL(import.meta.url).pathname);
const { server, adresse } = await starteServer({ '/paket/': path.resolve(paket), '/': hier });
const seite = `${adresse}/index.html?aufloesung=${aufloesung}`;
if (args.includes('--serve')) {
  console.log(`the demo operator screen: ${seite} (Ctrl+C ends it)`);
} else {
  fs.rmSync(ausgabe, { recursive: true, force: true });
  fs.mkdirSync(ausgabe, { recursive: true });
  const browser = await starteChromium();
  const zeilen = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => zeilen.push(`console: ${m.text()}`));
    await page.setViewport({ width: 1280, height: 800, hasTouch: true });
    await page.goto(seite);
    await page.waitForFunction('window.demoBereit === true', { timeout: 60000 });
    const cdp = await page.createCDPSession();
    let n = 0;
    const bild = async (name) => {
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      await page.screenshot({ path: path.join(ausgabe, `${String(++n).padStart(2, '0')}-${name}.png`) });
    };
    const tippe = async (finde) => {
      const at = await page.evaluate(finde);
      const punkt = [{ x: at.x, y: at.y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: punkt });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const kachel = (name) => tippe(new Function(`const k = [...document.querySelectorAll('.feld')]
      .find((k) => k.querySelector('.name').textContent === ${JSON.stringify(name)});
      const r = k.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 };`));
    const taste = (name) => tippe(new Function(`const k = [...document.getElementById('maske').shadowRoot
      .querySelectorAll('[role=button]')].find((k) => k.getAttribute('aria-label') === ${JSON.stringify(name)});
      const r = k.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 };`));
    const werte = () => page.evaluate(() => [...document.querySelectorAll('.feld')]
      .map((k) => `${k.querySelector('.name').textContent} = ${k.querySelector('.wert').textContent}`));
    await bild('start');
    for (const [feld, tasten] of [['Spindle speed', ['1', '5', '0', '0', 'OK']],
      ['Feed rate', ['7', ',', '2', '5', 'OK']], ['Offset', ['±', '3', 'OK']],
      ['Cycle time', ['9', '9', '9', 'OK', 'ESC']]]) {
      await kachel(feld);
      for (const t of tasten) await taste(t === ',' ? (await page.evaluate(() => [...document.getElementById('maske').shadowRoot.querySelectorAll('[role=button]')].map((k) => k.getAttribute('aria-label')).find((l) => l === ',' || l === '.'))) : t);
      await bild(feld.toLowerCase().replace(/ /g, '-'));
      zeilen.push(`after ${feld}: ${tasten.join(' ')}`, ...(await werte()).map((w) => `  ${w}`));
    }
  } finally {
    await browser.close();
    server.close();
  }
  fs.writeFileSync(path.join(ausgabe, 'transcript.txt'), zeilen.join('\n') + '\n');
  console.log(zeilen.join('\n'));
  // What the operator typed is what the tiles show; 999 s is beyond the cycle time's limit.
  const ende = zeilen.slice(-7).join('\n');
  const erwartet = ['Spindle speed = 1500 rpm', 'Feed rate = 7.25 m/min', 'Offset = -2.50 mm',
    'Cycle time = 45.2 s'];
  const fehlt = erwartet.filter((w) => !ende.includes(w));
  if (fehlt.length || zeilen.some((z) => z.startsWith('console:'))) {
    console.error(`tour: not as expected: ${fehlt.join(', ') || 'console output'}`);
    process.exitCode = 1;
  }
}
