// The panels beside the calculator: where each open panel goes (beside the
// calculator and each other, in the order they opened, where there is room;
// over the page otherwise, the latest on top), what a panel covers made inert
// while it is open, the calculator centred with its panels on a large
// screen, the help panel with its frame, and what the panels' own scripts
// build with (window.zeltoPanelParts). Each panel's content and keys are its
// own script's; the keypad's keys are not handled here.
import { $, CAPTIONS, element, forgets, isTouch, keysHeld, session } from './shared.js';

// The help panel goes beside the calculator when this much room is left there.
const HELP_MIN_WIDTH = 320;
const HELP_MAX_WIDTH = 620;
// Centred on a large screen, the help is this wide, so that the group stays centred.
const HELP_CENTRED_WIDTH = 480;
const PANEL_GAP = 16;
// Under the pop-up (10): the latest panel over the ones before it.
const PANEL_Z = 4;

const help = $('help');
const main = document.querySelector('main');
let helpOpener = null;
// The open panels in the order they opened, and the room each needs beside the calculator.
let order = [];
const needs = new Map();

// The calculator and the panels beside it, centred on a large screen.
const centred = () => document.documentElement.classList.contains('large');

export function placePanels() {
  for (const panel of order) if (panel.hidden) panel.inert = false;
  order = order.filter((p) => !p.hidden && document.contains(p));
  const win = $('window');
  main.style.marginLeft = '';
  // Beside, in order, while they fit; after the first that does not, over the
  // page. The help takes the room the panels after it leave, within its bounds.
  const widths = [];
  let used = win.getBoundingClientRect().width;
  for (const [index, panel] of order.entries()) {
    const later = order.slice(index + 1).reduce((sum, p) => sum + PANEL_GAP + needs.get(p), 0);
    const room = window.innerWidth - 2 * PANEL_GAP - used - PANEL_GAP - later;
    if (isTouch() || room < needs.get(panel)) break;
    const width = panel === help ? Math.min(room, centred() ? HELP_CENTRED_WIDTH : HELP_MAX_WIDTH) : needs.get(panel);
    widths.push(width);
    used += PANEL_GAP + width;
  }
  if (centred()) {
    const bodyLeft = parseFloat(getComputedStyle(document.body).paddingLeft) || 0;
    main.style.marginLeft = Math.max(0, Math.floor((window.innerWidth - used) / 2 - bodyLeft)) + 'px';
  }
  let x = win.getBoundingClientRect().right + PANEL_GAP;
  order.forEach((panel, index) => {
    const beside = index < widths.length;
    panel.classList.toggle('over', !beside);
    panel.style.left = beside ? Math.ceil(x) + 'px' : '';
    panel.style.zIndex = String(PANEL_Z + index);
    if (panel === help) help.style.width = beside ? Math.floor(widths[index]) + 'px' : '';
    if (beside) x += panel.getBoundingClientRect().width + PANEL_GAP;
  });
  // A panel over the page covers the calculator and every panel before it:
  // they take no focus nor click until it closes.
  const top = order[order.length - 1];
  const covering = Boolean(top && top.classList.contains('over'));
  main.inert = covering;
  for (const panel of order) panel.inert = covering && panel !== top;
}

// A panel shown or hidden in any way is placed anew, with what it covers.
new MutationObserver(() => placePanels()).observe(document.body,
  { subtree: true, attributes: true, attributeFilter: ['hidden'] });

// Beside the calculator where that leaves it width pixels, so that it
// never covers the keypad; over the whole page otherwise.
export function placeBeside(panel, width) {
  needs.set(panel, width);
  if (!panel.hidden && !order.includes(panel)) order.push(panel);
  placePanels();
}

// The focus given back on closing, to where it was or to the first key; what
// the closed panel covered takes the focus again first.
export function focusBack(opener) {
  placePanels();
  const back = opener && document.contains(opener) && opener !== document.body && !opener.closest('[inert]')
    ? opener : session.keypad[0];
  if (back) back.focus();
}

export const placeHelp = () => placeBeside(help, HELP_MIN_WIDTH);
export const helpShown = () => !help.hidden;

export function showHelp(name) {
  if (help.hidden) helpOpener = document.activeElement;
  $('help-frame').src = 'help/' + name;
  help.hidden = false;
  placeHelp();
  $('help-close').focus();
}

function closeHelp() {
  if (help.hidden) return;
  help.hidden = true;
  $('help-frame').removeAttribute('src');
  focusBack(helpOpener);
  helpOpener = null;
}

export function helpKey(e) {
  if (e.key !== 'Escape') return;
  e.preventDefault();
  closeHelp();
}

$('help-close').addEventListener('click', closeHelp);
$('help-index').addEventListener('click', () => showHelp('index.html'));
help.addEventListener('keydown', helpKey);
// Keys inside the help text go to the frame's own document.
$('help-frame').addEventListener('load', () => {
  try {
    $('help-frame').contentDocument?.addEventListener('keydown', helpKey);
  } catch (e) {
    // A page of another origin keeps its keys; the close button stays.
  }
});

// What the panel scripts build with: an element with its attributes, text
// and children, the place beside the calculator, focus given back on closing,
// whether a box or the pop-up holds the keys, the boxes' captions, and what to
// run when the kept things are forgotten.
export const panelParts = window.zeltoPanelParts = {
  captions: CAPTIONS, forgets, element, placeBeside, keysHeld, focusBack,
};
