// The web element's figures, beside a plain <input type=number> measured in the same run and the
// same headless Chromium: a tap and a finger's tap to its painted frame, creation, the gzipped
// size of what a page loads, and page ready. Writes the table into docs/performance.md between
// its marker lines and leaves the raw figures in OUTPUT_DIR/web.json.
//
//   node bench/web/measure.mjs PACKAGE_DIR OUTPUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { starteServer } from '../../web/test/server.mjs';
import { starteChromium, WURZEL } from '../../web/test/chromium.mjs';

const [paket, ausgabe] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(ausgabe, { recursive: true });
const hier = path.dirname(new URL(import.meta.url).pathname);
const { server, adresse } = await starteServer({ '/paket/': paket, '/': hier });
const browser = await starteChromium();
// The page's clock counts in tenths of a millisecond; a time is that tenth, not the remainder of
// the floating-point subtraction that made it.
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return Math.round(s[Math.floor(s.length / 2)] * 10) / 10;
};
const TAPS = 100;
const MAL = 20;
const LADEN = 15;

const page = await browser.newPage();
await page.setViewport({ width: 1024, height: 768 });
await page.goto(`${adresse}/seite.html`);
await page.waitForFunction('window.bereit === true', { timeout: 60000 });
const cdp = await page.createCDPSession();

// Taps: the keypad's digit key and its Delete key in turn, so that every tap changes the display,
// each a press and a release at the key's middle as a touch screen's mouse gives them and as the
// input's keystroke is a key's press and release: no move first, which Chromium would hold for
// the next frame and the keystroke has no counterpart of. The input's digits by the keyboard.
const mitte = (name) => page.evaluate((name) => {
  const k = [...document.getElementById('maske').shadowRoot.querySelectorAll('[role=button]')]
    .find((k) => k.getAttribute('aria-label') === name);
  const r = k.getBoundingClientRect();
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}, name);
const tasten = [await mitte('1'), await mitte('Delete')];
const knoepfe = await page.evaluate(() => ['plus1', 'weg'].map((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}));
const ruhe = () => page.evaluate(() => new Promise((r) => setTimeout(r, 50)));
for (let i = 0; i < TAPS; ++i) {
  const taste = tasten[i % 2];
  await cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...taste, button: 'left', buttons: 1, clickCount: 1 });
  await cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...taste, button: 'left', buttons: 0, clickCount: 1 });
  await ruhe();
}
// Finger taps, on the keypad's keys and on the page's buttons in turn, by two ways of the
// DevTools protocol: a tap gesture, which Chromium sends as a touch screen's press and release,
// and Input.dispatchTouchEvent's touch points.
const finger = {
  geste: (p) => cdp.send('Input.synthesizeTapGesture', { ...p, duration: 0, tapCount: 1, gestureSourceType: 'touch' }),
  punkte: async (p) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...p, id: 1, radiusX: 1, radiusY: 1, force: 1 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  },
};
const maus = await page.evaluate(() => window.taps.maske);
const beruehrt = {};
for (const [art, tippe] of Object.entries(finger)) {
  for (const [ziel, orte] of [['maske', tasten], ['knopf', knoepfe]]) {
    await page.evaluate(() => { window.taps.maske = []; window.taps.knopf = []; });
    for (let i = 0; i < TAPS; ++i) {
      await tippe(orte[i % 2]);
      await ruhe();
    }
    beruehrt[`${art}.${ziel}`] = await page.evaluate((ziel) => window.taps[ziel], ziel);
  }
}
// The input's keystrokes with the keypad's entry closed: an open entry takes the page's keys.
await page.evaluate(() => { document.getElementById('maske').start = false; });
await page.focus('#eingabe');
for (let i = 0; i < TAPS; ++i) {
  await page.keyboard.press('Digit1');
  await ruhe();
}
const taps = { maske: maus, eingabe: await page.evaluate(() => window.taps.eingabe) };
const meldungen = await page.evaluate(() => window.meldungen);
if (meldungen.length) console.log(`messages: ${meldungen.join(' | ')}`);
const erzeugung = { maske: [], eingabe: [] };
for (let i = 0; i < MAL; ++i) {
  erzeugung.maske.push(await page.evaluate(() => window.erzeuge('maske')));
  erzeugung.eingabe.push(await page.evaluate(() => window.erzeuge('eingabe')));
}
await page.close();

// Page ready: from the start of navigation to the first animation frame after the frame that shows
// the keypad, or the page with the input alone; each page loaded afresh, nothing cached.
const bereit = { maske: [], eingabe: [] };
for (let i = 0; i < LADEN; ++i) {
  for (const [was, datei] of [['maske', 'mit-maske.html'], ['eingabe', 'nur-eingabe.html']]) {
    const p = await browser.newPage();
    await p.setCacheEnabled(false);
    await p.goto(`${adresse}/${datei}`);
    await p.waitForFunction('window.erstesBild !== undefined', { timeout: 60000 });
    bereit[was].push(await p.evaluate(() => window.erstesBild));
    await p.close();
  }
}
await browser.close();
server.close();

const gz = (datei) => zlib.gzipSync(fs.readFileSync(path.join(paket, datei)), { level: 9 }).length;
const groessen = { 'kern.wasm': gz('kern.wasm'), 'kern.mjs': gz('kern.mjs'),
  'kelvo-eingabemaske.js': gz('kelvo-eingabemaske.js') };
const summe = Object.values(groessen).reduce((a, b) => a + b, 0);
const roh = { taps, beruehrt, erzeugung, bereit, groessen };
fs.writeFileSync(path.join(ausgabe, 'web.json'), JSON.stringify(roh, null, 1));

const ms = (x) => `${x.toFixed(1)} ms`;
const zeile = (name, k, e, ziel, faktor, peer = '') => `| ${name} | ${ms(k)} | ${ms(e)}${peer} | ${(k / e).toFixed(2)} | ${ziel} | ${k / e <= faktor ? 'met' : 'missed'} |`;
const tk = median(taps.maske); const te = median(taps.eingabe);
const ek = median(erzeugung.maske); const ee = median(erzeugung.eingabe);
const bk = median(bereit.maske); const be = median(bereit.eingabe);
const tabelle = [
  `Chromium ${await (async () => { const b = await starteChromium(); const v = await b.version(); await b.close(); return v; })()}, headless, one run of \`bench/web/measure.mjs\` (medians: ${taps.maske.length} and ${taps.eingabe.length} taps, ${TAPS} finger taps each way, ${MAL} creations, ${LADEN} page loads each).`,
  '',
  '| figure | `<kelvo-eingabemaske>` | `<input type=number>` | ratio | goal | |',
  '|---|---|---|---|---|---|',
  zeile('tap (key press) to the frame after the painted one', tk, te, 'at most 1.0', 1.0),
  zeile('finger tap (tap gesture) to the frame after the painted one', median(beruehrt['geste.maske']),
    median(beruehrt['geste.knopf']), 'at most 1.0', 1.0, ' (a `<button>` typing into it)'),
  zeile('finger tap (touch points) to the frame after the painted one', median(beruehrt['punkte.maske']),
    median(beruehrt['punkte.knopf']), 'at most 1.0', 1.0, ' (a `<button>` typing into it)'),
  zeile('creation to the first painted frame', ek, ee, 'at most 3', 3),
  zeile('page ready: navigation to the frame after the first painted one', bk, be, 'at most 2', 2),
  '',
  `| loaded, gzipped | bytes |`,
  '|---|---|',
  ...Object.entries(groessen).map(([n, b]) => `| \`${n}\` | ${b} |`),
  `| together (goal at most 153600) | ${summe} ${summe <= 150 * 1024 ? '(met)' : '(missed)'} |`,
];
const doku = path.join(WURZEL, 'docs/performance.md');
const ANFANG = '<!-- bench/web/measure.mjs: begin -->';
const ENDE = '<!-- bench/web/measure.mjs: end -->';
let text = fs.readFileSync(doku, 'utf8');
const block = `${ANFANG}\n${tabelle.join('\n')}\n${ENDE}`;
if (text.includes(ANFANG)) {
  text = text.slice(0, text.indexOf(ANFANG)) + block + text.slice(text.indexOf(ENDE) + ENDE.length);
} else {
  text += `\n## The web element beside \`<input type=number>\`\n\n${block}\n`;
}
fs.writeFileSync(doku, text);
console.log(tabelle.join('\n'));
