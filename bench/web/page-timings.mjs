// The page's own figures in headless chromium from a local server: start-up
// to the first drawing (a link that draws a scenario), the whole folder's
// transfer size gzip-compressed, and the longest main-thread task while the
// longest line is drawn and stepped through (the core works in its worker).
//
//   RASTREL_SITE=build/web-site RASTREL_TRACE=... node bench/web/page-timings.mjs
//   (web/tests/prepare prints both paths as its last line)
import { readdir, readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { launch, openPage, serve, settle, SITE, takeMessages, typeValues } from '../../web/tests/support.js';

const RUNS = 7;
const median = (v) => v.slice().sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function folderGzipBytes() {
    let total = 0;
    for (const e of await readdir(SITE, { recursive: true, withFileTypes: true }))
        if (e.isFile()) total += gzipSync(await readFile(`${e.parentPath ?? e.path}/${e.name}`), { level: 9 }).length;
    return total;
}

/** Milliseconds from the navigation's start to the first drawing on the screen. */
async function startUp(browser, base) {
    const scenario = encodeURIComponent(JSON.stringify({ format: 'rastrel-scenario', version: 1, shape: 'circle', radius: 50 }));
    const { page, context } = await openPage(browser, `${base}index.html#scenario=${scenario}`, { width: 1280, height: 800 });
    await page.waitForFunction(() => performance.getEntriesByName('rastrel-first-drawing').length > 0);
    const ms = await page.evaluate(() => performance.getEntriesByName('rastrel-first-drawing')[0].startTime);
    await context.close();
    return ms;
}

/** The longest main-thread task and the longest gap of a 4 ms probe while drawing and stepping the longest line. */
async function longestTask(browser, base) {
    const { page, context } = await openPage(browser, `${base}index.html`, { width: 1280, height: 800 });
    await page.evaluate(() => {
        const w = /** @type {any} */ (window);
        w.longTasks = [];
        new PerformanceObserver((list) => w.longTasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask', buffered: true });
        w.gap = 0;
        let last = performance.now();
        setInterval(() => {
            const now = performance.now();
            w.gap = Math.max(w.gap, now - last);
            if (now - last > 30) (w.gaps ??= []).push([Math.round(now - last), w.phase]);
            last = now;
        }, 4);
    });
    await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
    await page.evaluate(() => ((/** @type {any} */ (window)).gap = 0));
    await typeValues(page, { shape: 'line', x0: '-32761', y0: '0', x1: '32760', y1: '0', algo: 'Simple Algorithm', pen: 'Rectangular Pen', thickness: '15' });
    await page.evaluate(() => ((/** @type {any} */ (window)).gap = 0));
    const t0 = Date.now();
    await page.evaluate(() => ((/** @type {any} */ (window)).phase = 'draw'));
    await page.click('#cmdDrawLine');
    await takeMessages(page);
    await page.evaluate(() => ((/** @type {any} */ (window)).phase = 'step'));
    await page.click('#cmdStepThrough');
    await takeMessages(page);
    await page.focus('#picArea');
    for (const k of ['End', 'Home', 'ArrowRight', 'ArrowRight', 'End', 'ArrowLeft', 'Escape']) {
        await page.evaluate((k) => ((/** @type {any} */ (window)).phase = k), k);
        await page.keyboard.press(k);
        await settle(page);
    }
    const wall = Date.now() - t0;
    const r = await page.evaluate(() => ({ tasks: /** @type {any} */ (window).longTasks, gap: /** @type {any} */ (window).gap, gaps: /** @type {any} */ (window).gaps }));
    if (process.env.RASTREL_GAPS) console.log(r.gaps);
    await context.close();
    return { ...r, wall };
}

const server = await serve();
const browser = await launch();
try {
    const starts = [];
    for (let i = 0; i < RUNS; ++i) starts.push(await startUp(browser, server.base));
    const long = await longestTask(browser, server.base);
    const gz = await folderGzipBytes();
    console.log(`page start-up to the first drawing: median ${median(starts).toFixed(0)} ms of ${RUNS} (${starts.map((s) => s.toFixed(0)).join(', ')}) [goal < 1000 ms]`);
    console.log(`static folder, gzip-compressed: ${(gz / 1024).toFixed(0)} KiB [goal < 1024 KiB]`);
    console.log(`longest line drawn and stepped (${long.wall} ms in all): longest main-thread task ${long.tasks.length ? Math.max(...long.tasks).toFixed(0) + ' ms' : 'none of 50 ms or more'}, longest gap of a 4 ms timer ${long.gap.toFixed(0)} ms [goal < 50 ms]`);
} finally {
    await browser.close();
    await server.close();
}
