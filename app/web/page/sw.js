// Keeps the game playable offline: every file of the build is cached when the worker installs,
// and answered from the cache first. scripts/web stamps the build's version below, so a new
// build installs a new cache and the old one is dropped.
var VERSION = '@BUILD_VERSION@';
var CACHE = 'beamora-' + VERSION;
var FILES = ['./', 'index.html', 'beamora.js', 'beamora.wasm', 'beamora.data', 'vendor/sha1.min.js',
             'vendor/md5.min.js', 'manifest.webmanifest', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith('beamora-') && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
