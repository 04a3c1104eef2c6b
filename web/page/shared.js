// What every part of the page shares: the window's measures, the boxes'
// captions, the calculator's module and tables once it has started, the
// keypad's buttons, and small helpers (an element by id or made, bytes in
// the calculator's memory, base64, the list of what "forget kept files"
// forgets). It listens to nothing and draws nothing.

export const CLIENT_WIDTH = 340;
export const CLIENT_HEIGHT = 250;
export const FONT = '12px "DejaVu Sans Mono"';
export const PASTE_KEY = 84;
export const PASTE_COMMAND = 509;
export const LIST_FILE_COMMAND = 522;
// The captions of the page's own boxes (the panels' too), as the calculator words its own.
export const CAPTIONS = {
  clipboard: 'zelto: clipboard error', storage: 'zelto: storage error',
  input: 'zelto: file input error', output: 'zelto: file output error',
};

export const $ = (id) => document.getElementById(id);

// The calculator once started: its module, the tables it sent, and the
// keypad's buttons in the order of its keypad table.
export const session = { M: null, tables: null, started: false, keypad: [] };

// The window's pixel ratio as the layout sets it: the touch layout's scale of
// the surface, and the zoom in use (the one chosen in the pop-up, else the
// one for the screen; 0 while none is chosen).
export const view = { stageScale: 1, zoom: 1, chosenZoom: 0 };
export const isTouch = () => document.documentElement.classList.contains('touch');

export const encoder = new TextEncoder();
export const decoder = new TextDecoder('utf-8');

export function element(tag, props = {}, ...children) {
  const e = document.createElement(tag);
  for (const [name, value] of Object.entries(props)) {
    if (name === 'text') e.textContent = value;
    else if (name === 'className') e.className = value;
    else e.setAttribute(name, value);
  }
  e.append(...children);
  return e;
}

// "c&opy": "o" underlined.
export function captionNodes(caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) return [document.createTextNode(caption)];
  const u = document.createElement('u');
  u.textContent = caption[at + 1];
  return [document.createTextNode(caption.slice(0, at)), u, document.createTextNode(caption.slice(at + 2))];
}

export function setCaption(text) {
  $('caption').textContent = text;
  document.title = text;
}

// The pop-up and its sub-menus that are open, the outermost first.
export const openMenus = () => [...document.querySelectorAll('.menu')].filter((m) => !m.hidden);

// A message box or the pop-up holds the keys: a panel's own shortcut waits.
export const keysHeld = () => $('box').open || openMenus().length > 0;

// What "forget kept files" runs: each part of the page that keeps something
// for the next visit adds its own forgetting here.
export const forgetters = [];
export const forgets = (forgetter) => forgetters.push(forgetter);

// Bytes in the calculator's memory, zero-terminated, for the length of a call.
export function withBytes(bytes, use) {
  const { M } = session;
  const ptr = M._malloc(bytes.length + 1);
  try {
    M.HEAPU8.set(bytes, ptr);
    M.HEAPU8[ptr + bytes.length] = 0;
    return use(ptr, bytes.length);
  } finally {
    M._free(ptr);
  }
}
export const withString = (text, use) => withBytes(encoder.encode(text), (ptr) => use(ptr));

export function toBase64(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}
export function fromBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
