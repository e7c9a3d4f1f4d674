// The page's service worker: after the first visit every file of the page is kept, so the game
// starts and plays with the network off. Each build has its own set (its version is a hash of
// all its files): a new build is fetched whole into a new set while the old one goes on serving
// any page already open, and replaces it only once no page of the old build is open, so a page
// never mixes files of two builds.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const SET = 'zanthorel-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(SET).then((set) => set.addAll(FILES)));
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
