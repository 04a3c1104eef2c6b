// The page's diagram panel in Debian's Chromium: opened from the pop-up and
// with Ctrl+D, following the calculator as the batch mode draws it, turned
// by mouse, touch and keys, downloaded and copied, and accessible. Run by
// tests/web/run.sh beside the other page tests.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { LAUNCH_ARGS, boxText, fieldsOf as fields, installedChromium, nativeBatch, serveSite, settle } from './page_harness.mjs';

const SITE = process.env.ZELTO_SITE;
const OUT = process.env.ZELTO_WEB_OUT;
const AXE = path.join(path.dirname(new URL(import.meta.url).pathname), 'node_modules/axe-core/axe.min.js');

const harness = {};
before(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  Object.assign(harness, await serveSite(SITE));
  harness.browser = await chromium.launch({ executablePath: installedChromium(), args: LAUNCH_ARGS });
  // A fresh context and page, started; console errors and uncaught exceptions are kept.
  harness.openPage = async ({ width = 900, height = 700, scale = 1, touch = false } = {}) => {
    const context = await harness.browser.newContext({ deviceScaleFactor: scale, viewport: { width, height },
      hasTouch: touch, acceptDownloads: true });
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(harness.origin + '/');
    await page.evaluate(() => window.zeltoReady);
    return { context, page, errors };
  };
});
after(async () => {
  await harness.browser?.close();
  harness.server?.close();
});

// What the batch mode's --diagram-out writes after the script.
let diagrams = 0;
function nativeDiagram(script, ending) {
  const file = path.join(OUT, `native-diagram-${process.pid}-${diagrams++}.${ending}`);
  try {
    nativeBatch(script, { args: ['--diagram-out', file] });
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(file, { force: true });
  }
}

async function axeFindings(page) {
  await page.addScriptTag({ path: AXE });
  const result = await page.evaluate(() => window.axe.run(document, { runOnly: { type: 'tag',
    values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] } }));
  return result.violations.flatMap((v) => v.nodes.map((n) => ({ id: v.id, impact: v.impact, target: n.target.join(' '),
    html: n.html })));
}

const panelShown = (page) => page.evaluate(() => !document.getElementById('diagram').hidden);
const focusedId = (page) => page.evaluate(() => document.activeElement.id);
const words = (page) => page.textContent('#diagram-words');
const selectedTab = (page) => page.getAttribute('[role="tab"][aria-selected="true"]', 'id');
// The drawing in the panel, as the page's DOM writes it.
const shownSvg = (page) => page.evaluate(() => document.querySelector('#diagram-drawing svg').outerHTML);
// An SVG document as the panel shows it: what the batch mode writes, seen through the same DOM.
const asShown = (page, text) => page.evaluate((t) => {
  const svg = document.importNode(new DOMParser().parseFromString(t, 'image/svg+xml').documentElement, true);
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('focusable', 'false');
  return svg.outerHTML;
}, text);

async function openFromPopup(page) {
  await page.keyboard.press('F10');
  await page.getByRole('menuitem', { name: 'diagram…' }).click();
  await page.waitForFunction(() => !document.getElementById('diagram').hidden);
}
async function openWithCtrlD(page) {
  await page.keyboard.press('Control+d');
}

async function download(page, button) {
  const offered = page.waitForEvent('download', { timeout: 5000 });
  await page.click(button);
  const file = await offered;
  const saved = path.join(OUT, 'diagram-' + process.pid + '-' + file.suggestedFilename());
  await file.saveAs(saved);
  return { name: file.suggestedFilename(), saved, bytes: fs.readFileSync(saved) };
}

// Width and height from a PNG's header, after its signature.
function pngSize(bytes) {
  assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', 'a PNG');
  assert.equal(bytes.subarray(12, 16).toString('latin1'), 'IHDR');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Pixels of a colour in a PNG, decoded by the browser.
const pixelsOf = (page, bytes, [r, g, b]) => page.evaluate(async ([data, colour]) => {
  const blob = new Blob([new Uint8Array(data)], { type: 'image/png' });
  const image = await createImageBitmap(blob);
  const canvas = new OffscreenCanvas(image.width, image.height);
  const ctx = canvas.getContext('2d');
  ctx.drawImage(image, 0, 0);
  const px = ctx.getImageData(0, 0, image.width, image.height).data;
  let count = 0;
  for (let i = 0; i < px.length; i += 4) if (px[i] === colour[0] && px[i + 1] === colour[1] && px[i + 2] === colour[2]) count++;
  return count;
}, [[...bytes], [r, g, b]]);
const OPERAND_INK = [0, 114, 178];

describe('the diagram panel', () => {
  test('opens from the pop-up and with Ctrl+D, beside the calculator or over the page; Escape closes it', async () => {
    const cases = [
      { name: 'Ctrl+D, wide page', open: openWithCtrlD, width: 1200, beside: true },
      { name: 'pop-up, wide page', open: openFromPopup, width: 1200, beside: true },
      { name: 'Ctrl+D, narrow page', open: openWithCtrlD, width: 700, beside: false },
      { name: 'pop-up, phone', open: openFromPopup, width: 390, beside: false },
    ];
    for (const c of cases) {
      const { context, page, errors } = await harness.openPage({ width: c.width, height: 800 });
      await page.keyboard.type('5');
      const opener = await focusedId(page) || await page.evaluate(() => document.activeElement.textContent);
      // The browser's own Ctrl+D (a bookmark) gives way.
      await page.evaluate(() => document.addEventListener('keydown', (e) => {
        if (e.ctrlKey) window.ctrlDPrevented = e.defaultPrevented;
      }));
      await c.open(page);
      await settle(page);
      assert.ok(await panelShown(page), c.name);
      assert.equal(await focusedId(page), 'diagram-drawing', c.name + ': the drawing has the focus, to turn it');
      if (c.open === openWithCtrlD) assert.equal(await page.evaluate(() => window.ctrlDPrevented), true, c.name);
      const [panel, calculator] = await page.evaluate(() => ['diagram', 'window'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
      }));
      if (c.beside) {
        assert.ok(panel[0] >= calculator[2], `${c.name}: beside, ${panel} right of ${calculator}`);
        // The calculator grown (as by a zoom): the panel moves along.
        const [left, right] = await page.evaluate(() => new Promise((resolve) => {
          document.getElementById('client').style.width = '500px';
          requestAnimationFrame(() => requestAnimationFrame(() => resolve([
            document.getElementById('diagram').getBoundingClientRect().left,
            document.getElementById('window').getBoundingClientRect().right])));
        }));
        assert.ok(left >= right && right > calculator[2], `${c.name}: ${left} right of the grown ${right}`);
      } else {
        assert.deepEqual([panel[0], panel[1], panel[2]], [0, 0, c.width], `${c.name}: over the page`);
      }
      const svgBox = await page.evaluate(() => document.querySelector('#diagram-drawing svg').getBoundingClientRect().width);
      assert.ok(svgBox <= panel[2] - panel[0], `${c.name}: the drawing fits (${svgBox})`);
      await page.keyboard.press('Escape');
      assert.equal(await panelShown(page), false, c.name + ': closed');
      // Escape stayed the panel's: it did not clear the field.
      assert.equal((await fields(page))[0], '5', c.name);
      const back = await focusedId(page) || await page.evaluate(() => document.activeElement.textContent);
      assert.equal(back, opener, c.name + ': the focus goes back');
      assert.deepEqual(errors, [], c.name);
      await context.close();
    }
  });

  test('opens also when its script and the history panel script arrive after the calculator has started', async () => {
    const context = await harness.browser.newContext({ viewport: { width: 1200, height: 800 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    let release;
    const started = new Promise((resolve) => { release = resolve; });
    // The panels' scripts held back until the calculator has drawn its first frame.
    await page.route(/zelto-(diagram|history)\.js$/, async (route) => {
      await started;
      await route.continue();
    });
    // The load waits for every script: it ends only once the held one is let through.
    const loaded = page.goto(harness.origin + '/');
    await page.waitForFunction(() => !document.getElementById('client')?.hasAttribute('aria-busy'));
    release();
    await loaded;
    await page.waitForFunction(() => window.zeltoDiagramPanel !== undefined);
    await page.evaluate(() => window.zeltoReady);
    await page.keyboard.type('1;2;3');
    await openWithCtrlD(page);
    await settle(page);
    assert.ok(await panelShown(page));
    assert.match(await words(page), /entry \(1 ; 2 ; 3\)/);
    await page.keyboard.press('Escape');
    await page.keyboard.type('+4;5;6=');
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'history…' }).click();
    await settle(page);
    assert.match(await page.textContent('#history'), /\(5 ; 7 ; 9\)/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the pop-up and the help come over the open panel, and the panel over the help once it has the focus', async () => {
    // The element on top at the middle of another.
    const onTop = (page, selector) => page.evaluate((sel) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      const e = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      return e.closest('#diagram') ? 'diagram' : e.closest('#help') ? 'help' : e.closest('.menu') ? 'menu' : e.tagName;
    }, selector);
    for (const width of [1200, 700, 390]) {
      const { context, page, errors } = await harness.openPage({ width, height: 800 });
      await openWithCtrlD(page);
      await page.keyboard.press('F10');
      assert.equal(await onTop(page, '#menu [role="menuitem"]'), 'menu', width + ': the pop-up');
      await page.keyboard.press('Escape');
      assert.equal(await panelShown(page), true, width + ': Escape closed the pop-up only');
      assert.equal(await onTop(page, '#diagram-drawing'), 'diagram', width);
      await page.keyboard.press('F1');
      await page.waitForFunction(() => !document.getElementById('help').hidden);
      assert.equal(await onTop(page, '#help-close'), 'help', width + ': the help');
      await page.keyboard.press('Escape');
      assert.equal(await focusedId(page), 'diagram-drawing', width + ': back from the help');
      assert.equal(await onTop(page, '#diagram-drawing'), 'diagram', width);
      assert.deepEqual(errors, [], String(width));
      await context.close();
    }
  });

  test('follows every key while open, drawing what the batch mode draws', async () => {
    const { context, page, errors } = await harness.openPage();
    await openWithCtrlD(page);
    // Each step typed after the ones before it; the words after it, or null
    // where only the drawing is compared.
    const steps = [
      // The words are said for a result or an operator, not for a digit.
      ['1;0;0', 'entry (0 ; 0 ; 0), the zero vector'],
      ['+', 'operand (1 ; 0 ; 0), entry (0 ; 0 ; 0), the zero vector, pending operator +'],
      ['0;1;0', 'operand (1 ; 0 ; 0), entry (0 ; 0 ; 0), the zero vector, pending operator +'],
      ['=', 'operand (1 ; 0 ; 0), entry (0 ; 1 ; 0), sum (1 ; 1 ; 0)'],
      ['c', null],
      ['1;0;0,', null],
      ['0;1;0=', 'operand (1 ; 0 ; 0), entry (0 ; 1 ; 0), angle 90 degrees'],
      ['2;3;4k1;0;0=', null],
      ['0;0;0,0;0;0=', null],
      ['<', null],
      ['3;4x', null],
    ];
    let script = '';
    for (const [keys, said] of steps) {
      script += keys;
      await page.keyboard.type(keys);
      await settle(page);
      // The batch mode answers a box at once.
      while (await page.evaluate(() => document.getElementById('box').open)) {
        await page.keyboard.press('Enter');
        await settle(page);
      }
      const native = nativeDiagram(script, 'svg').toString('utf8');
      assert.equal(await shownSvg(page), await asShown(page, native), 'after ' + script);
      if (said) assert.equal(await words(page), said, 'after ' + script);
    }
    assert.equal(await selectedTab(page), 'diagram-tab-vectors');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the error state greys what the batch mode greys, whether or not the panel was open', async () => {
    const script = '1;2;3k4;5;6=7;8;9/;0=';
    const native = nativeDiagram(script, 'svg').toString('utf8');
    for (const openFirst of [true, false]) {
      const { context, page, errors } = await harness.openPage();
      if (openFirst) await openWithCtrlD(page);
      await page.keyboard.type(script);
      await settle(page);
      while (await page.evaluate(() => document.getElementById('box').open)) {
        await page.keyboard.press('Enter');
        await settle(page);
      }
      if (!openFirst) {
        await openWithCtrlD(page);
        await settle(page);
      }
      assert.equal(await shownSvg(page), await asShown(page, native), openFirst ? 'open all along' : 'opened after');
      assert.equal(await words(page), 'error: no result');
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test('the live region changes once per result, not at every digit', async () => {
    const { context, page, errors } = await harness.openPage();
    await openWithCtrlD(page);
    await page.keyboard.type('1;2;3+');
    await settle(page);
    await page.evaluate(() => {
      window.wordChanges = 0;
      new MutationObserver((m) => { window.wordChanges += m.length; })
        .observe(document.getElementById('diagram-words'), { subtree: true, childList: true, characterData: true });
    });
    await page.keyboard.type('4;5;6');
    await settle(page);
    assert.equal(await page.evaluate(() => window.wordChanges), 0, 'nothing said while typing');
    await page.keyboard.type('=');
    await settle(page);
    assert.equal(await words(page), 'operand (1 ; 2 ; 3), entry (4 ; 5 ; 6), sum (5 ; 7 ; 9)');
    assert.ok(await page.evaluate(() => window.wordChanges) > 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('turns by mouse, by touch and by the arrow keys; Home gives the default view back', async () => {
    const { context, page, errors } = await harness.openPage({ touch: true });
    await page.keyboard.type('1;2;3+3;1;2');
    await openFromPopup(page);
    await settle(page);
    const home = await shownSvg(page);
    // A finger has neither arrow keys nor Escape.
    assert.equal(await page.textContent('#diagram-keys'), 'Drag to turn the view.');
    const box = await page.locator('#diagram-drawing svg').boundingBox();
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    const cdp = await context.newCDPSession(page);
    const turns = [
      { name: 'a mouse drag', turn: async () => {
        await page.mouse.move(x, y);
        await page.mouse.down();
        await page.mouse.move(x + 40, y + 10, { steps: 4 });
        await page.mouse.up();
      } },
      { name: 'a touch drag', turn: async () => {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        for (let i = 1; i <= 4; i++) {
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x - 10 * i, y: y - 5 * i }] });
        }
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      } },
      ...['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].map((k) => ({ name: k, turn: () => page.keyboard.press(k) })),
    ];
    for (const t of turns) {
      await t.turn();
      await settle(page);
      assert.notEqual(await shownSvg(page), home, t.name + ' turns the view');
      assert.equal(await focusedId(page), 'diagram-drawing', t.name);
      await page.keyboard.press('Home');
      await settle(page);
      assert.equal(await shownSvg(page), home, t.name + ': Home');
    }
    // A turn and its opposite come back to where they started.
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowDown');
    await settle(page);
    assert.equal(await shownSvg(page), home);
    // Typing goes on to the calculator: the fields are as typed.
    assert.deepEqual(await fields(page), ['3', '1', '2']);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('downloads the drawing as valid SVG, as the batch mode writes it, and as a 480 x 400 PNG', async () => {
    const { context, page, errors } = await harness.openPage({ scale: 2 });
    const script = '1;2;3s4;5;6=';
    await page.keyboard.type(script);
    await openWithCtrlD(page);
    const svg = await download(page, '#diagram-svg');
    assert.equal(svg.name, 'zelto-diagram.svg');
    execFileSync('xmllint', ['--noout', svg.saved]);
    assert.equal(svg.bytes.toString('utf8'), nativeDiagram(script, 'svg').toString('utf8'));
    const png = await download(page, '#diagram-png');
    assert.equal(png.name, 'zelto-diagram.png');
    assert.deepEqual(pngSize(png.bytes), [480, 400]);
    assert.ok(await pixelsOf(page, png.bytes, OPERAND_INK) > 50, 'the operand is drawn');
    // A download turns nothing and leaves the panel where it was.
    assert.equal(await focusedId(page), 'diagram-png');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the capital tab after Kn; the tabs as a tablist', async () => {
    const { context, page, errors } = await harness.openPage();
    await openWithCtrlD(page);
    await page.keyboard.type('1000;5;10z');
    await settle(page);
    assert.equal(await selectedTab(page), 'diagram-tab-capital');
    assert.match(await words(page), /^capital from 1000 to 1628\.8946268 in 10 years/);
    assert.equal(await shownSvg(page), await asShown(page, nativeDiagram('1000;5;10z', 'svg').toString('utf8')));
    assert.equal(await page.getAttribute('#diagram-drawing', 'aria-labelledby'), 'diagram-tab-capital');
    // The keyboard moves between the tabs, the one chosen drawn.
    const moves = [
      ['ArrowLeft', 'diagram-tab-vectors', /^entry \(1628\.8946268 ; 0 ; 0\)$/],
      ['ArrowRight', 'diagram-tab-capital', /^capital from/],
      ['Home', 'diagram-tab-vectors', /^entry \(1628\.8946268 ; 0 ; 0\)$/],
      ['End', 'diagram-tab-capital', /^capital from/],
    ];
    await page.focus('#diagram-tab-capital');
    for (const [k, tab, said] of moves) {
      await page.keyboard.press(k);
      await settle(page);
      assert.equal(await focusedId(page), tab, k);
      assert.equal(await selectedTab(page), tab, k);
      assert.match(await words(page), said, k);
      // Only the vectors turn: the chart's line says nothing of turning.
      assert.match(await page.textContent('#diagram-keys'),
        tab === 'diagram-tab-vectors' ? /^Drag or use the arrow keys to turn the view/ : /^Escape closes\.$/, k);
      assert.deepEqual(await page.$$eval('[role="tab"]', (t) => t.map((e) => e.tabIndex)),
        tab === 'diagram-tab-vectors' ? [0, -1] : [-1, 0], k + ': one tab in the Tab order');
    }
    // A vector computation turns back to the vectors.
    await page.click('#diagram-tab-capital');
    await page.keyboard.type('c1;1;1+1;1;1=');
    await settle(page);
    assert.equal(await selectedTab(page), 'diagram-tab-vectors');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a closed panel does nothing: no redraw, and a list file read meanwhile has no chart', async () => {
    const { context, page, errors } = await harness.openPage();
    await openWithCtrlD(page);
    await page.keyboard.press('Escape');
    await page.evaluate(() => {
      window.panelChanges = 0;
      new MutationObserver((m) => { window.panelChanges += m.length; })
        .observe(document.getElementById('diagram'), { subtree: true, childList: true, attributes: true, characterData: true });
    });
    await page.setInputFiles('#list-input', { name: 'plan.dat', mimeType: 'text/plain', buffer: Buffer.from('5 2 100 *\n') });
    await page.keyboard.type('1000l1;2;3+4;5;6=');
    await settle(page);
    assert.equal(await page.evaluate(() => window.panelChanges), 0, 'nothing drawn while closed');
    await openWithCtrlD(page);
    await settle(page);
    assert.equal(await selectedTab(page), 'diagram-tab-vectors');
    await page.click('#diagram-tab-capital');
    await settle(page);
    assert.match(await words(page), /closed/, 'the chart says why it has no values');
    // Read again with the panel open, the list file is charted.
    await page.keyboard.type('1000l');
    await settle(page);
    assert.match(await words(page), /^capital from 1000 to /);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('copies as PNG and as SVG text, or says why the browser would not', async () => {
    const { context, page, errors } = await harness.openPage();
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: harness.origin });
    await page.keyboard.type('1;0;0k0;1;0=');
    const copy = async (name) => {
      await page.keyboard.press('F10');
      await page.getByRole('menuitem', { name }).click();
      await settle(page);
    };
    await copy('copy diagram (as SVG text)');
    const text = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(text, nativeDiagram('1;0;0k0;1;0=', 'svg').toString('utf8'));
    await copy('copy diagram (as PNG)');
    const png = Buffer.from(await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      return [...new Uint8Array(await (await item.getType('image/png')).arrayBuffer())];
    }));
    assert.deepEqual(pngSize(png), [480, 400]);
    assert.ok(await pixelsOf(page, png, OPERAND_INK) > 50, 'the operand is drawn');
    // Copying opens nothing.
    assert.equal(await panelShown(page), false);
    assert.deepEqual(errors, []);
    await context.close();

    const refusals = [
      ['copy diagram (as PNG)', /^zelto: clipboard error: The browser did not let the page put the diagram on the clipboard\.\nClipboard access is blocked for this site.*\n"diagram…" in the pop-up opens the diagram, whose button "download PNG" offers it as a download\.$/s],
      ['copy diagram (as SVG text)', /^zelto: clipboard error: The browser did not let the page write to the clipboard\.\nClipboard access is blocked for this site/],
    ];
    for (const [name, says] of refusals) {
      const blocked = await harness.openPage();
      const cdp = await blocked.context.newCDPSession(blocked.page);
      const { targetInfo } = await cdp.send('Target.getTargetInfo');
      for (const permission of ['clipboard-read', 'clipboard-write']) {
        await cdp.send('Browser.setPermission', { permission: { name: permission }, setting: 'denied',
          origin: harness.origin, browserContextId: targetInfo.browserContextId });
      }
      await blocked.page.keyboard.press('F10');
      await blocked.page.getByRole('menuitem', { name }).click();
      await blocked.page.waitForFunction(() => document.getElementById('box').open);
      assert.match(await boxText(blocked.page), says, name);
      await blocked.context.close();
    }
  });

  test('axe-core finds nothing serious in the open panel', async () => {
    const cases = [['window', 1200, 800], ['over the page', 700, 800], ['touch', 390, 844]];
    for (const [layout, width, height] of cases) {
      for (const tab of ['#diagram-tab-vectors', '#diagram-tab-capital']) {
        const { context, page, errors } = await harness.openPage({ width, height });
        await page.keyboard.type('1;2;3+');
        await openFromPopup(page);
        await page.click(tab);
        await settle(page);
        // The window's own narrow keys are the page's tests' business.
        const windowKey = (f) => f.id === 'target-size' && f.html.includes('class="key"');
        const serious = (await axeFindings(page))
          .filter((f) => (f.impact === 'serious' || f.impact === 'critical') && !windowKey(f));
        assert.deepEqual(serious, [], `${layout}, ${tab}`);
        assert.deepEqual(errors, []);
        await context.close();
      }
    }
  });
});
