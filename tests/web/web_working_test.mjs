// The page's working in Debian's Chromium: its module arrives after the
// first frame, the diagram panel shows the latest computation's working
// live and copies it, and zeltoBatch's --working gives the lines the
// native batch mode gives. Run by tests/web/run.sh beside the other page tests.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { LAUNCH_ARGS, installedChromium, nativeBatch, serveSite, settle } from './page_harness.mjs';

const SITE = process.env.ZELTO_SITE;
const OUT = process.env.ZELTO_WEB_OUT;

const harness = {};
before(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  Object.assign(harness, await serveSite(SITE));
  harness.browser = await chromium.launch({ executablePath: installedChromium(), args: LAUNCH_ARGS });
});
after(async () => {
  await harness.browser?.close();
  harness.server?.close();
});

async function openPage() {
  const context = await harness.browser.newContext({ viewport: { width: 1200, height: 800 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: harness.origin });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const requested = [];
  page.on('request', (r) => requested.push(new URL(r.url()).pathname));
  await page.goto(harness.origin + '/');
  await page.evaluate(() => window.zeltoReady);
  return { context, page, errors, requested };
}

const workingText = (page) => page.textContent('#working-text');

describe('the working', () => {
  test('arrives when it is wanted, after the first frame, and agrees with the batch mode', async () => {
    const { context, page, errors, requested } = await openPage();
    const early = await page.evaluate(() => window.zeltoBatch('1+2=', { args: ['--working'], full: true }));
    assert.equal(early.status, 1);
    assert.match(early.stderr, /--working: the working has not arrived yet/);
    // The first frame came before the working's module was asked for.
    const firstFrame = await page.evaluate(() => performance.getEntriesByName('zelto-first-frame')[0].startTime);
    const asked = await page.evaluate(() => {
      const e = performance.getEntriesByType('resource').find((r) => r.name.endsWith('zelto-working-core.wasm'));
      return e ? e.startTime : null;
    });
    // Nothing of it is fetched until it is wanted: the first visit's bytes stay as they were.
    await settle(page);
    assert.ok(!requested.some((p) => p.startsWith('/zelto-working-core')), requested.join(' '));
    await page.evaluate(() => window.zeltoWorkingReady);
    assert.ok(requested.some((p) => p.endsWith('zelto-working-core.wasm')));
    if (asked !== null) assert.ok(asked >= firstFrame, `fetched at ${asked} ms, the first frame at ${firstFrame} ms`);
    for (const script of ['1;0;0,1;1;0=', '1;2;3s4;5;6=', '2A3;1A4;1k1;1;1=', '3;4{502}', '1000;5;10[Kn]',
      '1;2;3+4;5;6=C1;2;3/;0=', '100[Euro]']) {
      const args = ['n', '--working', '--history'];
      const inPage = await page.evaluate(([s, a]) => window.zeltoBatch(s, { args: a }), [script, args]);
      assert.equal(inPage, nativeBatch(script, { args }), script);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the diagram panel shows the latest working live, says why there is none, and copies it', async () => {
    const { context, page, errors } = await openPage();
    await page.evaluate(() => window.zeltoWorkingReady);
    await page.keyboard.press('Control+d');
    await settle(page);
    assert.match(await workingText(page), /No computation yet/);
    await page.keyboard.type('1;0;0,1;1;0=');
    await settle(page);
    const lines = (await workingText(page)).split('\n');
    const native = nativeBatch('1;0;0,1;1;0=', { args: ['n', '--working'] }).split('\n')
      .filter((l) => l.startsWith('working: ')).map((l) => l.slice('working: '.length));
    assert.deepEqual(lines, native);
    // A computation without a result: its working says why.
    await page.keyboard.press('Escape');
    await page.keyboard.type('1;2;3/;0=');
    await page.keyboard.press('Control+d');
    await settle(page);
    assert.match(await workingText(page), /no result: division by zero/);
    await page.click('#working-copy');
    await settle(page);
    assert.match(await page.evaluate(() => navigator.clipboard.readText()), /no result: division by zero/);
    await page.click('#working-latex');
    await settle(page);
    assert.match(await page.evaluate(() => navigator.clipboard.readText()), /^\\begin\{align\*\}/);
    // Read as text by a screen reader: named, and spoken when it changes.
    assert.equal(await page.getAttribute('#working-text', 'aria-live'), 'polite');
    assert.equal(await page.evaluate(() => document.getElementById('working-text').closest('aside').id), 'diagram');
    assert.deepEqual(errors, []);
    await context.close();
  });
});
