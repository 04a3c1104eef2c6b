// Keys and focus: the keypad's buttons and the three fields built from the
// calculator's tables, their order for Tab in each layout, what screen
// readers are told of the canvas, the keyboard, the right click and a click
// on the surface turned into the calculator's inputs, and those inputs run
// one after the other (a paste after the clipboard is read). It does not lay
// the window out, nor build the pop-up (the pop-up's part).
import { $, CLIENT_WIDTH, LIST_FILE_COMMAND, PASTE_COMMAND, PASTE_KEY, captionNodes, isTouch, session } from './shared.js';
import { snapshotClipboard } from './boxes.js';
import { menuKey, menuOpen, openMenu } from './menu.js';
import { helpKey, helpShown } from './panels.js';

// ---- the calculator's inputs, one after the other ---------------------------

const FLASH_MS = 100;

let queue = Promise.resolve();
export function enqueue(action, needsClipboard) {
  queue = queue.then(async () => {
    if (needsClipboard && !(await snapshotClipboard())) return;
    action();
  }).catch((e) => console.error(e));
  return queue;
}

// A typed key shows its button pressed for a moment.
function flash(index) {
  const button = session.keypad[index];
  if (!button) return;
  button.classList.add('pressed');
  clearTimeout(button.flashTimer);
  button.flashTimer = setTimeout(() => button.classList.remove('pressed'), FLASH_MS);
}

export function runKey(code) {
  const { M } = session;
  flash(M._zelto_flash_index(code));
  enqueue(() => M._zelto_handle_key(code), code === PASTE_KEY);
}

export const clickButton = (index, id) => enqueue(() => session.M._zelto_click_button(index), id === PASTE_KEY);

export function runCommand(id) {
  if (id === LIST_FILE_COMMAND) {
    // The list-file name dialog is the browser's file picker here.
    $('list-input').click();
    return;
  }
  enqueue(() => session.M._zelto_system_command(id), id === PASTE_COMMAND);
}

// ---- the keypad and the fields -------------------------------------------------

// The window's digit block ends left of this (in client pixels), its function keys begin right of it.
const DIGIT_BLOCK_RIGHT = 160;

const client = $('client');
const stage = $('stage');
const keysBox = $('keys');
const fields = new Map();  // id -> element

function place(element, control) {
  element.style.left = control.x + 'px';
  element.style.top = control.y + 'px';
  element.style.width = control.width + 'px';
  element.style.height = control.height + 'px';
}

export function buildKeypad(tables) {
  const { keypad } = session;
  tables.keypad.forEach((key, index) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key';
    button.dataset.id = String(key.id);
    button.append(...captionNodes(key.caption));
    // Alt+O (the browser's access key) presses "c&opy".
    const at = key.caption.indexOf('&');
    if (at >= 0) button.accessKey = key.caption[at + 1];
    // The window's spoken name ("scalar product" for "s.p."), and after it the
    // caption, so that what a person sees is in the name (voice control
    // finds "s.p."); digits read as they are.
    const seen = key.caption.replace('&', '');
    if (key.spoken) {
      button.setAttribute('aria-label', key.spoken.toLowerCase() === seen.toLowerCase()
        ? key.spoken : key.spoken + ', ' + seen);
    }
    // The window's tooltip, word for word.
    if (key.tip) button.title = key.tip;
    place(button, key);
    button.addEventListener('click', () => clickButton(index, key.id));
    keypad.push(button);
  });
  orderKeys();
  tables.fields.forEach((control, i) => {
    const field = document.createElement('div');
    field.className = 'field';
    field.id = 'field' + i;
    field.setAttribute('role', 'status');
    field.setAttribute('aria-live', 'off');
    field.setAttribute('aria-label', 'component ' + (i + 1));
    field.textContent = control.caption;
    place(field, control);
    stage.append(field);
    fields.set(control.id, field);
  });
}

// The buttons as the document orders them, which Tab follows: the window's
// keypad row by row, left to right; for touch its function keys, then its
// digit block, each row by row.
export function orderKeys() {
  const { tables, keypad } = session;
  if (!tables) return;
  const rows = (a, b) => (a.y !== b.y ? a.y - b.y : a.x - b.x);
  const order = tables.keypad.map((key, index) => ({ ...key, index }));
  if (isTouch()) {
    order.sort((a, b) => (a.x < DIGIT_BLOCK_RIGHT) - (b.x < DIGIT_BLOCK_RIGHT) || rows(a, b));
  } else {
    order.sort(rows);
  }
  keysBox.append(...order.map((key) => keypad[key.index]));
}

// ---- what the canvas shows, in words ---------------------------------------

// The operand column, and a computation's result once, as one sentence
// (the fields themselves stay silent: three bare numbers say less).
const spokenOperand = document.createElement('p');
const spokenResult = document.createElement('p');
spokenOperand.className = spokenResult.className = 'spoken';
spokenOperand.id = 'operand-spoken';
spokenResult.id = 'result-spoken';
spokenResult.setAttribute('aria-live', 'assertive');
spokenResult.setAttribute('aria-atomic', 'true');
$('status').after(spokenOperand, spokenResult);
let resultTimer = 0;

// What the calculator calls (src/web/web_services.cpp).
export const keypadCalls = {
  setControlText: (id, text) => {
    const field = fields.get(id);
    if (field) {
      field.textContent = text;
      return;
    }
    const button = session.keypad.find((b) => b.dataset.id === String(id));
    if (button) button.textContent = text;
  },

  // What the canvas shows of the task, for screen readers: the operator
  // label (by its key's spoken name) and the active field (marked on its field too).
  setStatus: (opLabel, activeField, componentCount) => {
    const paren = opLabel.endsWith('(') && opLabel.length > 1;
    const op = paren ? opLabel.slice(0, -1) : opLabel;
    const words = op.trim()
      ? 'operator ' + (session.tables.operatorWords[op] || op) + (paren ? ', in parentheses' : '') + '; ' : '';
    const text = words + 'field ' + (activeField + 1) + ' of ' + componentCount;
    const status = $('status');
    if (status.textContent !== text) status.textContent = text;
    fields.forEach((field, id) => {
      if (id - 400 === activeField) field.setAttribute('aria-current', 'true');
      else field.removeAttribute('aria-current');
    });
  },

  setSpoken: (operand, result, announce) => {
    const text = 'operand ' + operand;
    if (spokenOperand.textContent !== text) spokenOperand.textContent = text;
    if (!announce) return;
    // Emptied first, so that a result equal to the last one is spoken again.
    spokenResult.textContent = '';
    clearTimeout(resultTimer);
    resultTimer = setTimeout(() => { spokenResult.textContent = 'result ' + result; }, 30);
  },
};

// ---- keys and mouse ----------------------------------------------------------

// Enter is the calculator's where the calculator has the focus (a key, the
// surface, or nothing else); on the page's other controls it presses them.
const calculatorFocused = (target) => target === document.body || target === client ||
  (target.classList && target.classList.contains('key'));

const openAtClient = () => {
  const r = client.getBoundingClientRect();
  openMenu(r.left, r.top);
};

function keyDown(e) {
  const { M } = session;
  if (!session.started || $('box').open || e.isComposing) return;
  if (menuOpen()) {
    menuKey(e);
    return;
  }
  if (helpShown() && e.key === 'Escape') {
    helpKey(e);
    return;
  }
  if (e.target.closest && e.target.closest('.help')) return;
  if (e.key === 'Enter' && !calculatorFocused(e.target)) return;
  const held = e.ctrlKey || e.altKey || e.metaKey;
  if (e.key === 'ContextMenu' || (e.key === 'F10' && !held) ||
      (e.key === ' ' && e.altKey && !e.ctrlKey && !e.metaKey)) {
    e.preventDefault();
    openAtClient();
    return;
  }
  // Shortcuts with Ctrl, Alt or Meta (the buttons' access keys) stay the browser's.
  if (held) return;
  let kind = 0;
  let character = 0;
  if (e.key === 'Enter') kind = 1;
  else if (e.key === 'Backspace') kind = 2;
  else if (e.key === 'F1') kind = 3;
  // As on the desktop: Escape is the clear key, and the keypad's decimal key
  // the decimal point on every layout (also where it types a comma, the angle key).
  else if (e.key === 'Escape') character = 'C'.codePointAt(0);
  else if (e.code === 'NumpadDecimal') character = '.'.codePointAt(0);
  else if ([...e.key].length === 1) character = e.key.codePointAt(0);
  else return;
  const code = M._zelto_accelerator(kind, character);
  if (code < 0) return;  // Tab, the space bar and the rest keep the page's keyboard use
  e.preventDefault();
  runKey(code);
}
document.addEventListener('keydown', keyDown);

$('window').addEventListener('contextmenu', (e) => {
  e.preventDefault();
  if (e.button === 2 || e.clientX || e.clientY) openMenu(e.clientX, e.clientY);
  else openAtClient();
});

// A click on the surface gives it the focus, so that Enter computes.
stage.addEventListener('mousedown', (e) => {
  if (!session.started || e.button !== 0) return;
  e.preventDefault();
  client.focus({ preventScroll: true });
  const r = $('surface').getBoundingClientRect();
  const scale = r.width / CLIENT_WIDTH;
  const x = Math.floor((e.clientX - r.left) / scale);
  const y = Math.floor((e.clientY - r.top) / scale);
  enqueue(() => session.M._zelto_click_surface(x, y));
});
