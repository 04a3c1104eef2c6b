// The window laid out on the screen: the window's own layout at its zoom, or
// for touch the surface scaled to the width with the keys as a grid below
// it; the surface painted anew, sharp, whenever the pixel ratio changes (a
// zoom, another screen, the touch layout's scale). It draws nothing itself
// and keeps nothing but through the storage part.
import { $, CLIENT_HEIGHT, CLIENT_WIDTH, session, view } from './shared.js';
import { surfaceRatio } from './canvas.js';
import { orderKeys } from './keypad.js';
import { ZOOM_COMMANDS, markZoom } from './menu.js';
import { placeHelp } from './panels.js';
import { keepZoom, keptZoom } from './storage.js';

// Below this width the window's layout, even scaled to fill it, would leave
// its keys (24 pixels high) under 44 x 44: the page lays them out for touch.
const TOUCH_TARGET = 44;
const KEY_HEIGHT = 24;
const PAGE_MARGINS = 2 * 16 + 2;
const TOUCH_BELOW = Math.ceil(CLIENT_WIDTH * TOUCH_TARGET / KEY_HEIGHT) + PAGE_MARGINS;

const client = $('client');
const stage = $('stage');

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
    repaintIfRatioChanged();
    repaintOnRatioChange();
  }, { once: true });
}

const touchQuery = matchMedia('(max-width: ' + (TOUCH_BELOW - 0.02) + 'px)');
export function layOut() {
  const touch = touchQuery.matches;
  const root = document.documentElement;
  if (root.classList.contains('touch') !== touch) {
    root.classList.toggle('touch', touch);
    orderKeys();
  }
  // The whole window at the zoom, laid out anew (sharp text and keys), its surface drawn anew.
  const { zoom } = view;
  $('window').style.zoom = touch || zoom === 1 ? '' : String(zoom);
  view.stageScale = touch && client.clientWidth > 0 ? client.clientWidth / CLIENT_WIDTH : 1;
  stage.style.transform = touch ? 'scale(' + view.stageScale + ')' : '';
  stage.style.marginBottom = touch ? CLIENT_HEIGHT * (view.stageScale - 1) + 'px' : '';
  placeHelp();
  repaintIfRatioChanged();
}
window.addEventListener('resize', layOut);
touchQuery.addEventListener('change', layOut);

// The pop-up's zoom, 100 to 300 %, kept for the next visit.
export function setZoom(percent) {
  if (!ZOOM_COMMANDS[percent]) return;
  view.zoom = percent / 100;
  keepZoom(percent);
  markZoom();
  layOut();
}

const kept = keptZoom();
if (ZOOM_COMMANDS[kept]) view.zoom = kept / 100;
layOut();
