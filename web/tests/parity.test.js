// The page against the native trace tool: random drawings typed into the
// panel give exactly rastrel-trace's pixels on a canvas of the same size, the
// same warning and failure texts, and the same step table.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { differenceFromPng, parseCsv, settle, takeMessages, trace, typeValues, openShared, closeShared } from './support.js';
import { expectedMessages, randomCases, traceArgs } from './cases.js';

const SEED = Number(process.env.RASTREL_SEED ?? 14);
const COUNT = Number(process.env.RASTREL_CASES ?? 520);

let page, dir, size;

const shared = {};
before(async () => ({ page, dir, size } = await openShared(shared, 'rastrel-parity-')));
after(() => closeShared(shared));

/** Runs the trace tool for every case, eight at a time. */
async function traceAll(cases, extra) {
    const results = new Array(cases.length);
    let next = 0;
    await Promise.all(Array.from({ length: 8 }, async () => {
        while (next < cases.length) {
            const i = next++;
            results[i] = await trace([...traceArgs(cases[i], size.width, size.height), ...extra(i)]);
        }
    }));
    return results;
}

async function drawInPage(c) {
    await page.click('#cmdRefresh');
    await typeValues(page, c);
    await page.click(c.shape === 'line' ? '#cmdDrawLine' : '#cmdDrawCircle');
    return takeMessages(page);
}

test(`${COUNT} random drawings (seed ${SEED}) give rastrel-trace's pixels and messages`, async (t) => {
    const cases = randomCases(SEED, COUNT);
    const traced = await traceAll(cases, (i) => [`--png=${join(dir, `${i}.png`)}`]);
    let failures = 0;
    let warnings = 0;
    for (const [i, c] of cases.entries()) {
        const r = traced[i];
        assert.ok(r.code === 0 || r.code === 1, `case ${i} ${JSON.stringify(c)}: trace exit ${r.code} ${r.stderr}`);
        const messages = await drawInPage(c);
        const want = expectedMessages(c, r.stdout.toString(), r.stderr);
        assert.deepEqual(messages, want, `case ${i} ${JSON.stringify(c)}`);
        if (r.code === 1) failures++;
        if (want[0]?.startsWith('Value of m')) warnings++;
        const diff = await differenceFromPng(page, await readFile(join(dir, `${i}.png`)));
        assert.equal(diff, '', `case ${i} ${JSON.stringify(c)}: ${diff}`);
    }
    // The cases reach the paths that matter, not only plain drawings.
    t.diagnostic(`${failures} failures, ${warnings} slope warnings`);
    assert.ok(failures >= COUNT / 25 && warnings >= COUNT / 25, `${failures} failures, ${warnings} warnings`);
});

test('the step table is rastrel-trace --steps --csv for the same cases', async () => {
    const cases = randomCases(SEED + 1, 80);
    const traced = await traceAll(cases, () => ['--steps', '--csv']);
    for (const [i, c] of cases.entries()) {
        await page.click('#cmdRefresh');
        await typeValues(page, c);
        await page.click('#cmdStepThrough');
        await takeMessages(page);
        await settle(page);
        const stepping = await page.evaluate(() => !document.getElementById('stepsPanel').hidden);
        const want = traced[i].stdout.toString();
        if (!stepping) {
            // Nothing to step through: the trace wrote only the header, or nothing.
            assert.ok(want.split('\r\n').filter(Boolean).length <= 1, `case ${i} ${JSON.stringify(c)}: the page did not step`);
            continue;
        }
        const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdExportSteps')]);
        const got = await readFile(await download.path(), 'utf8');
        assert.equal(got, want, `case ${i} ${JSON.stringify(c)}`);
        // The table on the page shows the same rows as the file.
        // The table on the page shows the same columns and rows (and then the pixels each step plotted).
        const rows = parseCsv(want);
        const columns = rows[0].length;
        const head = await page.$$eval('#tblSteps thead th', (ths) => ths.map((th) => th.textContent));
        assert.deepEqual(head.slice(0, columns), rows[0], `case ${i}`);
        const shown = await page.$$eval('#tblSteps tbody tr', (trs) => trs.slice(0, 3).map((r) => [...r.cells].map((td) => td.textContent)));
        // (A drawing that fails has its failing step too, with no cells, which the file leaves out.)
        assert.deepEqual(shown.map((r) => r.slice(0, columns)).slice(0, rows.length - 1), rows.slice(1, 4), `case ${i}`);
        await page.click('#cmdLeaveSteps');
    }
});

test('texts only a browser can hold reach the core as the desktop hands them over', async () => {
    // A lone UTF-16 surrogate becomes '?', as Qt's UTF-8 conversion makes it;
    // a pair becomes its code point. The trace tool gets those texts from its
    // command line, which holds no lone surrogate. (The texts are put in the box
    // from inside the page: the browser's remote control turns a lone
    // surrogate into U+FFFD on its way.)
    const cases = [
        ['\uD800', '?'], ['1\uDC00', '1?'], ['\uD83D\uDE00', '\uD83D\uDE00'], ['\u00A012', '\u00A012'], ['１２', '１２'],
    ];
    for (const [typed, asTraced] of cases) {
        const c = { shape: 'line', x0: typed, y0: '0', x1: '20', y1: '5', algo: 'DDA Algorithm', pen: 'Pixel Replication', thickness: '1' };
        await page.click('#cmdRefresh');
        await typeValues(page, { ...c, x0: '0' });
        await page.evaluate((units) => {
            const box = /** @type {HTMLInputElement} */ (document.getElementById('txtX0'));
            box.value = String.fromCharCode(...units);
            box.dispatchEvent(new Event('input', { bubbles: true }));
            box.dispatchEvent(new Event('change', { bubbles: true }));
        }, [...typed].flatMap((ch) => [...Array(ch.length).keys()].map((i) => ch.charCodeAt(i))));
        await page.click('#cmdDrawLine');
        const r = await trace(traceArgs({ ...c, x0: asTraced }, size.width, size.height));
        assert.deepEqual(await takeMessages(page), expectedMessages(c, r.stdout.toString(), r.stderr), JSON.stringify(typed));
    }
});
