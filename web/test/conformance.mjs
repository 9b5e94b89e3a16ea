// Runs a conformance program of the web driver (tests/conformance/WebTreiber.cpp) in Chromium, as
// ctest's emulator of the program: the program's output comes out here, its status is this
// process's. Each input the driver asks for goes to the page through the DevTools protocol
// (Input.dispatchMouseEvent, Input.dispatchTouchEvent, Input.dispatchKeyEvent), as the panel's
// mouse, fingers and keyboard would. A page that crashes, throws or never ends fails the run.
//
//   node web/test/conformance.mjs PACKAGE_DIR PROGRAM.mjs [--gtest_filter=...]
//
// With KELVO_CONFORMANCE_SHOTS=DIR, a screenshot of the page after each press is left there.
import fs from 'node:fs';
import path from 'node:path';
import { starteServer } from './server.mjs';
import { starteChromium, WURZEL } from './chromium.mjs';

const [paket, programm, ...argumente] = process.argv.slice(2);
const seiten = path.join(path.dirname(new URL(import.meta.url).pathname), 'seiten');
const { server, adresse } = await starteServer({
  '/paket/': path.resolve(paket),
  '/programm/': path.dirname(path.resolve(programm)),
  '/treiber/': path.join(WURZEL, 'tests/conformance'),
  '/': seiten,
});
const browser = await starteChromium();

let endeMelden;
const ende = new Promise((fertig) => { endeMelden = fertig; });
function scheitere(warum) {
  console.error(`conformance.mjs: ${warum}`);
  endeMelden(1);
}
browser.on('disconnected', () => scheitere('the browser went away'));
// Every wait of the driver has its own bound; a program silent for far longer has stopped.
const STILLE_MS = 180000;
let wache = null;
function lebt() {
  clearTimeout(wache);
  wache = setTimeout(() => scheitere(`the program said nothing for ${STILLE_MS / 1000} s`),
    STILLE_MS);
}
lebt();

const page = await browser.newPage();
await page.setViewport({ width: 1400, height: 1000, deviceScaleFactor: 1 });
await page.bringToFront();
page.on('pageerror', (e) => scheitere(`the page threw: ${e.message}`));
page.on('error', (e) => scheitere(`the page crashed: ${e.message}`));
page.on('console', (m) => {
  if (m.type() === 'error' || m.type() === 'warning') console.error(`page: ${m.text()}`);
});
const cdp = await page.createCDPSession();

// The mouse's button and the finger, as the page last got them.
let maustaste = false;
let finger = null;
async function sende({ geraet, art, x, y, ...taste }) {
  if (geraet === 'maus') {
    const typ = { druecke: 'mousePressed', bewege: 'mouseMoved', lasse: 'mouseReleased' }[art];
    maustaste = art === 'druecke' || (art === 'bewege' && maustaste);
    await cdp.send('Input.dispatchMouseEvent', { type: typ, x, y,
      button: art === 'bewege' && !maustaste ? 'none' : 'left', buttons: maustaste ? 1 : 0,
      clickCount: art === 'bewege' ? 0 : 1 });
  } else if (geraet === 'finger') {
    const punkt = { x, y, id: 0, radiusX: 1, radiusY: 1, force: 1 };
    if (art === 'druecke') {
      if (finger) return 'a finger is down already';
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [punkt] });
      finger = punkt;
      return '';
    }
    if (!finger) return `no finger is down to ${art === 'lasse' ? 'lift' : 'move'}`;
    // A finger comes up where it last was: it moves there first.
    if (art === 'bewege' || finger.x !== x || finger.y !== y) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [punkt] });
      finger = punkt;
    }
    if (art === 'lasse') {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      finger = null;
    }
  } else {
    const runter = art === 'runter';
    await cdp.send('Input.dispatchKeyEvent', { ...taste,
      type: runter ? (taste.text ? 'keyDown' : 'rawKeyDown') : 'keyUp',
      unmodifiedText: runter ? taste.text : undefined, text: runter ? taste.text : undefined,
      nativeVirtualKeyCode: taste.windowsVirtualKeyCode });
  }
  return '';
}

const bilder = process.env.KELVO_CONFORMANCE_SHOTS;
if (bilder) fs.mkdirSync(bilder, { recursive: true });
let bildnummer = 0;

await page.exposeFunction('kelvoEingabe', async (auftrag) => {
  lebt();
  try {
    const fehler = await sende(auftrag);
    if (bilder && auftrag.art === 'druecke') {
      bildnummer += 1;
      await page.screenshot({ path: path.join(bilder,
        `${String(bildnummer).padStart(4, '0')}-${auftrag.geraet}.png`) });
    }
    return fehler;
  } catch (e) {
    return `the DevTools protocol refused the input: ${e.message}`;
  }
});
await page.exposeFunction('kelvoAusgabe', ({ art, text, status }) => {
  lebt();
  if (art === 'zeile') {
    process.stdout.write(`${text}\n`);
  } else if (art === 'ende') {
    endeMelden(status);
  } else {
    scheitere(`the program stopped: ${text}`);
  }
});

const frage = new URLSearchParams({ programm: path.basename(programm),
  argumente: JSON.stringify(argumente) });
await page.goto(`${adresse}/konformitaet.html?${frage}`);
const status = await ende;
clearTimeout(wache);
browser.removeAllListeners('disconnected');
await browser.close();
server.close();
process.exit(status);
