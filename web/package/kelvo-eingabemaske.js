// <kelvo-eingabemaske>: the on-screen numeric keypad in a web page. The keypad itself (its rules,
// its look, its items, hit testing, capture and focus) is the library's core and painted model in
// WebAssembly (kern.mjs); this script gives it a canvas, the page's input and the page's services.
let kernVersprochen = null;
function kern() {
  kernVersprochen ??= ladeModul();
  return kernVersprochen;
}

// The module's script and its code are fetched side by side, and the code is compiled while it
// arrives (a server that does not call it application/wasm gets it compiled once it is all there).
async function uebersetze(adresse) {
  const antwort = await fetch(adresse, { credentials: 'same-origin' });
  if (!antwort.ok) throw new Error(`${adresse}: ${antwort.status}`);
  if (antwort.headers.get('Content-Type')?.split(';')[0].trim() === 'application/wasm') {
    return WebAssembly.compileStreaming(antwort);
  }
  return WebAssembly.compile(await antwort.arrayBuffer());
}
function ladeModul() {
  const code = uebersetze(new URL('./kern.wasm', import.meta.url));
  let gescheitert;
  const fehlschlag = new Promise((_, nein) => { gescheitert = nein; });
  code.catch(gescheitert);
  const modul = import('./kern.mjs').then(({ default: ladeKern }) => ladeKern({
    instantiateWasm(imports, fertig) {
      code.then((c) => WebAssembly.instantiate(c, imports))
        .then((instanz) => fertig(instanz), gescheitert);
      return {};
    },
  }));
  return Promise.race([modul, fehlschlag]);
}

// The pictures the keypad may ask for, in every width it is laid out for.
const BREITEN = [800, 1024, 1280];
const BILDNAMEN = BREITEN.flatMap((b) => [
  `Standard/ESC_${b}.gif`, `Standard/OK_${b}.gif`, `Standard/warn_25_${b}.bmp`]);

// The page's services, one set for every keypad of the page, as a host's services are.
const seite = {
  parameter: {},
  bilder: new URL('./bilder/', import.meta.url),
  fehler: (bericht) => console.error(
    `KelvoEingabemaske: error ${bericht.nummer} (${bericht.beschreibung}) from ${bericht.quelle}: ${bericht.vorgang}`),
  meldung: (text) => window.alert(text),
  geladen: null,            // a promise of the pictures as loaded
  tabelle: [],              // number -> { bild, grau }
  nummern: new Map(),       // name -> number, or -1 for a picture that did not load
  registriert: false,
};

function leseTabelle(text) {
  // The parameter file's form: name=value lines; blank lines, comments and lines without "="
  // are skipped.
  const tabelle = {};
  for (const zeile of text.split(/\r?\n/)) {
    const inhalt = zeile.trim();
    const gleich = inhalt.indexOf('=');
    if (inhalt === '' || inhalt.startsWith('#') || gleich < 0) continue;
    tabelle[inhalt.slice(0, gleich).trim()] = inhalt.slice(gleich + 1).trim();
  }
  return tabelle;
}

async function ladeBild(name) {
  const quelle = seite.bilder;
  let bild;
  if (quelle instanceof URL || typeof quelle === 'string') {
    const basis = new URL(quelle, document.baseURI);
    const adresse = new URL(name, basis);
    // A name never leads out of the picture folder.
    if (!adresse.href.startsWith(basis.href)) throw new Error(`picture ${name} is outside ${basis}`);
    const antwort = await fetch(adresse);
    if (!antwort.ok) throw new Error(`picture ${adresse}: ${antwort.status}`);
    bild = await createImageBitmap(await antwort.blob());
  } else {
    const gegeben = quelle[name];
    if (gegeben === undefined) throw new Error(`no picture ${name}`);
    if (typeof gegeben === 'string' || gegeben instanceof URL) {
      const antwort = await fetch(new URL(gegeben, document.baseURI));
      if (!antwort.ok) throw new Error(`picture ${gegeben}: ${antwort.status}`);
      bild = await createImageBitmap(await antwort.blob());
    } else if (gegeben instanceof HTMLImageElement) {
      await gegeben.decode();
      bild = await createImageBitmap(gegeben);
    } else {
      bild = await createImageBitmap(gegeben);
    }
  }
  return { bild, grau: null };
}

// The pictures load side by side; a set the page replaced meanwhile is dropped.
function ladeBilder() {
  if (seite.geladen) return seite.geladen;
  const geladen = Promise.all(BILDNAMEN.map((name) => ladeBild(name).catch(() => null)))
    .then((bilder) => {
      if (seite.geladen !== geladen) return;
      seite.tabelle = [];
      seite.nummern = new Map();
      bilder.forEach((bild, i) => {
        seite.nummern.set(BILDNAMEN[i], bild ? seite.tabelle.push(bild) - 1 : -1);
      });
    });
  seite.geladen = geladen;
  return geladen;
}
async function bilderBereit() {
  let geladen;
  do {
    geladen = ladeBilder();
    await geladen;
  } while (geladen !== seite.geladen);
}

function grau(eintrag) {
  if (!eintrag.grau) {
    const { width, height } = eintrag.bild;
    const leinwand = new OffscreenCanvas(width, height);
    const ctx = leinwand.getContext('2d');
    ctx.filter = 'grayscale(1) opacity(0.6)';
    ctx.drawImage(eintrag.bild, 0, 0);
    eintrag.grau = leinwand;
  }
  return eintrag.grau;
}

async function registriere() {
  const modul = await kern();
  if (seite.registriert) return modul;
  seite.registriert = true;
  modul.registriereDienste({
    parameter(name) { return seite.parameter[name]; },
    fehler(bericht) { seite.fehler(bericht); },
  });
  return modul;
}

export const KelvoEingabemaske = {
  // The page's services: parameter (an object of name -> value, or the URL of a parameter file
  // of name=value lines), bilder (the URL of the picture folder, or an object of picture name ->
  // URL, image, ImageBitmap or Blob), fehler (a function given each failure report; the console
  // by default) and meldung (a function showing the operator a text; window.alert by default).
  // Given before the first keypad is made.
  async dienste({ parameter, bilder, fehler, meldung } = {}) {
    if (typeof parameter === 'string' || parameter instanceof URL) {
      const antwort = await fetch(new URL(parameter, document.baseURI));
      if (!antwort.ok) throw new Error(`parameter file ${parameter}: ${antwort.status}`);
      seite.parameter = leseTabelle(await antwort.text());
    } else if (parameter) {
      seite.parameter = { ...parameter };
    }
    if (bilder) {
      seite.bilder = bilder;
      seite.geladen = null;
    }
    if (fehler) seite.fehler = fehler;
    if (meldung) seite.meldung = meldung;
  },
  // The module the page's keypads are made in, given before the first keypad is made: the
  // package's own (kern.mjs) unless a page gives another built with the element's bindings, as
  // the library's conformance tests give their test program.
  kern(modul) {
    kernVersprochen = Promise.resolve(modul);
  },
};

// The host field: the members the keypad reads and writes, as WertFeld is on Qt.
export class WertFeld {
  constructor(werte = {}) {
    this.Value = undefined;
    this.DecPoint = undefined;
    this.LimitMin = undefined;
    this.LimitMax = undefined;
    this.BackColor = undefined;
    this.BackColorDisabled = undefined;
    this.ForeColor = undefined;
    Object.assign(this, werte);
  }
}

// The virtual-key code of a key event, as the other back ends read keys: the digit row and the
// numeric block by the physical key, every other key by its symbol.
const SYMBOLE = {
  Backspace: 8, Tab: 9, Enter: 13, Shift: 16, Control: 17, Alt: 18, Pause: 19, Escape: 27,
  ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38,
  ArrowRight: 39, ArrowDown: 40, Execute: 43, Insert: 45, Delete: 46, '*': 106,
  '+': 187, ',': 188, '-': 189, '.': 190, '/': 191,
};
const BLOCK = { NumpadAdd: 107, NumpadSubtract: 109, NumpadDivide: 111, NumpadMultiply: 106 };
export function virtualKey(e) {
  let m = /^Digit([0-9])$/.exec(e.code);
  if (m) return 48 + Number(m[1]);
  m = /^Numpad([0-9])$/.exec(e.code);
  if (m) return 96 + Number(m[1]);
  if (e.code in BLOCK) return BLOCK[e.code];
  // The numeric block's decimal key types the separator, whatever its symbol is.
  if (e.code === 'NumpadDecimal') return e.key === ',' ? 188 : 190;
  m = /^Key([A-Z])$/.exec(e.code);
  if (m) return m[1].charCodeAt(0);
  m = /^F([0-9]{1,2})$/.exec(e.key);
  if (m && Number(m[1]) >= 1 && Number(m[1]) <= 12) return 111 + Number(m[1]);
  return SYMBOLE[e.key] ?? 0;
}
function umschalt(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}

const MAUS = -1;
const STIL = `
:host { display: inline-block; position: relative; contain: content; touch-action: none; }
canvas { display: block; touch-action: none; }
.baum { position: absolute; inset: 0; pointer-events: none; }
.baum > * { position: absolute; overflow: hidden; color: transparent; }
`;

class KelvoEingabemaskeElement extends HTMLElement {
  static observedAttributes = ['start', 'aufloesung'];

  #kern = null;
  #feld = null;
  #start = false;
  #schmutzig = null;
  #bild = 0;
  #finger = null;
  #baumBild = 0;
  #tasten = null;
  #bereit = null;

  constructor() {
    super();
    const schatten = this.attachShadow({ mode: 'open' });
    schatten.innerHTML = `<style>${STIL}</style><canvas part="leinwand" aria-hidden="true"></canvas>` +
      `<div class="baum" role="group" aria-label="KelvoEingabemaske"></div>`;
    this.leinwand = schatten.querySelector('canvas');
    this.baum = schatten.querySelector('.baum');
    this.leinwand.addEventListener('pointerdown', (e) => this.#zeiger(e, 'pointerDown'));
    this.leinwand.addEventListener('pointermove', (e) => this.#zeiger(e, 'pointerMove'));
    this.leinwand.addEventListener('pointerup', (e) => this.#zeiger(e, 'pointerUp'));
    this.leinwand.addEventListener('pointercancel', (e) => {
      if (this.#kern && this.#finger === e.pointerId) {
        this.#finger = null;
        this.#kern.pointerCancel(e.pointerType === 'mouse' ? MAUS : e.pointerId);
      }
    });
    this.leinwand.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  // Resolves once the keypad stands and has painted its first frame.
  get bereit() { return this.#bereit ?? Promise.resolve(); }

  get feld() { return this.#feld; }
  set feld(feld) {
    this.#feld = feld ?? null;
    this.#kern?.setFeld(this.#feld);
  }

  get start() { return this.#kern ? this.#kern.start() : this.#start; }
  set start(start) {
    this.#start = Boolean(start);
    this.#kern?.setStart(this.#start);
  }

  // The width the keypad is laid out for: the attribute, the keypad's own, else the parameter
  // "parameter<.aufloesung>", else the design's own.
  get aufloesung() {
    return this.#kern ? this.#kern.aufloesung() : Number(this.getAttribute('aufloesung') ?? 0);
  }
  set aufloesung(breite) { this.setAttribute('aufloesung', String(breite)); }

  attributeChangedCallback(name, alt, neu) {
    if (name === 'start') {
      this.start = neu !== null && neu !== 'false';
    } else if (name === 'aufloesung' && alt !== neu && this.#kern) {
      this.#ende();
      this.#bereit = this.#baue();
    }
  }

  connectedCallback() {
    this.#bereit = this.#baue();
  }

  disconnectedCallback() {
    this.#ende();
  }

  async #baue() {
    // The page's script runs on first, so that the services and the module it gives count.
    await null;
    const modul = registriere();
    ladeBilder();
    const trenner = dezimaltrenner(this.closest('[lang]')?.lang || navigator.language);
    const { Tastenfeld } = await modul;
    await bilderBereit();
    if (!this.isConnected || this.#kern) return;
    // A width of the keypad's own, as the Qt hosts give theirs; 0 leaves it to the parameter.
    const breite = Number(this.getAttribute('aufloesung') ?? 0);
    this.#kern = new Tastenfeld(this.#bruecke(), trenner, Number.isFinite(breite) ? Math.trunc(breite) : 0);
    if (this.#feld) this.#kern.setFeld(this.#feld);
    if (this.#start) this.#kern.setStart(true);
    this.#kern.shown();
    this.#update(0, 0, this.#kern.width(), this.#kern.height());
    await new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig)));
  }

  // The keypad ends at once, as on the other hosts: a key held meanwhile hears nothing more.
  #ende() {
    if (!this.#kern) return;
    const k = this.#kern;
    this.#kern = null;
    this.#tastatur(false);
    k.delete();
  }

  // What the keypad asks of its host (web/src/Tastenfeld.h).
  #bruecke() {
    return {
      update: (x, y, b, h) => this.#update(x, y, b, h),
      groesse: (b, h) => this.#groesse(b, h),
      meldung: (text) => seite.meldung(text),
      tastatur: (will) => this.#tastatur(will),
      geaendert: () => this.#baumNeu(),
      bild: (name) => seite.nummern.get(name) ?? -1,
      aenderung: () => this.dispatchEvent(new CustomEvent('eingabeaenderung', { detail: { feld: this.#feld } })),
      fertig: () => this.dispatchEvent(new CustomEvent('eingabefertig', { detail: { feld: this.#feld } })),
    };
  }

  #groesse(breite, hoehe) {
    const dpr = window.devicePixelRatio || 1;
    this.leinwand.style.width = `${breite}px`;
    this.leinwand.style.height = `${hoehe}px`;
    this.leinwand.width = Math.round(breite * dpr);
    this.leinwand.height = Math.round(hoehe * dpr);
    this.#update(0, 0, breite, hoehe);
  }

  #update(x, y, b, h) {
    const r = this.#schmutzig;
    this.#schmutzig = r
      ? { x: Math.min(r.x, x), y: Math.min(r.y, y),
          r: Math.max(r.r, x + b), u: Math.max(r.u, y + h) }
      : { x, y, r: x + b, u: y + h };
    if (!this.#bild) this.#bild = requestAnimationFrame(() => this.#male());
  }

  #male() {
    this.#bild = 0;
    const r = this.#schmutzig;
    this.#schmutzig = null;
    if (!this.#kern || !r) return;
    const ctx = this.leinwand.getContext('2d', { alpha: false });
    const dpr = window.devicePixelRatio || 1;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.save();
    ctx.beginPath();
    ctx.rect(r.x, r.y, r.r - r.x, r.u - r.y);
    ctx.clip();
    this.#kern.paint(zeichner(ctx), r.x, r.y, r.r - r.x, r.u - r.y);
    ctx.restore();
    this.dispatchEvent(new CustomEvent('gemalt'));
  }

  #zeiger(e, was) {
    if (!this.#kern) return;
    const id = e.pointerType === 'mouse' ? MAUS : e.pointerId;
    if (was === 'pointerDown') {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      if (this.#finger !== null) return;
      this.#finger = e.pointerId;
      this.leinwand.setPointerCapture(e.pointerId);
    } else if (this.#finger !== e.pointerId) {
      return;
    } else if (was === 'pointerUp') {
      this.#finger = null;
    }
    const box = this.leinwand.getBoundingClientRect();
    this.#kern[was](id, Math.floor(e.clientX - box.left), Math.floor(e.clientY - box.top));
  }

  #tastatur(will) {
    if (will && !this.#tasten) {
      const nimm = (e, was) => {
        // Ctrl, Alt and Meta chords stay the page's shortcuts.
        if (!this.#kern || e.ctrlKey || e.altKey || e.metaKey) return;
        const code = virtualKey(e);
        if (code && this.#kern[was](code, umschalt(e), e.repeat)) {
          e.preventDefault();
          e.stopPropagation();
        }
      };
      this.#tasten = { down: (e) => nimm(e, 'keyDown'), up: (e) => nimm(e, 'keyUp') };
      document.addEventListener('keydown', this.#tasten.down, true);
      document.addEventListener('keyup', this.#tasten.up, true);
    } else if (!will && this.#tasten) {
      document.removeEventListener('keydown', this.#tasten.down, true);
      document.removeEventListener('keyup', this.#tasten.up, true);
      this.#tasten = null;
    }
  }

  // The accessible face: one element per item over the canvas, a button for each key with its
  // caption as name, its disabled state and a click that presses it.
  #baumNeu() {
    if (this.#baumBild) return;
    this.#baumBild = requestAnimationFrame(() => {
      this.#baumBild = 0;
      if (!this.#kern) return;
      const items = this.#kern.items();
      while (this.baum.children.length > items.length) this.baum.lastChild.remove();
      items.forEach((item, i) => {
        let knoten = this.baum.children[i];
        if (!knoten || knoten.dataset.rolle !== item.rolle) {
          const neu = document.createElement('div');
          neu.dataset.rolle = item.rolle;
          if (item.rolle === 'button') {
            neu.setAttribute('role', 'button');
            neu.addEventListener('click', () => this.#kern?.press(i));
          } else if (item.rolle === 'img') {
            neu.setAttribute('role', 'img');
          }
          if (knoten) knoten.replaceWith(neu); else this.baum.append(neu);
          knoten = neu;
        }
        knoten.id = item.id;
        if (item.rolle === 'text') knoten.textContent = item.name;
        else knoten.setAttribute('aria-label', item.name);
        if (item.rolle === 'button') knoten.setAttribute('aria-disabled', String(!item.aktiv));
        knoten.hidden = !item.sichtbar;
        Object.assign(knoten.style, { left: `${item.x}px`, top: `${item.y}px`,
          width: `${item.breite}px`, height: `${item.hoehe}px` });
      });
    });
  }
}

// The keypad's drawing on a 2D context (web/src/WebCanvas.h).
const FACE = '"DejaVu Sans", "Verdana", sans-serif';
function schrift(punkte, gewicht) {
  return `${gewicht} ${punkte}pt ${FACE}`;
}

// The locale's separator, from a table where it is known (a page's first formatted number costs
// the browser its number formats, some ten milliseconds before the keypad's first frame), else
// and for any tag with a script, variant or extension from the browser's number format.
const KOMMA = new Set('af bg ca cs da de el es et fi fr hr hu id it lt lv nb nl no pl pt ro ru sk sl sr sv tr uk vi'.split(' '));
const PUNKT = new Set('ak am ar bn en fa fil gu he hi ja kn ko kok ml mr ms pa sd sw ta te th ur zh'.split(' '));
// Where a language's region goes the other way.
const ANDERS = {
  ar: 'DZ LY MA TN', de: 'CH LI', it: 'CH', ms: 'BN ID', sw: 'CD',
  en: 'AT BE CZ DE DK EE ES FI FR GE HU ID IT LT LV NL NO PL PT RO SE SI SK UA ZA',
  es: '419 BR BZ CU DO GT HN MX NI PA PE PR SV US',
};
const TRENNER = new Map();
export function dezimaltrenner(sprache) {
  if (!TRENNER.has(sprache)) TRENNER.set(sprache, nachTabelle(sprache) ?? nachFormat(sprache));
  return TRENNER.get(sprache);
}
function nachFormat(sprache) {
  // A tag the browser refuses (lang="de_DE" on a page) names no language: the browser's own then,
  // as for the rest of such a page, and never a keypad that does not come.
  let text;
  try {
    text = (1.5).toLocaleString(sprache);
  } catch {
    text = (1.5).toLocaleString();
  }
  return text.includes(',') ? ',' : '.';
}
function nachTabelle(sprache) {
  let tag;
  try {
    [tag] = Intl.getCanonicalLocales(sprache);
  } catch {
    return null;
  }
  const teile = /^([a-z]{2,3})(?:-([A-Z]{2}|[0-9]{3}))?$/.exec(tag ?? '');
  if (!teile || !(KOMMA.has(teile[1]) || PUNKT.has(teile[1]))) return null;
  const anders = teile[2] !== undefined && (ANDERS[teile[1]] ?? '').split(' ').includes(teile[2]);
  return KOMMA.has(teile[1]) !== anders ? ',' : '.';
}

function zeichner(ctx) {
  return {
    fill(x, y, b, h, farbe) {
      ctx.fillStyle = farbe;
      ctx.fillRect(x, y, b, h);
    },
    line(ax, ay, bx, by, farbe) {
      ctx.strokeStyle = farbe;
      ctx.lineWidth = 1;
      ctx.lineCap = 'square';
      ctx.beginPath();
      ctx.moveTo(ax + 0.5, ay + 0.5);
      ctx.lineTo(bx + 0.5, by + 0.5);
      ctx.stroke();
    },
    measure(text, punkte, gewicht) {
      ctx.font = schrift(punkte, gewicht);
      const m = ctx.measureText(text);
      return { width: m.width, height: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent };
    },
    advance(text, punkte, gewicht) {
      ctx.font = schrift(punkte, gewicht);
      return ctx.measureText(text).width;
    },
    text(text, punkte, gewicht, x, y, farbe) {
      ctx.font = schrift(punkte, gewicht);
      ctx.fillStyle = farbe;
      ctx.textBaseline = 'alphabetic';
      const m = ctx.measureText(text);
      ctx.fillText(text, x, y + m.fontBoundingBoxAscent);
    },
    pictureSize(nummer) {
      const eintrag = seite.tabelle[nummer];
      return eintrag ? { width: eintrag.bild.width, height: eintrag.bild.height } : null;
    },
    picture(nummer, gegraut, x, y, breite, hoehe, schnitt) {
      const eintrag = seite.tabelle[nummer];
      if (!eintrag) return;
      ctx.save();
      ctx.beginPath();
      ctx.rect(schnitt.x, schnitt.y, schnitt.width, schnitt.height);
      ctx.clip();
      ctx.drawImage(gegraut ? grau(eintrag) : eintrag.bild, x, y, breite, hoehe);
      ctx.restore();
    },
  };
}

if (!customElements.get('kelvo-eingabemaske')) {
  customElements.define('kelvo-eingabemaske', KelvoEingabemaskeElement);
}
export { KelvoEingabemaskeElement };
