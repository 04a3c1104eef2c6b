// The history panel: the window's history in the page. The same tape (every
// computation that gave a result, newest last), copied as text or put back
// into the fields, and kept in the browser's storage for the next visit in the
// text the window keeps in its file, unless "keep" is unticked.
import { CAPTIONS as captions, element, forgets } from './page/shared.js';
import { focusBack, placeBeside } from './page/panels.js';

const STORE = 'zelto.history';
const STORE_OFF = 'zelto.history.off';
const SAVE_DELAY_MS = 300;
// The panel goes beside the calculator when this much room is left there.
const BESIDE_WIDTH = 420;

let M = null;  // the calculator's module, once started
let opener = null;
let saveTimer = 0;
let failureShown = false;

const list = element('select', { id: 'history-list', size: '12', 'aria-label': 'computations, newest last' });
const copyButton = element('button', { type: 'button', id: 'history-copy', text: 'Copy' });
const putBackButton = element('button', { type: 'button', id: 'history-put-back', text: 'Put back' });
const clearButton = element('button', { type: 'button', id: 'history-clear', text: 'Clear' });
const closeButton = element('button', { type: 'button', id: 'history-close', text: 'Close' });
const keep = element('input', { type: 'checkbox', id: 'history-keep' });
const panel = element('aside', { id: 'history', className: 'history-panel', 'aria-labelledby': 'history-title' },
  element('header', {}, element('span', { id: 'history-title', text: 'Zelto: history' }), closeButton),
  list,
  element('div', { className: 'history-buttons' }, copyButton, putBackButton, clearButton),
  element('label', { className: 'history-keep' }, keep, ' Keep the history in this browser for the next visit'));
panel.hidden = true;

const storage = () => {
  try {
    return window.localStorage;
  } catch (e) {
    return null;  // storage turned off for the site
  }
};

// ---- the tape -----------------------------------------------------------

function show() {
  const texts = JSON.parse(M.UTF8ToString(M._zelto_history_entries()));
  const selected = list.selectedIndex;
  const wasNewest = selected < 0 || selected === list.options.length - 1;
  list.replaceChildren(...texts.map((t) => element('option', { text: t })));
  // The newest, at the bottom, is selected and in view, as in the window.
  if (texts.length) list.selectedIndex = wasNewest ? texts.length - 1 : Math.min(selected, texts.length - 1);
  for (const b of [copyButton, putBackButton, clearButton]) b.disabled = texts.length === 0;
}

function save() {
  saveTimer = 0;
  const store = storage();
  if (!keep.checked || !store) return;
  try {
    store.setItem(STORE, M.UTF8ToString(M._zelto_history_kept()));
  } catch (e) {
    // Once a visit: a full storage would otherwise bring a box after every key.
    if (failureShown) return;
    failureShown = true;
    M.zeltoPage.messageBox(captions.output, 'The history could not be kept in this browser ' +
      '(its storage for the site is full or turned off).\nIt is kept again with the next computation.');
  }
}

function changed() {
  if (!panel.hidden) show();
  if (keep.checked && !saveTimer) saveTimer = setTimeout(save, SAVE_DELAY_MS);
}

function restore() {
  const store = storage();
  keep.checked = !store || store.getItem(STORE_OFF) !== '1';
  const kept = keep.checked && store ? store.getItem(STORE) : null;
  if (!kept) return;
  const bytes = new TextEncoder().encode(kept);
  const ptr = M._malloc(bytes.length + 1);
  M.HEAPU8.set(bytes, ptr);
  const read = M._zelto_history_restore(ptr, bytes.length);
  M._free(ptr);
  if (read) return;
  // What is no history of ours is not read, nor kept over: a new history begins.
  store.removeItem(STORE);
  M.zeltoPage.messageBox(captions.input,
    'The history kept in this browser is damaged or not a history of Zelto.\nA new history begins.');
}

// ---- opening and closing ------------------------------------------------

function open() {
  if (!M) return;
  if (panel.hidden) {
    opener = document.activeElement;
    panel.hidden = false;
    placeBeside(panel, BESIDE_WIDTH);
    show();
  }
  list.focus();
}

function close() {
  if (panel.hidden) return;
  panel.hidden = true;
  focusBack(opener);
  opener = null;
}

// ---- what the buttons and keys do ---------------------------------------

const selected = () => list.selectedIndex;
function copy() {
  if (selected() >= 0) M._zelto_history_copy(selected());
}
function putBack() {
  if (selected() >= 0) M._zelto_history_put_back(selected());
}

copyButton.addEventListener('click', copy);
putBackButton.addEventListener('click', putBack);
clearButton.addEventListener('click', () => M._zelto_history_clear());
closeButton.addEventListener('click', close);
list.addEventListener('dblclick', putBack);
keep.addEventListener('change', () => {
  const store = storage();
  if (!store) return;
  if (keep.checked) {
    store.removeItem(STORE_OFF);
    save();
  } else {
    store.setItem(STORE_OFF, '1');
    store.removeItem(STORE);
  }
});

panel.addEventListener('keydown', (e) => {
  if (e.isComposing) return;
  const inList = e.target === list;
  if (e.key === 'Escape') close();
  else if (inList && e.key === 'Enter') putBack();
  else if (inList && (e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'c') copy();
  else if (e.key === 'F1' || e.key === 'F10' || e.key === 'ContextMenu') return;
  else {
    // Everything else is the panel's own (moving in the list, its buttons), not the calculator's.
    e.stopPropagation();
    return;
  }
  e.preventDefault();
  e.stopPropagation();
});

// Forgotten: its kept copy and this visit's tape.
forgets(() => {
  const store = storage();
  if (store) {
    store.removeItem(STORE);
    store.removeItem(STORE_OFF);
  }
  keep.checked = true;
  if (M) M._zelto_history_clear();
  clearTimeout(saveTimer);
  saveTimer = 0;
});

// What the calculator calls (src/web/web_history.cpp).
window.zeltoHistoryPanel = {
  attach(module) {
    M = module;
    document.querySelector('main').after(panel);
    restore();
  },
  changed() {
    if (M) changed();
  },
  open,
};
// The calculator started before this script ran.
if (window.zeltoStarted) window.zeltoHistoryPanel.attach(window.zeltoStarted);
