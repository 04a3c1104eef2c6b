// The page around the calculator: it builds the keypad and the pop-up from
// the calculator's own tables, turns keys, clicks and files into its calls,
// and gives it the browser's canvas, dialogs, clipboard and storage.
'use strict';

(() => {
  const CLIENT_WIDTH = 340;
  const CLIENT_HEIGHT = 250;
  const WINDOW_HANDLE = 1;
  const FONT = '12px "DejaVu Sans Mono"';
  const FLASH_MS = 100;
  const PASTE_KEY = 84;
  const PASTE_COMMAND = 509;
  const LIST_FILE_COMMAND = 522;
  // The desktop hands the calculator at most this many characters of the clipboard.
  const MAX_CLIPBOARD_CHARS = 4096;
  const SETTINGS_NAME = 'zelto.ini';
  const MAX_FILE_BYTES = 64 * 1024 * 1024;
  const STORE_LIST = 'zelto.listFile';
  const STORE_SETTINGS = 'zelto.settingsFile';
  // The captions of the page's own boxes (the panels' too), as the calculator words its own.
  const CAPTIONS = {
    clipboard: 'zelto: clipboard error', storage: 'zelto: storage error',
    input: 'zelto: file input error', output: 'zelto: file output error',
  };
  // Below this width the window's layout, even scaled to fill it, would leave
  // its keys (24 pixels high) under 44 x 44: the page lays them out for touch.
  const TOUCH_TARGET = 44;
  const KEY_HEIGHT = 24;
  const PAGE_MARGINS = 2 * 16 + 2;
  const TOUCH_BELOW = Math.ceil(CLIENT_WIDTH * TOUCH_TARGET / KEY_HEIGHT) + PAGE_MARGINS;
  // The window's digit block ends left of this (in client pixels), its function keys begin right of it.
  const DIGIT_BLOCK_RIGHT = 160;
  // The help panel goes beside the calculator when this much room is left there.
  const HELP_MIN_WIDTH = 320;
  const PANEL_GAP = 16;

  const $ = (id) => document.getElementById(id);

  // What "forget kept files" runs: each part of the page that keeps something
  // for the next visit adds its own forgetting here.
  const forgetters = [];

  // What the panel scripts (loaded after this one) build with: an element with
  // its attributes, text and children, the place beside the calculator, focus
  // given back on closing, to where it was or to the first key, whether a box
  // or the pop-up holds the keys, the boxes' captions, and what to run when
  // the kept things are forgotten.
  const parts = window.zeltoPanelParts = {
    captions: CAPTIONS,
    forgets: (forgetter) => forgetters.push(forgetter),
    element: (tag, props = {}, ...children) => {
      const e = document.createElement(tag);
      for (const [name, value] of Object.entries(props)) {
        if (name === 'text') e.textContent = value;
        else if (name === 'className') e.className = value;
        else e.setAttribute(name, value);
      }
      e.append(...children);
      return e;
    },
    // Beside the calculator where that leaves it width pixels, so that it
    // never covers the keypad; over the whole page otherwise.
    placeBeside: (panel, width) => {
      if (panel.hidden) return;
      const right = $('window').getBoundingClientRect().right;
      const room = window.innerWidth - right - 2 * PANEL_GAP;
      const beside = !document.documentElement.classList.contains('touch') && room >= width;
      panel.classList.toggle('over', !beside);
      panel.style.left = beside ? Math.ceil(right + PANEL_GAP) + 'px' : '';
    },
    // A message box or the pop-up holds the keys: a panel's own shortcut waits.
    keysHeld: () => box.open || openMenus().length > 0,
    focusBack: (opener) => {
      const back = opener && document.contains(opener) && opener !== document.body ? opener : keypad[0];
      if (back) back.focus();
    },
  };
  const surface = $('surface');
  const client = $('client');
  const box = $('box');
  const menu = $('menu');
  const menuButton = $('menu-button');
  const help = $('help');
  const stage = $('stage');
  const keysBox = $('keys');
  const initialCaption = $('caption').textContent;
  const nothingKept = $('kept').textContent;

  const decoder = new TextDecoder('utf-8');
  const encoder = new TextEncoder();
  const canvases = new Map();
  let nextHandle = WINDOW_HANDLE + 1;
  let M = null;  // the calculator's module, once loaded
  let cell = 7;  // pixels per character cell, as the desktop's hinted font advances
  let ascent = 11;
  let keypad = [];  // the buttons, in the order of the keypad table
  const fields = new Map();  // id -> element
  let lastPicture = null;
  let started = false;  // the first frame is painted
  let resolveReady;
  let rejectReady;
  window.zeltoReady = new Promise((resolve, reject) => {
    resolveReady = resolve;
    rejectReady = reject;
  });
  // A failed start is shown on the page; a script that never awaits it is no error.
  window.zeltoReady.catch(() => {});

  // ---- what the calculator calls (src/web) ---------------------------------

  const page = {};

  page.bytesToString = (ptr, length) => decoder.decode(M.HEAPU8.subarray(ptr, ptr + length));

  const css = (rgb) => '#' + (rgb | 0x1000000).toString(16).slice(1);

  // Device pixels per client pixel: the screen's, times the touch layout's
  // scale, times the zoom of the pop-up (the window layout only: the touch
  // layout is scaled to the screen's width already).
  let stageScale = 1;
  let zoom = 1;
  const zoomNow = () => (document.documentElement.classList.contains('touch') ? 1 : zoom);
  const surfaceRatio = () => (window.devicePixelRatio || 1) * stageScale * zoomNow();

  function windowEntry() {
    const ratio = surfaceRatio();
    const entry = canvases.get(WINDOW_HANDLE);
    if (entry && entry.ratio === ratio) return entry;
    surface.width = Math.round(CLIENT_WIDTH * ratio);
    surface.height = Math.round(CLIENT_HEIGHT * ratio);
    const ctx = surface.getContext('2d', { alpha: false });
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const fresh = { canvas: surface, ctx, ratio, rings: null };
    canvases.set(WINDOW_HANDLE, fresh);
    return fresh;
  }

  const entryOf = (handle) => (handle === WINDOW_HANDLE ? windowEntry() : canvases.get(handle));

  page.createCanvas = (width, height) => {
    // Beyond what browsers draw reliably, the picture is refused like a failed allocation.
    if (width > 16384 || height > 16384 || width * height > 64e6) return 0;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d', { alpha: false });
    if (!ctx) return 0;
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, width, height);
    const handle = nextHandle++;
    canvases.set(handle, { canvas, ctx, ratio: 1 });
    return handle;
  };
  page.releaseCanvas = (handle) => { canvases.delete(handle); };
  // A picture's PNG at once: zeltoBatch's --picture-out runs without waiting.
  page.canvasPng = (handle) => {
    const entry = canvases.get(handle);
    const url = entry ? entry.canvas.toDataURL('image/png') : '';
    return url.startsWith('data:image/png;base64,') ? fromBase64(url.slice(url.indexOf(',') + 1)) : null;
  };
  // A picture handed over for good (the diagram panel's download).
  page.takeCanvas = (handle) => {
    const entry = canvases.get(handle);
    canvases.delete(handle);
    return entry ? entry.canvas : null;
  };
  page.canvasRatio = (handle) => entryOf(handle).ratio;

  page.fillRect = (handle, x, y, w, h, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.fillStyle = css(rgb);
    ctx.fillRect(x, y, w, h);
  };

  // Rows of device pixels: x, y, length, ...
  page.fillSpans = (handle, spans, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = css(rgb);
    for (let i = 0; i < spans.length; i += 3) ctx.fillRect(spans[i], spans[i + 1], spans[i + 2], 1);
    ctx.restore();
  };

  // One character per cell, its cell's top-left corner at (x, y).
  page.drawText = (handle, x, y, text, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.font = FONT;
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = css(rgb);
    let i = 0;
    for (const ch of text) ctx.fillText(ch, x + cell * i++, y + ascent);
  };
  page.textWidth = (handle, text) => [...text].length * cell;

  page.line = (handle, x0, y0, x1, y1, width, rgb) => {
    const { ctx } = entryOf(handle);
    const o = width % 2 ? 0.5 : 0;
    ctx.strokeStyle = css(rgb);
    ctx.lineWidth = width;
    ctx.lineCap = width > 1 ? 'round' : 'square';
    ctx.lineJoin = 'round';
    ctx.beginPath();
    ctx.moveTo(x0 + o, y0 + o);
    ctx.lineTo(x1 + o, y1 + o);
    ctx.stroke();
  };

  page.strokeEllipse = (handle, x, y, w, h, width, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.strokeStyle = css(rgb);
    ctx.lineWidth = width;
    ctx.beginPath();
    ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
    ctx.stroke();
  };

  // The background rings are drawn once per pixel ratio and kept.
  page.keepRings = () => {
    const entry = windowEntry();
    const copy = document.createElement('canvas');
    copy.width = surface.width;
    copy.height = surface.height;
    copy.getContext('2d').drawImage(surface, 0, 0);
    entry.rings = copy;
  };
  page.restoreRings = (top, bottom) => {
    const entry = windowEntry();
    if (!entry.rings) return false;
    const r = entry.ratio;
    const y = Math.round(top * r);
    const h = Math.round(bottom * r) - y;
    entry.ctx.save();
    entry.ctx.setTransform(1, 0, 0, 1, 0, 0);
    entry.ctx.drawImage(entry.rings, 0, y, surface.width, h, 0, y, surface.width, h);
    entry.ctx.restore();
    return true;
  };

  page.setControlText = (id, text) => {
    const field = fields.get(id);
    if (field) {
      field.textContent = text;
      return;
    }
    const button = keypad.find((b) => b.dataset.id === String(id));
    if (button) button.textContent = text;
  };

  // What the canvas shows of the task, for screen readers: the operator
  // label (by its key's spoken name) and the active field (marked on its field too).
  page.setStatus = (opLabel, activeField, componentCount) => {
    const paren = opLabel.endsWith('(') && opLabel.length > 1;
    const op = paren ? opLabel.slice(0, -1) : opLabel;
    const words = op.trim() ? 'operator ' + (tables.operatorWords[op] || op) + (paren ? ', in parentheses' : '') + '; ' : '';
    const text = words + 'field ' + (activeField + 1) + ' of ' + componentCount;
    const status = $('status');
    if (status.textContent !== text) status.textContent = text;
    fields.forEach((field, id) => {
      if (id - 400 === activeField) field.setAttribute('aria-current', 'true');
      else field.removeAttribute('aria-current');
    });
  };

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
  page.setSpoken = (operand, result, announce) => {
    const text = 'operand ' + operand;
    if (spokenOperand.textContent !== text) spokenOperand.textContent = text;
    if (!announce) return;
    // Emptied first, so that a result equal to the last one is spoken again.
    spokenResult.textContent = '';
    clearTimeout(resultTimer);
    resultTimer = setTimeout(() => { spokenResult.textContent = 'result ' + result; }, 30);
  };

  page.setCaption = (text) => {
    $('caption').textContent = text;
    document.title = text;
  };

  // ---- message boxes: modal HTML dialogs, one after the other --------------

  const boxQueue = [];
  let focusBeforeBox = null;

  page.messageBox = (caption, text) => {
    boxQueue.push({ caption, text });
    if (!box.open) showNextBox();
  };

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

  // ---- clipboard -----------------------------------------------------------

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
  const sayClipboardRefusal = (refused, stateBefore, after = '') => clipboardRefusal(refused, stateBefore)
    .then((text) => page.messageBox(CAPTIONS.clipboard, text + after));

  page.setClipboardText = (text) => {
    lastPicture = null;
    const refused = 'The browser did not let the page write to the clipboard.';
    const state = permissionState('clipboard-write');
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      sayClipboardRefusal(refused, state);
      return;
    }
    navigator.clipboard.writeText(text).catch(() => sayClipboardRefusal(refused, state));
  };

  // The diagram (what 'diagram') is offered as a download by its own panel.
  page.setClipboardPicture = (handle, what = 'picture') => {
    const entry = canvases.get(handle);
    canvases.delete(handle);
    if (!entry) return;
    lastPicture = entry.canvas;
    const png = new Promise((resolve, reject) => entry.canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
    const state = permissionState('clipboard-write');
    const offer = what === 'diagram'
      ? '\n"diagram\u2026" in the pop-up opens the diagram, whose button "download PNG" offers it as a download.'
      : '\nA click on "' + tables.paintHint + '" below the keypad offers it as a download.';
    const refused = () => sayClipboardRefusal('The browser did not let the page put the ' + what +
      ' on the clipboard.', state, offer);
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
      refused();
      return;
    }
    navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]).catch(refused);
  };

  // The hint offers "[save picture]" only while there is one to save.
  page.pictureAvailable = () => lastPicture !== null;

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }
  page.download = download;

  // Where the desktop starts its paint program, the page offers the picture.
  page.offerPicture = () => {
    if (!lastPicture) return false;
    lastPicture.toBlob((blob) => {
      if (blob) download('zelto.png', blob);
    }, 'image/png');
    return true;
  };

  let audio = null;
  page.beep = () => {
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
  };

  // What the calculator reads back at once, fetched before the paste runs.
  async function snapshotClipboard() {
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

  // ---- help ---------------------------------------------------------------

  let helpOpener = null;

  const placeHelp = () => parts.placeBeside(help, HELP_MIN_WIDTH);

  page.showHelp = (name) => {
    if (help.hidden) helpOpener = document.activeElement;
    $('help-frame').src = 'help/' + name;
    help.hidden = false;
    placeHelp();
    $('help-close').focus();
  };
  function closeHelp() {
    if (help.hidden) return;
    help.hidden = true;
    $('help-frame').removeAttribute('src');
    parts.focusBack(helpOpener);
    helpOpener = null;
  }
  $('help-close').addEventListener('click', closeHelp);
  $('help-index').addEventListener('click', () => page.showHelp('index.html'));
  const helpKey = (e) => {
    if (e.key !== 'Escape') return;
    e.preventDefault();
    closeHelp();
  };
  help.addEventListener('keydown', helpKey);
  // Keys inside the help text go to the frame's own document.
  $('help-frame').addEventListener('load', () => {
    try {
      $('help-frame').contentDocument?.addEventListener('keydown', helpKey);
    } catch (e) {
      // A page of another origin keeps its keys; the close button stays.
    }
  });

  // ---- memory helpers -----------------------------------------------------

  function withBytes(bytes, use) {
    const ptr = M._malloc(bytes.length + 1);
    try {
      M.HEAPU8.set(bytes, ptr);
      M.HEAPU8[ptr + bytes.length] = 0;
      return use(ptr, bytes.length);
    } finally {
      M._free(ptr);
    }
  }
  const withString = (text, use) => withBytes(encoder.encode(text), (ptr) => use(ptr));

  // ---- running the calculator: one input after the other ------------------

  let queue = Promise.resolve();
  function enqueue(action, needsClipboard) {
    queue = queue.then(async () => {
      if (needsClipboard && !(await snapshotClipboard())) return;
      action();
    }).catch((e) => console.error(e));
    return queue;
  }

  function flash(index) {
    const button = keypad[index];
    if (!button) return;
    button.classList.add('pressed');
    clearTimeout(button.flashTimer);
    button.flashTimer = setTimeout(() => button.classList.remove('pressed'), FLASH_MS);
  }

  function runKey(code) {
    flash(M._zelto_flash_index(code));
    enqueue(() => M._zelto_handle_key(code), code === PASTE_KEY);
  }

  function runCommand(id) {
    if (id === LIST_FILE_COMMAND) {
      // The list-file name dialog is the browser's file picker here.
      $('list-input').click();
      return;
    }
    enqueue(() => M._zelto_system_command(id), id === PASTE_COMMAND);
  }

  // ---- the keypad and the fields ------------------------------------------

  // "c&opy": "o" underlined, and Alt+O (the browser's access key) presses it.
  function captionNodes(caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) return [document.createTextNode(caption)];
    const u = document.createElement('u');
    u.textContent = caption[at + 1];
    return [document.createTextNode(caption.slice(0, at)), u, document.createTextNode(caption.slice(at + 2))];
  }

  function place(element, control) {
    element.style.left = control.x + 'px';
    element.style.top = control.y + 'px';
    element.style.width = control.width + 'px';
    element.style.height = control.height + 'px';
  }

  function buildKeypad(tables) {
    tables.keypad.forEach((key, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'key';
      button.dataset.id = String(key.id);
      button.append(...captionNodes(key.caption));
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
      button.addEventListener('click', () => enqueue(() => M._zelto_click_button(index), key.id === PASTE_KEY));
      keypad.push(button);
    });
    keysBox.append(...keysInTabOrder(tables.keypad));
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
  function keysInTabOrder(table) {
    const rows = (a, b) => (a.y !== b.y ? a.y - b.y : a.x - b.x);
    const order = table.map((key, index) => ({ ...key, index }));
    if (document.documentElement.classList.contains('touch')) {
      order.sort((a, b) => (a.x < DIGIT_BLOCK_RIGHT) - (b.x < DIGIT_BLOCK_RIGHT) || rows(a, b));
    } else {
      order.sort(rows);
    }
    return order.map((key) => keypad[key.index]);
  }

  // ---- the "calculator" pop-up --------------------------------------------

  function buildMenu(tables) {
    menu.setAttribute('aria-label', tables.menuTitle);
    let current = menu;
    for (const entry of tables.menu) {
      if (entry.kind === 'separator') {
        current.append(document.createElement('hr'));
      } else if (entry.kind === 'item' || entry.kind === 'begin') {
        const item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', 'menuitem');
        item.append(...captionNodes(entry.text));
        const at = entry.text.indexOf('&');
        item.dataset.mnemonic = at >= 0 ? entry.text[at + 1].toLowerCase() : '';
        current.append(item);
        if (entry.kind === 'item') {
          item.dataset.command = String(entry.id);
          item.addEventListener('click', () => {
            closeMenu();
            runCommand(entry.id);
          });
        } else {
          const sub = document.createElement('div');
          sub.className = 'menu';
          sub.setAttribute('role', 'menu');
          sub.hidden = true;
          item.className = 'submenu-opener';
          item.setAttribute('aria-haspopup', 'menu');
          item.addEventListener('click', () => openSubmenu(item, sub));
          item.addEventListener('mouseenter', () => openSubmenu(item, sub, false));
          item.submenu = sub;
          menu.after(sub);
          current = sub;
        }
      } else if (entry.kind === 'end') {
        current = menu;
      }
    }
    for (const item of menu.querySelectorAll('button:not(.submenu-opener)')) {
      item.addEventListener('mouseenter', closeSubmenus);
    }
  }

  const openMenus = () => [...document.querySelectorAll('.menu')].filter((m) => !m.hidden);
  const menuOpen = () => !menu.hidden;

  let menuOpener = null;

  function openMenu(x, y) {
    if (!started || menuOpen()) return;
    menuOpener = document.activeElement;
    menu.hidden = false;
    const maxX = window.innerWidth - menu.offsetWidth - 4;
    const maxY = window.innerHeight - menu.offsetHeight - 4;
    menu.style.left = Math.max(0, Math.min(x, maxX)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, maxY)) + 'px';
    menuButton.setAttribute('aria-expanded', 'true');
    menu.querySelector('button').focus();
  }

  function openSubmenu(opener, sub, focus = true) {
    closeSubmenus();
    sub.hidden = false;
    // Beside its row, or where there is no room for that (a phone), below it,
    // so that it never hides the row that opened it.
    const r = opener.getBoundingClientRect();
    const beside = r.right + sub.offsetWidth + 4 <= window.innerWidth;
    sub.style.left = (beside ? r.right : Math.max(0, Math.min(r.left + 16, window.innerWidth - sub.offsetWidth - 4))) + 'px';
    sub.style.top = Math.max(0, Math.min(beside ? r.top : r.bottom, window.innerHeight - sub.offsetHeight - 4)) + 'px';
    if (focus) sub.querySelector('button').focus();
  }

  function closeSubmenus() {
    for (const m of document.querySelectorAll('.menu')) if (m !== menu) m.hidden = true;
  }

  function closeMenu() {
    if (!menuOpen()) return;
    closeSubmenus();
    menu.hidden = true;
    menuButton.setAttribute('aria-expanded', 'false');
    parts.focusBack(menuOpener);
    menuOpener = null;
  }

  function menuKey(e) {
    const open = openMenus();
    const current = open[open.length - 1];
    const items = [...current.querySelectorAll(':scope > button')];
    const at = items.indexOf(document.activeElement);
    const move = (step) => items[(at + step + items.length) % items.length].focus();
    if (e.key === 'ArrowDown') move(1);
    else if (e.key === 'ArrowUp') move(-1);
    else if (e.key === 'Home') items[0].focus();
    else if (e.key === 'End') items[items.length - 1].focus();
    else if (e.key === 'ArrowRight' && document.activeElement.submenu) {
      openSubmenu(document.activeElement, document.activeElement.submenu);
    } else if ((e.key === 'ArrowLeft' || e.key === 'Escape') && current !== menu) {
      current.hidden = true;
      menu.querySelector('.submenu-opener').focus();
    } else if (e.key === 'Escape' || e.key === 'F10' || e.key === 'ContextMenu' || e.key === 'Tab') {
      closeMenu();
    } else if (e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey && e.key !== ' ') {
      // A letter of one row runs it; a letter of several rows goes to the next of them.
      const hits = items.filter((item) => item.dataset.mnemonic === e.key.toLowerCase());
      if (hits.length === 1) hits[0].click();
      else if (hits.length > 1) (hits.find((item) => items.indexOf(item) > at) || hits[0]).focus();
    } else {
      return;  // Enter and the space bar press the focused item
    }
    e.preventDefault();
  }

  document.addEventListener('mousedown', (e) => {
    if (menuOpen() && !e.target.closest('.menu') && e.target !== menuButton) closeMenu();
  });
  menuButton.addEventListener('click', () => {
    if (menuOpen()) {
      closeMenu();
      return;
    }
    const r = menuButton.getBoundingClientRect();
    openMenu(r.left, r.bottom);
  });

  // ---- keys and mouse -----------------------------------------------------

  // Enter is the calculator's where the calculator has the focus (a key, the
  // surface, or nothing else); on the page's other controls it presses them.
  const calculatorFocused = (target) => target === document.body || target === client ||
    (target.classList && target.classList.contains('key'));

  function keyDown(e) {
    if (!started || box.open || e.isComposing) return;
    if (menuOpen()) {
      menuKey(e);
      return;
    }
    if (!help.hidden && e.key === 'Escape') {
      helpKey(e);
      return;
    }
    if (e.target.closest && e.target.closest('.help')) return;
    if (e.key === 'Enter' && !calculatorFocused(e.target)) return;
    const held = e.ctrlKey || e.altKey || e.metaKey;
    if (e.key === 'ContextMenu' || (e.key === 'F10' && !held) ||
        (e.key === ' ' && e.altKey && !e.ctrlKey && !e.metaKey)) {
      e.preventDefault();
      const r = client.getBoundingClientRect();
      openMenu(r.left, r.top);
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

  document.getElementById('window').addEventListener('contextmenu', (e) => {
    e.preventDefault();
    if (e.button === 2 || e.clientX || e.clientY) openMenu(e.clientX, e.clientY);
    else {
      const r = client.getBoundingClientRect();
      openMenu(r.left, r.top);
    }
  });

  // A click on the surface gives it the focus, so that Enter computes.
  stage.addEventListener('mousedown', (e) => {
    if (!started || e.button !== 0) return;
    e.preventDefault();
    client.focus({ preventScroll: true });
    const r = surface.getBoundingClientRect();
    const scale = r.width / CLIENT_WIDTH;
    const x = Math.floor((e.clientX - r.left) / scale);
    const y = Math.floor((e.clientY - r.top) / scale);
    enqueue(() => M._zelto_click_surface(x, y));
  });

  // ---- files: picked or dropped, kept in the browser's storage ------------

  function toBase64(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  }
  function fromBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function putFile(name, bytes) {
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
      page.messageBox(CAPTIONS.storage,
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

  function showKept() {
    const names = [STORE_LIST, STORE_SETTINGS].map(stored).filter(Boolean).map((f) => f.name);
    $('kept').textContent = names.length ? 'Kept in this browser: ' + names.join(', ') + '.' : nothingKept;
  }

  function useListFile(name, bytes) {
    if (!putFile(name, bytes)) {
      page.messageBox(CAPTIONS.storage, 'The list file ' + name + ' could not be used.');
      return;
    }
    withString(name, (ptr) => M._zelto_list_file_chosen(ptr));
  }

  // Whether zelto.ini was taken; a refused one leaves the default rates,
  // and it is not kept, so that the next visit starts with them too.
  function useSettings(bytes) {
    return putFile(SETTINGS_NAME, bytes) && M._zelto_read_settings() === 1;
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
      page.messageBox(CAPTIONS.storage, file.name + ' is larger than 64 MiB: too large for the page.\n' +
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
  forgetters.push(() => {
    for (const key of [STORE_LIST, STORE_SETTINGS]) {
      const file = stored(key);
      if (file && started) putFile(file.name, null);
      forget(key);
    }
    if (started) {
      enqueue(() => {
        M._zelto_forget_files();
        page.setCaption(initialCaption);
      });
    }
    showKept();
  });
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
    if (!started) return;  // the file pickers are off too until the calculator runs
    for (const file of e.dataTransfer.files) takeFile(file, false);
  });

  // ---- the batch mode, for scripts ---------------------------------------

  const toBytes = (v) => (v instanceof Uint8Array ? v
    : v instanceof ArrayBuffer ? new Uint8Array(v) : encoder.encode(String(v)));

  // zeltoBatch(script, {args, clipboard, files}) gives the text that
  // "zelto --batch ARGS < SCRIPT" prints, with the clipboard holding that text
  // and the files (name -> content) in its working directory. Scripts and
  // contents are strings (written as UTF-8) or bytes; {raw: true} gives the
  // output as bytes. A file that the arguments write (--picture-out NAME) is
  // offered as a download; {full: true} returns it instead, in
  // {status, stdout, stderr, files: {NAME: bytes}}. Otherwise a run whose
  // status is not 0 throws, with the message, the status and the output.
  window.zeltoBatch = (script, options = {}) => {
    if (!M) throw new Error('zeltoBatch: the calculator has not loaded yet (await zeltoReady)');
    const { args = [], clipboard = null, files = {}, raw = false, full = false } = options;
    if (!M._zelto_batch_begin()) throw new Error('zeltoBatch: no room for the files');
    for (const [name, content] of Object.entries(files)) {
      const ok = withBytes(encoder.encode(name),
        (namePtr) => withBytes(toBytes(content), (ptr, length) => M._zelto_batch_file(namePtr, ptr, length)));
      if (!ok) throw new Error('zeltoBatch: cannot put the file ' + name);
    }
    const argv = [].concat(args).map(String);
    const argBytes = encoder.encode(argv.map((a) => a + '\0').join(''));
    const status = withBytes(toBytes(script), (scriptPtr, scriptLength) => withBytes(argBytes,
      (argsPtr) => (clipboard === null || clipboard === undefined
        ? M._zelto_batch_run(scriptPtr, scriptLength, argsPtr, argv.length, 0, 0, 0)
        : withBytes(toBytes(clipboard),
          (ptr, length) => M._zelto_batch_run(scriptPtr, scriptLength, argsPtr, argv.length, ptr, length, 1)))));
    const ptr = M._zelto_batch_output();
    const bytes = M.HEAPU8.slice(ptr, ptr + M._zelto_batch_output_length());
    const stdout = raw ? bytes : decoder.decode(bytes);
    const stderr = M.UTF8ToString(M._zelto_batch_errors());
    const written = {};
    for (let i = 0; i < M._zelto_batch_written_count(); ++i) {
      const at = M._zelto_batch_written_data(i);
      written[M.UTF8ToString(M._zelto_batch_written_name(i))] =
        M.HEAPU8.slice(at, at + M._zelto_batch_written_length(i));
    }
    if (full) return { status, stdout, stderr, files: written };
    for (const [name, data] of Object.entries(written)) {
      download(name, new Blob([data], { type: name.endsWith('.png') ? 'image/png' : 'application/octet-stream' }));
    }
    if (status !== 0) {
      const error = new Error(stderr);
      error.status = status;
      error.output = stdout;
      throw error;
    }
    return stdout;
  };

  // ---- start --------------------------------------------------------------

  function measureFont() {
    const ctx = document.createElement('canvas').getContext('2d');
    ctx.font = FONT;
    const m = ctx.measureText('0');
    // The desktop's hinted font advances whole pixels and rounds its ascent up.
    cell = Math.round(m.width) || 7;
    ascent = Math.ceil(m.fontBoundingBoxAscent || 11);
  }

  // A zoom, another screen or the touch layout's scale changes the pixel
  // ratio: the surface is painted anew, sharp.
  let paintedRatio = 0;
  function repaintIfRatioChanged() {
    if (!started) return;  // the first frame paints at the ratio of its time
    const ratio = surfaceRatio();
    if (ratio === paintedRatio) return;
    paintedRatio = ratio;
    M._zelto_paint();
  }
  function repaintOnRatioChange() {
    paintedRatio = surfaceRatio();
    const query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', () => {
      repaintIfRatioChanged();
      repaintOnRatioChange();
    }, { once: true });
  }

  // The window's layout, or for touch the surface scaled to the width with
  // the keys as a grid below it.
  const touchQuery = matchMedia('(max-width: ' + (TOUCH_BELOW - 0.02) + 'px)');
  let tables = null;
  function layOut() {
    const touch = touchQuery.matches;
    const root = document.documentElement;
    if (root.classList.contains('touch') !== touch) {
      root.classList.toggle('touch', touch);
      if (tables) keysBox.append(...keysInTabOrder(tables.keypad));
    }
    // The whole window at the zoom, laid out anew (sharp text and keys), its surface drawn anew.
    $('window').style.zoom = touch || zoom === 1 ? '' : String(zoom);
    stageScale = touch && client.clientWidth > 0 ? client.clientWidth / CLIENT_WIDTH : 1;
    stage.style.transform = touch ? 'scale(' + stageScale + ')' : '';
    stage.style.marginBottom = touch ? CLIENT_HEIGHT * (stageScale - 1) + 'px' : '';
    placeHelp();
    repaintIfRatioChanged();
  }
  window.addEventListener('resize', layOut);
  touchQuery.addEventListener('change', layOut);

  // The pop-up's zoom, 100 to 300 %, kept for the next visit; its items show the one in use.
  const STORE_ZOOM = 'zelto.zoom';
  const ZOOM_COMMANDS = { 100: 530, 150: 531, 200: 532, 300: 533 };
  function markZoom() {
    for (const [percent, id] of Object.entries(ZOOM_COMMANDS)) {
      for (const item of document.querySelectorAll('.menu [data-command="' + id + '"]')) {
        item.setAttribute('role', 'menuitemradio');
        item.setAttribute('aria-checked', String(Number(percent) === Math.round(zoom * 100)));
      }
    }
  }
  // The zoom kept is forgotten; this visit keeps it.
  forgetters.push(() => forget(STORE_ZOOM));
  page.setZoom = (percent) => {
    if (!ZOOM_COMMANDS[percent]) return;
    zoom = percent / 100;
    try {
      if (percent === 100) localStorage.removeItem(STORE_ZOOM);
      else localStorage.setItem(STORE_ZOOM, String(percent));
    } catch (e) {
      // Not kept: this visit has the zoom all the same.
    }
    markZoom();
    layOut();
  };
  try {
    const kept = Number(localStorage.getItem(STORE_ZOOM));
    if (ZOOM_COMMANDS[kept]) zoom = kept / 100;
  } catch (e) {
    // No storage: 100 %.
  }
  layOut();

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
    const module = await Promise.race([wasmFailure, createZelto({
      zeltoPage: page,
      // What the module would print says what failed; the page shows it instead.
      printErr: (text) => { lastModuleError = text; },
      onAbort: (what) => { abortReason = String(what); },
      instantiateWasm: (imports, receive) => {
        instantiateWasm(imports).then((result) => receive(result.instance, result.module)).catch(wasmFailed);
        return {};
      },
    })]);
    M = module;
    await font;
    measureFont();
    tables = JSON.parse(M.UTF8ToString(M._zelto_tables()));
    buildKeypad(tables);
    buildMenu(tables);
    markZoom();

    const list = stored(STORE_LIST);
    const settings = stored(STORE_SETTINGS);
    if (settings) putFile(SETTINGS_NAME, settings.bytes);
    if (list) putFile(list.name, list.bytes);
    const commandLine = new URLSearchParams(location.search).get('args') || '';
    withString(commandLine, (ptr) => M._zelto_start(ptr));
    if (list) withString(list.name, (ptr) => M._zelto_list_file_chosen(ptr));
    layOut();
    M._zelto_paint();
    performance.mark('zelto-first-frame');
    started = true;
    repaintOnRatioChange();
    $('loading').remove();
    client.removeAttribute('aria-busy');
    for (const control of [menuButton, $('list-input'), $('ini-input')]) control.disabled = false;
    showKept();
    // The focus on the keypad, but the page shown from its top (on a phone the keys are below the surface).
    keypad[0].focus({ preventScroll: true });
    resolveReady();
  }

  start().catch((e) => {
    const [what, help] = startFailure(e);
    const loading = $('loading');
    loading.classList.add('failed');
    loading.setAttribute('role', 'alert');
    loading.textContent = what + '\n' + help;
    client.removeAttribute('aria-busy');
    rejectReady(new Error(what + ' ' + help));
  });
})();
