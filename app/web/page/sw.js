// Keeps the game playable offline: every file of the build is cached when the worker installs,
// and answered from the cache first. scripts/web stamps the build's version below; the game's
// own files carry it in their names, so one page load never mixes two versions. A new worker
// waits until the page, at a calm moment, lets the player restart into it ('skip-waiting').
var VERSION = '@BUILD_VERSION@';
var CACHE = 'beamora-' + VERSION;
var FILES = ['./', 'index.html', 'beamora-' + VERSION + '.js', 'beamora-' + VERSION + '.wasm',
             'beamora-' + VERSION + '.data', 'vendor/sha1.min.js', 'vendor/md5.min.js', 'manifest.webmanifest',
             'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', function (event) {
  // Past the browser's HTTP cache, so that the new version's cache holds the new files.
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith('beamora-') && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'skip-waiting') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
