// A static server on 127.0.0.1 for the browser tests and the demo: each mount serves one folder,
// and no path leads out of its folder.
import http from 'node:http';
import fs from 'node:fs/promises';
import path from 'node:path';

const ARTEN = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.gif': 'image/gif',
  '.bmp': 'image/bmp', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
  '.css': 'text/css',
};

// mounts: { '/paket/': '/abs/folder', '/': '/abs/other' }, the longest prefix first.
export async function starteServer(mounts) {
  const liste = Object.entries(mounts).sort((a, b) => b[0].length - a[0].length);
  const server = http.createServer(async (req, res) => {
    const pfad = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const treffer = liste.find(([prefix]) => pfad.startsWith(prefix));
    if (!treffer) { res.writeHead(404).end(); return; }
    const [prefix, ordner] = treffer;
    const datei = path.resolve(ordner, '.' + path.sep + pfad.slice(prefix.length));
    if (datei !== ordner && !datei.startsWith(ordner + path.sep)) { res.writeHead(403).end(); return; }
    try {
      const inhalt = await fs.readFile(datei.endsWith(path.sep) ? path.join(datei, 'index.html') : datei);
      res.writeHead(200, { 'content-type': ARTEN[path.extname(datei)] ?? 'application/octet-stream',
        'cache-control': 'no-store' });
      res.end(inhalt);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return { server, adresse: `http://127.0.0.1:${server.address().port}` };
}
