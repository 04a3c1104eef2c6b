// The site as a web server of one's own serves it (ZELTO_ORIGIN: nginx with
// scripts/nginx/zelto.conf, started by tests/web/nginx_run.sh): every file
// with its type and unchanged, the compressed twins sent for the browsers
// that take them, asked again at each visit, nosniff on every answer.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';

const SITE = process.env.ZELTO_SITE;
const ORIGIN = process.env.ZELTO_ORIGIN;

// The answer as it went over the wire (fetch would undo the coding).
const raw = (target, headers = {}) => new Promise((resolve, reject) => {
  const request = http.request(ORIGIN + '/', { path: target, headers }, (res) => {
    const chunks = [];
    res.on('data', (c) => chunks.push(c));
    res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
  });
  request.on('error', reject);
  request.end();
});

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json; charset=utf-8', '': 'text/plain; charset=utf-8',
};
const DECODE = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };

test('every file goes out with its type, unchanged, compressed for the browsers that take it', async () => {
  const files = fs.readdirSync(SITE, { recursive: true })
    .filter((f) => fs.statSync(path.join(SITE, f)).isFile() && !/\.(br|gz)$/.test(f));
  assert.ok(files.length > 20, 'files: ' + files.length);
  for (const f of files) {
    const accept = 'gzip, deflate, br';
    const r = await raw('/' + f, { 'Accept-Encoding': accept });
    assert.equal(r.status, 200, f);
    assert.equal(r.headers['content-type'], TYPES[path.extname(f)], f);
    assert.equal(r.headers['x-content-type-options'], 'nosniff', f);
    assert.equal(r.headers['cache-control'], 'no-cache', f);
    const coding = r.headers['content-encoding'];
    const expected = fs.existsSync(path.join(SITE, f + '.br')) ? 'br' : undefined;
    assert.equal(coding, expected, f + ': its Brotli twin');
    assert.deepEqual(coding ? DECODE[coding](r.body) : r.body, fs.readFileSync(path.join(SITE, f)), f);
    const again = await raw('/' + f, { 'Accept-Encoding': accept, 'If-None-Match': r.headers.etag });
    assert.equal(again.status, 304, 'unchanged ' + f);
  }
  const cases = [
    // what is asked, with Accept-Encoding, the status and coding of the answer
    ['/zelto.wasm', 'gzip', 200, 'gzip'],
    ['/zelto-page.js', 'br', 200, 'br'],
    ['/index.html', 'identity', 200, undefined],
    ['/', 'gzip, br', 200, 'br'],
    ['/icons/zelto-192.png', 'gzip, br', 200, undefined],
    ['/zelto.wasm.br', 'br', 404, undefined],
    ['/nothing.html', 'gzip', 404, undefined],
    ['/help', '', 301, undefined],
    ['/%2e%2e/%2e%2e/etc/passwd', '', 400, undefined],
  ];
  for (const [target, accept, status, coding] of cases) {
    const r = await raw(target, { 'Accept-Encoding': accept });
    assert.equal(r.status, status, target + ' for ' + accept);
    assert.equal(r.headers['content-encoding'], coding, target + ' for ' + accept);
    assert.equal(r.headers['x-content-type-options'], 'nosniff', target);
    if (coding) assert.match(r.headers.vary || '', /Accept-Encoding/, target);
  }
});
