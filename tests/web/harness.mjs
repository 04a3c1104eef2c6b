// What a page test needs around it: the built page served on a free port,
// Debian's Chromium, fresh pages that keep their console errors, the native
// batch mode and axe-core. Each test file starts and stops its own.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const SITE = process.env.ZELTO_SITE;
export const ZELTO = process.env.ZELTO;
export const OUT = process.env.ZELTO_WEB_OUT;
const AXE = path.join(path.dirname(new URL(import.meta.url).pathname), 'node_modules/axe-core/axe.min.js');
const WCAG22_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml',
};
const LAUNCH_ARGS = ['--disable-background-networking', '--disable-component-update', '--disable-default-apps',
  '--disable-sync', '--no-first-run', '--disable-features=Translate,MediaRouter', '--font-render-hinting=full'];

function installedChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error('no chromium on the PATH (Debian package "chromium")');
}

// The site and a browser; stop() ends both.
export async function startHarness() {
  fs.mkdirSync(OUT, { recursive: true });
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const file = path.join(SITE, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(SITE) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({ executablePath: installedChromium(), args: LAUNCH_ARGS });

  // A fresh context and page, started; console errors and uncaught exceptions are kept.
  async function openPage({ width = 900, height = 700, scale = 1, touch = false } = {}) {
    const context = await browser.newContext({ deviceScaleFactor: scale, viewport: { width, height },
      hasTouch: touch, acceptDownloads: true });
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(origin + '/');
    await page.evaluate(() => window.zeltoReady);
    return { context, page, errors };
  }

  return {
    origin, browser, openPage,
    stop: async () => {
      await browser.close();
      server.close();
    },
  };
}

// The bytes a native batch run leaves in the file named by --diagram-out.
export function nativeDiagram(script, ending, { files = {} } = {}) {
  const dir = fs.mkdtempSync(path.join(OUT, 'native-'));
  try {
    for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), content);
    const file = path.join(dir, 'diagram.' + ending);
    execFileSync(ZELTO, ['--batch', '--diagram-out', file], {
      input: script, cwd: dir, env: { ...process.env, XDG_CONFIG_HOME: dir, XDG_CONFIG_DIRS: dir },
    });
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// axe-core's WCAG 2.2 AA findings, one per node.
export async function axeFindings(page) {
  await page.addScriptTag({ path: AXE });
  const result = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }),
    WCAG22_AA);
  return result.violations.flatMap((v) => v.nodes.map((n) => ({ id: v.id, impact: v.impact, target: n.target.join(' '),
    html: n.html })));
}

// Until the page has drawn its next frame.
export const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 20))));
