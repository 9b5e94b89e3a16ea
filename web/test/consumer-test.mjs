// The package as a web developer meets it: `npm pack` makes the tarball, a fresh folder installs
// it with npm, and a page there imports the element by the package's name (an import map, as a
// page without a bundler does) and commits a value in Chromium.
//
//   node web/test/consumer-test.mjs PACKAGE_DIR WORK_DIR
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { starteServer } from './server.mjs';
import { starteChromium } from './chromium.mjs';

const [paket, arbeit] = process.argv.slice(2).map((p) => path.resolve(p));
fs.rmSync(arbeit, { recursive: true, force: true });
const verbraucher = path.join(arbeit, 'seite');
fs.mkdirSync(verbraucher, { recursive: true });
const npm = (args, cwd) => execFileSync('npm', [...args, '--no-audit', '--no-fund'], { cwd, encoding: 'utf8' });

const tarball = path.join(arbeit, npm(['pack', paket, '--pack-destination', arbeit], arbeit).trim().split('\n').at(-1));
const inhalt = execFileSync('tar', ['-tzf', tarball], { encoding: 'utf8' }).split('\n');
for (const datei of ['package.json', 'kelvo-eingabemaske.js', 'kelvo-eingabemaske.d.ts', 'kern.mjs', 'kern.wasm', 'bilder/Standard/OK_1024.gif']) {
  assert.ok(inhalt.includes(`package/${datei}`), `the tarball lacks ${datei}`);
}
fs.writeFileSync(path.join(verbraucher, 'package.json'), JSON.stringify({ name: 'leitstand', private: true, type: 'module' }));
npm(['install', '--offline', tarball], verbraucher);
fs.writeFileSync(path.join(verbraucher, 'index.html'), `<!doctype html>
<html lang="en"><head><meta charset="utf-8">
<script type="importmap">{ "imports": { "kelvo-eingabemaske": "/node_modules/kelvo-eingabemaske/kelvo-eingabemaske.js" } }</script>
</head><body>
<kelvo-eingabemaske aufloesung="800"></kelvo-eingabemaske>
<script type="module">
  import { KelvoEingabemaske, WertFeld } from 'kelvo-eingabemaske';
  await KelvoEingabemaske.dienste({ fehler: (b) => { window.bericht = b; } });
  const maske = document.querySelector('kelvo-eingabemaske');
  maske.feld = new WertFeld({ Value: 5, DecPoint: 0, LimitMin: 0, LimitMax: 50 });
  maske.addEventListener('eingabefertig', () => { window.ergebnis = maske.feld.Value; });
  maske.start = true;
  await maske.bereit;
  window.fertig = true;
</script></body></html>`);

const { server, adresse } = await starteServer({ '/': verbraucher });
const browser = await starteChromium();
try {
  const page = await browser.newPage();
  await page.goto(`${adresse}/index.html`);
  await page.waitForFunction('window.fertig === true', { timeout: 60000 });
  assert.equal(await page.evaluate(() => document.querySelector('kelvo-eingabemaske').aufloesung), 800);
  for (const name of ['4', '2', 'OK']) {
    await page.evaluate((name) => [...document.querySelector('kelvo-eingabemaske').shadowRoot
      .querySelectorAll('[role=button]')].find((k) => k.getAttribute('aria-label') === name).click(), name);
  }
  assert.equal(await page.evaluate(() => window.ergebnis), 42);
  console.log(`installed ${path.basename(tarball)} and committed 42 in a page of its own`);
} finally {
  await browser.close();
  server.close();
}
