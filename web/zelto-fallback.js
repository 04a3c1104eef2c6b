// The page's last word when its own modules did not arrive (or this browser
// runs no modules): the loading note says so, instead of "Loading" for ever,
// and zeltoReady rejects with it, as at any failed start. It runs after every
// other script of the page, and does nothing when the first module ran (it
// then set window.zeltoReady).
'use strict';

window.addEventListener('load', () => {
  const loading = document.getElementById('loading');
  if (window.zeltoReady || !loading) return;
  const what = "The page's script zelto-page.js did not arrive.";
  const helps = 'Check the network connection and reload the page. A browser of before 2018 runs no such ' +
    'script: open the page in a current Firefox, Chromium, Edge or Safari.';
  loading.classList.add('failed');
  loading.setAttribute('role', 'alert');
  loading.textContent = what + '\n' + helps;
  document.getElementById('client').removeAttribute('aria-busy');
  window.zeltoReady = Promise.reject(new Error(what + ' ' + helps));
  window.zeltoReady.catch(() => {});
});
