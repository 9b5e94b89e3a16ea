// Debian's chromium, driven by puppeteer-core: found on PATH or in KELVO_CHROMIUM, started with
// a fresh profile and without the background traffic a closed network refuses.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const wurzel = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const require = createRequire(path.join(wurzel, 'build/npm/package.json'));

export function findeChromium() {
  if (process.env.KELVO_CHROMIUM) return process.env.KELVO_CHROMIUM;
  for (const ordner of (process.env.PATH ?? '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const kandidat = path.join(ordner, name);
      if (fs.existsSync(kandidat)) return kandidat;
    }
  }
  throw new Error('no chromium on PATH (set KELVO_CHROMIUM)');
}

export async function starteChromium({ sichtbar = false } = {}) {
  const puppeteer = require('puppeteer-core');
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvo-chromium-'));
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profil}`, '--font-render-hinting=none'];
  // Chromium's sandbox refuses root; the project's users are not root.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findeChromium(), headless: !sichtbar,
    args: flags, userDataDir: profil });
  const schliessen = browser.close.bind(browser);
  browser.close = async () => {
    await schliessen();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return browser;
}

export const WURZEL = wurzel;
