#!/usr/bin/env node
// The page's start in headless Chromium on the loopback address: the time
// from navigation to the first drawn frame, and the bytes transferred.
//
//     node bench/web_startup.mjs [SITE_DIR] [RUNS]
//
// SITE_DIR is the built page (scripts/build-web.sh; build-web/site by
// default), served by scripts/serve-web.py as ./run.sh --web serves it
// (Brotli), each run in a fresh browser context (empty cache). Needs
// playwright-core from tests/web (npm ci there) and Debian's chromium. Prints
// the medians: the first frame drawn (the page's "zelto-first-frame" mark,
// after the calculator has painted its surface), the next animation frame
// (when the browser presents it), and the bytes: per file raw and gzipped,
// the WebAssembly and JavaScript gzipped, what went over the wire until the
// first frame, and the whole first visit with the offline copy that the
// service worker keeps (bodies and headers, from the browser's own count).
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { createRequire } from 'node:module';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../tests/web/package.json'));
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2] || path.join(here, '../build-web/site'));
const runs = Number(process.argv[3] || 9);
const server = spawn(path.join(here, '../scripts/serve-web.py'), [site, '--port', '0'],
  { env: { ...process.env, ZELTO_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
const origin = (await new Promise((resolve) => readline.createInterface({ input: server.stdout }).once('line', resolve)))
  .match(/(http:\/\/\S+)\/$/)[1];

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
let visit = 0;
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const requests = [];
  context.on('requestfinished', (request) => requests.push(request));
  await page.goto(origin + '/');
  const times = await page.evaluate(async () => {
    await window.zeltoReady;
    const mark = performance.getEntriesByName('zelto-first-frame')[0].startTime;
    const frame = await new Promise((resolve) => requestAnimationFrame(resolve));
    const bytes = performance.getEntriesByType('resource').reduce((sum, e) => sum + e.transferSize, 0) +
      performance.getEntriesByType('navigation')[0].transferSize;
    return { mark, frame: Math.max(frame, mark), bytes };
  });
  // The rest of the first visit: the service worker fills its cache.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (;;) {
      const names = (await caches.keys()).filter((n) => n.startsWith('zelto-'));
      if (names.length && (await (await caches.open(names[0])).keys()).length > 10) return;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  });
  await page.waitForTimeout(200);
  let bytes = 0;
  for (const request of requests) {
    const sizes = await request.sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  }
  drawn.push(times.mark);
  presented.push(times.frame);
  transferred = times.bytes;
  visit = bytes;
  await context.close();
}
await browser.close();
server.kill();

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
console.log(`transferred until the first frame (the page, its scripts, style, font, icon; as served): ${kb(transferred)}`);
console.log(`the whole first visit with the offline copy (aim: at most 150 KB): ${kb(visit)} (${visit} bytes)`);
