// The working in the diagram panel: the lines of the latest computation's
// working, as text a screen reader reads, copied as plain text or as LaTeX.
// The exact arithmetic is a WebAssembly module of its own
// (zelto-working-core.wasm), fetched only when the panel is first opened or a
// script awaits window.zeltoWorkingReady, so that the first visit's bytes stay
// as they were; until it has arrived the section says so, and zeltoBatch's
// --working is refused.
'use strict';

(() => {
  let M = null;  // the calculator's module
  let W = null;  // the working's module
  let shown = null;  // the record shown
  let latex = '';
  let arriving = null;  // the fetch of the working's module, once begun

  const make = (tag, props, ...children) => {
    const e = Object.assign(document.createElement(tag), props);
    e.append(...children);
    return e;
  };
  const title = make('h2', { id: 'working-title', textContent: 'working' });
  const text = make('pre', { id: 'working-text', tabIndex: 0, textContent: 'The working is loading\u2026' });
  text.setAttribute('aria-labelledby', 'working-title');
  text.setAttribute('aria-live', 'polite');
  Object.assign(text.style, { whiteSpace: 'pre-wrap', margin: '0.3em 0', font: 'inherit' });
  const copyText = make('button', { type: 'button', id: 'working-copy', textContent: 'copy text' });
  const copyLatex = make('button', { type: 'button', id: 'working-latex', textContent: 'copy LaTeX' });
  const section = make('section', { id: 'working', className: 'working' }, title, text, copyText, copyLatex);
  section.setAttribute('aria-labelledby', 'working-title');
  Object.assign(title.style, { fontSize: '1em', margin: '0.5em 0 0' });

  // The working of a record: {lines: [{words, latex}], latex}, or null.
  function workingOf(record) {
    if (!W || !record) return null;
    const bytes = new TextEncoder().encode(record);
    const ptr = W._malloc(bytes.length + 1);
    if (!ptr) return null;
    try {
      W.HEAPU8.set(bytes, ptr);
      const json = W.UTF8ToString(W._zelto_working_of(ptr, bytes.length));
      return json ? JSON.parse(json) : null;
    } finally {
      W._free(ptr);
    }
  }

  // Only while the panel is shown: closed, it changes nothing.
  function show() {
    if (!M || !W || section.closest('[hidden]')) return;
    const record = M.UTF8ToString(M._zelto_working_record());
    if (record === shown) return;
    shown = record;
    const working = workingOf(record);
    text.textContent = working ? working.lines.map((l) => l.words).join('\n')
      : 'No computation yet: the working of the next one is shown here.';
    latex = working ? working.latex : '';
  }

  const copy = (what) => {
    if (navigator.clipboard && what) navigator.clipboard.writeText(what).catch(() => {});
  };
  copyText.addEventListener('click', () => copy(text.textContent));
  copyLatex.addEventListener('click', () => copy(latex));

  // What the calculator calls (src/web/web_working_page.cpp) and the batch runner uses.
  window.zeltoWorkingPanel = { changed: show };
  window.zeltoWorking = null;

  async function arrive() {
    M = window.zeltoStarted;
    await new Promise((resolve, reject) => {
      const script = Object.assign(document.createElement('script'), { src: 'zelto-working-core.js' });
      script.addEventListener('load', resolve);
      script.addEventListener('error', () => reject(new Error('zelto-working-core.js did not arrive')));
      document.head.append(script);
    });
    W = await window.createZeltoWorking();
    window.zeltoWorking = {
      englishLines: (record) => {
        const working = workingOf(record);
        return working ? working.lines.map((l) => l.words) : [];
      },
      of: workingOf,
    };
    M._zelto_working_arrived();
    show();
  }

  // The module is fetched at the first need: awaiting zeltoWorkingReady, or
  // the diagram panel shown.
  function load() {
    if (!arriving) {
      arriving = (window.zeltoReady || Promise.reject(new Error('the calculator did not start')))
        .then(arrive);
      arriving.catch(() => {
        text.textContent = 'The working did not arrive: reload the page.';
      });
    }
    return arriving;
  }
  Object.defineProperty(window, 'zeltoWorkingReady', { get: load, configurable: true });
  if (window.zeltoReady) {
    window.zeltoReady.then(() => {
      const panel = document.getElementById('diagram');
      if (!panel) return;
      panel.append(section);
      const opened = () => {
        if (!panel.hidden) load().then(show, () => {});
      };
      new MutationObserver(opened).observe(panel, { attributes: true, attributeFilter: ['hidden'] });
      opened();
    }, () => {});
  }
})();
