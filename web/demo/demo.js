// The demo operator screen as a web page: the machine's values as tiles; a tap binds the tile's
// field to the keypad and opens an entry, and OK writes the value back into the tile.
import { KelvoEingabemaske, WertFeld } from 'kelvo-eingabemaske';

const FELDER = [
  ['Heating', 'Temperature setpoint', '°C', 185.0, 1, 0, 250],
  ['Spindle', 'Spindle speed', 'rpm', 1200, 0, 0, 3000],
  ['Spindle', 'Feed rate', 'm/min', 12.5, 2, 0.5, 99.99],
  ['Z axis', 'Offset', 'mm', 2.5, 2, -50, 50],
  ['Z axis', 'Wear correction', 'mm', -12.5, 1, -100, 0],
  ['Production', 'Parts in magazine', 'pcs', 42, 0, 0, 255],
  ['Production', 'Cycle time', 's', 45.2, 1, 5, 120],
];

const q = new URLSearchParams(location.search);
const berichte = document.getElementById('berichte');
await KelvoEingabemaske.dienste({
  parameter: { 'parameter<.aufloesung>': Number(q.get('aufloesung') ?? 1024) },
  fehler: (b) => {
    const li = document.createElement('li');
    li.textContent = `${b.nummer} ${b.beschreibung} (${b.vorgang})`;
    berichte.append(li);
    console.error(`KelvoEingabemaske: error ${b.nummer} (${b.beschreibung}) from ${b.quelle}: ${b.vorgang}`);
  },
});

const maske = document.getElementById('maske');
const zustand = document.getElementById('zustand');
const text = (f, x) => Number(x).toFixed(f.DecPoint);
const kacheln = FELDER.map(([gruppe, name, einheit, wert, stellen, min, max]) => {
  const feld = new WertFeld({ Value: wert, DecPoint: stellen, LimitMin: min, LimitMax: max });
  const knopf = document.createElement('button');
  knopf.className = 'feld';
  knopf.setAttribute('aria-pressed', 'false');
  const zeige = () => {
    knopf.innerHTML = `<div class="gruppe"></div><div class="name"></div><div class="wert"></div><div class="grenzen"></div>`;
    knopf.querySelector('.gruppe').textContent = gruppe;
    knopf.querySelector('.name').textContent = name;
    knopf.querySelector('.wert').textContent = `${text(feld, feld.Value)} ${einheit}`;
    knopf.querySelector('.grenzen').textContent = `${text(feld, min)} … ${text(feld, max)}`;
  };
  zeige();
  knopf.addEventListener('click', () => {
    maske.start = false;
    for (const k of document.querySelectorAll('.feld')) k.setAttribute('aria-pressed', 'false');
    knopf.setAttribute('aria-pressed', 'true');
    maske.feld = feld;
    maske.start = true;
    zustand.textContent = `${name}: type the new value, OK to write it`;
  });
  document.getElementById('felder').append(knopf);
  return { knopf, feld, zeige, name };
});

maske.addEventListener('eingabefertig', () => {
  for (const k of kacheln) {
    k.zeige();
    k.knopf.setAttribute('aria-pressed', 'false');
  }
  zustand.textContent = 'Tap a value to change it';
});
await maske.bereit;
window.demoBereit = true;
