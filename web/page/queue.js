// The calculator's inputs one after the other: a key, a click or a command
// waits for the one before it, and a paste for the clipboard read before it
// runs. It knows no key by its letter and builds nothing.
import { $, LIST_FILE_COMMAND, PASTE_COMMAND, PASTE_KEY, session } from './shared.js';
import { snapshotClipboard } from './boxes.js';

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
