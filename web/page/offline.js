// The page as an installed app: the service worker (sw.js) keeps the site
// for offline starts. It is registered after the first frame, so that it
// never delays it; where the browser has none (or the site is not secure),
// the page works as before, online. A new build installed while a visit is
// open is said quietly below the calculator; the page keeps running the
// version it started with. What the worker keeps and when is sw.js's.
import { $, element } from './shared.js';

function sayNewVersion() {
  if ($('new-version')) return;
  $('kept').after(element('p', { id: 'new-version', role: 'status',
    text: 'A new version of Zelto is ready: reload the page to use it.' }));
}

export function registerWorker(ready) {
  window.addEventListener('load', () => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    const workers = navigator.serviceWorker;
    // A visit left open looks for a new build each time it is shown again; a
    // worker found so that takes over brings a build newer than the page's.
    // (One that takes over at the start of a visit brings the build the
    // visit has loaded already: each file is asked of the server first.)
    let looked = false;
    workers.addEventListener('controllerchange', () => {
      if (looked) sayNewVersion();
    });
    const register = () => workers.register('sw.js').then((registration) => {
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState !== 'visible') return;
        looked = true;
        registration.update().catch(() => {});
      });
    }).catch(() => {
      // Without it the page still works; it only does not start offline.
    });
    ready.then(register, register);
  });
}
