// The page as an app people keep, in Debian's Chromium driven by
// playwright-core: served compressed by scripts/serve-web.py, installable,
// offline once visited, replaced by a new build; zeltoBatch with every
// argument of the batch mode; the history panel, the zoom and what screen
// readers get. Run by tests/web/run.sh beside web_test.mjs.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import zlib from 'node:zlib';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { fieldsOf, installedChromium, LAUNCH_ARGS } from './page_harness.mjs';

const SITE = process.env.ZELTO_SITE;
const ZELTO = process.env.ZELTO;
const OUT = process.env.ZELTO_WEB_OUT;
const SERVE = path.join(path.dirname(new URL(import.meta.url).pathname), '../../scripts/serve-web.py');

let browser;
const servers = [];

// scripts/serve-web.py on a free port of the loopback address.
async function serve(site) {
  const child = spawn(SERVE, [site, '--port', '0'], { env: { ...process.env, ZELTO_SERVE_QUIET: '1' } });
  servers.push(child);
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).once('line', resolve);
    child.once('exit', (code) => reject(new Error('serve-web.py ended: ' + code)));
  });
  return line.match(/(http:\/\/\S+)\/$/)[1];
}

// A fresh context and page; persistent, a profile of its own as an installed app needs.
async function openPage(origin, { query = '', persistent = false } = {}) {
  const options = { viewport: { width: 1000, height: 800 } };
  const context = persistent
    ? await chromium.launchPersistentContext(fs.mkdtempSync(path.join(OUT, 'profile-')), { ...options, ...launchOptions })
    : await browser.newContext(options);
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(origin + '/' + query);
  await page.evaluate(() => window.zeltoReady);
  return { context, page, errors };
}

const workerReady = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  }
  return (await caches.keys()).filter((n) => n.startsWith('zelto-'));
});

// The native batch mode in a folder of its own, with its status, its messages
// and the files it wrote: what zeltoBatch is held against.
function nativeRun(script, { args = [], files = {} } = {}) {
  const dir = fs.mkdtempSync(path.join(OUT, 'native-app-'));
  try {
    for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), content);
    // Standard error of a run that succeeded too: with a picture or diagram
    // on standard output the text lines go there.
    const run = spawnSync(ZELTO, ['--batch', ...args], {
      input: script, cwd: dir, env: { ...process.env, XDG_CONFIG_HOME: dir, XDG_CONFIG_DIRS: dir },
    });
    const { status, stdout } = run;
    const stderr = run.stderr.toString('utf8');
    const written = {};
    for (const name of fs.readdirSync(dir)) {
      if (!(name in files)) written[name] = fs.readFileSync(path.join(dir, name));
    }
    return { status, stdout: stdout.toString('utf8'), stderr: stderr.replace(/\n$/, ''), written };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const launchOptions = { args: LAUNCH_ARGS };

before(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  launchOptions.executablePath = installedChromium();
  browser = await chromium.launch(launchOptions);
});

after(async () => {
  await browser?.close();
  for (const s of servers) s.kill();
});

describe('the page served and kept', () => {
  let origin;
  before(async () => { origin = await serve(SITE); });

  test('every file of the site goes out with its type, compressed where that helps', async () => {
    // The compressed twins beside the files are for servers that send them as they are.
    const files = fs.readdirSync(SITE, { recursive: true })
      .filter((f) => fs.statSync(path.join(SITE, f)).isFile() && !/\.(br|gz)$/.test(f));
    const types = {
      '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
      '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml', '.png': 'image/png',
      '.webmanifest': 'application/manifest+json', '': 'text/plain; charset=utf-8',
    };
    for (const f of files) {
      const response = await fetch(`${origin}/${f}`, { headers: { 'Accept-Encoding': 'gzip' } });
      assert.equal(response.status, 200, f);
      assert.equal(response.headers.get('content-type'), types[path.extname(f)], f);
      const body = Buffer.from(await response.arrayBuffer());
      assert.deepEqual(body, fs.readFileSync(path.join(SITE, f)), 'the bytes of ' + f);
    }
    // fetch undoes the encoding: the raw response says what went over the wire.
    const raw = (f, headers) => new Promise((resolve) => {
      import('node:http').then((http) => http.get(`${origin}/${f}`, { headers }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      }));
    });
    const cases = [
      // file, Accept-Encoding, the coding it goes out in
      ['zelto.wasm', 'gzip, deflate, br, zstd', 'br'],
      ['zelto.js', 'gzip;q=1, br;q=0.5', 'br'],
      ['zelto-page.js', 'gzip, deflate', 'gzip'],
      ['fonts/DejaVuSansMono.ttf', '*', 'br'],
      ['index.html', 'identity', undefined],
      ['zelto.css', 'gzip;q=0', undefined],
      ['manifest.webmanifest', 'gzip', 'gzip'],
      ['icons/zelto-192.png', 'gzip, br', undefined],
    ];
    const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };
    for (const [f, accept, coding] of cases) {
      const r = await raw(f, { 'Accept-Encoding': accept });
      assert.equal(r.headers['content-encoding'], coding, f + ' for ' + accept);
      assert.equal(r.headers.vary, 'Accept-Encoding', f);
      const bytes = coding ? decode[coding](r.body) : r.body;
      assert.deepEqual(bytes, fs.readFileSync(path.join(SITE, f)), f + ' for ' + accept);
      const again = await raw(f, { 'Accept-Encoding': accept, 'If-None-Match': r.headers.etag });
      assert.equal(again.status, 304, 'unchanged ' + f);
    }
    for (const f of ['nothing.html', '..%2f..%2fetc%2fpasswd', '%2e%2e/%2e%2e/etc/passwd', 'help']) {
      assert.equal((await raw(f, {})).status, 404, f);
    }
  });

  test('the first visit with its offline copy stays within 150 KB over the wire, the font within 20 KB', async () => {
    const context = await browser.newContext();
    const requests = [];
    context.on('requestfinished', (r) => requests.push(r));
    const page = await context.newPage();
    await page.goto(origin + '/');
    await page.evaluate(() => window.zeltoReady);
    assert.ok((await workerReady(page)).length, 'the offline copy kept');
    const sizes = {};
    for (const r of requests) {
      const { responseBodySize, responseHeadersSize } = await r.sizes();
      const name = new URL(r.url()).pathname + (r.serviceWorker() ? ' (worker)' : '');
      sizes[name] = (sizes[name] || 0) + responseBodySize + responseHeadersSize;
    }
    const total = Object.values(sizes).reduce((a, b) => a + b, 0);
    assert.ok(total < 150000, `${total} bytes: ${JSON.stringify(sizes)}`);
    assert.ok(sizes['/fonts/DejaVuSansMono.ttf'] < 20000, 'font: ' + sizes['/fonts/DejaVuSansMono.ttf']);
    await context.close();
  });

  test('the page installs as an app and, once visited, starts and computes offline', async () => {
    const { context, page, errors } = await openPage(origin, { persistent: true });
    const manifest = JSON.parse(fs.readFileSync(path.join(SITE, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Zelto');
    assert.equal(manifest.display, 'standalone');
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      const png = fs.readFileSync(path.join(SITE, icon.src));
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
    }
    assert.deepEqual((await workerReady(page)).length, 1, 'one cache of the site');
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'what keeps Chromium from installing the page');

    await context.setOffline(true);
    for (const query of ['', '?args=sn']) {
      await page.goto(origin + '/' + query);
      await page.evaluate(() => window.zeltoReady);
      await page.keyboard.type('1;2;3+4;5;6=');
      assert.deepEqual(await fieldsOf(page), ['5', '7', '9'], 'offline ' + query);
    }
    await page.keyboard.press('F1');
    assert.match(await page.frameLocator('#help-frame').locator('h1').innerText(), /Zelto/, 'the help offline too');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a new build is the one the next visit gets, and a visit left open says that it is ready', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'zelto-site-'));
    try {
      fs.cpSync(SITE, copy, { recursive: true });
      const copyOrigin = await serve(copy);
      const { context, page } = await openPage(copyOrigin);
      const [first] = await workerReady(page);
      // A visit after the worker took over: it says nothing of a new version.
      await page.reload();
      await page.evaluate(() => window.zeltoReady);
      // What a new build changes: a file, and so the worker's version.
      const index = path.join(copy, 'index.html');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<i id="new-build"></i></body>'));
      const sw = path.join(copy, 'sw.js');
      fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
      // The open visit looks again when it is shown again, and says so, quietly.
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await page.waitForSelector('#new-version');
      assert.match(await page.textContent('#new-version'), /new version .* ready: reload/);
      assert.equal(await page.getAttribute('#new-version', 'role'), 'status');
      const fresh = await context.newPage();
      await fresh.goto(copyOrigin + '/');
      await fresh.evaluate(() => window.zeltoReady);
      assert.equal(await fresh.locator('#new-build').count(), 1, 'the next visit has the new build at once');
      assert.equal(await fresh.locator('#new-version').count(), 0, 'and says nothing of a new version');
      await fresh.close();
      await page.reload();
      // The old cache goes once the new worker is active.
      assert.deepEqual(await page.evaluate(async () => {
        for (;;) {
          const names = (await caches.keys()).filter((n) => n.startsWith('zelto-'));
          if (names.length === 1 && names[0] === 'zelto-next') return names;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      }), ['zelto-next']);
      await page.reload();
      await page.evaluate(() => window.zeltoReady);
      assert.notEqual(first, 'zelto-next');
      assert.equal(await page.locator('#new-build').count(), 1, 'the new page');
      await context.close();
    } finally {
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });
});

describe('zeltoBatch', () => {
  let origin;
  before(async () => { origin = await serve(SITE); });

  const pngSize = (bytes) => (Buffer.from(bytes).subarray(1, 4).toString() === 'PNG'
    ? [Buffer.from(bytes).readUInt32BE(16), Buffer.from(bytes).readUInt32BE(20)] : null);

  test('takes every argument that "zelto --batch" takes, with its output, status and files', async () => {
    const cases = [
      // name, script, arguments, files in its folder
      ['version', '1+', ['--version']],
      ['short version', '', ['-V']],
      ['help', '', ['--help']],
      ['short help after letters', '', ['sn', '-h']],
      ['an unknown option', '1', ['--bogus']],
      ['--clipboard-in without its name', '1', ['--clipboard-in']],
      ['--picture-out without its name', '1', ['--picture-out']],
      ['the clipboard from a file', 't=', ['--clipboard-in', 'clip.txt'], { 'clip.txt': '(1;2;3) x (4;5;6)\n' }],
      ['a clipboard file that is not there', 't', ['--clipboard-in', 'missing.txt']],
      ['a picture written', '1;2;3{507}', ['--picture-out', 'vector.png']],
      ['a task picture, with history and letters', '1;2;3+4;5;6={508}', ['sn', '--history', '--picture-out', 't.png']],
      ['no picture to write', '1;2;3', ['--picture-out', 'none.png']],
      ['a diagram as SVG', '1;2;3+4;5;6', ['--diagram-out', 'd.svg']],
      ['a capital chart as PNG', '1000;5;10z', ['--diagram-out', 'chart.png']],
      ['a diagram where no picture is', '1;2;3k4;5;6=', ['--picture-out', 'p.png', '--diagram-out', 'd.svg']],
      ['a diagram to standard output', '1;2;3+4;5;6', ['--diagram-out', '-']],
      ['the picture and the diagram both to standard output', '1;2;3{507}', ['--picture-out', '-', '--diagram-out', '-']],
      ['every option at once', 't*2=[copy]{507}', ['--history', '--clipboard-in', 'c', '--picture-out', 'p.png',
        '--diagram-out', 'd.svg', 'n'], { c: '(1;2)' }],
    ];
    const { context, page, errors } = await openPage(origin);
    for (const [name, script, args, files = {}] of cases) {
      const native = nativeRun(script, { args, files });
      const web = await page.evaluate(([s, a, f]) => {
        const r = window.zeltoBatch(s, { args: a, files: f, full: true });
        return { ...r, files: Object.fromEntries(Object.entries(r.files).map(([n, b]) => [n, [...b]])) };
      }, [script, args, files]);
      assert.equal(web.status, native.status, name);
      assert.equal(web.stdout, native.stdout, name);
      assert.equal(web.stderr, native.stderr, name);
      assert.deepEqual(Object.keys(web.files).sort(), Object.keys(native.written).sort(), name + ': the files written');
      for (const [file, bytes] of Object.entries(native.written)) {
        if (file.endsWith('.svg')) assert.equal(Buffer.from(web.files[file]).toString(), bytes.toString(), name);
        else assert.deepEqual(pngSize(web.files[file]), pngSize(bytes), name + ': a PNG of the same size');
      }
    }
    // Without {full: true} a written picture is a download, and a failed run throws.
    const [download] = await Promise.all([page.waitForEvent('download'),
      page.evaluate(() => window.zeltoBatch('1;2;3{507}', { args: ['--picture-out', 'v.png'] }))]);
    assert.equal(download.suggestedFilename(), 'v.png');
    assert.deepEqual(pngSize(fs.readFileSync(await download.path())),
      pngSize(nativeRun('1;2;3{507}', { args: ['--picture-out', 'v.png'] }).written['v.png']));
    const thrown = await page.evaluate(() => {
      try {
        window.zeltoBatch('1', { args: ['--picture-out', 'none.png'] });
        return null;
      } catch (e) {
        return { status: e.status, message: e.message, output: e.output };
      }
    });
    assert.deepEqual(thrown, { status: 1, message: 'zelto: the clipboard holds no picture; none.png not written',
      output: 'fields: 1 | 0 | 0\n' });
    // The page keeps its own files beside the runs: a run writes only plain names.
    for (const [option, target] of [['--picture-out', '../zelto/zelto.ini'], ['--picture-out', '/x.png'],
      ['--diagram-out', 'sub/x.svg']]) {
      const r = await page.evaluate(([o, t]) => window.zeltoBatch('1;2;3{507}', { args: [o, t], full: true }),
        [option, target]);
      assert.equal(r.status, 2, target);
      assert.match(r.stderr, /plain names/, target);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('memory stays flat over 100 000 runs', async () => {
    const context = await browser.newContext();
    // The calculator's module, for the size of its memory and of its heap in use.
    await context.addInitScript(() => {
      let create;
      Object.defineProperty(window, 'createZelto', {
        configurable: true,
        get: () => create,
        set: (made) => {
          create = (options) => made(options).then((module) => {
            window.zeltoModule = module;
            return module;
          });
        },
      });
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(origin + '/');
    await page.evaluate(() => window.zeltoReady);
    const cdp = await context.newCDPSession(page);
    const measure = async () => {
      await cdp.send('HeapProfiler.collectGarbage');
      const { usedSize } = await cdp.send('Runtime.getHeapUsage');
      return { script: usedSize, ...await page.evaluate(() => ({
        memory: window.zeltoModule.HEAPU8.length, heap: window.zeltoModule._zelto_heap_in_use() })) };
    };
    // Every kind of input a run takes: arguments, a file, a clipboard, history; a picture now and then.
    const runs = (count) => page.evaluate((n) => {
      for (let i = 0; i < n; ++i) {
        const picture = i % 100 === 0;
        window.zeltoBatch(picture ? '1;2;3{507}' : '1000{522=a.dat}l t+1;2;3=', {
          args: picture ? ['--picture-out', 'p.png'] : ['--history', 's'],
          files: { 'a.dat': '5 2 100 *\n' }, clipboard: '(1;2;3)', full: true,
        });
      }
    }, count);
    await runs(1000);
    const start = await measure();
    for (let done = 1000; done < 100000; done += 3000) await runs(3000);
    const end = await measure();
    const what = JSON.stringify({ start, end });
    assert.equal(end.memory, start.memory, 'the WebAssembly memory grew: ' + what);
    assert.ok(end.heap - start.heap < 64 * 1024, 'the heap in use grew: ' + what);
    assert.ok(end.script - start.script < 4 * 1024 * 1024, 'the script heap grew: ' + what);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('what a screen reader gets', () => {
  let origin;
  before(async () => { origin = await serve(SITE); });

  test('the buttons by the window\'s spoken names, the operand, and each result once as one sentence', async () => {
    const { context, page, errors } = await openPage(origin);
    // The window's name first, then the caption, which voice control goes by.
    const names = [
      // caption, accessible name
      ['s.p.', 'scalar product, s.p.'], ['v.p.', 'vector product, v.p.'], ['+ r *', 'entry to operand, + r *'],
      ['e.v.', 'end value of annual payments, e.v.'], ['KnL', 'capital from the list file, KnL'],
      ['|x|', 'length, |x|'], ['2<->3', 'two or three components, 2<->3'], ['a_b/c', 'fraction, a_b/c'],
      ['<-', 'backspace, <-'], ['copy', 'copy'], ['7', '7'],
    ];
    for (const [caption, name] of names) {
      const button = page.getByRole('button', { name, exact: true });
      assert.equal(await button.first().textContent(), caption, name);
    }
    // What the live region said, in order, and the operand as the canvas shows it.
    await page.evaluate(() => {
      window.spokenResults = [];
      new MutationObserver(() => {
        const text = document.getElementById('result-spoken').textContent;
        if (text) window.spokenResults.push(text);
      }).observe(document.getElementById('result-spoken'), { childList: true, characterData: true, subtree: true });
    });
    const said = async () => {
      await page.waitForTimeout(80);
      return page.evaluate(() => window.spokenResults.splice(0));
    };
    const cases = [
      // keys, what is announced, the operand then (null: not looked at)
      ['1;2;3+4;5;6', [], 'operand (1 ; 2 ; 3)'],
      ['=', ['result (5 ; 7 ; 9)'], 'operand (5 ; 7 ; 9)'],
      ['c1000;5;10z', ['result 1628.8946268'], 'operand (1000 ; 5 ; 10)'],
      // The same result again is a computation of its own, and is spoken again.
      ['c1;1;1+1;1;1=', ['result (2 ; 2 ; 2)'], null],
      ['c1;1;1+1;1;1=', ['result (2 ; 2 ; 2)'], null],
      ['12;', [], null],
    ];
    for (const [keys, results, operand] of cases) {
      await page.keyboard.type(keys);
      assert.deepEqual(await said(), results, keys);
      if (operand) assert.equal(await page.textContent('#operand-spoken'), operand, keys);
    }
    // The fields are read where they stand, never spoken by themselves.
    for (const i of [0, 1, 2]) assert.equal(await page.getAttribute('#field' + i, 'aria-live'), 'off');
    assert.equal(await page.getAttribute('#result-spoken', 'aria-live'), 'assertive');
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the window\'s own commands in the page', () => {
  let origin;
  before(async () => { origin = await serve(SITE); });

  const popUp = async (page, name) => {
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name }).click();
  };
  const zoomTo = async (page, percent) => {
    await popUp(page, 'zoom');
    await page.getByRole('menuitemradio', { name: percent + ' %' }).click();
  };
  const entries = (page) => page.evaluate(() => [...document.querySelectorAll('#history-list option')].map((o) => o.textContent));

  test('"history…" shows the tape, copies and puts back, and keeps it for the next visit', async () => {
    const { context, page, errors } = await openPage(origin);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    await page.keyboard.type('1;2;3+4;5;6=c1000;5;10z');
    await popUp(page, 'history…');
    assert.deepEqual(await entries(page), ['(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)', '1000 ; 5 ; 10 Kn = 1628.8946268']);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'history-list', 'the newest selected');
    // A new computation shows at once while the panel is open.
    await page.click('.key >> text="C"');
    await page.keyboard.type('9/0=');
    assert.deepEqual(await fieldsOf(page), ['Error', '0', '0']);
    // Put back ends the error: the fields hold a finished value, the next digit starts a new number.
    await page.selectOption('#history-list', { index: 0 });
    await page.focus('#history-list');
    await page.keyboard.press('Enter');
    assert.deepEqual(await fieldsOf(page), ['5', '7', '9']);
    await page.click('.key >> text="7"');
    assert.deepEqual(await fieldsOf(page), ['7', '7', '9'], 'a digit after put back');
    await page.dblclick('#history-list option >> nth=1');
    assert.deepEqual(await fieldsOf(page), ['1628.8946268', '0', '0'], 'a double click puts back');
    await page.focus('#history-list');
    await page.keyboard.press('Control+c');
    await page.waitForTimeout(50);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '1000 ; 5 ; 10 Kn = 1628.8946268');
    await page.keyboard.press('Escape');
    assert.equal(await page.isHidden('#history'), true);
    assert.equal(await page.evaluate(() => document.activeElement.classList.contains('key')), true, 'focus back');
    assert.deepEqual(await fieldsOf(page), ['1628.8946268', '0', '0'], 'Escape closed the panel, not cleared');

    // The next visit has it; unticked, it is forgotten.
    await page.waitForTimeout(400);
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    await popUp(page, 'history…');
    assert.equal((await entries(page)).length, 2);
    await page.uncheck('#history-keep');
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    await popUp(page, 'history…');
    assert.deepEqual(await entries(page), []);
    assert.equal(await page.isChecked('#history-keep'), false);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('an entry that names a list file of quotes and backslashes reads as it is', async () => {
    const { context, page, errors } = await openPage(origin);
    const name = 'a"b\\c\'.dat';
    await page.setInputFiles('#list-input', { name, mimeType: 'text/plain', buffer: Buffer.from('5 2 100 *\n') });
    // The file is taken once the browser has read it: only then is it the list file.
    await page.waitForFunction((n) => document.getElementById('caption').textContent === 'Zelto - [' + n + ']', name);
    await page.keyboard.type('1000l');
    await popUp(page, 'history…');
    const [entry] = await entries(page);
    assert.ok(entry.includes(name), entry);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a damaged kept history is said, not read, and a new one begins', async () => {
    const { context, page } = await openPage(origin);
    for (const damaged of ['not a history', 'zelto history 1\n1 2 3\tok\n\0']) {
      await page.evaluate((text) => localStorage.setItem('zelto.history', text), damaged);
      await page.reload();
      await page.evaluate(() => window.zeltoReady);
      assert.match(await page.textContent('#box-text'), /damaged or not a history of Zelto/, JSON.stringify(damaged));
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => localStorage.getItem('zelto.history')), null);
    }
    await context.close();
  });

  test('"zoom" shows the whole calculator at 100 to 300 %, drawn anew and sharp, kept for the next visit', async () => {
    const { context, page, errors } = await openPage(origin);
    await page.keyboard.type('1;2;3+');
    for (const percent of [150, 300, 200, 100]) {
      await zoomTo(page, percent);
      const z = percent / 100;
      await page.waitForFunction((w) => document.getElementById('surface').width === w, Math.round(340 * z));
      const looks = await page.evaluate((scale) => {
        const canvas = document.getElementById('surface');
        const r = canvas.getBoundingClientRect();
        const key = document.querySelector('.key').getBoundingClientRect();
        // The operand column's digits stand on white, which the rings never are.
        const data = canvas.getContext('2d').getImageData(20 * scale, 2 * scale, 70 * scale, 68 * scale).data;
        let white = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 740) ++white;
        return { width: r.width, keyWidth: key.width, white,
          checked: [...document.querySelectorAll('[role=menuitemradio][aria-checked=true]')].map((m) => m.textContent) };
      }, z);
      // The canvas has a device pixel for each of its pixels on the screen: sharp, not stretched.
      assert.ok(Math.abs(looks.width - 340 * z) < 1, percent + ': the surface is ' + looks.width + ' pixels wide');
      assert.ok(looks.keyWidth > 20 * z, percent + ': the keys grow too');
      assert.ok(looks.white > 150 * z * z, percent + ': the operand column drawn anew: ' + looks.white);
      assert.deepEqual(looks.checked, [percent + ' %']);
      // A click lands on the key under the pointer, also zoomed.
      await page.click('.key >> text="C"');
      await page.click('.key >> text="4"');
      assert.deepEqual(await fieldsOf(page), ['4', '0', '0'], percent + ' %');
      await page.keyboard.type('c1;2;3+');
    }
    await zoomTo(page, 200);
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    assert.equal(await page.evaluate(() => document.getElementById('surface').width), 680, 'kept for the next visit');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('"forget kept files" forgets every kept thing at once: the files, the history and its box, the zoom', async () => {
    const { context, page, errors } = await openPage(origin);
    const kept = () => page.evaluate(() => Object.keys(localStorage).sort());
    const forget = async () => {
      await page.click('#forget');
      await page.waitForFunction(() => document.getElementById('caption').textContent.trim() === 'Zelto');
    };
    await page.setInputFiles('#list-input', { name: 'plan.dat', mimeType: 'text/plain', buffer: Buffer.from('5 2 100 *\n') });
    await page.setInputFiles('#ini-input', { name: 'zelto.ini', mimeType: 'text/plain', buffer: Buffer.from('2.0\n1.5\n') });
    await page.keyboard.type('1+2=');
    await zoomTo(page, 200);
    await page.waitForFunction(() => localStorage.getItem('zelto.history'));
    assert.deepEqual(await kept(), ['zelto.history', 'zelto.listFile', 'zelto.settingsFile', 'zelto.zoom']);
    await forget();
    assert.deepEqual(await kept(), []);
    assert.equal(await page.textContent('#kept'), 'Pick or drop a list file or zelto.ini onto the page.');
    await popUp(page, 'history…');
    assert.deepEqual(await entries(page), [], "this visit's tape too");
    assert.equal(await page.evaluate(() => document.getElementById('surface').width), 680, 'this visit keeps its zoom');
    // An unticked box is forgotten too: the next visit keeps the history again.
    await page.uncheck('#history-keep');
    assert.deepEqual(await kept(), ['zelto.history.off']);
    // At 200 % the panel lies over the page, which takes no click while it is open.
    await page.click('#history-close');
    await forget();
    assert.deepEqual(await kept(), []);
    assert.equal(await page.isChecked('#history-keep'), true);
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    assert.equal(await page.evaluate(() => document.getElementById('surface').width), 340, 'the next visit at 100 %');
    assert.deepEqual(errors, []);
    await context.close();
  });
});
