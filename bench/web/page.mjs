// The page's figures in headless chromium, served by tools/web on 127.0.0.1:
//  - start-up: from the navigation's start to the frame in which the canvas
//    first shows a drawing (a link that carries a scenario), cold (a fresh
//    browser context, nothing cached) and reopened (the service worker's copy);
//  - the whole static folder's transfer size, every file gzip-compressed;
//  - the longest task of the page's main thread while the longest lines are
//    drawn and stepped through, from the browser's own trace (every task, not
//    only those of 50 ms or more), with the long-task observer beside it.
//
//   node bench/web/page.mjs <static folder>     (bench/web/page-run builds it first)
//
// RASTREL_CHROMIUM names the browser (/usr/bin/chromium), RASTREL_RUNS the
// number of start-ups (10), RASTREL_REPEATS how often each line is drawn and
// stepped (3).
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { createServer, get } from 'node:http';
import { readdir, readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { join, relative } from 'node:path';
import { loadavg } from 'node:os';
import { fileURLToPath } from 'node:url';

// playwright-core as the page's tests pin it, from web/node_modules.
const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const SITE = process.argv[2];
if (!SITE) throw new Error('usage: node bench/web/page.mjs <static folder> (tools/web --build prints it last)');
const BROWSER = process.env.RASTREL_CHROMIUM ?? '/usr/bin/chromium';
const RUNS = Number.parseInt(process.env.RASTREL_RUNS ?? '10', 10);
const REPEATS = Number.parseInt(process.env.RASTREL_REPEATS ?? '3', 10);
const VIEWPORT = { width: 1280, height: 800 };

/** The first drawing: a line whose pixel at x = 50 lies at y = 30 exactly, in colours of its own. */
const FIRST = { format: 'rastrel-scenario', version: 1, shape: 'line', x0: '-100', y0: '-60', x1: '100', y1: 60,
    algorithm: 'Bresenhams Algorithm', background: '#ffffff', drawing: '#aa0000' };
const FIRST_PIXEL = { x: 50, y: 30, rgba: '170,0,0,255' };

/** The longest lines the core draws whole: the longest from the origin, the longest thin one and the one with the most pixels. */
const LINES = [
    { name: '(0, 0)-(32767, 0) Bresenham, thin', x0: '0', y0: '0', x1: '32767', y1: '0', algo: 'Bresenhams Algorithm', pen: 'Pixel Replication', thickness: '1' },
    { name: '(-32768, 0)-(32767, 0) Simple, thin', x0: '-32768', y0: '0', x1: '32767', y1: '0', algo: 'Simple Algorithm', pen: 'Pixel Replication', thickness: '1' },
    { name: '(-32761, 0)-(32760, 0) Simple, rectangular pen 15', x0: '-32761', y0: '0', x1: '32760', y1: '0', algo: 'Simple Algorithm', pen: 'Rectangular Pen', thickness: '15' },
];

const median = (/** @type {number[]} */ v) => {
    const s = v.slice().sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (/** @type {number} */ v) => `${v.toFixed(0)} ms`;
const kB = (/** @type {number} */ v) => `${(v / 1000).toFixed(1)} kB`;

// --- The server: tools/web itself, on a free port of 127.0.0.1.
async function freePort() {
    const s = createServer();
    await new Promise((r) => s.listen(0, '127.0.0.1', () => r(undefined)));
    const port = /** @type {import('node:net').AddressInfo} */ (s.address()).port;
    await new Promise((r) => s.close(r));
    return port;
}

function status(/** @type {string} */ url) {
    return new Promise((resolve) => {
        get(url, (res) => {
            res.resume();
            resolve(res.statusCode ?? 0);
        }).on('error', () => resolve(0));
    });
}

async function serve() {
    const port = await freePort();
    const child = spawn(join(ROOT, 'tools/web'), [], { env: { ...process.env, PORT: String(port), PYTHONUNBUFFERED: '1' }, stdio: ['ignore', 'pipe', 'pipe'] });
    let log = '';
    child.stdout.on('data', (d) => (log += d));
    child.stderr.on('data', (d) => (log += d));
    const base = `http://127.0.0.1:${port}/`;
    for (let waited = 0; (await status(`${base}index.html`)) !== 200; waited += 100) {
        if (child.exitCode !== null || waited > 120000) throw new Error(`tools/web did not serve on ${base}:\n${log}`);
        await new Promise((r) => setTimeout(r, 100));
    }
    // tools/web ends in python3's http.server (exec), so this is its process.
    return { base, close: () => child.kill() };
}

// --- Start-up.
/**
 * Watches, in every document, the state the page reaches right after each
 * frame: ready (html[data-ready]), the core's picture with its axes on the
 * canvas, and the first drawing's pixel. Each is stamped with the time of the
 * frame that first showed it (performance.now(), from the navigation's start).
 */
function probe(/** @type {{x: number, y: number, rgba: string}} */ want) {
    /** @type {any} */
    const w = window;
    const seen = (w.__bench = { ready: null, axes: null, drawing: null });
    const pixel = (/** @type {CanvasRenderingContext2D} */ ctx, /** @type {any} */ view, /** @type {number} */ x, /** @type {number} */ y) => {
        const p = view.cartesianToPixel(x, y);
        const b = view.blockOf(p.x, p.y);
        return Array.from(ctx.getImageData(Math.floor(b.x + b.size / 2), Math.floor(b.y + b.size / 2), 1, 1).data).join();
    };
    const afterFrame = (/** @type {number} */ t) => {
        if (seen.ready === null && document.documentElement?.dataset.ready === 'true') seen.ready = t;
        const view = w.rastrel?.view;
        const canvas = /** @type {HTMLCanvasElement | null} */ (document.getElementById('picArea'));
        // Only once the page has its own context: asking first would make it with other options.
        if (view?.picture && canvas) {
            const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
            const empty = pixel(ctx, view, want.x, -80);
            if (seen.axes === null && pixel(ctx, view, 0, -80) !== empty) seen.axes = t;
            if (seen.drawing === null && pixel(ctx, view, want.x, want.y) === want.rgba) seen.drawing = t;
        }
        if (seen.drawing === null) requestAnimationFrame(frame);
    };
    const frame = (/** @type {number} */ t) => setTimeout(() => afterFrame(t), 0);
    requestAnimationFrame(frame);
}

/**
 * One start-up in a fresh context (nothing cached), then, once the service
 * worker keeps the folder, the same link reopened; with the requests of the
 * first visit (the worker's own copies of the files among them).
 */
async function startUp(/** @type {any} */ browser, /** @type {string} */ base, /** @type {string[]} */ outside) {
    const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
    /** @type {string[]} */
    const requests = [];
    context.on('request', (/** @type {any} */ r) => {
        requests.push(r.url().replace(/#.*/, ''));
        if (new URL(r.url()).hostname !== '127.0.0.1') outside.push(r.url());
    });
    await context.addInitScript(probe, FIRST_PIXEL);
    const page = await context.newPage();
    const url = `${base}index.html#scenario=${encodeURIComponent(JSON.stringify(FIRST))}`;
    const measure = async () => {
        await page.waitForFunction(() => (/** @type {any} */ (window)).__bench?.drawing !== null, null, { timeout: 30000, polling: 50 });
        const seen = await page.evaluate(() => {
            const nav = /** @type {PerformanceNavigationTiming} */ (performance.getEntriesByType('navigation')[0]);
            const mark = performance.getEntriesByName('rastrel-first-drawing')[0];
            const modules = performance.getEntriesByType('resource').filter((r) => /\/js\/[^/]+\.js$/.test(r.name) && !r.name.endsWith('/worker.js'));
            return { ...(/** @type {any} */ (window)).__bench, origin: performance.timeOrigin, html: nav.responseEnd,
                modules: Math.max(...modules.map((/** @type {any} */ r) => r.responseEnd)), mark: mark ? mark.startTime : null };
        });
        // The core's worker: when it started and when the core's files were in, on the page's clock.
        const worker = page.workers().find((/** @type {any} */ w) => w.url().endsWith('/js/worker.js'));
        if (worker) {
            const w = await worker.evaluate(() => ({ origin: performance.timeOrigin,
                files: performance.getEntriesByType('resource').map((r) => [r.name.replace(/^.*\//, ''), /** @type {any} */ (r).responseEnd]) }));
            const shift = w.origin - seen.origin;
            seen.worker = shift;
            for (const [name, end] of w.files) if (name === 'rastrel-core.wasm') seen.wasm = shift + end;
        }
        return seen;
    };
    await page.goto(url, { waitUntil: 'commit' });
    const cold = await measure();
    // The worker controls the page once it has kept every file; reopening is then served from its cache.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const firstVisit = { requests: requests.length, files: new Set(requests).size };
    await page.reload({ waitUntil: 'commit' });
    const warm = await measure();
    await context.close();
    return { cold, warm, firstVisit };
}

// --- The folder.
async function folderSizes(/** @type {string} */ dir) {
    /** @type {{file: string, raw: number, gz: number}[]} */
    const files = [];
    for (const e of await readdir(dir, { recursive: true, withFileTypes: true })) {
        if (!e.isFile()) continue;
        const path = join(e.parentPath ?? e.path, e.name);
        const body = await readFile(path);
        files.push({ file: relative(dir, path), raw: body.length, gz: gzipSync(body, { level: 9 }).length });
    }
    return files.sort((a, b) => b.gz - a.gz);
}

// --- The longest main-thread task.
/** Collects the browser's trace over `run()`: its events. */
async function traced(/** @type {any} */ page, /** @type {() => Promise<void>} */ run) {
    const cdp = await page.context().newCDPSession(page);
    /** @type {any[]} */
    const events = [];
    cdp.on('Tracing.dataCollected', (/** @type {any} */ d) => events.push(...d.value));
    const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
    await cdp.send('Tracing.start', { transferMode: 'ReportEvents',
        traceConfig: { includedCategories: ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.stack', 'blink.user_timing', '__metadata'] } });
    try {
        await run();
    } finally {
        await cdp.send('Tracing.end');
        await done;
        await cdp.detach();
    }
    return events;
}

/**
 * The tasks of the page's threads of a name: their durations (ms), the
 * longest before and after the `split` mark, and what ran inside the longest.
 */
function tasksOf(/** @type {any[]} */ events, /** @type {string} */ threadName, /** @type {string} */ base, /** @type {string} */ split) {
    // Only the page's own renderer: the browser's own pages (headless chromium
    // opens chrome:// ones of its own) run in others.
    const pids = new Set(events.filter((e) => String(e.args?.data?.url ?? '').startsWith(base)).map((e) => e.pid));
    const threads = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === threadName && pids.has(e.pid)).map((e) => `${e.pid}:${e.tid}`));
    const on = events.filter((e) => threads.has(`${e.pid}:${e.tid}`));
    const tasks = on.filter((e) => e.ph === 'X' && (e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask'));
    const at = events.find((e) => e.name === split && pids.has(e.pid))?.ts ?? Infinity;
    const longestOf = (/** @type {any[]} */ list) => (list.length ? list.reduce((a, b) => (b.dur > a.dur ? b : a)) : null);
    const longest = longestOf(tasks);
    const before = longestOf(tasks.filter((t) => t.ts < at));
    const after = longestOf(tasks.filter((t) => t.ts >= at));
    if (!longest) return { durations: [], longest: null, before: null, after: null, inside: '' };
    const end = longest.ts + longest.dur;
    // What ran inside it, less the events that merely wrap it whole.
    const inside = on
        .filter((e) => e.ph === 'X' && e.ts >= longest.ts && e.ts + (e.dur ?? 0) <= end && (e.dur ?? 0) >= 1000 &&
            (e.dur < 0.9 * longest.dur || (e.name === 'FunctionCall' && e.args?.data?.url)))
        .sort((a, b) => b.dur - a.dur)
        .slice(0, 5)
        .map((e) => {
            const d = e.args?.data ?? {};
            // A layout forced by a script names the script's frame that asked for it.
            const asker = (e.args?.beginData?.stackTrace ?? e.args?.data?.stackTrace ?? [])[0];
            const frame = (/** @type {any} */ f) => ` ${f.functionName || '(anonymous)'} ${f.url.replace(/^.*\//, '')}:${f.lineNumber ?? 0}`;
            const where = d.url ? frame(d) : asker?.url ? ` forced by${frame(asker)}` : d.type ? ` ${d.type}` : '';
            return `${e.name}${where} ${(e.dur / 1000).toFixed(1)} ms`;
        })
        .join('; ');
    const msOf = (/** @type {any} */ t) => (t ? t.dur / 1000 : null);
    return { durations: tasks.map((t) => t.dur / 1000), longest: msOf(longest), before: msOf(before), after: msOf(after), inside };
}

/** Waits until the page has done what it was asked, or shows a message, and has painted. */
async function settle(/** @type {any} */ page) {
    await page.waitForFunction(() => {
        const r = /** @type {any} */ (window).rastrel;
        if (document.querySelector('dialog[role="alertdialog"][open]')) return true;
        return r && r.running === 0 && r.core.pending.size === 0 && !r.view.frame;
    }, null, { timeout: 120000, polling: 20 });
}

/** The text of a message the page shows, dismissed; '' when none. */
async function message(/** @type {any} */ page) {
    await settle(page);
    if (!(await page.$('dialog[role="alertdialog"][open]'))) return '';
    const text = await page.textContent('#msgText');
    await page.focus('#cmdMessageOk');
    await page.keyboard.press('Enter');
    return text;
}

/** Draws one line, steps through it and about in it, leaves: the main thread's and the core worker's tasks. */
async function drawAndStep(/** @type {any} */ browser, /** @type {string} */ base, /** @type {any} */ line, /** @type {string[]} */ outside) {
    const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
    context.on('request', (/** @type {any} */ r) => {
        if (new URL(r.url()).hostname !== '127.0.0.1') outside.push(r.url());
    });
    const page = await context.newPage();
    await page.goto(`${base}index.html`);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    await page.evaluate(() => {
        const w = /** @type {any} */ (window);
        w.__long = [];
        new PerformanceObserver((l) => w.__long.push(...l.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
    });
    await page.check('#optLine');
    for (const [box, field] of [['#txtX0', 'x0'], ['#txtY0', 'y0'], ['#txtX1', 'x1'], ['#txtY1', 'y1'], ['#txtThickness', 'thickness']]) await page.fill(box, line[field]);
    await page.selectOption('#cboAlgorithm', line.algo);
    await page.selectOption('#cboPen', line.pen);
    await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.blur());
    await settle(page);
    /** @type {string[]} */
    const messages = [];
    let steps = 0;
    const t0 = performance.now();
    const events = await traced(page, async () => {
        await page.click('#cmdDrawLine');
        for (let m; (m = await message(page)); ) messages.push(m);
        await page.evaluate(() => performance.mark('bench:step'));
        await page.click('#cmdStepThrough');
        for (let m; (m = await message(page)); ) messages.push(m);
        steps = await page.evaluate(() => (/** @type {any} */ (window)).rastrel.steps.count);
        await page.focus('#picArea');
        for (const key of ['End', 'Home', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowLeft', 'End', 'ArrowLeft']) {
            await page.keyboard.press(key);
            await settle(page);
        }
        // A pixel of the line clicked: the step that plotted it.
        const at = await page.evaluate(() => {
            const v = /** @type {any} */ (window).rastrel.view;
            const p = v.cartesianToPixel(40, 0);
            const b = v.blockOf(p.x, p.y);
            const r = v.canvas.getBoundingClientRect();
            return { x: r.left + ((b.x + b.size / 2) * r.width) / v.canvas.width, y: r.top + ((b.y + b.size / 2) * r.height) / v.canvas.height };
        });
        await page.mouse.click(at.x, at.y);
        await settle(page);
        // Played for a moment, paused, left.
        await page.focus('#picArea');
        await page.keyboard.press(' ');
        await page.waitForTimeout(500);
        await page.keyboard.press(' ');
        await settle(page);
        await page.keyboard.press('Escape');
        await settle(page);
    });
    const wall = performance.now() - t0;
    const selected = await page.evaluate(() => (/** @type {any} */ (window)).rastrel.steps.current);
    const canvas = await page.evaluate(() => {
        const c = /** @type {HTMLCanvasElement} */ (document.getElementById('picArea'));
        return `${c.width} x ${c.height}`;
    });
    const observed = await page.evaluate(() => (/** @type {any} */ (window)).__long);
    await context.close();
    return { main: tasksOf(events, 'CrRendererMain', base, 'bench:step'), worker: tasksOf(events, 'DedicatedWorker thread', base, 'bench:step'), observed, wall, steps, messages, selected, canvas };
}

// --- The run.
const server = await serve();
const browser = await chromium.launch({ executablePath: BROWSER, headless: true, args: ['--no-sandbox', '--force-color-profile=srgb'] });
/** @type {string[]} */
const outside = [];
const load = () => loadavg().map((l) => l.toFixed(1)).join(', ');
const loadBefore = load();
try {
    const starts = [];
    for (let i = 0; i < RUNS; ++i) starts.push(await startUp(browser, server.base, outside));
    const files = await folderSizes(SITE);
    const lines = [];
    for (const line of LINES) {
        const runs = [];
        for (let i = 0; i < REPEATS; ++i) runs.push(await drawAndStep(browser, server.base, line, outside));
        const worst = runs.reduce((a, b) => ((b.main.longest ?? Infinity) > (a.main.longest ?? Infinity) ? b : a));
        lines.push({ line, runs, worst });
    }
    report(browser.version(), starts, files, lines);
    console.log(`  load average of the machine (1, 5, 15 min) before ${loadBefore}, after ${load()}`);
    console.log(`  requests outside 127.0.0.1: ${outside.length ? outside.join(' ') : 'none'}`);
    if (outside.length) process.exitCode = 1;
} finally {
    await browser.close();
    server.close();
}

/** The table of figures and goals, then what lies behind each figure. */
function report(/** @type {string} */ version, /** @type {any[]} */ starts, /** @type {any[]} */ files, /** @type {any[]} */ lines) {
    const cold = starts.map((s) => s.cold);
    const warm = starts.map((s) => s.warm);
    const drawing = cold.map((c) => c.drawing);
    const again = warm.map((c) => c.drawing);
    const gz = files.reduce((a, f) => a + f.gz, 0);
    const raw = files.reduce((a, f) => a + f.raw, 0);
    const verdict = (/** @type {boolean} */ ok) => (ok ? 'met' : 'MISSED');
    const pair = (/** @type {number[]} */ v) => `${ms(median(v))} / ${ms(Math.max(...v))}`;
    /** @type {string[][]} */
    const rows = [
        ['figure', 'measured', 'goal', ''],
        [`start-up to the first drawing, a scenario link, cold (median / worst of ${RUNS})`, pair(drawing), '< 1000 ms', verdict(Math.max(...drawing) < 1000)],
        ['the same link reopened, from the service worker (median / worst)', pair(again), '< 1000 ms', verdict(Math.max(...again) < 1000)],
        [`static folder gzip-compressed (${files.length} files, ${kB(raw)} as they are)`, kB(gz), '< 1000 kB', verdict(gz < 1e6)],
    ];
    for (const l of lines) {
        const longest = l.runs.map((/** @type {any} */ r) => r.main.longest ?? Infinity);
        const long = l.runs.flatMap((/** @type {any} */ r) => r.observed);
        rows.push([`longest main-thread task, ${l.line.name}, drawn and stepped (median / worst of ${REPEATS})`, pair(longest), '< 50 ms',
            verdict(Math.max(...longest) < 50 && long.length === 0)]);
    }
    const w = [0, 1, 2, 3].map((i) => Math.max(...rows.map((r) => r[i].length)));
    console.log(`The page in a browser: headless chromium ${version}, served by tools/web on 127.0.0.1, viewport ${VIEWPORT.width} x ${VIEWPORT.height}, canvas ${lines[0]?.worst.canvas}`);
    console.log();
    for (const r of rows) console.log(`  ${r[0].padEnd(w[0])}  ${r[1].padStart(w[1])}  ${r[2].padEnd(w[2])}  ${r[3]}`);
    console.log();
    const at = (/** @type {string} */ k, list = cold) => `${k} ${ms(median(list.map((c) => c[k])))}`;
    console.log(`  start-up, medians from the navigation's start: ${at('html')} (index.html in), ${at('modules')} (the page's modules in), ` +
        `${at('worker')} (the core's worker started), ${at('wasm')} (rastrel-core.wasm in), ${at('axes')} (the core's picture with its axes shown), ` +
        `${at('ready')} (html[data-ready]), ${at('drawing')} (the link's drawing shown); the page's own mark ${ms(median(cold.map((c) => c.mark ?? NaN)))}`);
    console.log(`  reopened, medians: ${at('html', warm)}, ${at('ready', warm)}, ${at('drawing', warm)}; ` +
        `the first visit asked for ${starts[0].firstVisit.requests} files, ${starts[0].firstVisit.files} different ones (the service worker fetches its own copy of each)`);
    console.log(`  gzip-compressed, the largest: ${files.slice(0, 4).map((f) => `${f.file} ${kB(f.gz)}`).join(', ')}, the other ${files.length - 4} ${kB(files.slice(4).reduce((a, f) => a + f.gz, 0))}`);
    for (const l of lines) {
        const r = l.worst;
        const over = (/** @type {number[]} */ d, /** @type {number} */ t) => d.filter((x) => x >= t).length;
        const one = (/** @type {number | null} */ v) => (v === null ? 'none' : `${v.toFixed(1)} ms`);
        console.log(`  ${l.line.name}: ${r.steps} steps, ${(r.wall / 1000).toFixed(1)} s in all; the worst run's main thread: ${r.main.durations.length} tasks, ` +
            `${over(r.main.durations, 16)} of 16 ms or more, the longest ${one(r.main.before)} drawing and ${one(r.main.after)} stepping` +
            `${r.main.inside ? ` (inside the longest: ${r.main.inside})` : ''}; long-task observer (50 ms or more): ` +
            `${l.runs.flatMap((/** @type {any} */ x) => x.observed).map(ms).join(', ') || 'none'}; the core's worker: longest task ${one(r.worker.before)} drawing, ` +
            `${one(r.worker.after)} recording and stepping${r.messages.length ? `; messages: ${r.messages.join(' | ')}` : ''}; a click on (40, 0) selected step ${r.selected}`);
    }
}
