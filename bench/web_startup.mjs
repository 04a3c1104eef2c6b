#!/usr/bin/env node
// The page's start in headless Chromium on the loopback address: the time
// from navigation to the first drawn frame, and the bytes transferred.
//
//     node bench/web_startup.mjs [SITE_DIR] [RUNS]
//
// SITE_DIR is the built page (scripts/build-web.sh; build-web/site by
// default). The files are served gzip-compressed, as any web server would,
// each run in a fresh browser context (empty cache). Needs playwright-core
// from tests/web (npm ci there) and Debian's chromium. Prints the medians:
// the first frame drawn (the page's "zelto-first-frame" mark, after the
// calculator has painted its surface), the next animation frame (when the
// browser presents it), and the bytes: per file raw and gzipped, the
// WebAssembly and JavaScript gzipped, and all that went over the wire.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../tests/web/package.json'));
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2] || path.join(here, '../build-web/site'));
const runs = Number(process.argv[3] || 9);
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml',
};
const gzipped = new Map();

const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  const file = path.join(site, url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname));
  if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Content-Encoding': 'gzip' });
  res.end(gzipped.get(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-background-networking', '--disable-component-update', '--no-first-run'],
});

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const drawn = [];
const presented = [];
let transferred = 0;
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(origin + '/');
  const times = await page.evaluate(async () => {
    await window.zeltoReady;
    const mark = performance.getEntriesByName('zelto-first-frame')[0].startTime;
    const frame = await new Promise((resolve) => requestAnimationFrame(resolve));
    const bytes = performance.getEntriesByType('resource').reduce((sum, e) => sum + e.transferSize, 0) +
      performance.getEntriesByType('navigation')[0].transferSize;
    return { mark, frame: Math.max(frame, mark), bytes };
  });
  drawn.push(times.mark);
  presented.push(times.frame);
  transferred = times.bytes;
  await context.close();
}
await browser.close();
server.close();

const sizes = fs.readdirSync(site, { recursive: true })
  .filter((f) => fs.statSync(path.join(site, f)).isFile())
  .map((f) => {
    const bytes = fs.readFileSync(path.join(site, f));
    return { file: f, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
const code = sizes.filter((s) => s.file === 'zelto.wasm' || s.file.endsWith('.js'));
const kb = (n) => (n / 1024).toFixed(1) + ' KiB';

console.log(`first frame drawn (median of ${runs}): ${median(drawn).toFixed(1)} ms` +
  ` (range ${Math.min(...drawn).toFixed(1)}-${Math.max(...drawn).toFixed(1)})`);
console.log(`first frame presented (next animation frame): ${median(presented).toFixed(1)} ms`);
for (const s of code) console.log(`  ${s.file}: ${kb(s.raw)} raw, ${kb(s.gzip)} gzipped`);
console.log(`WebAssembly and JavaScript gzipped: ${kb(code.reduce((n, s) => n + s.gzip, 0))} (aim: at most 300 KiB)`);
console.log(`transferred at the first visit (the page, its script, style, font, icon; gzip): ${kb(transferred)}`);
