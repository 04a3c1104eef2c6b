// The diagram panel beside the calculator: the calculator's own drawing of
// the task and of the capital, as the SVG its Qt-free canvas writes (sharp at
// every pixel ratio), with a tab for each, turned by dragging or the arrow
// keys, and offered as SVG and PNG downloads. Closed, it costs nothing: the
// calculator follows it only while it is open.
'use strict';

(() => {
  const WIDTH = 480;
  // Degrees per arrow key and per pixel dragged, as in the desktop's diagram window.
  const KEY_STEP = 5;
  const DRAG_STEP = 0.5;
  // The panel goes beside the calculator when this much room is left there.
  const BESIDE_MIN_WIDTH = WIDTH + 2 + 16;
  const TABS = ['vectors', 'capital'];

  let M = null;  // the calculator's module, once started
  let opened = false;
  let opener = null;
  let scheduled = false;
  let drag = null;

  const { element, focusBack, placeBeside, captions, keysHeld } = window.zeltoPanelParts;

  const tabs = TABS.map((name, index) => element('button', {
    type: 'button', role: 'tab', id: 'diagram-tab-' + name, 'aria-controls': 'diagram-drawing',
    'aria-selected': String(index === 0), tabindex: index === 0 ? '0' : '-1', text: name,
  }));
  const picture = element('div', { className: 'diagram-picture' });
  const words = element('p', { id: 'diagram-words', className: 'spoken', 'aria-live': 'polite' });
  const drawing = element('div', {
    id: 'diagram-drawing', className: 'diagram-drawing', role: 'tabpanel', tabindex: '0',
    'aria-labelledby': tabs[0].id, 'aria-describedby': 'diagram-keys',
  }, picture, words);
  const svgButton = element('button', { type: 'button', id: 'diagram-svg', text: 'download SVG' });
  const pngButton = element('button', { type: 'button', id: 'diagram-png', text: 'download PNG' });
  const closeButton = element('button', { type: 'button', id: 'diagram-close', text: 'Close' });
  const panel = element('aside', { id: 'diagram', className: 'diagram', 'aria-labelledby': 'diagram-title' },
    element('header', {}, element('span', { id: 'diagram-title', text: 'Zelto: diagram' }),
      svgButton, pngButton, closeButton),
    element('div', { role: 'tablist', 'aria-label': 'diagram', className: 'diagram-tabs' }, ...tabs),
    drawing,
    element('p', { id: 'diagram-keys', className: 'diagram-keys' }));
  panel.hidden = true;

  // ---- drawing ------------------------------------------------------------

  function schedule() {
    if (scheduled || !opened) return;
    scheduled = true;
    requestAnimationFrame(draw);
  }

  function draw() {
    scheduled = false;
    if (!opened) return;
    const text = M.UTF8ToString(M._zelto_diagram_svg());
    const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
    const svg = document.importNode(doc.documentElement, true);
    // The words below say what it shows.
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    picture.replaceChildren(svg);
    showTab(M._zelto_diagram_tab());
    const said = M.UTF8ToString(M._zelto_diagram_words());
    if (words.textContent !== said) words.textContent = said;
  }

  // Only the vectors turn, and a finger has neither arrow keys nor Escape.
  const finger = matchMedia('(pointer: coarse)');
  function keysText(index) {
    if (index !== 0) return finger.matches ? '' : 'Escape closes.';
    return finger.matches ? 'Drag to turn the view.'
      : 'Drag or use the arrow keys to turn the view; Home: the default view; Escape closes.';
  }

  function showTab(index) {
    const keys = panel.querySelector('#diagram-keys');
    const text = keysText(index);
    if (keys.textContent !== text) keys.textContent = text;
    keys.hidden = !text;
    tabs.forEach((tab, i) => {
      tab.setAttribute('aria-selected', String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
    });
    drawing.setAttribute('aria-labelledby', tabs[index].id);
  }

  function chooseTab(index, focus) {
    M._zelto_diagram_set_tab(index);
    showTab(index);
    if (focus) tabs[index].focus();
    schedule();
  }

  function turn(byAzimuth, byElevation) {
    M._zelto_diagram_turn(byAzimuth, byElevation);
    schedule();
  }

  // ---- opening and closing ------------------------------------------------

  const place = () => placeBeside(panel, BESIDE_MIN_WIDTH);

  function open() {
    if (!M) return;
    if (!opened) {
      opener = document.activeElement;
      opened = true;
      panel.hidden = false;
      place();
      M._zelto_diagram_show(1);
    }
    drawing.focus({ preventScroll: true });
  }

  function close() {
    if (!opened) return;
    opened = false;
    panel.hidden = true;
    M._zelto_diagram_show(0);
    focusBack(opener);
    opener = null;
  }

  // ---- downloads ----------------------------------------------------------

  const offer = (blob, name) => M.zeltoPage.download(name, blob);

  const refuse = (what) => M.zeltoPage.messageBox(captions.output, 'The browser gave the page no ' + what +
    ' for the diagram.\nClose other tabs or windows and try again.');

  svgButton.addEventListener('click', () => {
    offer(new Blob([M.UTF8ToString(M._zelto_diagram_svg())], { type: 'image/svg+xml' }), 'zelto-diagram.svg');
  });
  pngButton.addEventListener('click', () => {
    const canvas = M.zeltoPage.takeCanvas(M._zelto_diagram_picture());
    if (!canvas) {
      refuse('canvas');
      return;
    }
    canvas.toBlob((blob) => (blob ? offer(blob, 'zelto-diagram.png') : refuse('PNG')), 'image/png');
  });
  closeButton.addEventListener('click', close);

  // ---- keys and pointer ---------------------------------------------------

  panel.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || e.isComposing) return;
    // Escape is the calculator's clear key everywhere else.
    e.preventDefault();
    e.stopPropagation();
    close();
  });

  const TURNS = {
    ArrowLeft: [-KEY_STEP, 0], ArrowRight: [KEY_STEP, 0], ArrowUp: [0, KEY_STEP], ArrowDown: [0, -KEY_STEP],
  };
  drawing.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (TURNS[e.key]) turn(...TURNS[e.key]);
    else if (e.key === 'Home') {
      M._zelto_diagram_home();
      schedule();
    } else return;
    e.preventDefault();
  });

  // The tabs as a tablist: the arrow keys, Home and End move between them.
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => chooseTab(index, false));
    tab.addEventListener('keydown', (e) => {
      const to = { ArrowLeft: index - 1, ArrowRight: index + 1, Home: 0, End: tabs.length - 1 }[e.key];
      if (to === undefined || e.ctrlKey || e.altKey || e.metaKey) return;
      e.preventDefault();
      chooseTab((to + tabs.length) % tabs.length, true);
    });
  });

  drawing.addEventListener('pointerdown', (e) => {
    if (!opened || (e.pointerType === 'mouse' && e.button !== 0)) return;
    e.preventDefault();
    drawing.focus({ preventScroll: true });
    drawing.setPointerCapture(e.pointerId);
    drag = { id: e.pointerId, x: e.clientX, y: e.clientY };
  });
  drawing.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.id) return;
    // In drawing pixels, also where the panel scales the drawing to the screen.
    const scale = (picture.getBoundingClientRect().width || WIDTH) / WIDTH;
    const byX = (e.clientX - drag.x) / scale;
    const byY = (e.clientY - drag.y) / scale;
    drag.x = e.clientX;
    drag.y = e.clientY;
    // Dragging to the right turns the scene to the right; up raises the view.
    turn(-byX * DRAG_STEP, byY * DRAG_STEP);
  });
  const endDrag = (e) => {
    if (drag && e.pointerId === drag.id) drag = null;
  };
  drawing.addEventListener('pointerup', endDrag);
  drawing.addEventListener('pointercancel', endDrag);

  // Ctrl+D opens the panel, as in the desktop window (the browser's bookmark
  // shortcut gives way to it), unless a box or the pop-up is open.
  document.addEventListener('keydown', (e) => {
    if (!M || e.isComposing || !e.ctrlKey || e.altKey || e.metaKey || e.shiftKey || e.key.toLowerCase() !== 'd') {
      return;
    }
    if (keysHeld()) return;
    e.preventDefault();
    open();
  });
  window.addEventListener('resize', place);
  // The calculator grows and shrinks too (the touch layout, a zoom).
  if (typeof ResizeObserver === 'function') new ResizeObserver(place).observe(document.getElementById('window'));

  // What the calculator calls (src/web/web_diagram.cpp).
  window.zeltoDiagramPanel = {
    attach(module) {
      M = module;
      document.querySelector('main').after(panel);
    },
    changed: schedule,
    open,
  };
  // The calculator started before this script ran.
  if (window.zeltoStarted) window.zeltoDiagramPanel.attach(window.zeltoStarted);
})();
