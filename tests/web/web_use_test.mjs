// The page used by hand, in Debian's Chromium driven by playwright-core: keys
// and focus, every state it can be in, the touch layout of a phone, and
// axe-core's WCAG 2.2 AA rules. Run by tests/web/run.sh beside web_test.mjs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  LAUNCH_ARGS, boxText, fieldsOf, installedChromium, keyButton as key, nativeFields, serveSite, settle,
} from './page_harness.mjs';

const SITE = process.env.ZELTO_SITE;
const OUT = process.env.ZELTO_WEB_OUT;
const AXE = path.join(path.dirname(new URL(import.meta.url).pathname), 'node_modules/axe-core/axe.min.js');
const WCAG22_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

let server;
let port;
let origin;
let browser;

// A fresh context and page; console errors and uncaught exceptions are kept.
async function openPage({ width = 900, height = 700, scale = 1, wait = true, on = browser, url = origin } = {}) {
  const context = await on.newContext({ deviceScaleFactor: scale, viewport: { width, height } });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  if (wait) {
    await page.goto(url + '/');
    await page.evaluate(() => window.zeltoReady);
  }
  return { context, page, errors };
}

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.id || e.textContent;
});
const helpShown = (page) => page.evaluate(() => !document.getElementById('help').hidden);
const drop = (page, name, content) => page.evaluate(([n, c]) => {
  const data = new DataTransfer();
  data.items.add(new File([c], n, { type: 'text/plain' }));
  document.getElementById('client').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true }));
}, [name, content]);
// Read through a copy, so that reading often draws no warning from the browser.
const surfacePixels = (page) => page.evaluate(() => {
  const c = document.getElementById('surface');
  const copy = document.createElement('canvas');
  copy.width = c.width;
  copy.height = c.height;
  const ctx = copy.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(c, 0, 0);
  return Array.from(ctx.getImageData(0, 0, c.width, c.height).data);
});
// Areas that overlap, of boxes [left, top, right, bottom].
const overlap = (a, b) => Math.max(0, Math.min(a[2], b[2]) - Math.max(a[0], b[0])) *
  Math.max(0, Math.min(a[3], b[3]) - Math.max(a[1], b[1]));
const keyBoxes = (page) => page.evaluate(() => [...document.querySelectorAll('.key')].map((b) => {
  const r = b.getBoundingClientRect();
  return { caption: b.textContent, box: [r.left, r.top, r.right, r.bottom] };
}));

async function axeFindings(page, frame = null) {
  const target = frame || page.mainFrame();
  await target.addScriptTag({ path: AXE });
  const result = await target.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }),
    WCAG22_AA);
  return result.violations.flatMap((v) => v.nodes.map((n) => ({ id: v.id, impact: v.impact, target: n.target.join(' '),
    html: n.html })));
}

before(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  ({ server, origin } = await serveSite(SITE));
  port = new URL(origin).port;
  browser = await chromium.launch({ executablePath: installedChromium(), args: LAUNCH_ARGS });
});

after(async () => {
  await browser?.close();
  server?.close();
});

describe('keys and focus', () => {
  test('Enter presses the focused control; only on a key or the surface is it the calculator\'s Enter', async () => {
    const { context, page, errors } = await openPage();
    const computed = nativeFields('3+4{Enter}');
    const pending = nativeFields('3+4');
    const cases = [
      // what has the focus, and what Enter on it does
      { name: 'a key', focus: () => key(page, '5').focus(), fields: computed },
      { name: 'the surface', focus: () => page.mouse.click(17 + 300, 39 + 20), fields: computed },
      { name: 'Space on a key presses that key', focus: () => key(page, '5').focus(), press: ' ',
        fields: nativeFields('3+45') },
      {
        name: 'forget kept files', focus: () => page.focus('#forget'), fields: pending,
        before: async () => {
          await page.setInputFiles('#list-input', { name: 'plan.dat', mimeType: 'text/plain', buffer: Buffer.from('5 2 100 *\n') });
          await page.waitForFunction(() => localStorage.length === 1);
        },
        then: async () => assert.equal(await page.evaluate(() => localStorage.length), 0, 'forgotten'),
      },
      ...['Enter', ' '].map((press) => ({
        name: `${press === ' ' ? 'Space' : 'Enter'} on the pop-up button`, press, focus: () => page.focus('#menu-button'), fields: pending,
        then: async () => {
          assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem');
          await page.keyboard.press('Escape');
        },
      })),
      ...['#list-input', '#ini-input'].map((input) => ({
        name: input, focus: () => page.focus(input), fields: pending, chooser: true,
      })),
      ...['Enter', ' '].map((press) => ({
        name: `${press === ' ' ? 'Space' : 'Enter'} on a row of the pop-up`, press, focus: async () => {
          await page.keyboard.press('F10');
          await page.getByRole('menuitem', { name: 'normate vector' }).focus();
        },
        fields: nativeFields('3+4{502}'),
      })),
      {
        name: 'a button of the help panel', fields: pending, focus: async () => {
          await page.keyboard.press('F1');
          await page.focus('#help-close');
        },
        then: async () => assert.equal(await helpShown(page), false, 'Close pressed'),
      },
    ];
    for (const c of cases) {
      await page.reload();
      await page.evaluate(() => window.zeltoReady);
      if (c.before) await c.before();
      await page.keyboard.type('3+4');
      await c.focus();
      // A file input opens its picker on the click that its key gives.
      if (c.chooser) await page.$eval(c.name, (input) => input.addEventListener('click', () => { input.dataset.pressed = 'yes'; }));
      await page.keyboard.press(c.press || 'Enter');
      if (c.chooser) assert.equal(await page.getAttribute(c.name, 'data-pressed'), 'yes', 'file picker opened on ' + c.name);
      await settle(page);
      assert.equal(await boxText(page), null, c.name);
      assert.deepEqual(await fieldsOf(page), c.fields, c.name);
      if (c.then) await c.then();
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('Tab goes through the keypad row by row, left to right, in both layouts', async () => {
    const rows = ['C', '<-', '+/-', '/', 'N', 'a_b/c', 'Kn', '+ r *', '7', '8', '9', '*', '|x|', 'copy', 'KnL', 'M1',
      '4', '5', '6', '-', 's.p.', 'paste', 'e.v.', 'M2', '1', '2', '3', '+', 'v.p.', '2<->3', 'Euro',
      '.', '0', ';', '=', '(', ')', ',', '?', '$'];
    const functionKeys = ['N', 'a_b/c', 'Kn', '+ r *', '|x|', 'copy', 'KnL', 'M1', 's.p.', 'paste', 'e.v.', 'M2',
      'v.p.', '2<->3', 'Euro', '(', ')', ',', '?', '$'];
    const layouts = [
      { name: 'window', width: 900, order: rows },
      { name: 'touch', width: 390, order: [...functionKeys, ...rows.filter((c) => !functionKeys.includes(c))] },
    ];
    for (const layout of layouts) {
      const { context, page } = await openPage({ width: layout.width, height: 844 });
      await key(page, layout.order[0]).focus();
      const seen = [await focused(page)];
      for (let i = 1; i < 40; ++i) {
        await page.keyboard.press('Tab');
        seen.push(await focused(page));
      }
      assert.deepEqual(seen, layout.order, layout.name);
      // In the touch layout the order is also the grid's, row by row.
      const boxes = await keyBoxes(page);
      const byCaption = new Map(boxes.map((b) => [b.caption, b.box]));
      for (let i = 1; i < 40; ++i) {
        const [a, b] = [byCaption.get(layout.order[i - 1]), byCaption.get(layout.order[i])];
        assert.ok(b[1] > a[1] + 1 || (Math.abs(b[1] - a[1]) <= 1 && b[0] > a[0]),
          `${layout.name}: ${layout.order[i]} after ${layout.order[i - 1]} on the screen`);
      }
      await context.close();
    }
  });

  test('the help panel beside the keypad, or over a narrow page; Escape closes it and the focus comes back', async () => {
    for (const width of [900, 700]) {
      const { context, page, errors } = await openPage({ width });
      await key(page, '5').focus();
      await page.keyboard.press('F1');
      assert.equal(await helpShown(page), true);
      const place = await page.evaluate(() => {
        const r = document.getElementById('help').getBoundingClientRect();
        const close = document.getElementById('help-close').getBoundingClientRect();
        return { box: [r.left, r.top, r.right, r.bottom], close: [close.left, close.top, close.right, close.bottom],
          over: document.getElementById('help').classList.contains('over') };
      });
      const covered = (await keyBoxes(page)).filter((k) => overlap(k.box, place.box) > 0).length;
      if (width === 900) assert.equal(covered, 0, 'keys under the help panel');
      else assert.ok(place.over && place.box[0] === 0 && place.box[2] === width, 'over the page: ' + place.box);
      assert.ok(place.close[0] >= 0 && place.close[2] <= width && place.close[1] >= 0 && place.close[3] - place.close[1] >= 24,
        'the close button is seen: ' + place.close);
      // Escape inside the help text, where its document has the keys.
      const frame = page.frameLocator('#help-frame');
      await frame.locator('a').first().focus();
      await page.keyboard.press('Escape');
      assert.equal(await helpShown(page), false, 'closed from inside the help text at ' + width);
      assert.equal(await focused(page), '5', 'focus back on the key that opened it');
      await page.screenshot({ path: path.join(OUT, `help-closed-${width}.png`) });
      assert.deepEqual(errors, []);
      await context.close();
    }
    // Opened from the pop-up: the focus comes back to where it was before the pop-up.
    const { context, page } = await openPage();
    await page.focus('#forget');
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'main help-text' }).click();
    await page.waitForFunction(() => !document.getElementById('help').hidden);
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), 'forget');
    await context.close();
  });

  test('every access letter of the pop-up reaches its row; a letter of one row runs it', async () => {
    const { context, page, errors } = await openPage();
    await page.keyboard.press('F10');
    const rows = await page.evaluate(() => [...document.querySelectorAll('#menu > button')]
      .map((b) => ({ text: b.textContent, letter: b.dataset.mnemonic })).filter((r) => r.letter));
    const shared = rows.filter((r) => rows.filter((o) => o.letter === r.letter).length > 1);
    assert.ok(shared.length >= 3, 'rows that share a letter: ' + shared.map((r) => r.text));
    for (const row of shared) {
      let reached = false;
      for (let i = 0; i < rows.length && !reached; ++i) {
        await page.keyboard.press(row.letter);
        reached = (await focused(page)) === row.text;
      }
      assert.ok(reached, `"${row.text}" by ${row.letter}`);
      assert.equal(await page.evaluate(() => !document.getElementById('menu').hidden), true, 'a shared letter only moves');
    }
    // Enter runs the row reached: the second "c" row is the clipboard help.
    await page.keyboard.press('Escape');
    await page.keyboard.press('F10');
    await page.keyboard.press('c');
    await page.keyboard.press('c');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('help').hidden);
    assert.equal(await page.getAttribute('#help-frame', 'src'), 'help/clipboard.html');
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('every state shown', () => {
  test('a visible loading state; resized while it loads, no console error in any viewport', async () => {
    const { context, page, errors } = await openPage({ wait: false });
    let release;
    const held = new Promise((r) => { release = r; });
    await page.route('**/zelto.wasm', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(origin + '/');
    await page.waitForSelector('#loading');
    assert.match(await page.textContent('#loading'), /^Loading/);
    assert.ok(await page.isVisible('#loading'), 'loading shown');
    // Nothing pressed while it loads throws.
    await page.keyboard.type('1+2');
    await page.keyboard.press('Enter');
    await page.click('#forget');
    for (const [width, height] of [[390, 844], [1280, 800], [320, 568], [800, 600]]) {
      await page.setViewportSize({ width, height });
      await settle(page);
    }
    release();
    await page.evaluate(() => window.zeltoReady);
    assert.equal(await page.locator('#loading').count(), 0, 'the loading state is gone');
    await page.keyboard.type('1;2+3;4=');
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('1;2+3;4='));
    for (const [width, height] of [[390, 844], [360, 640], [768, 1024], [1920, 1080], [900, 700]]) {
      await page.setViewportSize({ width, height });
      await settle(page);
      assert.deepEqual(errors, [], 'console at ' + width + ' x ' + height);
    }
    await context.close();
  });

  test('a failed load says what failed and what helps; zeltoReady rejects and no control throws', async () => {
    const cases = [
      { name: 'zelto.wasm missing', route: '**/zelto.wasm', answer: { status: 404 },
        says: /zelto\.wasm.*did not arrive\.\sCheck the network connection/ },
      { name: 'no network for zelto.wasm', route: '**/zelto.wasm', answer: null,
        says: /zelto\.wasm.*did not arrive\.\sCheck the network connection/ },
      { name: 'zelto.wasm not WebAssembly', route: '**/zelto.wasm',
        answer: { status: 200, contentType: 'application/wasm', body: 'not wasm' },
        says: /zelto\.wasm.*did not arrive as WebAssembly\.\s.*unchanged/ },
      { name: 'zelto.wasm of another build', route: '**/zelto.wasm',
        // The smallest module that asks for an import the calculator's script does not give.
        answer: { status: 200, contentType: 'application/wasm', body: Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0,
          1, 4, 1, 0x60, 0, 0, 2, 7, 1, 1, 0x61, 1, 0x7e, 0, 0]) },
        says: /zelto\.wasm.*did not arrive as WebAssembly/ },
      { name: 'zelto.js missing', route: '**/zelto.js', answer: { status: 404 }, says: /zelto\.js did not arrive/ },
      { name: "the page's own script missing", route: '**/zelto-page.js', answer: { status: 404 },
        says: /zelto-page\.js did not arrive\.\sCheck the network connection/ },
      { name: 'a module of the page missing', route: '**/page/menu.js', answer: { status: 404 },
        says: /zelto-page\.js did not arrive/ },
      { name: 'the calculator aborts', route: '**/zelto.js',
        answer: { status: 200, contentType: 'text/javascript',
          body: 'var createZelto = (m) => { m.onAbort("out of memory"); return Promise.reject(new Error("Aborted(out of memory). Build with -s ASSERTIONS=1 for more info.")); };' },
        says: /^The calculator could not start: out of memory\sReload/ },
      { name: 'no WebAssembly', init: () => { delete window.WebAssembly; },
        says: /runs no WebAssembly/, helps: /current Firefox, Chromium/ },
    ];
    for (const c of cases) {
      const { context, page, errors } = await openPage({ wait: false });
      if (c.route) await page.route(c.route, (route) => (c.answer ? route.fulfill(c.answer) : route.abort()));
      if (c.init) await page.addInitScript(c.init);
      await page.goto(origin + '/');
      const rejected = await page.evaluate(() => window.zeltoReady.then(() => null, (e) => e.message));
      assert.match(rejected || '', c.says, c.name + ': zeltoReady rejects');
      const shown = await page.textContent('#loading');
      assert.match(shown, c.says, c.name);
      assert.match(shown, c.helps || /reload the page/i, c.name + ': what helps');
      assert.ok(await page.isVisible('#loading'), c.name + ': shown in the window\'s place');
      await page.keyboard.type('1+2');
      await page.keyboard.press('Enter');
      await page.keyboard.press('F10');
      await page.click('#window', { button: 'right', position: { x: 100, y: 100 } });
      await page.click('#forget');
      await drop(page, 'plan.dat', '5 2 100 *\n');
      await page.setViewportSize({ width: 390, height: 844 });
      await settle(page);
      await page.screenshot({ path: path.join(OUT, `load-failed-${c.name.replace(/\W+/g, '-')}.png`) });
      // The browser's own line about the missing file is all the console has.
      assert.deepEqual(errors.filter((e) => !/^Failed to load resource/.test(e)), [], c.name);
      await context.close();
    }
  });

  test('zelto.wasm served under another type still starts the calculator', async () => {
    const { context, page, errors } = await openPage({ wait: false });
    await page.route('**/zelto.wasm', async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, contentType: 'application/octet-stream' });
    });
    await page.goto(origin + '/');
    await page.evaluate(() => window.zeltoReady);
    await page.keyboard.type('1;2+3;4=');
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('1;2+3;4='));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a new pixel ratio repaints the pending operator and the active-field marker', async () => {
    const keys = '1;2;3+4;5';
    const fresh = await openPage({ scale: 2 });
    await fresh.page.keyboard.type(keys);
    await settle(fresh.page);
    const expected = await surfacePixels(fresh.page);
    await fresh.context.close();

    const { context, page, errors } = await openPage({ scale: 1 });
    await page.keyboard.type(keys);
    await settle(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 880, height: 700, deviceScaleFactor: 2, mobile: false });
    await page.waitForFunction(() => document.getElementById('surface').width === 680);
    await settle(page);
    const repainted = await surfacePixels(page);
    assert.equal(repainted.length, expected.length);
    let differing = 0;
    for (let i = 0; i < expected.length; i += 4) if (repainted[i] !== expected[i] || repainted[i + 1] !== expected[i + 1]) ++differing;
    assert.equal(differing, 0, 'pixels that differ from a page drawn at ratio 2 from the start');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('"forget kept files" takes effect at once; a refused zelto.ini keeps only the rates before its bad line, and not for the next time', async () => {
    const { context, page, errors } = await openPage();
    const euro = async () => {
      await page.keyboard.type('c10');
      await key(page, 'Euro').click();
      await settle(page);
      return fieldsOf(page);
    };
    const defaults = nativeFields('10[Euro]');
    await page.setInputFiles('#list-input', { name: 'plan.dat', mimeType: 'text/plain', buffer: Buffer.from('5 2 100 *\n') });
    await page.waitForFunction(() => document.getElementById('caption').textContent === 'Zelto - [plan.dat]');
    await drop(page, 'zelto.ini', '2.0\n1.5\n');
    await settle(page);
    assert.deepEqual(await euro(), nativeFields('10[Euro]', { files: { 'zelto.ini': '2.0\n1.5\n' } }), 'taken');
    await page.click('#forget');
    await settle(page);
    assert.equal((await page.textContent('#caption')).trim(), 'Zelto', 'caption at once');
    assert.deepEqual(await euro(), defaults, 'default rates at once');

    // A good file, then a refused one: the rates before its bad line, as the
    // batch mode has them, and the box says why; the next visit the defaults.
    for (const refused of ['x\n1.5\n', '2.0\nnone\n']) {
      await drop(page, 'zelto.ini', '2.0\n1.5\n');
      await settle(page);
      await drop(page, 'zelto.ini', refused);
      await page.waitForFunction(() => document.getElementById('box').open);
      assert.match(await boxText(page), /^zelto: \.ini file input error: /);
      await page.keyboard.press('Enter');
      assert.deepEqual(await euro(), nativeFields('10[Euro]', { files: { 'zelto.ini': refused } }),
        'this visit, after ' + JSON.stringify(refused));
      assert.doesNotMatch(await page.textContent('#kept'), /Kept in this browser: .*zelto\.ini/, 'not kept');
      await page.reload();
      await page.evaluate(() => window.zeltoReady);
      assert.equal(await boxText(page), null, 'no box at the next start');
      assert.deepEqual(await euro(), defaults, 'the next visit');
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('"[save picture]" is offered only while there is a picture to save', async () => {
    // Each way a text reaches the clipboard takes the picture's place there.
    const textCopies = {
      "the pop-up's copy as text": async (page) => {
        await page.keyboard.press('F10');
        await page.getByRole('menuitem', { name: 'copy...' }).click();
        await page.getByRole('menuitem', { name: '... vector to clipboard (as text)' }).click();
      },
      "the history panel's Copy": async (page) => {
        await page.keyboard.press('F10');
        await page.getByRole('menuitem', { name: 'history…' }).click();
        await page.click('#history-copy');
        await page.click('#history-close');
      },
    };
    for (const [how, copyText] of Object.entries(textCopies)) {
      const { context, page, errors } = await openPage({ width: 900 });
      // The clipboard allowed, so that no refusal comes in later than the boxes of the angle.
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
      const hintBand = async () => (await surfacePixels(page)).slice(4 * 340 * 218);
      const plain = await hintBand();
      const closeBoxes = async () => {
        while (await boxText(page)) await page.keyboard.press('Enter');
      };
      await page.keyboard.type('1;0;0,1;1;0=');
      await settle(page);
      await closeBoxes();
      await settle(page);
      assert.notDeepEqual(await hintBand(), plain, 'offered after the angle\'s picture');
      let download = page.waitForEvent('download', { timeout: 15000 });
      await page.mouse.click(17 + 300, 39 + 230);
      assert.equal((await download).suggestedFilename(), 'zelto.png');
      await copyText(page);
      await settle(page);
      await closeBoxes();
      assert.deepEqual(await hintBand(), plain, how + ': the plain hint line again');
      download = null;
      page.once('download', () => { download = 'offered'; });
      await page.mouse.click(17 + 300, 39 + 230);
      await settle(page);
      assert.equal(download, null, how + ': nothing offered');
      assert.deepEqual(errors, [], how);
      await context.close();
    }
  });

  test('clipboard refusals name the cause and what helps', async () => {
    // An origin that is not secure: a name other than the loopback address.
    const insecureBrowser = await chromium.launch({ executablePath: installedChromium(),
      args: [...LAUNCH_ARGS, '--host-resolver-rules=MAP zelto.test 127.0.0.1'] });
    const cases = [
      { name: 'not a secure origin', on: insecureBrowser, url: `http://zelto.test:${port}`,
        says: /secure origin.*http:\/\/zelto\.test.*\n.*https:\/\/.*localhost/s },
      { name: 'permission blocked', permission: 'denied', says: /^zelto: clipboard error: The browser did not let the page read the clipboard\.\nClipboard access is blocked for this site: allow it/ },
      { name: 'not asked yet', permission: 'prompt', says: /^zelto: clipboard error: The browser did not let the page read the clipboard\.\nAllow clipboard access when the browser asks/ },
    ];
    for (const c of cases) {
      const { context, page, errors } = await openPage({ on: c.on || browser, url: c.url || origin });
      if (c.permission) {
        const cdp = await context.newCDPSession(page);
        const { targetInfo } = await cdp.send('Target.getTargetInfo');
        await cdp.send('Browser.setPermission', { permission: { name: 'clipboard-read' }, setting: c.permission, origin,
          browserContextId: targetInfo.browserContextId });
        assert.equal(await page.evaluate(() => navigator.permissions.query({ name: 'clipboard-read' }).then((p) => p.state)),
          c.permission, c.name);
      }
      await page.keyboard.type('5t');
      await page.waitForFunction(() => document.getElementById('box').open);
      assert.match(await boxText(page), c.says, c.name);
      await page.keyboard.press('Enter');
      assert.deepEqual(await fieldsOf(page), ['5', '0', '0'], c.name);
      if (c.on) {
        // Writing is refused there too, with the same cause.
        await page.keyboard.press('F10');
        await page.getByRole('menuitem', { name: 'copy...' }).click();
        await page.getByRole('menuitem', { name: '... vector to clipboard (as text)' }).click();
        await page.waitForFunction(() => document.getElementById('box').open);
        assert.match(await boxText(page), /secure origin/, c.name + ', writing');
        await page.keyboard.press('Enter');
        // A picture refused says where the page offers it instead.
        await page.keyboard.press('F10');
        await page.getByRole('menuitem', { name: 'copy...' }).click();
        await page.getByRole('menuitem', { name: '... vector to clipboard (as bitmap)' }).click();
        await page.waitForFunction(() => document.getElementById('box').open);
        // The calculator's own box comes first; the browser's refusal after it.
        const boxes = [];
        for (let tries = 0; tries < 50 && !boxes.some((text) => /secure origin/.test(text)); ++tries) {
          const text = await boxText(page);
          if (text) boxes.push(text);
          await (text ? page.keyboard.press('Enter') : settle(page));
        }
        assert.ok(boxes.some((text) => /secure origin.*\nA click on "\[save picture\]" below the keypad offers it as a download\.$/s
          .test(text)), c.name + ', a picture: ' + boxes.join('\n---\n'));
      }
      assert.deepEqual(errors, [], c.name);
      await context.close();
    }
    await insecureBrowser.close();
  });
});

describe('a phone', () => {
  test('at 390 x 844 the surface fills the width and the 40 keys are a grid of 44 x 44 targets below', async () => {
    const { context, page, errors } = await openPage({ width: 390, height: 844, scale: 3 });
    await page.screenshot({ path: path.join(OUT, 'phone-390x844.png'), fullPage: true });
    const layout = await page.evaluate(() => {
      const r = (e) => e.getBoundingClientRect();
      const surface = r(document.getElementById('surface'));
      const fields = [0, 1, 2].map((i) => r(document.getElementById('field' + i)));
      return { touch: document.documentElement.classList.contains('touch'), surface: [surface.left, surface.top, surface.right, surface.bottom],
        canvas: document.getElementById('surface').width, scrollWidth: document.documentElement.scrollWidth,
        fieldsInside: fields.every((f) => f.left >= surface.left && f.right <= surface.right && f.bottom <= surface.bottom) };
    });
    assert.ok(layout.touch, 'the touch layout');
    assert.ok(layout.surface[2] - layout.surface[0] >= 360, 'surface scaled to the width: ' + layout.surface);
    assert.ok(layout.scrollWidth <= 390, 'nothing beside the screen: ' + layout.scrollWidth);
    assert.ok(layout.fieldsInside, 'the fields on the surface');
    assert.equal(layout.canvas, Math.round(340 * 3 * (layout.surface[2] - layout.surface[0]) / 340), 'drawn sharp');
    const keys = await keyBoxes(page);
    assert.equal(keys.length, 40);
    for (const k of keys) {
      assert.ok(k.box[2] - k.box[0] >= 44 && k.box[3] - k.box[1] >= 44, `${k.caption}: ${k.box}`);
      assert.ok(k.box[1] >= layout.surface[3], `${k.caption} below the surface`);
      assert.ok(k.box[2] <= 390, `${k.caption} on the screen`);
      for (const o of keys) if (o !== k) assert.equal(overlap(k.box, o.box), 0, `${k.caption} and ${o.caption}`);
    }
    // Tapped, the keys and the surface work as in the window.
    for (const caption of ['1', ';', '2', '+', '3', ';', '4', '=']) await key(page, caption).click();
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('1;2+3;4='));
    // Wider again, the window's layout comes back, at the window's places.
    await page.setViewportSize({ width: 900, height: 700 });
    await settle(page);
    const wide = await page.evaluate(() => [document.documentElement.classList.contains('touch'),
      document.getElementById('surface').getBoundingClientRect().width, document.querySelector('.key').offsetLeft]);
    assert.deepEqual(wide, [false, 340, 14], 'the window\'s layout');
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('axe-core, WCAG 2.2 AA', () => {
  // The window's layout keeps the window's keys: "(" ")" "," and "?" are
  // narrower than 24 pixels there, as in the original, and too close to be
  // spaced out; the touch layout is where they are large.
  const narrowInTheWindow = (page) => page.evaluate(() => [...document.querySelectorAll('.key')]
    .filter((b) => b.offsetWidth < 24).map((b) => `button[data-id="${b.dataset.id}"]`));
  const states = {
    'the page': async () => {},
    'the pop-up': async (page) => {
      await page.keyboard.press('F10');
      await page.getByRole('menuitem', { name: 'copy...' }).click();
    },
    'a box': async (page) => {
      await page.keyboard.type(',,');
      await page.waitForFunction(() => document.getElementById('box').open);
    },
    'the help panel': async (page) => {
      await page.keyboard.press('F1');
      await page.frameLocator('#help-frame').locator('body').waitFor();
    },
  };
  for (const [layout, width, height] of [['window', 900, 700], ['touch', 390, 844]]) {
    test(`no serious finding and no target-size failure in the ${layout} layout`, async () => {
      for (const [name, reach] of Object.entries(states)) {
        const { context, page, errors } = await openPage({ width, height });
        await reach(page);
        await settle(page);
        let findings = await axeFindings(page);
        if (name === 'the help panel') {
          const frame = page.frames().find((f) => f.url().includes('/help/'));
          findings = findings.concat(await axeFindings(page, frame));
        }
        const narrow = layout === 'window' ? await narrowInTheWindow(page) : [];
        if (layout === 'window') assert.equal(narrow.length, 4, 'keys narrower than 24 pixels: ' + narrow);
        const allowed = (f) => f.id === 'target-size' && narrow.includes(f.target);
        const serious = findings.filter((f) => (f.impact === 'serious' || f.impact === 'critical' || f.id === 'target-size') && !allowed(f));
        assert.deepEqual(serious, [], `${name}, ${layout} layout`);
        assert.deepEqual(errors, []);
        await context.close();
      }
    });
  }
  test('every help page', async () => {
    const { context, page } = await openPage();
    const pages = fs.readdirSync(path.join(SITE, 'help')).filter((f) => f.endsWith('.html'));
    assert.ok(pages.length >= 5, 'help pages: ' + pages);
    for (const name of pages) {
      await page.goto(`${origin}/help/${name}`);
      const serious = (await axeFindings(page)).filter((f) => f.impact === 'serious' || f.impact === 'critical');
      assert.deepEqual(serious, [], name);
    }
    await context.close();
  });
});
