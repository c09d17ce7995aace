// Keeps the page working offline once opened: every file of the folder is
// kept on install and served from there; nothing outside the folder is asked for.
const CACHE = 'rastrel-v1';
const FILES = [
    './', 'index.html', 'style.css', 'manifest.webmanifest', 'icon.svg', 'rastrel-core.js', 'rastrel-core.wasm',
    'js/app.js', 'js/compare.js', 'js/core-client.js', 'js/dom.js', 'js/messages.js', 'js/pointer.js', 'js/steps.js',
    'js/svg.js', 'js/view.js', 'js/worker.js',
];

self.addEventListener('install', (/** @type {any} */ event) => {
    event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => /** @type {any} */ (self).skipWaiting()));
});

self.addEventListener('activate', (/** @type {any} */ event) => {
    event.waitUntil(
        caches.keys()
            .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
            .then(() => /** @type {any} */ (self).clients.claim()),
    );
});

// Served from the cache at once (so offline works); when the network is
// there, the file is fetched again beside it for the next visit, so a new
// version of the folder reaches its users.
self.addEventListener('fetch', (/** @type {any} */ event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== location.origin) return;
    // The page with its fragment or query is the same file.
    const key = url.pathname.endsWith('/') ? new URL('index.html', url).href : new URL(url.pathname, url.origin).href;
    const fresh = fetch(key);
    // (The copy for the cache is taken first: this callback was attached first.)
    event.waitUntil(fresh.then((r) => {
        if (!r.ok) return undefined;
        const copy = r.clone();
        return caches.open(CACHE).then((c) => c.put(key, copy));
    }).catch(() => {}));
    event.respondWith(caches.match(key).then((hit) => hit ?? fresh));
});
