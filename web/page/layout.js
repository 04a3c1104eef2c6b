// The window laid out on the screen: the window's own layout at its zoom
// (on a large screen a zoom step chosen for it, centred); for a touch screen
// or a narrow one the touch layout, the surface scaled to the width with the
// keys as a grid below it (kept in view while the keys scroll), or on a
// screen on its side the surface beside the keys; the surface painted anew,
// sharp, whenever the pixel ratio changes (a zoom, another screen, the touch
// layout's scale). It draws nothing itself and keeps nothing but through the
// storage part; where the panels go is theirs.
import { $, CLIENT_HEIGHT, CLIENT_WIDTH, session, view } from './shared.js';
import { surfaceRatio } from './canvas.js';
import { orderKeys } from './keypad.js';
import { ZOOM_COMMANDS, markZoom } from './menu.js';
import { placePanels } from './panels.js';
import { keepZoom, keptZoom } from './storage.js';

// Below this width the window's layout, even scaled to fill it, would leave
// its keys (24 pixels high) under 44 x 44: the page lays them out for touch,
// as it does on every screen whose pointer is a finger.
const TOUCH_TARGET = 44;
const KEY_HEIGHT = 24;
const PAGE_MARGINS = 2 * 16 + 2;
const TOUCH_BELOW = Math.ceil(CLIENT_WIDTH * TOUCH_TARGET / KEY_HEIGHT) + PAGE_MARGINS;
// The touch layout's measures: the page's margin, the title bar, and the key
// grid's four columns of 44 pixels with their gaps and padding.
const TOUCH_MARGIN = 8;
const TOUCH_TITLE = 44;
const KEY_GRID_WIDTH = 4 * TOUCH_TARGET + 3 * 4 + 2 * 6;
// Beside the keys, the surface no smaller than this (its fields' text stays readable).
const SIDE_MIN_SCALE = 0.8;
// The window's whole size at 100 % (its title bar and border included), and
// the room below it for the file buttons.
const WINDOW_WIDTH = CLIENT_WIDTH + 2;
const WINDOW_HEIGHT = CLIENT_HEIGHT + 24;
const FILES_HEIGHT = 80;
// A zoom step suits the screen while the window takes at most this share of its width.
const SCREEN_SHARE = 0.42;

const client = $('client');
const stage = $('stage');
const root = document.documentElement;

// A zoom, another screen or the touch layout's scale changes the pixel
// ratio: the surface is painted anew, sharp.
let paintedRatio = 0;
function repaintIfRatioChanged() {
  if (!session.started) return;  // the first frame paints at the ratio of its time
  const ratio = surfaceRatio();
  if (ratio === paintedRatio) return;
  paintedRatio = ratio;
  session.M._zelto_paint();
}
export function repaintOnRatioChange() {
  paintedRatio = surfaceRatio();
  const query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
  query.addEventListener('change', () => {
    layOut();
    repaintOnRatioChange();
  }, { once: true });
}

const narrowQuery = matchMedia('(max-width: ' + (TOUCH_BELOW - 0.02) + 'px)');
const fingerQuery = matchMedia('(pointer: coarse)');

// The largest zoom step at which the window and its file buttons fit the
// screen comfortably; 100 % on all but a large one. The surface is drawn at
// that zoom times the device's pixel ratio, so each step stays sharp.
function screenZoom() {
  const steps = Object.keys(ZOOM_COMMANDS).map(Number).sort((a, b) => b - a);
  for (const percent of steps) {
    const z = percent / 100;
    if (WINDOW_WIDTH * z <= SCREEN_SHARE * window.innerWidth &&
        WINDOW_HEIGHT * z + FILES_HEIGHT <= window.innerHeight - 2 * 16) return z;
  }
  return 1;
}

// The surface's scale beside the keys on a screen on its side, or 0 where it
// goes above them.
function sideScale() {
  if (window.innerWidth <= window.innerHeight) return 0;
  const high = (window.innerHeight - 2 * TOUCH_MARGIN - TOUCH_TITLE - 2) / CLIENT_HEIGHT;
  const wide = (window.innerWidth - 2 * TOUCH_MARGIN - 2 - KEY_GRID_WIDTH - TOUCH_MARGIN) / CLIENT_WIDTH;
  const scale = Math.min(high, wide);
  return scale >= SIDE_MIN_SCALE ? scale : 0;
}

// The hint line names the menu button on a touch screen, the right click elsewhere.
let wordedForTouch = null;
function wordHints(touch) {
  if (!session.M || wordedForTouch === touch) return;
  wordedForTouch = touch;
  session.M._zelto_touch_words(touch ? 1 : 0);
  if (session.started) session.M._zelto_paint();
}

export function layOut() {
  const touch = narrowQuery.matches || fingerQuery.matches;
  if (root.classList.contains('touch') !== touch) {
    root.classList.toggle('touch', touch);
    orderKeys();
  }
  wordHints(touch);
  const side = touch ? sideScale() : 0;
  root.classList.toggle('side', side > 0);
  const forScreen = touch ? 1 : screenZoom();
  root.classList.toggle('large', forScreen > 1);
  view.zoom = view.chosenZoom || forScreen;
  markZoom();
  // The whole window at the zoom, laid out anew (sharp text and keys), its surface drawn anew.
  $('window').style.zoom = touch || view.zoom === 1 ? '' : String(view.zoom);
  view.stageScale = side || (touch && client.clientWidth > 0 ? client.clientWidth / CLIENT_WIDTH : 1);
  stage.style.transform = touch ? 'scale(' + view.stageScale + ')' : '';
  stage.style.marginBottom = touch ? CLIENT_HEIGHT * (view.stageScale - 1) + 'px' : '';
  stage.style.marginRight = side ? CLIENT_WIDTH * (view.stageScale - 1) + 'px' : '';
  // The surface stays at the top while the keys scroll under it: a key
  // reached by Tab scrolls into view below it, never behind it.
  root.style.scrollPaddingTop = touch && !side ? Math.ceil(CLIENT_HEIGHT * view.stageScale) + 'px' : '';
  placePanels();
  repaintIfRatioChanged();
}
window.addEventListener('resize', layOut);
narrowQuery.addEventListener('change', layOut);
fingerQuery.addEventListener('change', layOut);

// The pop-up's zoom, 100 to 300 %, kept for the next visit.
export function setZoom(percent) {
  if (!ZOOM_COMMANDS[percent]) return;
  view.chosenZoom = percent / 100;
  keepZoom(percent);
  layOut();
}

const kept = keptZoom();
if (ZOOM_COMMANDS[kept]) view.chosenZoom = kept / 100;
layOut();
