// The page on the screens people have: phones upright and on their side, a
// tablet, a large desktop. On each: every row of the pop-up reachable, the
// fields in view after "=", no Tab stop under a panel, targets of 44 pixels
// on touch, the calculator centred and zoomed on the large screen, and
// axe-core's WCAG 2.2 AA rules. Run by tests/web/run.sh beside web_test.mjs,
// also against nginx (ZELTO_ORIGIN: the site served there).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { LAUNCH_ARGS, fieldsOf, installedChromium, keyButton, nativeFields, serveSite, settle } from './page_harness.mjs';

const SITE = process.env.ZELTO_SITE;
const OUT = process.env.ZELTO_WEB_OUT;
const AXE = path.join(path.dirname(new URL(import.meta.url).pathname), 'node_modules/axe-core/axe.min.js');
const WCAG22_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

const SCREENS = [
  // name, width, height, a touch screen, pixel ratio
  { name: 'small phone', width: 320, height: 568, touch: true, scale: 2 },
  { name: 'phone', width: 360, height: 640, touch: true, scale: 3 },
  { name: 'phone on its side', width: 640, height: 360, touch: true, scale: 3 },
  { name: 'phone 375', width: 375, height: 667, touch: true, scale: 2 },
  { name: 'tablet', width: 800, height: 1280, touch: true, scale: 2 },
  { name: 'large screen', width: 1280, height: 800, touch: false, scale: 1 },
];

let server;
let origin = process.env.ZELTO_ORIGIN;
let browser;

before(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  if (!origin) ({ server, origin } = await serveSite(SITE));
  browser = await chromium.launch({ executablePath: installedChromium(), args: LAUNCH_ARGS });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openOn(screen) {
  const context = await browser.newContext({ viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: screen.scale, hasTouch: screen.touch });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(origin + '/');
  await page.evaluate(() => window.zeltoReady);
  return { context, page, errors };
}

// Whether the focused element (or the frame that holds the focus) is on the
// screen, all of it where it is no larger than the screen, and on top at the
// middle of what is seen of it; what covers it otherwise.
const seenAt = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return 'nothing focused';
  const r = e.getBoundingClientRect();
  const name = (n) => (n ? n.tagName.toLowerCase() + (n.id ? '#' + n.id : '') + ' "' +
    (n.textContent || '').trim().slice(0, 30) + '"' : 'nothing');
  if (r.width === 0 || r.height === 0) return name(e) + ' has no size';
  const fits = r.width <= innerWidth && r.height <= innerHeight;
  const seen = [Math.max(r.left, 0), Math.max(r.top, 0), Math.min(r.right, innerWidth), Math.min(r.bottom, innerHeight)];
  if ((fits && (r.left < -1 || r.top < -1 || r.right > innerWidth + 1 || r.bottom > innerHeight + 1)) ||
      seen[2] <= seen[0] || seen[3] <= seen[1]) {
    return name(e) + ' off the screen: ' + [r.left, r.top, r.right, r.bottom].map(Math.round);
  }
  const hit = document.elementFromPoint((seen[0] + seen[2]) / 2, (seen[1] + seen[3]) / 2);
  const label = e.labels && [...e.labels].some((l) => l.contains(hit));
  return hit && (hit === e || e.contains(hit) || label) ? '' : name(e) + ' under ' + name(hit);
});

const isTouchLayout = (page) => page.evaluate(() => document.documentElement.classList.contains('touch'));

async function axeFindings(page) {
  await page.addScriptTag({ path: AXE });
  const result = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }),
    WCAG22_AA);
  return result.violations.flatMap((v) => v.nodes.map((n) => ({ id: v.id, impact: v.impact, target: n.target.join(' ') })));
}

// The panels, opened as a user opens them and closed by Escape.
const PANELS = {
  help: async (page) => {
    await page.keyboard.press('F1');
    await page.waitForFunction(() => !document.getElementById('help').hidden);
    await page.frameLocator('#help-frame').locator('body').waitFor();
  },
  diagram: async (page) => {
    await page.keyboard.press('Control+d');
    await page.waitForFunction(() => document.getElementById('diagram') && !document.getElementById('diagram').hidden);
  },
  history: async (page) => {
    await page.keyboard.press('F10');
    await page.getByRole('menuitem', { name: 'history…' }).click();
    await page.waitForFunction(() => document.getElementById('history') && !document.getElementById('history').hidden);
  },
};

for (const screen of SCREENS) {
  describe(`${screen.name}, ${screen.width} x ${screen.height}`, () => {
    test('every row of the pop-up and of its sub-menus is reachable by keys, touch and mouse', async () => {
      const { context, page, errors } = await openOn(screen);
      await page.click('#menu-button');
      const rows = await page.evaluate(() => document.querySelectorAll('#menu > button').length);
      assert.ok(rows > 10, 'rows: ' + rows);
      const box = await page.evaluate(() => {
        const r = document.getElementById('menu').getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
      });
      assert.ok(box[0] >= 0 && box[1] >= 0 && box[2] <= screen.width && box[3] <= screen.height, 'the pop-up: ' + box);
      // Down through every row, into every sub-menu and through it, back.
      const seen = [];
      for (let i = 0; i < rows; ++i) {
        if (i > 0) await page.keyboard.press('ArrowDown');
        seen.push(await seenAt(page));
        const sub = await page.evaluate(() => Boolean(document.activeElement.submenu));
        if (!sub) continue;
        await page.keyboard.press('ArrowRight');
        const subRows = await page.evaluate(() => document.activeElement.parentElement.querySelectorAll(':scope > button').length);
        for (let j = 0; j < subRows; ++j) {
          if (j > 0) await page.keyboard.press('ArrowDown');
          seen.push(await seenAt(page));
        }
        await page.keyboard.press('ArrowLeft');
      }
      assert.deepEqual(seen.filter(Boolean), [], 'rows not on the screen or covered');
      // The last row, touched or clicked where it is, runs: About.
      await page.keyboard.press('End');
      const last = await page.evaluate(() => document.activeElement.textContent);
      await page.locator('#menu > button').last().click();
      await page.waitForFunction(() => document.getElementById('box').open);
      assert.match(await page.textContent('#box-text'), /Zelto/, 'the last row, "' + last + '", ran');
      await page.keyboard.press('Enter');
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('the fields stay in view while the keys are used; no Tab stop lies under a panel', async () => {
      const { context, page, errors } = await openOn(screen);
      const touch = await isTouchLayout(page);
      assert.equal(touch, screen.touch, 'the touch layout on a touch screen, the window\'s elsewhere');
      for (const caption of ['1', '2', '+', '3', '=']) await keyButton(page, caption).click();
      await settle(page);
      assert.deepEqual(await fieldsOf(page), nativeFields('12+3='));
      for (const i of [0, 1, 2]) {
        const where = await page.evaluate((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
          return r.top >= 0 && r.bottom <= innerHeight && hit && hit.closest('#stage') ? '' : `${id} at ${r.top}..${r.bottom}`;
        }, 'field' + i);
        assert.equal(where, '', 'after "=", the fields in view');
      }
      for (const [name, open] of Object.entries(PANELS)) {
        await keyButton(page, '5').focus();
        await open(page);
        await settle(page);
        const stops = [];
        for (let i = 0; i < 60; ++i) {
          await page.keyboard.press('Tab');
          stops.push(await seenAt(page));
        }
        // Past the page's last stop the focus is the browser's for a step ("nothing focused").
        assert.deepEqual(stops.filter((s) => s && s !== 'nothing focused'), [],
          `Tab stops hidden with the ${name} panel open`);
        if (touch) {
          const small = await page.evaluate((id) => [...document.getElementById(id).querySelectorAll('button, label')]
            .filter((b) => b.offsetParent && (b.offsetWidth < 44 || b.offsetHeight < 44))
            .map((b) => `${b.textContent.trim()}: ${b.offsetWidth} x ${b.offsetHeight}`), name);
          assert.deepEqual(small, [], `targets under 44 pixels in the ${name} panel`);
        }
        await page.evaluate((id) => document.getElementById(id + '-close').click(), name);
        await settle(page);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('the layout: 44 pixel targets on touch, a centred and zoomed calculator on the large screen; axe-core', async () => {
      const { context, page, errors } = await openOn(screen);
      await page.screenshot({ path: path.join(OUT, `screen-${screen.width}x${screen.height}.png`) });
      const look = await page.evaluate(() => {
        const r = (e) => e.getBoundingClientRect();
        const win = r(document.getElementById('window'));
        return {
          window: [win.left, win.top, win.right, win.bottom],
          canvas: document.getElementById('surface').width,
          surface: r(document.getElementById('surface')).width,
          scrollWidth: document.documentElement.scrollWidth,
          targets: [...document.querySelectorAll('.key, #menu-button, .file-button, #forget')]
            .map((b) => ({ name: b.textContent.trim(), width: r(b).width, height: r(b).height })),
        };
      });
      assert.ok(look.scrollWidth <= screen.width, 'nothing beside the screen: ' + look.scrollWidth);
      assert.equal(look.canvas, Math.round(look.surface * screen.scale), 'the surface drawn at the device\'s pixels');
      if (screen.touch) {
        const small = look.targets.filter((t) => t.width < 44 || t.height < 44);
        assert.deepEqual(small, [], 'targets under 44 x 44');
      } else {
        const [left, , right] = look.window;
        assert.ok(right - left >= 500, 'the calculator ' + (right - left) + ' pixels wide');
        assert.ok(Math.abs(left - (screen.width - right)) <= 2, 'centred: ' + look.window);
        // A panel opened goes beside it, the two centred together.
        await PANELS.help(page);
        const help = await page.evaluate(() => {
          const r = document.getElementById('help').getBoundingClientRect();
          const w = document.getElementById('window').getBoundingClientRect();
          return { help: [r.left, r.right], window: [w.left, w.right], over: document.getElementById('help').classList.contains('over') };
        });
        assert.ok(!help.over && help.help[0] >= help.window[1], 'the help beside the calculator: ' + JSON.stringify(help));
        assert.ok(Math.abs(help.window[0] - (screen.width - help.help[1])) <= 2, 'centred together: ' + JSON.stringify(help));
        await page.keyboard.press('Escape');
      }
      // The window's layout keeps the window's narrow keys "(" ")" "," "?"; the touch layout has none.
      const narrow = await page.evaluate(() => [...document.querySelectorAll('.key')]
        .filter((b) => b.getBoundingClientRect().width < 24).map((b) => `button[data-id="${b.dataset.id}"]`));
      const serious = (await axeFindings(page)).filter((f) => (f.impact === 'serious' || f.impact === 'critical' ||
        f.id === 'target-size') && !(f.id === 'target-size' && narrow.includes(f.target)));
      assert.deepEqual(serious, [], 'axe-core');
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
}
