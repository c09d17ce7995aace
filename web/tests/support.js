// What the browser tests share: the static folder served on 127.0.0.1 (with
// every request it gets noted), headless chromium through playwright-core,
// the page's own controls, and the native trace tool to hold the page against.
import { createServer } from 'node:http';
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { execFile } from 'node:child_process';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

export const SITE = process.env.RASTREL_SITE ?? '';
export const TRACE = process.env.RASTREL_TRACE ?? '';
const BROWSER = process.env.RASTREL_CHROMIUM ?? '/usr/bin/chromium';
if (!SITE || !TRACE) throw new Error('RASTREL_SITE and RASTREL_TRACE name the static folder and rastrel-trace (web/tests/run sets them)');

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.png': 'image/png',
};

/** Serves the folder under /site/ (so that a request outside it shows); resolves to {base, requests, close}. */
export async function serve() {
    /** @type {string[]} */
    const requests = [];
    const server = createServer(async (req, res) => {
        requests.push(req.url ?? '');
        const path = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
        if (!path.startsWith('/site/')) {
            res.writeHead(404).end();
            return;
        }
        let file = normalize(join(SITE, path.slice('/site/'.length)));
        if (!file.startsWith(normalize(SITE))) {
            res.writeHead(403).end();
            return;
        }
        try {
            if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
            const body = await readFile(file);
            res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-cache' });
            res.end(body);
        } catch {
            res.writeHead(404).end();
        }
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', () => r(undefined)));
    const address = /** @type {import('node:net').AddressInfo} */ (server.address());
    return { base: `http://127.0.0.1:${address.port}/site/`, requests, close: () => new Promise((r) => server.close(r)) };
}

export function launch() {
    return chromium.launch({ executablePath: BROWSER, headless: true, args: ['--no-sandbox', '--disable-gpu', '--force-color-profile=srgb'] });
}

/**
 * Opens the page in a fresh context of the browser and waits until it is ready.
 * @param {import('playwright-core').Browser} browser
 */
export async function openPage(browser, url, { width = 1000, height = 700, deviceScaleFactor = 1, reducedMotion = 'no-preference', serviceWorkers = 'block', hasTouch = false, permissions = [] } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor, reducedMotion, serviceWorkers, acceptDownloads: true, hasTouch, permissions });
    const page = await context.newPage();
    /** @type {string[]} */
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    return { context, page, errors };
}

/**
 * The set-up the drawing tests share: the server, the browser, one page at
 * 900x620, its canvas size and a folder of their own for files. It fills the
 * fixture as each part starts, so that closeShared after a failed start ends
 * what did start.
 */
export async function openShared(fixture, folderPrefix) {
    fixture.server = await serve();
    fixture.browser = await launch();
    ({ page: fixture.page } = await openPage(fixture.browser, `${fixture.server.base}index.html`, { width: 900, height: 620 }));
    fixture.size = await fixture.page.evaluate(() => {
        const c = /** @type {HTMLCanvasElement} */ (document.getElementById('picArea'));
        return { width: c.width, height: c.height };
    });
    fixture.dir = await mkdtemp(join(tmpdir(), folderPrefix));
    return fixture;
}

/** Ends what openShared started. */
export async function closeShared(fixture) {
    await fixture.browser?.close();
    await fixture.server?.close();
    if (fixture.dir) await rm(fixture.dir, { recursive: true, force: true });
}

/** Types a drawing's values into the panel as a user would (every text as it is). */
export async function typeValues(page, c) {
    await page.check(c.shape === 'line' ? '#optLine' : '#optCircle');
    const boxes = c.shape === 'line'
        ? { x0: '#txtX0', y0: '#txtY0', x1: '#txtX1', y1: '#txtY1', thickness: '#txtThickness' }
        : { x0: '#txtCX', y0: '#txtCY', radius: '#txtRadius', thickness: '#txtThickness' };
    for (const [field, box] of Object.entries(boxes)) if (c[field] !== undefined) await page.fill(box, c[field]);
    if (c.algo) await page.selectOption('#cboAlgorithm', c.algo);
    if (c.pen) await page.selectOption('#cboPen', c.pen);
    // Leaving the last box hands its text over, as moving on to a button does.
    await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.blur());
    await settle(page);
}

/** The messages shown in the open alert dialog, dismissing each; [] when none. */
export async function takeMessages(page) {
    const out = [];
    for (;;) {
        await settle(page);
        const open = await page.$('dialog[role="alertdialog"][open]');
        if (!open) return out;
        out.push(await page.textContent('#msgText'));
        // Dismissed from the keyboard, as the dialog's focused OK button takes it.
        await page.focus('#cmdMessageOk');
        await page.keyboard.press('Enter');
    }
}

/** Waits until the page has done what it was asked (or shows a message) and the view has painted. */
export async function settle(page) {
    await page.waitForFunction(() => {
        const r = /** @type {any} */ (window).rastrel;
        if (document.querySelector('dialog[role="alertdialog"][open]')) return true;
        return r && r.running === 0 && r.core.pending.size === 0 && !r.view.frame;
    }, null, { timeout: 60000 });
}

/** The canvas's pixels as RGBA bytes, read back with getImageData. */
export async function canvasPixels(page) {
    await settle(page);
    return page.evaluate(() => {
        const c = /** @type {HTMLCanvasElement} */ (document.getElementById('picArea'));
        const ctx = /** @type {CanvasRenderingContext2D} */ (c.getContext('2d'));
        const d = ctx.getImageData(0, 0, c.width, c.height);
        return { width: c.width, height: c.height, data: Array.from(d.data) };
    });
}

/** Runs rastrel-trace; {code, stdout, stderr}. */
export function trace(args, { cwd = undefined } = {}) {
    return new Promise((resolve) => {
        execFile(TRACE, args, { maxBuffer: 1 << 28, encoding: 'buffer', cwd }, (err, stdout, stderr) =>
            resolve({ code: err ? (typeof err.code === 'number' ? err.code : 1) : 0, stdout, stderr: stderr.toString() }));
    });
}

/** A PNG file's RGBA pixels, read by the browser itself (no decoder of our own). */
export function decodePng(page, bytes) {
    return readPngInPage(page, bytes, false);
}

/** The first pixel where two RGBA pictures differ, as text; '' when they are the same. */
export function firstDifference(a, b) {
    if (a.width !== b.width || a.height !== b.height) return `size ${a.width}x${a.height} against ${b.width}x${b.height}`;
    for (let i = 0; i < a.data.length; i += 4)
        for (let k = 0; k < 4; ++k)
            if (a.data[i + k] !== b.data[i + k]) {
                const p = i / 4;
                return `pixel (${p % a.width}, ${Math.floor(p / a.width)}): ${a.data.slice(i, i + 4)} against ${b.data.slice(i, i + 4)}`;
            }
    return '';
}

/** A seeded random source, so a failing case can be replayed. */
export function seeded(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

/** Where the canvas differs from a PNG file's picture (compared in the page); '' when nowhere. */
export async function differenceFromPng(page, bytes) {
    await settle(page);
    return readPngInPage(page, bytes, true);
}

/**
 * Decodes a PNG file in the page; gives its pixels, or with `againstCanvas`
 * where the page's canvas differs from them ('' when nowhere), compared in
 * the page so that no picture crosses over.
 */
function readPngInPage(page, bytes, againstCanvas) {
    const b64 = Buffer.from(bytes).toString('base64');
    return page.evaluate(async ({ b64, againstCanvas }) => {
        const img = new Image();
        img.src = `data:image/png;base64,${b64}`;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const ctx = /** @type {CanvasRenderingContext2D} */ (c.getContext('2d', { willReadFrequently: true }));
        ctx.drawImage(img, 0, 0);
        const want = ctx.getImageData(0, 0, c.width, c.height);
        if (!againstCanvas) return { width: c.width, height: c.height, data: Array.from(want.data) };
        const view = /** @type {HTMLCanvasElement} */ (document.getElementById('picArea'));
        if (view.width !== c.width || view.height !== c.height) return `canvas ${view.width}x${view.height}, file ${c.width}x${c.height}`;
        const got = /** @type {CanvasRenderingContext2D} */ (view.getContext('2d')).getImageData(0, 0, c.width, c.height);
        for (let i = 0; i < got.data.length; ++i)
            if (got.data[i] !== want.data[i]) {
                const p = (i - (i % 4)) / 4;
                const at = i - (i % 4);
                return `pixel (${p % c.width}, ${Math.floor(p / c.width)}): page ${got.data.slice(at, at + 4)}, file ${want.data.slice(at, at + 4)}`;
            }
        return '';
    }, { b64, againstCanvas });
}

/** RFC 4180 rows: fields with quotes, commas and line ends inside quotes. */
export function parseCsv(text) {
    const rows = [];
    let row = [], field = '', quoted = false;
    for (let i = 0; i < text.length; ++i) {
        const ch = text[i];
        if (quoted) {
            if (ch === '"' && text[i + 1] === '"') (field += '"'), ++i;
            else if (ch === '"') quoted = false;
            else field += ch;
        } else if (ch === '"') quoted = true;
        else if (ch === ',') row.push(field), (field = '');
        else if (ch === '\r' && text[i + 1] === '\n') {
            row.push(field), rows.push(row), (row = []), (field = ''), ++i;
        } else field += ch;
    }
    if (field || row.length) row.push(field), rows.push(row);
    return rows;
}
