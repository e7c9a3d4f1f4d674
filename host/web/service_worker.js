// The page's service worker: after the first visit every file of the page is kept, so the game
// starts and plays with the network off. Each build has its own set (its version is a hash of
// all its files): a new build is fetched whole into a new set while the old one goes on serving
// any page already open, and replaces it only once no page of the old build is open, so a page
// never mixes files of two builds. Every file is checked against the SHA-256 its build recorded:
// a file of another build (a deploy made while the set was being fetched) fails the install, the
// old set goes on serving, and the browser tries again at its next check.
const VERSION = '@VERSION@';
const FILES = @FILES@; // [url, sha-256 in hex]
const SET = 'zanthorel-' + VERSION;

async function fetchChecked(url, expected) {
  const response = await fetch(url, { cache: 'reload' });
  if (!response.ok) throw new Error(url + ': ' + response.status);
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  const hex = Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
  if (hex !== expected) throw new Error(url + ' belongs to another build');
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(SET).then(async (set) => {
    for (const [url, expected] of FILES) await set.put(url, await fetchChecked(url, expected));
  }).catch(async (error) => {
    await caches.delete(SET);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((name) => name.startsWith('zanthorel-') && name !== SET).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page with any arguments is the one page.
  const key = request.mode === 'navigate' ? new URL('./', location).href : request;
  event.respondWith(caches.open(SET)
    .then((set) => set.match(key, { ignoreSearch: request.mode === 'navigate' }))
    .then((kept) => kept || fetch(request)));
});
