// The page around the calculator, its first module: it loads the calculator
// (zelto.js, zelto.wasm), gives it the browser's canvas, boxes, clipboard and
// storage through the other modules (page/), builds the keypad and the pop-up
// from its tables, and paints the first frame; a start that fails is said in
// the window's place. What each part does is in its own module's head.
import { $, FONT, session, setCaption, withString } from './page/shared.js';
import { canvasCalls, measureFont } from './page/canvas.js';
import { boxCalls } from './page/boxes.js';
import { buildKeypad, keypadCalls } from './page/keypad.js';
import { buildMenu, markZoom } from './page/menu.js';
import { showHelp } from './page/panels.js';
import { restoreFiles, showKept } from './page/storage.js';
import { layOut, repaintOnRatioChange, setZoom } from './page/layout.js';
import { registerWorker } from './page/offline.js';
import './page/batch.js';

let resolveReady;
let rejectReady;
window.zeltoReady = new Promise((resolve, reject) => {
  resolveReady = resolve;
  rejectReady = reject;
});
// A failed start is shown on the page; a script that never awaits it is no error.
window.zeltoReady.catch(() => {});
registerWorker(window.zeltoReady);

// What the calculator calls (src/web): window.zeltoPage of its module.
const page = { ...canvasCalls, ...boxCalls, ...keypadCalls, setCaption, showHelp, setZoom };

// The diagram panel's script builds with the panels' parts, which are there
// now; the start is ready once it has run (or failed to arrive).
const diagramScript = new Promise((resolve) => {
  const script = Object.assign(document.createElement('script'), { src: 'zelto-diagram.js' });
  script.addEventListener('load', resolve);
  script.addEventListener('error', resolve);
  document.head.append(script);
});

// Each step of the start that can fail throws its failure by name; the
// page says what failed and what helps by that name.
const failed = (reason, detail) => Object.assign(new Error(detail || reason), { reason });
const START_FAILURES = {
  webassembly: ['This browser runs no WebAssembly, which the calculator is made of.',
    'Open the page in a current Firefox, Chromium, Edge or Safari, with WebAssembly allowed.'],
  script: ["The calculator's script zelto.js did not arrive.", 'Check the network connection and reload the page.'],
  'wasm-fetch': ['The calculator itself (zelto.wasm) did not arrive.',
    'Check the network connection and reload the page.'],
  'wasm-compile': ['The calculator itself (zelto.wasm) did not arrive as WebAssembly.',
    'Reload the page. A server of your own must serve zelto.wasm unchanged, as it was built.'],
};
// What the module said when it stopped: the reason it aborted, else the last line it would have printed.
let abortReason = '';
let lastModuleError = '';
function startFailure(e) {
  if (e && START_FAILURES[e.reason]) return START_FAILURES[e.reason];
  const detail = abortReason || String((e && e.message) || e || lastModuleError);
  return ['The calculator could not start' + (detail ? ': ' + detail : '.'), 'Reload the page.'];
}

// The calculator's WebAssembly is fetched and compiled here, not by its
// module, so that a failure is named by the step that failed.
async function instantiateWasm(imports) {
  let response;
  try {
    response = await fetch('zelto.wasm', { credentials: 'same-origin' });
  } catch (e) {
    throw failed('wasm-fetch', e.message);
  }
  if (!response.ok) throw failed('wasm-fetch', 'HTTP status ' + response.status);
  try {
    // Compiled while it arrives where the server names its type; otherwise once it is whole.
    const streams = typeof WebAssembly.instantiateStreaming === 'function' &&
      (response.headers.get('Content-Type') || '').startsWith('application/wasm');
    return await (streams ? WebAssembly.instantiateStreaming(response, imports)
      : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)));
  } catch (e) {
    const compile = e instanceof WebAssembly.CompileError || e instanceof WebAssembly.LinkError;
    throw failed(compile ? 'wasm-compile' : 'wasm-fetch', e.message);
  }
}

async function start() {
  const font = document.fonts.load(FONT).catch(() => null);
  if (typeof WebAssembly !== 'object') throw failed('webassembly');
  if (typeof createZelto !== 'function') throw failed('script');
  // The module waits for its instance without end when that fails: the failure ends the wait.
  let wasmFailed;
  const wasmFailure = new Promise((resolve, reject) => { wasmFailed = reject; });
  const M = await Promise.race([wasmFailure, createZelto({
    zeltoPage: page,
    // What the module would print says what failed; the page shows it instead.
    printErr: (text) => { lastModuleError = text; },
    onAbort: (what) => { abortReason = String(what); },
    instantiateWasm: (imports, receive) => {
      instantiateWasm(imports).then((result) => receive(result.instance, result.module)).catch(wasmFailed);
      return {};
    },
  })]);
  session.M = M;
  await font;
  measureFont();
  const tables = session.tables = JSON.parse(M.UTF8ToString(M._zelto_tables()));
  buildKeypad(tables);
  buildMenu(tables);
  markZoom();

  const list = restoreFiles();
  const commandLine = new URLSearchParams(location.search).get('args') || '';
  withString(commandLine, (ptr) => M._zelto_start(ptr));
  if (list) withString(list, (ptr) => M._zelto_list_file_chosen(ptr));
  layOut();
  M._zelto_paint();
  performance.mark('zelto-first-frame');
  session.started = true;
  repaintOnRatioChange();
  $('loading').remove();
  $('client').removeAttribute('aria-busy');
  for (const control of [$('menu-button'), $('list-input'), $('ini-input')]) control.disabled = false;
  showKept();
  // The focus on the keypad, but the page shown from its top (on a phone the keys are below the surface).
  session.keypad[0].focus({ preventScroll: true });
  await diagramScript;
  resolveReady();
}

start().catch((e) => {
  const [what, helps] = startFailure(e);
  const loading = $('loading');
  loading.classList.add('failed');
  loading.setAttribute('role', 'alert');
  loading.textContent = what + '\n' + helps;
  $('client').removeAttribute('aria-busy');
  rejectReady(new Error(what + ' ' + helps));
});
