// The panels beside the calculator: where a panel goes (beside it where
// there is room, over the page otherwise), the help panel with its frame, and
// what the panels' own scripts build with (window.zeltoPanelParts). Each
// panel's content and keys are its own script's; the keypad's keys are not
// handled here.
import { $, CAPTIONS, element, focusBack, forgets, isTouch, keysHeld } from './shared.js';

// The help panel goes beside the calculator when this much room is left there.
const HELP_MIN_WIDTH = 320;
const PANEL_GAP = 16;

const help = $('help');
let helpOpener = null;

// Beside the calculator where that leaves it width pixels, so that it
// never covers the keypad; over the whole page otherwise.
export function placeBeside(panel, width) {
  if (panel.hidden) return;
  const right = $('window').getBoundingClientRect().right;
  const room = window.innerWidth - right - 2 * PANEL_GAP;
  const beside = !isTouch() && room >= width;
  panel.classList.toggle('over', !beside);
  panel.style.left = beside ? Math.ceil(right + PANEL_GAP) + 'px' : '';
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
