// Serves a folder with the types a browser needs for the game, gzip-compressed when the
// browser accepts it, on 127.0.0.1 unless another address is given.
// Usage: node serve.mjs FOLDER PORT [ADDRESS]; port 0 takes a free one, which the first line
// of output names.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const [folder, portText, address = '127.0.0.1'] = process.argv.slice(2);
const port = Number(portText);
if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
  console.error('usage: node serve.mjs FOLDER PORT [ADDRESS]');
  process.exit(2);
}
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};

const server = createServer(async (request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const relative = normalize(path === '/' ? '/index.html' : path);
  const file = join(folder, relative);
  if (!file.startsWith(normalize(folder + sep)) && file !== normalize(folder)) {
    response.writeHead(403).end();
    return;
  }
  let body;
  try {
    body = await readFile(file);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    return;
  }
  const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    body = gzipSync(body, { level: 9 });
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers).end(body);
}).listen(port, address, () => console.log(`serving ${folder} on http://${address}:${server.address().port}/`));
