// What the page's Chromium tests share: the site served on the loopback
// address, the installed Chromium, the native batch mode that the page is held
// against, and small looks at the page. The environment is tests/web/run.sh's.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const ZELTO = process.env.ZELTO;
const OUT = process.env.ZELTO_WEB_OUT;

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml', '.png': 'image/png',
};

// The site's files as they are, on a free port; resolves to the server and its origin.
export function serveSite(site) {
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      const url = new URL(req.url, 'http://127.0.0.1');
      const file = path.join(site, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
      if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(res);
    });
    server.listen(0, '127.0.0.1', () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}

export function installedChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error('no chromium on the PATH (Debian package "chromium")');
}

export const LAUNCH_ARGS = ['--disable-background-networking', '--disable-component-update', '--disable-default-apps',
  '--disable-sync', '--no-first-run', '--disable-features=Translate,MediaRouter', '--font-render-hinting=full'];

// The native batch mode: what the page is held against.
export function nativeBatch(script, { args = [], clipboard = null, files = {} } = {}) {
  const dir = fs.mkdtempSync(path.join(OUT, 'native-'));
  try {
    for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), content);
    const extra = [];
    if (clipboard !== null) {
      fs.writeFileSync(path.join(dir, '.clipboard'), clipboard);
      extra.push('--clipboard-in', path.join(dir, '.clipboard'));
    }
    return execFileSync(ZELTO, ['--batch', ...args, ...extra], {
      input: script, cwd: dir, env: { ...process.env, XDG_CONFIG_HOME: dir, XDG_CONFIG_DIRS: dir },
    }).toString('utf8');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
export const nativeFields = (script, options) => nativeBatch(script, options).trimEnd().split('\n').pop()
  .replace(/^fields: /, '').split(' | ');

export const fieldsOf = (page) => page.evaluate(() => [0, 1, 2].map((i) => document.getElementById('field' + i).textContent));
export const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 20))));
export const keyButton = (page, caption) => page.locator('.key')
  .filter({ hasText: new RegExp('^' + caption.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$') });
export const boxText = (page) => page.evaluate(() => (document.getElementById('box').open
  ? document.getElementById('box-caption').textContent + ': ' + document.getElementById('box-text').textContent : null));
