// The page as an installed app: the service worker (sw.js) keeps the site
// for offline starts. It is registered after the first frame, so that it
// never delays it; where the browser has none (or the site is not secure),
// the page works as before, online. What the worker keeps and when is sw.js's.

export function registerWorker(ready) {
  window.addEventListener('load', () => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still works; it only does not start offline.
    });
    ready.then(register, register);
  });
}
