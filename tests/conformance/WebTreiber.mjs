// The web driver's half in the page (see WebTreiber.cpp): it makes the <kelvo-eingabemaske>
// elements, has the runner outside the page send each input through the DevTools protocol, and
// answers once the page has handled it. Each answer is empty, or tells what went wrong: input
// that never reached the page, a page that is hidden or paints no frame.
import { WertFeld } from '/paket/kelvo-eingabemaske.js';

// The keypad stands this far inside the page, so that the page's pixels and the keypad's differ.
const RAND = 20;
// How long the page may take to handle one input or paint a frame before the input counts as
// lost; far beyond what a loaded machine needs.
const GEDULD_MS = 30000;

const ZEIGER = { druecke: 'pointerdown', bewege: 'pointermove', lasse: 'pointerup' };

// A key of the keyboard as the DevTools protocol sends it.
function tastendaten(zeichen) {
  if (zeichen === '\x1b') return { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 };
  return { key: zeichen, code: `Digit${zeichen}`, windowsVirtualKeyCode: zeichen.charCodeAt(0),
    text: zeichen };
}

// A failure in the page comes back as the answer: a rejected promise would leave the program
// waiting for ever.
async function sicher(arbeit) {
  try {
    return await arbeit();
  } catch (e) {
    return `the page failed: ${e.message}`;
  }
}

export class Treiber {
  // `eingabe` sends one input through the DevTools protocol and resolves once it is sent.
  constructor(eingabe) {
    this.eingabe = eingabe;
    this.element = null;
    this.gemalt = 0;
    this.touch = false;
    this.finger = null;
    this.ursprung = { x: RAND, y: RAND };
    // Every pointer and key event the page got, as it was before anything of the page saw it.
    this.angekommen = [];
    for (const typ of [...Object.values(ZEIGER), 'keydown', 'keyup']) {
      window.addEventListener(typ, (e) => this.angekommen.push({ type: e.type,
        pointerType: e.pointerType, code: e.code, x: e.clientX, y: e.clientY,
        echt: e.isTrusted, pfad: e.composedPath() }), true);
    }
    for (const name of ['erzeuge', 'zeiger', 'taste', 'abwarten']) {
      const arbeit = this[name].bind(this);
      this[name] = (...argumente) => sicher(() => arbeit(...argumente));
    }
  }

  neu(touch) {
    this.beende();
    this.touch = touch;
    this.finger = null;
    this.gemalt = 0;
    this.angekommen = [];
  }

  async erzeuge() {
    const fehlt = this.#sichtbar();
    if (fehlt) return fehlt;
    const element = document.createElement('kelvo-eingabemaske');
    Object.assign(element.style, { position: 'absolute', left: `${RAND}px`, top: `${RAND}px` });
    element.addEventListener('gemalt', () => { this.gemalt += 1; });
    this.element = element;
    document.body.append(element);
    try {
      await element.bereit;
    } catch (e) {
      return `the element could not make its keypad: ${e.message}`;
    }
    const box = element.leinwand.getBoundingClientRect();
    this.ursprung = { x: box.left, y: box.top };
    return '';
  }

  oeffne(werte) {
    this.element.feld = new WertFeld(werte);
    this.element.start = true;
  }

  starte() {
    this.element.start = true;
  }

  beende() {
    this.element?.remove();
    this.element = null;
  }

  steht() {
    return this.element !== null;
  }

  // Presses, moves or releases at the keypad's pixel in the given column and row: in the middle
  // of the page's pixel there.
  async zeiger(art, spalte, zeile) {
    const x = this.ursprung.x + spalte + 0.5;
    const y = this.ursprung.y + zeile + 0.5;
    // A finger that moves to where it is makes no event: the page gets none.
    const finger = this.finger;
    this.finger = this.touch && art !== 'lasse' ? { x, y } : null;
    if (art === 'bewege' && finger?.x === x && finger?.y === y) return '';
    const leinwand = this.element?.leinwand ?? null;
    const seit = this.angekommen.length;
    const fehler = await this.eingabe({ geraet: this.touch ? 'finger' : 'maus', art, x, y });
    if (fehler) return fehler;
    const typ = ZEIGER[art];
    const zeigerart = this.touch ? 'touch' : 'mouse';
    const was = `${zeigerart} ${typ} at ${x}, ${y}`;
    const ereignis = await this.#angekommen(seit, was, (e) =>
      e.type === typ && e.pointerType === zeigerart && e.echt &&
      Math.abs(e.x - x) <= 0.5 && Math.abs(e.y - y) <= 0.5);
    if (typeof ereignis === 'string') return ereignis;
    // While a keypad stands, its canvas gets the pointer: every point of the cases is on it.
    if (leinwand && !ereignis.pfad.includes(leinwand)) {
      return `the ${was} went to ${ereignis.pfad[0]?.nodeName ?? 'nothing'}, not to the keypad`;
    }
    return '';
  }

  async taste(art, zeichen) {
    const daten = tastendaten(zeichen);
    const seit = this.angekommen.length;
    const fehler = await this.eingabe({ geraet: 'tastatur', art, ...daten });
    if (fehler) return fehler;
    const typ = art === 'runter' ? 'keydown' : 'keyup';
    const ereignis = await this.#angekommen(seit, `${typ} of ${daten.code}`, (e) =>
      e.type === typ && e.code === daten.code && e.echt);
    return typeof ereignis === 'string' ? ereignis : '';
  }

  // Posted tasks first, then two frames: every paint asked for so far is done.
  async abwarten() {
    await new Promise((weiter) => setTimeout(weiter, 0));
    return (await this.#frame()) || this.#frame();
  }

  async vergehe(ms) {
    const an = performance.now();
    await new Promise((weiter) => setTimeout(weiter, ms));
    return performance.now() - an;
  }

  jetzt() {
    return performance.now();
  }

  bilder() {
    return this.gemalt;
  }

  #sichtbar() {
    if (document.visibilityState !== 'visible') return 'the page is hidden: it paints no frame';
    if (!document.hasFocus()) return 'the page has not the focus: the keyboard does not reach it';
    return '';
  }

  #frame() {
    return new Promise((fertig) => {
      const frist = setTimeout(() => fertig(`no frame in ${GEDULD_MS} ms: ${this.#sichtbar() ||
        'the page stalls'}`), GEDULD_MS);
      requestAnimationFrame(() => {
        clearTimeout(frist);
        fertig('');
      });
    });
  }

  // The event the page got since `seit` that passes the test, once it has: the input was
  // handled then, as the element's listeners come after the page's first look at it. A text
  // tells what came instead.
  async #angekommen(seit, was, passt) {
    const bis = performance.now() + GEDULD_MS;
    for (;;) {
      const ereignis = this.angekommen.slice(seit).find(passt);
      if (ereignis) return ereignis;
      if (performance.now() > bis) {
        const bekommen = this.angekommen.slice(seit).map((e) =>
          `${e.type} ${e.pointerType ?? e.code} ${e.x ?? ''} ${e.y ?? ''}`);
        return `the page never got the ${was}; it got: ${bekommen.join(', ') || 'nothing'}`;
      }
      await new Promise((weiter) => setTimeout(weiter, 1));
    }
  }
}
