// The page in Debian's Chromium, driven by playwright-core. Run by
// tests/web/run.sh, which gives the site, the native binary, the batch
// table's recorded runs and the desktop window's first frame.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  LAUNCH_ARGS, boxText, fieldsOf, installedChromium, keyButton, nativeBatch, nativeFields, serveSite, settle,
} from './page_harness.mjs';

const SITE = process.env.ZELTO_SITE;
const RECORD = process.env.ZELTO_BATCH_RECORD;
const DESKTOP_PNG = process.env.ZELTO_DESKTOP_PNG;
const OUT = process.env.ZELTO_WEB_OUT;

let server;
let origin;
let browser;

// A fresh context (storage, permissions) and page; console errors are kept.
async function openPage({ permissions = [], scale = 1, query = '' } = {}) {
  const context = await browser.newContext({ deviceScaleFactor: scale, viewport: { width: 900, height: 700 } });
  if (permissions.length) await context.grantPermissions(permissions, { origin });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(origin + '/' + query);
  await page.evaluate(() => window.zeltoReady);
  return { context, page, errors };
}

before(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  ({ server, origin } = await serveSite(SITE));
  browser = await chromium.launch({ executablePath: installedChromium(), args: LAUNCH_ARGS });
});

after(async () => {
  await browser?.close();
  server?.close();
});

describe('the page', () => {
  test('loads without a console error, with 40 buttons, 3 fields and a sharp canvas', async () => {
    for (const scale of [1, 2]) {
      const { context, page, errors } = await openPage({ scale });
      assert.equal(await page.locator('.key').count(), 40);
      assert.deepEqual(await fieldsOf(page), ['0', '0', '0']);
      const size = await page.evaluate(() => [document.getElementById('surface').width, document.getElementById('surface').height]);
      assert.deepEqual(size, [340 * scale, 250 * scale], 'canvas pixels at pixel ratio ' + scale);
      assert.equal(await keyButton(page, 'c o py'.replace(/ /g, '')).count(), 1, 'the copy button, o underlined');
      assert.deepEqual(errors, [], 'console at pixel ratio ' + scale);
      await context.close();
    }
    // A zoom (another pixel ratio) repaints the surface sharp, with the operand kept.
    const { context, page, errors } = await openPage();
    await page.keyboard.type('1;2;3+');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 880, height: 700, deviceScaleFactor: 2, mobile: false });
    await page.waitForFunction(() => document.getElementById('surface').width === 680);
    await settle(page);
    const operandShown = await page.evaluate(() => {
      // Black digits of the operand column on its green ground, at device pixels.
      const data = document.getElementById('surface').getContext('2d').getImageData(20 * 2, 2 * 2, 70 * 2, 68 * 2).data;
      let black = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] < 60) ++black;
      return black;
    });
    assert.ok(operandShown > 50, 'dark pixels of the operand column after the zoom: ' + operandShown);
    assert.deepEqual(errors, []);
    await context.close();
    // The operator label and the marker share a row: the repaint shows them as
    // the keys drew them, pixel for pixel as a page opened at that ratio.
    const surfaceAfter = async (keys, zoomed) => {
      const opened = await openPage({ scale: zoomed ? 1 : 2 });
      if (!zoomed) await opened.page.setViewportSize({ width: 880, height: 700 });
      await opened.page.keyboard.type(keys);
      if (zoomed) {
        const session = await opened.context.newCDPSession(opened.page);
        await session.send('Emulation.setDeviceMetricsOverride', { width: 880, height: 700, deviceScaleFactor: 2, mobile: false });
        await opened.page.waitForFunction(() => document.getElementById('surface').width === 680);
      }
      await settle(opened.page);
      const url = await opened.page.evaluate(() => document.getElementById('surface').toDataURL());
      await opened.context.close();
      return url;
    };
    // Never a marker; the marker drawn over the label; the label over the marker.
    for (const keys of ['(', '(1;', '1;(']) {
      assert.ok(await surfaceAfter(keys, true) === await surfaceAfter(keys, false), 'the surface after ' + keys);
    }
  });

  test('typed keys and clicked buttons give the fields of the desktop calculator', async () => {
    const cases = [
      // name, what the user does: keys typed, or buttons clicked
      { name: 'a sum typed, = by Enter', keys: '1;2;3+4;5;6', enter: true, script: '1;2;3+4;5;6{Enter}' },
      { name: 'scalar product typed', keys: '1;2;3s4;5;6=', script: '1;2;3s4;5;6=' },
      { name: 'mixed fraction times a number, with Backspace', keys: '3a1a2*27', backspace: true, enter: true,
        script: '3a1a2*27{Backspace}{Enter}' },
      { name: 'Escape clears like C, the keypad decimal key is the point', keys: '12', escape: true,
        after: '3', numpadDecimal: true, last: '5', script: '12c3.5' },
      { name: 'compound interest clicked', clicks: ['1', '0', '0', '0', ';', '5', ';', '2', 'Kn'],
        script: '1000;5;2[Kn]' },
      { name: 'sign and two components clicked', clicks: ['2<->3', '7', '+/-', ';', '2', '*', ';', '3', '='],
        script: '[2<->3]7[+/-];2*;3=' },
    ];
    const { context, page, errors } = await openPage();
    for (const c of cases) {
      // Each case from a fresh calculator, as each batch run starts.
      await page.reload();
      await page.evaluate(() => window.zeltoReady);
      if (c.keys) await page.keyboard.type(c.keys);
      if (c.backspace) await page.keyboard.press('Backspace');
      if (c.escape) await page.keyboard.press('Escape');
      if (c.after) await page.keyboard.type(c.after);
      if (c.numpadDecimal) await page.keyboard.press('NumpadDecimal');
      if (c.last) await page.keyboard.type(c.last);
      if (c.enter) await page.keyboard.press('Enter');
      for (const caption of c.clicks || []) await keyButton(page, caption).click();
      await settle(page);
      assert.deepEqual(await fieldsOf(page), nativeFields(c.script), c.name);
    }
    // Screen readers are told what the canvas shows of the task.
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    // Each operator by its key's spoken name.
    for (const [caption, words] of [['+', 'plus'], ['-', 'minus'], ['/', 'divided by'], ['s.p.', 'scalar product'],
      ['v.p.', 'vector product'], [',', 'angle'], ['=', 'equals'], ['+ r *', 'entry to operand']]) {
      for (const k of ['C', '1', caption]) await keyButton(page, k).click();
      await settle(page);
      assert.equal(await page.textContent('#status'), 'operator ' + words + '; field 1 of 3', caption);
    }
    await keyButton(page, 'C').click();
    await page.keyboard.type('1;2;3*');
    await settle(page);
    assert.equal(await page.textContent('#status'), 'operator times; field 1 of 3');
    await page.keyboard.type('(');
    await settle(page);
    assert.match(await page.textContent('#status'), /^operator .*, in parentheses; field 1 of 3$/);
    await page.keyboard.type('4;');
    await settle(page);
    assert.equal(await page.getAttribute('#field1', 'aria-current'), 'true');
    // A typed key shows its button pressed: n the "N" button, not "$".
    await page.keyboard.press('n');
    const pressed = await page.evaluate(() => [...document.querySelectorAll('.key.pressed')].map((b) => b.textContent));
    assert.ok(pressed.includes('N') && !pressed.includes('$'), 'pressed: ' + pressed);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('message boxes are dialogs that OK, Return and Escape close', async () => {
    const { context, page, errors } = await openPage();
    for (const close of ['Enter', 'Escape', 'click']) {
      await page.keyboard.type(',,');
      await settle(page);
      const expected = nativeBatch(',,').split('\n')[0].replace(/\\n/g, '\n');
      assert.equal(await boxText(page), expected, 'the box, closed by ' + close);
      // Keys typed while the box is open do not reach the calculator.
      await page.keyboard.type('7');
      if (close === 'click') await page.click('#box-ok');
      else await page.keyboard.press(close);
      assert.equal(await boxText(page), null, 'closed by ' + close);
      await page.keyboard.type('c');
    }
    assert.deepEqual(await fieldsOf(page), ['0', '0', '0']);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the pop-up opens by right click, Menu key, F10 and its button, and runs its commands', async () => {
    const { context, page, errors } = await openPage();
    const menuShown = () => page.evaluate(() => !document.getElementById('menu').hidden);
    const openers = {
      'right click': () => page.click('#client', { button: 'right', position: { x: 300, y: 20 } }),
      'Menu key': () => page.keyboard.press('ContextMenu'),
      F10: () => page.keyboard.press('F10'),
      'menu button': () => page.click('#menu-button'),
    };
    for (const [name, open] of Object.entries(openers)) {
      await open();
      assert.equal(await menuShown(), true, 'opened by ' + name);
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem', name);
      await page.keyboard.press('Escape');
      assert.equal(await menuShown(), false, 'closed after ' + name);
    }
    // A command by a click, one by its mnemonic letter, one in the nested pop-up.
    await page.keyboard.type('3;4');
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'compute vector length' }).click();
    await settle(page);
    assert.equal(await boxText(page), nativeBatch('3;4{501}').split('\n')[0]);
    await page.keyboard.press('Enter');
    await page.keyboard.press('F10');
    await page.keyboard.press('n');  // "&normate vector"
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('3;4{502}'));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the help opens in a panel and closes', async () => {
    const { context, page, errors } = await openPage();
    const helpPage = () => page.evaluate(() => (document.getElementById('help').hidden ? null
      : document.getElementById('help-frame').getAttribute('src')));
    await page.keyboard.press('F1');
    assert.equal(await helpPage(), 'help/index.html');
    await page.frameLocator('#help-frame').locator('body').waitFor();
    // Every link of the help pages leads to a page the site serves.
    const broken = await page.frameLocator('#help-frame').locator('body').evaluate(async () => {
      const pages = [location.href];
      const missing = [];
      for (let i = 0; i < pages.length; ++i) {
        const response = await fetch(pages[i]);
        if (!response.ok) {
          missing.push(pages[i]);
          continue;
        }
        const doc = new DOMParser().parseFromString(await response.text(), 'text/html');
        for (const a of doc.querySelectorAll('a[href], link[href]')) {
          const url = new URL(a.getAttribute('href'), pages[i]);
          url.hash = '';
          if (url.origin === location.origin && !pages.includes(url.href)) pages.push(url.href);
        }
      }
      return { missing, count: pages.length };
    });
    assert.deepEqual(broken.missing, [], 'help pages not found');
    assert.ok(broken.count >= 5, 'help pages reached: ' + broken.count);
    await page.click('#help-close');
    assert.equal(await helpPage(), null);
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'help on clipboard operations' }).click();
    assert.equal(await helpPage(), 'help/clipboard.html');
    assert.match(await page.frameLocator('#help-frame').locator('body').innerText(), /clipboard/i);
    await page.keyboard.press('Escape');
    assert.equal(await helpPage(), null);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("the help pages are the page's own: its keys, no paint program, no folders, a language", async () => {
    const { context, page, errors } = await openPage();
    const captions = await page.locator('.key').evaluateAll((keys) => keys.map((k) => k.textContent));
    // Opened on their own, where the browser also asks for a favicon the site does not have.
    const help = await context.newPage();
    const pages = fs.readdirSync(path.join(SITE, 'help')).filter((name) => name.endsWith('.html'));
    assert.ok(pages.length >= 9, 'help pages: ' + pages);
    for (const name of pages) {
      await help.goto(origin + '/help/' + name);
      assert.equal(await help.evaluate(() => document.documentElement.lang), 'en', name);
      const text = await help.locator('body').innerText();
      // The desktop's paint program and folders, and the keys that the browser keeps for itself.
      for (const word of [/PINTA|paint app|ZELTO_PAINT_PROGRAM/, /XDG_|~\/\./, /Ctrl\+[12HWQ]\b/]) {
        assert.doesNotMatch(text, word, name);
      }
    }
    await help.goto(origin + '/help/keys.html');
    const rows = await help.locator('tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    // A button cell names one caption ("+ r *"), several ("M1, M2", "+ - * /") or a range ("0 … 9").
    const named = new Set();
    for (const cell of rows.map((cells) => cells[1] ?? '')) {
      for (const part of cell.split(', ')) {
        named.add(part);
        part.split(' ').forEach((word) => named.add(word));
        const range = part.match(/^(\d) … (\d)$/);
        for (let d = range ? +range[1] : 1; range && d <= +range[2]; ++d) named.add(String(d));
      }
    }
    for (const caption of captions) assert.ok(named.has(caption), 'no row for the button ' + caption);
    // Of the window's keys with Ctrl the page takes only Ctrl+D from the browser.
    assert.deepEqual(rows.filter((cells) => /^Ctrl\+/.test(cells[0])).map((cells) => cells[0]), ['Ctrl+D']);
    assert.ok(rows.some((cells) => cells[0] === 'Escape'), 'Escape clears in the page too');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('clipboard text goes out and comes back; a picture goes out as PNG', async () => {
    const { context, page, errors } = await openPage({ permissions: ['clipboard-read', 'clipboard-write'] });
    await page.keyboard.type('1;2;3+4;5;6');
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'copy...' }).click();
    await page.getByRole('menuitem', { name: '... task to clipboard (as text)' }).click();
    await settle(page);
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const line = nativeBatch('1;2;3+4;5;6{505}').split('\n').find((l) => l.startsWith('clipboard: '));
    assert.equal(copied, line.slice('clipboard: '.length).replace(/\\r/g, '\r').replace(/\\n/g, '\n'));

    const text = '(1.00 ; 2.00 ; 3.00) x (4.00 ; 5.00 ; 6.00)\r\n';
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    await page.keyboard.type('t=');
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('t=', { clipboard: text }));

    // The angle's derivation goes to the clipboard as a PNG of the desktop's size.
    await page.keyboard.type('c1;0;0,1;1;0=');
    await settle(page);
    const boxes = [];
    for (let text; (text = await boxText(page));) {
      boxes.push(text);
      await page.keyboard.press('Enter');
    }
    // The page's words where the original names a paint program that the page has not.
    assert.ok(boxes.some((b) => b.includes('A click on "[save picture]" below the keypad saves it as a PNG file.')),
      boxes.join('\n---\n'));
    assert.ok(!boxes.some((b) => /pbrush/i.test(b)), boxes.join('\n---\n'));
    const picture = await page.evaluate(async () => {
      for (let i = 0; i < 50; ++i) {
        const items = await navigator.clipboard.read();
        if (items[0]?.types.includes('image/png')) {
          const bitmap = await createImageBitmap(await items[0].getType('image/png'));
          return `${bitmap.width}x${bitmap.height}`;
        }
        await new Promise((r) => setTimeout(r, 20));
      }
      return null;
    });
    const expected = nativeBatch('1;0;0,1;1;0=', { args: ['n'] }).match(/clipboard: picture (\d+x\d+)/)[1];
    assert.equal(picture, expected);
    // Where the desktop starts its paint program, a click on the hint offers the picture.
    const download = page.waitForEvent('download');
    await page.click('#client', { position: { x: 300, y: 230 } });
    assert.equal((await download).suggestedFilename(), 'zelto.png');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a refused clipboard is said in a box, and the paste changes nothing', async () => {
    const { context, page } = await openPage();
    await page.keyboard.type('5t');
    await page.waitForFunction(() => document.getElementById('box').open);
    assert.match(await boxText(page), /^zelto: clipboard error: The browser did not let the page read the clipboard/);
    await page.keyboard.press('Enter');
    assert.deepEqual(await fieldsOf(page), ['5', '0', '0']);
    await context.close();
  });

  test('a list file picked or dropped is evaluated and kept for the next visit', async () => {
    const plan = '# plan\n5 2 100 *\n';
    const { context, page, errors } = await openPage();
    await page.setInputFiles('#list-input', { name: 'plan.dat', mimeType: 'text/plain', buffer: Buffer.from(plan) });
    await page.waitForFunction(() => document.getElementById('caption').textContent === 'Zelto - [plan.dat]');
    await page.keyboard.type('1000l');
    await settle(page);
    const expected = nativeFields('{522=plan.dat}1000l', { files: { 'plan.dat': plan } });
    assert.deepEqual(await fieldsOf(page), expected, 'picked');

    // Kept: after a reload the same key gives the same capital.
    await page.reload();
    await page.evaluate(() => window.zeltoReady);
    assert.equal(await page.textContent('#caption'), 'Zelto - [plan.dat]');
    await page.keyboard.type('1000l');
    await settle(page);
    assert.deepEqual(await fieldsOf(page), expected, 'kept');

    // Dropped: another list file, and zelto.ini with its rates.
    const drop = (name, content) => page.evaluate(([n, c]) => {
      const data = new DataTransfer();
      data.items.add(new File([c], n, { type: 'text/plain' }));
      document.getElementById('client').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true }));
    }, [name, content]);
    const growth = '10 1\n';
    await drop('growth.dat', growth);
    await page.waitForFunction(() => document.getElementById('caption').textContent === 'Zelto - [growth.dat]');
    await drop('zelto.ini', '2.0\n1.5\n');
    await settle(page);
    await page.keyboard.type('c1000l');
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('{522=growth.dat}1000l', { files: { 'growth.dat': growth } }),
      'dropped');
    await page.keyboard.type('c10[Euro]'.replace('[Euro]', ''));
    await keyButton(page, 'Euro').click();
    await settle(page);
    assert.deepEqual(await fieldsOf(page), nativeFields('10[Euro]', { files: { 'zelto.ini': '2.0\n1.5\n' } }), 'zelto.ini');

    // A file too large for the page is refused with a box and changes nothing.
    const huge = path.join(OUT, 'huge.dat');
    fs.writeFileSync(huge, Buffer.alloc(64 * 1024 * 1024 + 1, '1'));
    await page.setInputFiles('#list-input', huge);
    fs.rmSync(huge);
    await page.waitForFunction(() => document.getElementById('box').open);
    assert.match(await boxText(page), /^zelto: storage error: huge\.dat is larger than 64 MiB/);
    await page.keyboard.press('Enter');
    assert.equal(await page.textContent('#caption'), 'Zelto - [growth.dat]');

    // The about box says where the files are kept and how they go.
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'About / Copyright-Information' }).click();
    assert.match(await boxText(page), /local storage.*forget kept files/s);
    await page.keyboard.press('Enter');
    await page.click('#forget');
    assert.equal(await page.evaluate(() => localStorage.length), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the first frame shows the desktop window: the discs pixel for pixel, the texts nearly', async () => {
    for (const scale of [1, 2]) {
      const { context, page, errors } = await openPage({ scale });
      const shot = await page.locator('#client').screenshot({ path: path.join(OUT, `first-frame-x${scale}.png`) });
      const desktop = fs.readFileSync(DESKTOP_PNG.replace('%s', String(scale)));
      const result = await page.evaluate(async ([pageShot, desktopShot, s]) => {
        const pixels = async (b64) => {
          const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
          const c = new OffscreenCanvas(bitmap.width, bitmap.height);
          const ctx = c.getContext('2d');
          ctx.drawImage(bitmap, 0, 0);
          return ctx.getImageData(0, 0, bitmap.width, bitmap.height);
        };
        const a = await pixels(pageShot);
        const b = await pixels(desktopShot);
        if (a.width !== b.width || a.height !== b.height) return { size: [a.width, a.height, b.width, b.height] };
        // The controls are the browser's and Qt's own widgets: left out.
        const controls = [...document.querySelectorAll('#client .key, #client .field')].map((e) => [
          e.offsetLeft * s, e.offsetTop * s, (e.offsetLeft + e.offsetWidth) * s, (e.offsetTop + e.offsetHeight) * s]);
        const isControl = (x, y) => controls.some(([l, t, r, bo]) => x >= l && x < r && y >= t && y < bo);
        const TEXT_TOP = 218 * s;  // the hint line's band
        let discPixels = 0; let discDiffering = 0; let textPixels = 0; let textDiffering = 0; let firstDisc = null;
        for (let y = 0; y < a.height; ++y) {
          for (let x = 0; x < a.width; ++x) {
            if (isControl(x, y)) continue;
            const i = 4 * (y * a.width + x);
            const d = Math.max(...[0, 1, 2].map((k) => Math.abs(a.data[i + k] - b.data[i + k])));
            if (y >= TEXT_TOP) {
              ++textPixels;
              if (d > 96) ++textDiffering;
            } else {
              ++discPixels;
              if (d !== 0) {
                ++discDiffering;
                if (!firstDisc) firstDisc = [x, y, [...a.data.slice(i, i + 3)], [...b.data.slice(i, i + 3)]];
              }
            }
          }
        }
        return { discPixels, discDiffering, firstDisc, textPixels, textDiffering };
      }, [shot.toString('base64'), desktop.toString('base64'), scale]);
      fs.writeFileSync(path.join(OUT, `first-frame-x${scale}-comparison.json`), JSON.stringify(result, null, 1));
      const at = ' at pixel ratio ' + scale;
      assert.equal(result.size, undefined, 'page and desktop client areas of one size: ' + result.size + at);
      assert.ok(result.discPixels > 30000 * scale * scale, 'compared ' + result.discPixels + ' pixels of discs' + at);
      assert.equal(result.discDiffering, 0, 'disc pixels that differ, the first: ' + JSON.stringify(result.firstDisc) + at);
      assert.ok(result.textDiffering <= 0.03 * result.textPixels,
        `${result.textDiffering} of ${result.textPixels} pixels of the hint line differ clearly` + at);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test('every script of the batch table gives through zeltoBatch what the native batch mode prints', async () => {
    const records = fs.readFileSync(RECORD, 'utf8').trim().split('\n').map((l) => JSON.parse(l))
      .filter((r) => !r.unusable);
    assert.ok(records.length >= 20, 'recorded runs: ' + records.length);
    const { context, page, errors } = await openPage();
    const results = await page.evaluate((runs) => {
      const bytes = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      return runs.map((r) => {
        const files = Object.fromEntries(Object.entries(r.files).map(([n, c]) => [n, bytes(c)]));
        const options = { args: r.args, files, raw: true, clipboard: r.clipboard === null ? null : bytes(r.clipboard) };
        try {
          const out = window.zeltoBatch(bytes(r.script), options);
          return { status: 0, out: btoa(String.fromCharCode(...out)) };
        } catch (e) {
          return { status: e.status ?? -1, error: e.message };
        }
      });
    }, records);
    records.forEach((r, i) => {
      const name = `script ${JSON.stringify(Buffer.from(r.script, 'base64').toString('latin1'))} ${r.args.join(' ')}`;
      if (r.status === 2) {
        assert.equal(results[i].status, 2, name);
        assert.equal(results[i].error, r.stderr.trimEnd(), name);
      } else {
        assert.equal(results[i].status, 0, name + ': ' + results[i].error);
        assert.equal(Buffer.from(results[i].out, 'base64').toString('latin1'),
          Buffer.from(r.stdout, 'base64').toString('latin1'), name);
      }
    });
    assert.deepEqual(errors, []);
    await context.close();
  });
});
