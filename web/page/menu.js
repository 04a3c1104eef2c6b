// The "calculator" pop-up: built from the calculator's menu table, opened at
// the pointer or the client's corner, kept within the screen (it scrolls
// where the screen is lower than it, a sub-menu opens beside its row or below
// it), moved through by the arrow keys and the rows' letters, and closed by
// Escape, Tab, a click elsewhere or a command run. Which keys open it is the
// keypad's part; the commands themselves are the calculator's.
import { $, captionNodes, session, view } from './shared.js';
import { focusBack } from './panels.js';
import { runCommand } from './keypad.js';

// The pop-up keeps this far from the edges of the screen.
const EDGE = 4;
// The zoom commands of the pop-up, by percent.
export const ZOOM_COMMANDS = { 100: 530, 150: 531, 200: 532, 300: 533 };

const menu = $('menu');
const menuButton = $('menu-button');
let menuOpener = null;

// A row under the pointer opens its sub-menu, or closes another, only while
// the pointer is what the user moves: a row that comes under a pointer at
// rest (the pop-up scrolled by the keys) takes nothing from the keys.
let pointerMovedAt = 0;
let keyedAt = 0;
document.addEventListener('pointermove', (e) => {
  if (e.movementX || e.movementY) pointerMovedAt = performance.now();
});
const byPointer = (action) => () => {
  if (pointerMovedAt >= keyedAt) action();
};

export const menuOpen = () => !menu.hidden;

export function buildMenu(tables) {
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
        item.addEventListener('mouseenter', byPointer(() => openSubmenu(item, sub, false)));
        item.submenu = sub;
        sub.opener = item;
        menu.after(sub);
        current = sub;
      }
    } else if (entry.kind === 'end') {
      current = menu;
    }
  }
  for (const item of menu.querySelectorAll('button:not(.submenu-opener)')) {
    item.addEventListener('mouseenter', byPointer(closeSubmenus));
  }
}

// The zoom items show the one in use.
export function markZoom() {
  for (const [percent, id] of Object.entries(ZOOM_COMMANDS)) {
    for (const item of document.querySelectorAll('.menu [data-command="' + id + '"]')) {
      item.setAttribute('role', 'menuitemradio');
      item.setAttribute('aria-checked', String(Number(percent) === Math.round(view.zoom * 100)));
    }
  }
}

// A pop-up's top-left corner near (x, y), with all of it on the screen; one
// higher than the screen scrolls (its height is held to the screen's by the style).
function placeWithin(m, x, y) {
  // Measured at the corner first, where nothing narrows it.
  m.style.left = m.style.top = '0';
  m.style.left = Math.max(0, Math.min(x, window.innerWidth - m.offsetWidth - EDGE)) + 'px';
  m.style.top = Math.max(0, Math.min(y, window.innerHeight - m.offsetHeight - EDGE)) + 'px';
}

export function openMenu(x, y) {
  if (!session.started || menuOpen()) return;
  menuOpener = document.activeElement;
  menu.hidden = false;
  menu.scrollTop = 0;
  placeWithin(menu, x, y);
  menuButton.setAttribute('aria-expanded', 'true');
  menu.querySelector('button').focus();
}

function openSubmenu(opener, sub, focus = true) {
  closeSubmenus();
  sub.hidden = false;
  sub.scrollTop = 0;
  // Beside its row, or where there is no room for that (a phone), below it,
  // so that it never hides the row that opened it.
  const r = opener.getBoundingClientRect();
  const beside = r.right + sub.offsetWidth + EDGE <= window.innerWidth;
  placeWithin(sub, beside ? r.right : r.left + 16, beside ? r.top : r.bottom);
  if (focus) sub.querySelector('button').focus();
}

function closeSubmenus() {
  for (const m of document.querySelectorAll('.menu')) if (m !== menu) m.hidden = true;
}

export function closeMenu() {
  if (!menuOpen()) return;
  closeSubmenus();
  menu.hidden = true;
  menuButton.setAttribute('aria-expanded', 'false');
  focusBack(menuOpener);
  menuOpener = null;
}

export function menuKey(e) {
  keyedAt = performance.now();
  // The keys move in the menu that has the focus; a sub-menu that the
  // pointer opened beside it closes as the focus moves on.
  const current = (document.activeElement && document.activeElement.closest('.menu')) || menu;
  if (current === menu && ['ArrowDown', 'ArrowUp', 'Home', 'End'].includes(e.key)) closeSubmenus();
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
    current.opener.focus();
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
