// What the calculator says and hands out: its message boxes as modal HTML
// dialogs, one after the other; the clipboard (text and PNG out, text in
// before a paste runs), with what the browser refused said in a box with its
// cause and what helps; a picture offered as a download; the beep. It keeps no
// file and builds no control of its own.
import { $, CAPTIONS, encoder, session, withBytes } from './shared.js';
import { takeCanvas } from './canvas.js';

// The desktop hands the calculator at most this many characters of the clipboard.
const MAX_CLIPBOARD_CHARS = 4096;

const box = $('box');
const boxQueue = [];
let focusBeforeBox = null;
let lastPicture = null;
// The browser's answer to the last picture copy: true when it took it.
let pictureCopied = null;

function say(caption, text) {
  boxQueue.push({ caption, text });
  if (!box.open) showNextBox();
}

// A box raised while a picture goes to the clipboard waits for the answer,
// and says its claim of the copy only when the copy was taken.
export function messageBox(caption, text, claim = '') {
  if (!pictureCopied) say(caption, text + claim);
  else pictureCopied.then((copied) => (copied || text) && say(caption, copied ? text + claim : text));
}

function showNextBox() {
  const next = boxQueue.shift();
  if (!next) {
    if (focusBeforeBox && document.contains(focusBeforeBox)) focusBeforeBox.focus();
    focusBeforeBox = null;
    return;
  }
  if (!focusBeforeBox) focusBeforeBox = document.activeElement;
  $('box-caption').textContent = next.caption;
  $('box-text').textContent = next.text;
  box.showModal();
  $('box-ok').focus();
}
// OK, Return and Escape all close the box.
box.addEventListener('close', showNextBox);

// ---- clipboard -------------------------------------------------------------

// The site's clipboard permission as it stood before the page asked (a
// question refused just now turns it to "denied"), or '' where the browser does not say.
const permissionState = (permission) => (navigator.permissions
  ? navigator.permissions.query({ name: permission }).then((p) => p.state, () => '') : Promise.resolve(''));

// Why the browser refused the clipboard, and what helps: browsers give it
// only to secure origins, and then only as the site's permission allows.
async function clipboardRefusal(refused, stateBefore) {
  if (!window.isSecureContext) {
    return 'The browser gives the clipboard only to pages from a secure origin, and ' + location.origin +
      ' is not one.\nOpen the page by https://, or on this computer by http://localhost, and try again.';
  }
  if (!navigator.clipboard) return 'This browser gives the page no clipboard.';
  const state = await stateBefore;
  if (state === 'denied') {
    return refused + '\nClipboard access is blocked for this site: allow it in the site\'s settings ' +
      '(the icon beside the address) and try again.';
  }
  if (state === 'granted') {
    return refused + (document.hasFocus() ? '\nTry again.' : '\nThe page did not have the focus: click it and try again.');
  }
  return refused + "\nAllow clipboard access when the browser asks, or in this site's settings, and try again.";
}
const sayClipboardRefusal = (refused, stateBefore) => clipboardRefusal(refused, stateBefore)
  .then((text) => messageBox(CAPTIONS.clipboard, text));

export function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// What the calculator reads back at once, fetched before the paste runs.
export async function snapshotClipboard() {
  const { M } = session;
  let text;
  const state = await permissionState('clipboard-read');
  try {
    text = await navigator.clipboard.readText();
  } catch (e) {
    await sayClipboardRefusal('The browser did not let the page read the clipboard.', state);
    return false;
  }
  if (text === '') {
    M._zelto_clipboard_snapshot(0, 0, 0);
    return true;
  }
  withBytes(encoder.encode([...text].slice(0, MAX_CLIPBOARD_CHARS).join('')),
    (ptr, length) => M._zelto_clipboard_snapshot(ptr, length, 1));
  return true;
}

let audio = null;

// What the calculator calls (src/web/web_services.cpp).
export const boxCalls = {
  messageBox,
  download,

  setClipboardText: (text) => {
    lastPicture = null;
    const refused = 'The browser did not let the page write to the clipboard.';
    const state = permissionState('clipboard-write');
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      sayClipboardRefusal(refused, state);
      return;
    }
    navigator.clipboard.writeText(text).catch(() => sayClipboardRefusal(refused, state));
  },

  // The diagram (what 'diagram') is offered as a download by its own panel.
  setClipboardPicture: (handle, what = 'picture') => {
    const canvas = takeCanvas(handle);
    if (!canvas) return;
    lastPicture = canvas;
    const png = new Promise((resolve, reject) => canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
    const state = permissionState('clipboard-write');
    const offer = what === 'diagram'
      ? '\n"diagram\u2026" in the pop-up opens the diagram, whose button "download PNG" offers it as a download.'
      : '\nA click on "' + session.tables.paintHint + '" below the keypad offers it as a download.';
    // The refusal is said before the boxes waiting for it, after those of an earlier copy.
    const earlier = pictureCopied;
    const refused = () => clipboardRefusal('The browser did not let the page put the ' + what +
      ' on the clipboard.', state).then(async (text) => {
      await earlier;
      say(CAPTIONS.clipboard, text + offer);
      return false;
    });
    pictureCopied = !navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined'
      ? refused() : navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]).then(() => true, refused);
  },

  // The hint offers "[save picture]" only while there is one to save.
  pictureAvailable: () => lastPicture !== null,

  // Where the desktop starts its paint program, the page offers the picture.
  offerPicture: () => {
    if (!lastPicture) return false;
    lastPicture.toBlob((blob) => {
      if (blob) download('zelto.png', blob);
    }, 'image/png');
    return true;
  },

  beep: () => {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      gain.gain.value = 0.1;
      tone.frequency.value = 880;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (e) {
      // No sound here: the beep is only a hint.
    }
  },
};
