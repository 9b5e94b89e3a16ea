// The element in Chromium, through real input: the DevTools protocol's Input.dispatchMouseEvent
// and Input.dispatchTouchEvent reach the page as the panel's mouse and fingers would. Each case
// names the rule it checks; screenshots at 800, 1024 and 1280 are left in the output folder.
//
//   node web/test/browser-test.mjs PACKAGE_DIR OUTPUT_DIR [CASE...]
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { starteServer } from './server.mjs';
import { starteChromium } from './chromium.mjs';

const [paket, ausgabe, ...gewaehlt] = process.argv.slice(2);
fs.mkdirSync(ausgabe, { recursive: true });
const seiten = path.join(path.dirname(new URL(import.meta.url).pathname), 'seiten');
const { server, adresse } = await starteServer({ '/paket/': path.resolve(paket), '/': seiten });
const browser = await starteChromium();

async function oeffne(frage = {}, breite = 1024) {
  const page = await browser.newPage();
  page.fehler = [];
  page.on('pageerror', (e) => page.fehler.push(e.message));
  await page.setViewport({ width: breite, height: 800 });
  const q = new URLSearchParams({ breite: String(breite), ...frage });
  await page.goto(`${adresse}/maske.html?${q}`);
  await page.waitForFunction('window.fertig === true', { timeout: 60000 });
  page.cdp = await page.createCDPSession();
  return page;
}

// The middle of the key with the caption, in the page's CSS pixels, from the accessible face.
async function mitte(page, name) {
  const box = await page.evaluate((name) => {
    const maske = document.getElementById('maske');
    const knoten = [...maske.shadowRoot.querySelectorAll('.baum > [role=button]')]
      .find((k) => k.getAttribute('aria-label') === name);
    if (!knoten) return null;
    const r = knoten.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, name);
  assert.ok(box, `no key "${name}"`);
  return box;
}

async function maus(page, type, { x, y }) {
  await page.cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left',
    buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 });
}
async function tippe(page, name) {
  const at = await mitte(page, name);
  await maus(page, 'mouseMoved', at);
  await maus(page, 'mousePressed', at);
  await maus(page, 'mouseReleased', at);
}
async function finger(page, type, punkte) {
  await page.cdp.send('Input.dispatchTouchEvent', { type,
    touchPoints: punkte.map(({ x, y, id }) => ({ x, y, id, radiusX: 1, radiusY: 1, force: 1 })) });
}
// The display's text, once the frames the input asked for are painted.
async function anzeige(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(() => document.getElementById('maske').shadowRoot
    .getElementById('Ausgabe').textContent);
}
const wert = (page) => page.evaluate(() => document.getElementById('maske').feld.Value);
const ereignisse = (page) => page.evaluate(() => window.ereignisse);

const faelle = {
  async 'a mouse click on keys types, OK writes the value and fires both events in order'() {
    const page = await oeffne();
    for (const k of ['1', '2', '7']) await tippe(page, k);
    assert.equal(await anzeige(page), '127,');
    await tippe(page, 'OK');
    assert.equal(await wert(page), 127);
    assert.deepEqual(await ereignisse(page), [['eingabeaenderung', 127], ['eingabefertig', 127]]);
    assert.deepEqual(page.fehler, []);
  },

  async 'ESC ends the entry without writing the field'() {
    const page = await oeffne();
    await tippe(page, '5');
    await tippe(page, 'ESC');
    assert.equal(await wert(page), 12.5);
    assert.deepEqual(await ereignisse(page), [['eingabefertig', 12.5]]);
  },

  async 'a touch types like a click; a second finger meanwhile is ignored'() {
    const page = await oeffne();
    const eins = await mitte(page, '1');
    const zwei = await mitte(page, '2');
    await finger(page, 'touchStart', [{ ...eins, id: 1 }]);
    await finger(page, 'touchStart', [{ ...eins, id: 1 }, { ...zwei, id: 2 }]);
    await finger(page, 'touchEnd', [{ ...eins, id: 1 }]);
    await finger(page, 'touchEnd', []);
    assert.equal(await anzeige(page), '1');
  },

  async 'a finger that slides on a key of a page that scrolls still types it: the browser takes no gesture from the keypad'() {
    const page = await oeffne();
    await page.evaluate(() => { document.body.style.height = '4000px'; });
    const eins = await mitte(page, '1');
    const vorher = await anzeige(page);
    await finger(page, 'touchStart', [{ ...eins, id: 1 }]);
    for (const dy of [8, 16, 24]) await finger(page, 'touchMove', [{ ...eins, y: eins.y - dy, id: 1 }]);
    await finger(page, 'touchEnd', []);
    assert.equal(vorher, '12,50');
    assert.equal(await anzeige(page), '1');
    assert.equal(await page.evaluate(() => window.scrollY), 0);
  },

  async 'the separator of every language and region is the one the browser’s number format gives'() {
    const page = await oeffne();
    const falsch = await page.evaluate(async () => {
      const { dezimaltrenner } = await import('/paket/kelvo-eingabemaske.js');
      const formatiert = (tag) => {
        let text;
        try { text = (1.5).toLocaleString(tag); } catch { text = (1.5).toLocaleString(); }
        return text.includes(',') ? ',' : '.';
      };
      const antwort = (f, tag) => { try { return f(tag); } catch (e) { return e.name; } };
      const A = 'abcdefghijklmnopqrstuvwxyz';
      const sprachen = [];
      for (const a of A) for (const b of A) { sprachen.push(a + b); for (const c of A) sprachen.push(a + b + c); }
      const namen = new Intl.DisplayNames(['en'], { type: 'region', fallback: 'none' });
      const regionen = [];
      for (const a of A.toUpperCase()) for (const b of A.toUpperCase()) if (namen.of(a + b)) regionen.push(a + b);
      for (let i = 1; i < 1000; ++i) { const z = String(i).padStart(3, '0'); if (namen.of(z)) regionen.push(z); }
      const tags = ['', 'EN-gb', 'en-150', 'en-001', 'es-419', 'de-Latn', 'de-Latn-DE', 'sr-Latn', 'sr-Cyrl-RS',
        'zh-Hant-TW', 'de-DE-u-nu-arab', 'ar-EG-u-nu-latn', 'en-US-u-nu-deva', 'de-CH-1996', 'en-u-rg-dezzzz',
        'de-x-abc', 'x-abc', 'iw-IL', 'in', 'tl-PH', 'mo', 'sh', 'no-NO', 'de_DE', 'x', '123', 'en-US-posix'];
      for (const sprache of sprachen) {
        tags.push(sprache);
        const [tag] = Intl.getCanonicalLocales(sprache);
        if (Intl.NumberFormat.supportedLocalesOf(tag).length) for (const r of regionen) tags.push(`${sprache}-${r}`);
      }
      return { falsch: tags.filter((t) => antwort(dezimaltrenner, t) !== antwort(formatiert, t)), gesehen: tags.length };
    });
    assert.deepEqual(falsch.falsch, []);
    assert.ok(falsch.gesehen > 20000);
  },

  async 'a page whose language tag the browser refuses still gets its keypad, with the browser’s own separator'() {
    const page = await oeffne({ lang: 'de_DE' });
    const eigen = await page.evaluate(() => ((1.5).toLocaleString().includes(',') ? ',' : '.'));
    assert.equal(await anzeige(page), `12${eigen}50`);
    assert.deepEqual(page.fehler, []);
  },

  async 'the key that got the press keeps the pointer: it clicks only when released over it'() {
    const page = await oeffne();
    const ok = await mitte(page, 'OK');
    const weg = { x: ok.x + 600, y: ok.y };
    await tippe(page, '7');
    await maus(page, 'mouseMoved', ok);
    await maus(page, 'mousePressed', ok);
    await maus(page, 'mouseMoved', weg);
    await maus(page, 'mouseReleased', weg);
    assert.deepEqual(await ereignisse(page), []);
    await maus(page, 'mouseMoved', ok);
    await maus(page, 'mousePressed', ok);
    await maus(page, 'mouseMoved', weg);
    await maus(page, 'mouseMoved', ok);
    await maus(page, 'mouseReleased', ok);
    assert.equal(await wert(page), 7);
  },

  async 'the keyboard types digits of both blocks, the separator, and Enter is OK'() {
    const page = await oeffne();
    await page.keyboard.press('Digit4');
    await page.keyboard.press('Numpad2');
    await page.keyboard.press('NumpadDecimal');
    await page.keyboard.press('Digit5');
    assert.equal(await anzeige(page), '42,5');
    await page.keyboard.press('Enter');
    assert.equal(await wert(page), 42.5);
  },

  async 'an entry opened on a keypad already in the page reads the keyboard'() {
    const page = await oeffne({ start: 'false' });
    await page.evaluate(() => { document.getElementById('maske').start = true; });
    await page.keyboard.press('Digit4');
    assert.equal(await anzeige(page), '4');
  },

  async 'a field that takes its element out of the page as the entry opens ends the keypad quietly'() {
    const page = await oeffne({ start: 'false' });
    const ergebnis = await page.evaluate(() => {
      const maske = document.getElementById('maske');
      const feld = { DecPoint: 0, LimitMin: 0, LimitMax: 999 };
      let gelesen = 0;
      Object.defineProperty(feld, 'Value', { get() { gelesen += 1; maske.remove(); return 5; } });
      maske.feld = feld;
      maske.start = true;
      return { gelesen, drin: maske.isConnected };
    });
    assert.ok(ergebnis.gelesen > 0, 'the entry read the field');
    assert.equal(ergebnis.drin, false);
    const zweite = await page.evaluate(async () => {
      const neu = document.createElement('kelvo-eingabemaske');
      document.body.append(neu);
      await neu.bereit;
      return neu.leinwand.width;
    });
    assert.ok(zweite > 0);
    assert.deepEqual(page.fehler, []);
  },

  async 'Ctrl chords stay the page’s'() {
    const page = await oeffne();
    await page.keyboard.down('Control');
    await page.keyboard.press('Digit7');
    await page.keyboard.up('Control');
    assert.equal(await anzeige(page), '12,50');
  },

  async 'assistive technology lists each key as a button with its caption, disabled state and a click'() {
    const page = await oeffne({ feld: JSON.stringify({ Value: 999, DecPoint: 0, LimitMin: 0, LimitMax: 999 }) });
    const baum = await page.accessibility.snapshot();
    const knoepfe = [];
    const gehe = (k) => { if (k.role === 'button') knoepfe.push(k); (k.children ?? []).forEach(gehe); };
    gehe(baum);
    const namen = knoepfe.map((k) => k.name).sort();
    for (const n of ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'OK', 'ESC', 'Delete', '+1', '-1']) {
      assert.ok(namen.includes(n), `no button "${n}" in ${namen}`);
    }
    assert.equal(knoepfe.find((k) => k.name === '+1').disabled, true);
    assert.ok(!knoepfe.find((k) => k.name === '-1').disabled);
    await page.evaluate(() => [...document.getElementById('maske').shadowRoot
      .querySelectorAll('[role=button]')].find((k) => k.getAttribute('aria-label') === '8').click());
    assert.equal(await anzeige(page), '8');
  },

  async 'held +1 steps on the browser’s timers, faster and faster, and stops at the limit'() {
    const page = await oeffne({ feld: JSON.stringify({ Value: 100, DecPoint: 0, LimitMin: 0, LimitMax: 110 }) });
    await page.evaluate(() => {
      window.schritte = [];
      const ausgabe = document.getElementById('maske').shadowRoot.getElementById('Ausgabe');
      new MutationObserver(() => {
        if (window.schritte.at(-1)?.[1] !== ausgabe.textContent) {
          window.schritte.push([performance.now(), ausgabe.textContent]);
        }
      })
        .observe(ausgabe, { childList: true, characterData: true, subtree: true });
    });
    const plus = await mitte(page, '+1');
    await maus(page, 'mouseMoved', plus);
    const an = await page.evaluate(() => performance.now());
    await maus(page, 'mousePressed', plus);
    await page.waitForFunction(() => window.schritte.at(-1)?.[1] === '110', { timeout: 30000 })
      .catch(async (e) => { throw new Error(`${e.message}: ${JSON.stringify(await page.evaluate(() => window.schritte))}`); });
    await new Promise((r) => setTimeout(r, 1500));
    await maus(page, 'mouseReleased', plus);
    const schritte = await page.evaluate(() => window.schritte);
    const texte = schritte.map(([, t]) => t);
    assert.equal(texte.at(-1), '110');
    // Shown once a frame: steps quicker than a frame may share one.
    const zahlen = texte.map(Number).filter((z) => z > 100);
    assert.ok(zahlen.every((z, i) => i === 0 || z > zahlen[i - 1]), texte.join(' '));
    assert.equal(zahlen[0], 101, texte.join(' '));
    const zeilen = schritte.map(([t, text]) => `${text}\t${(t - an).toFixed(0)} ms`);
    fs.writeFileSync(path.join(ausgabe, 'plus1-schritte.tsv'), zeilen.join('\n') + '\n');
  },

  async 'a picture that cannot be loaded is told in the message box by its name'() {
    const page = await oeffne({ bilder: '/nirgends/' });
    const meldungen = await page.evaluate(() => window.meldungen);
    assert.ok(meldungen.some((m) => /^Picture 'Standard\/OK_1024\.gif' can not be loaded !$/.test(m)), meldungen.join('|'));
    await page.screenshot({ path: path.join(ausgabe, 'ohne-bilder-1024.png') });
  },

  async 'the attribute gives the keypad a width of its own, without it the parameter does'() {
    const page = await oeffne({}, 1280);
    const breite = (wert) => page.evaluate(async (wert) => {
      const maske = document.getElementById('maske');
      if (wert === null) maske.removeAttribute('aufloesung'); else maske.aufloesung = wert;
      await maske.bereit;
      return [maske.aufloesung, maske.getBoundingClientRect().width];
    }, wert);
    const [parameter, ganz] = await breite(null);
    assert.equal(parameter, 1280);
    const [eigene, klein] = await breite(800);
    assert.equal(eigene, 800);
    assert.ok(klein < ganz, `${klein} < ${ganz}`);
    // A width between the supported ones is laid out for the one below it, one above the
    // design's for the design's.
    assert.equal((await breite(1100))[0], 1024);
    assert.equal((await breite(4000))[0], 1280);
    // Not a number: the parameter's width again.
    assert.deepEqual(await breite('breit'), [1280, ganz]);
    assert.deepEqual(page.fehler, []);
  },

  async 'screenshots at 800, 1024 and 1280, each at its own size'() {
    const groessen = {};
    for (const breite of [800, 1024, 1280]) {
      const page = await oeffne({}, breite);
      groessen[breite] = await page.evaluate(() => {
        const r = document.getElementById('maske').getBoundingClientRect();
        return [r.width, r.height];
      });
      await page.screenshot({ path: path.join(ausgabe, `maske-${breite}.png`), clip: {
        x: 0, y: 0, width: groessen[breite][0], height: groessen[breite][1] } });
      await page.close();
    }
    assert.ok(groessen[800][0] < groessen[1024][0] && groessen[1024][0] < groessen[1280][0],
      JSON.stringify(groessen));
  },
};

let gescheitert = 0;
for (const [name, fall] of Object.entries(faelle)) {
  if (gewaehlt.length && !gewaehlt.some((g) => name.includes(g))) continue;
  try {
    await fall();
    console.log(`ok      ${name}`);
  } catch (e) {
    gescheitert += 1;
    console.log(`FAILED  ${name}\n        ${e.message.split('\n').join('\n        ')}`);
  }
  for (const page of await browser.pages()) if (page.url() !== 'about:blank') await page.close();
}
await browser.close();
server.close();
console.log(gescheitert ? `${gescheitert} failed` : 'all passed');
process.exit(gescheitert ? 1 : 0);
