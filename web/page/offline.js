// The served site works offline through its service worker (sw.js, written
// by build_site.mjs). The page requires Trusted Types, so the worker's
// address goes through a policy that lets only that one file through.
const SERVICE_WORKER = 'sw.js';

function serviceWorkerUrl() {
  if (!window.trustedTypes) return SERVICE_WORKER;
  const policy = window.trustedTypes.createPolicy('sorvane-calc', {
    createScriptURL: (url) => {
      if (url !== SERVICE_WORKER) throw new TypeError(`not the page's service worker: ${url}`);
      return url;
    },
  });
  return policy.createScriptURL(SERVICE_WORKER);
}

export function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register(serviceWorkerUrl()).catch((error) => {
    console.warn(`The page will not work offline: ${error.message}`);
  });
}
