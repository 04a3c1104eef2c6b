// Files and what the browser keeps: a list file or zelto.ini picked or
// dropped, handed to the calculator and kept in the browser's storage for the
// next visit; the zoom kept; "forget kept files". It reads no file the user
// did not pick or drop, and keeps nothing the calculator refused.
import {
  $, CAPTIONS, encoder, forgets, forgetters, fromBase64, session, setCaption, toBase64, withBytes, withString,
} from './shared.js';
import { messageBox } from './boxes.js';
import { enqueue } from './keypad.js';

const SETTINGS_NAME = 'zelto.ini';
const MAX_FILE_BYTES = 64 * 1024 * 1024;
const STORE_LIST = 'zelto.listFile';
const STORE_SETTINGS = 'zelto.settingsFile';
const STORE_ZOOM = 'zelto.zoom';

const initialCaption = $('caption').textContent;
const nothingKept = $('kept').textContent;

export function putFile(name, bytes) {
  const { M } = session;
  const nameBytes = encoder.encode(name);
  return withBytes(nameBytes, (namePtr) => (bytes
    ? withBytes(bytes, (ptr, length) => M._zelto_put_file(namePtr, ptr, length))
    : M._zelto_put_file(namePtr, 0, -1))) === 1;
}

function keep(key, value) {
  try {
    localStorage.setItem(key, JSON.stringify(value));
    return true;
  } catch (e) {
    messageBox(CAPTIONS.storage,
      'The browser could not keep ' + value.name + ' for the next visit (too large, or storage is off).\n' +
      'It is used until the page is closed.');
    return false;
  }
}

function stored(key) {
  try {
    const value = JSON.parse(localStorage.getItem(key) || 'null');
    return value && typeof value.name === 'string' && typeof value.data === 'string'
      ? { name: value.name, bytes: fromBase64(value.data) } : null;
  } catch (e) {
    return null;
  }
}

export function showKept() {
  const names = [STORE_LIST, STORE_SETTINGS].map(stored).filter(Boolean).map((f) => f.name);
  $('kept').textContent = names.length ? 'Kept in this browser: ' + names.join(', ') + '.' : nothingKept;
}

function useListFile(name, bytes) {
  if (!putFile(name, bytes)) {
    messageBox(CAPTIONS.storage, 'The list file ' + name + ' could not be used.');
    return;
  }
  withString(name, (ptr) => session.M._zelto_list_file_chosen(ptr));
}

// Whether zelto.ini was taken; a refused one leaves the default rates,
// and it is not kept, so that the next visit starts with them too.
function useSettings(bytes) {
  return putFile(SETTINGS_NAME, bytes) && session.M._zelto_read_settings() === 1;
}

function forget(key) {
  try {
    localStorage.removeItem(key);
  } catch (e) {
    // Storage that is off keeps nothing to forget.
  }
}

async function takeFile(file, asSettings) {
  // The page holds a file whole in memory; beyond this it would only exhaust it.
  if (file.size > MAX_FILE_BYTES) {
    messageBox(CAPTIONS.storage, file.name + ' is larger than 64 MiB: too large for the page.\n' +
      'Nothing was changed.');
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const settings = asSettings || file.name.toLowerCase() === SETTINGS_NAME;
  enqueue(() => {
    if (settings && !useSettings(bytes)) {
      putFile(SETTINGS_NAME, null);
      forget(STORE_SETTINGS);
    } else {
      if (!settings) useListFile(file.name, bytes);
      keep(settings ? STORE_SETTINGS : STORE_LIST, { name: settings ? SETTINGS_NAME : file.name, data: toBase64(bytes) });
    }
    showKept();
  });
}

// The kept files handed to the calculator before it starts; the list file's
// name, to be chosen once it runs.
export function restoreFiles() {
  const list = stored(STORE_LIST);
  const settings = stored(STORE_SETTINGS);
  if (settings) putFile(SETTINGS_NAME, settings.bytes);
  if (list) putFile(list.name, list.bytes);
  return list ? list.name : null;
}

// The zoom in percent kept from an earlier visit, or 0.
export function keptZoom() {
  try {
    return Number(localStorage.getItem(STORE_ZOOM)) || 0;
  } catch (e) {
    return 0;  // no storage
  }
}
export function keepZoom(percent) {
  try {
    localStorage.setItem(STORE_ZOOM, String(percent));
  } catch (e) {
    // Not kept: this visit has the zoom all the same.
  }
}

$('list-input').addEventListener('change', (e) => {
  if (e.target.files[0]) takeFile(e.target.files[0], false);
  e.target.value = '';
});
$('ini-input').addEventListener('change', (e) => {
  if (e.target.files[0]) takeFile(e.target.files[0], true);
  e.target.value = '';
});
$('forget').addEventListener('click', () => forgetters.forEach((forgetter) => forgetter()));
// At once: the default list-file name in the caption, and the default rates.
forgets(() => {
  for (const key of [STORE_LIST, STORE_SETTINGS]) {
    const file = stored(key);
    if (file && session.started) putFile(file.name, null);
    forget(key);
  }
  if (session.started) {
    enqueue(() => {
      session.M._zelto_forget_files();
      setCaption(initialCaption);
    });
  }
  showKept();
});
// The zoom kept is forgotten; this visit keeps it.
forgets(() => forget(STORE_ZOOM));

document.addEventListener('dragover', (e) => {
  if (e.dataTransfer && [...e.dataTransfer.types].includes('Files')) {
    e.preventDefault();
    document.body.classList.add('dropping');
  }
});
document.addEventListener('dragleave', (e) => {
  if (!e.relatedTarget) document.body.classList.remove('dropping');
});
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dropping');
  if (!session.started) return;  // the file pickers are off too until the calculator runs
  for (const file of e.dataTransfer.files) takeFile(file, false);
});
