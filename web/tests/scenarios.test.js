// Scenario files between the page and the other programs: a file the page
// saves draws the same in rastrel-trace, a desktop file opens in the page,
// refused files say what rastrel-trace says of them, a link opens and draws
// its scenario at 1:1, and the gallery draws what its scenarios draw.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expectedMessages, traceArgs } from './cases.js';
import { canvasPixels, decodePng, differenceFromPng, firstDifference, openPage, settle, takeMessages, trace, typeValues, openShared, closeShared } from './support.js';

const REPO = fileURLToPath(new URL('../..', import.meta.url));
let server, browser, page, dir, size;

const shared = {};
before(async () => ({ server, browser, page, dir, size } = await openShared(shared, 'rastrel-scenarios-')));
after(() => closeShared(shared));

const values = () => page.evaluate(() => window.rastrel.core.call('values'));

/** rastrel-trace's picture of a scenario file on the page's canvas size. */
async function tracedPicture(file) {
    const png = `${file}.png`;
    const r = await trace([`--scenario=${file}`, `--canvas=${size.width}x${size.height}`, `--png=${png}`]);
    assert.ok(r.code === 0 || r.code === 1, r.stderr);
    return readFile(png);
}

test('a scenario saved by the page draws the same in rastrel-trace', async () => {
    await page.click('#cmdRefresh');
    await typeValues(page, { shape: 'line', x0: '12.5', y0: ' 3 ', x1: '100', y1: '40', algo: 'DDA Algorithm', pen: 'Rectangular Pen', thickness: '4' });
    await page.fill('#picBG', '#336699');
    await page.fill('#picFG', '#ffee00');
    await settle(page);
    await page.click('#cmdDrawLine');
    assert.deepEqual(await takeMessages(page), []);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdSaveScenario')]);
    assert.equal(download.suggestedFilename(), 'scenario.rastrel.json');
    const file = join(dir, 'saved.rastrel.json');
    await download.saveAs(file);
    const saved = JSON.parse(await readFile(file, 'utf8'));
    assert.equal(saved.x0, '12.5');
    assert.equal(saved.y0, ' 3 ');
    assert.equal(saved.background, '#336699');
    assert.equal(await differenceFromPng(page, await tracedPicture(file)), '');
});

test('a file saved by the desktop program opens with its values and draws as rastrel-trace draws it', async () => {
    const file = join(REPO, 'docs/scenarios/octant2.rastrel.json');
    const want = JSON.parse(await readFile(file, 'utf8'));
    await page.click('#cmdRefresh');
    await page.setInputFiles('#fileOpen', file);
    await settle(page);
    const v = await values();
    for (const k of ['shape', 'x0', 'y0', 'x1', 'y1', 'algorithm', 'pen', 'thickness'])
        if (k in want) assert.equal(String(v[k]).trim(), String(want[k]).trim(), k);
    await page.click(v.shape === 'line' ? '#cmdDrawLine' : '#cmdDrawCircle');
    await takeMessages(page);
    const copy = join(dir, 'octant2.rastrel.json');
    await writeFile(copy, await readFile(file));
    assert.equal(await differenceFromPng(page, await tracedPicture(copy)), '');
});

const REFUSED = [
    ['not-json.rastrel.json', 'this is not JSON'],
    ['array.rastrel.json', '[1, 2]'],
    ['format.rastrel.json', '{"format": "something-else", "version": 1}'],
    ['no-version.rastrel.json', '{"format": "rastrel-scenario"}'],
    ['version.rastrel.json', '{"format": "rastrel-scenario", "version": 2}'],
    ['type.rastrel.json', '{"format": "rastrel-scenario", "version": 1, "radius": "50"}'],
    ['range.rastrel.json', '{"format": "rastrel-scenario", "version": 1, "y1": 32768}'],
    ['thickness.rastrel.json', '{"format": "rastrel-scenario", "version": 1, "thickness": 16}'],
    ['shape.rastrel.json', '{"format": "rastrel-scenario", "version": 1, "shape": "square"}'],
    ['caption.rastrel.json', '{"format": "rastrel-scenario", "version": 1, "algorithm": "dda"}'],
    ['colour.rastrel.json', '{"format": "rastrel-scenario", "version": 1, "drawing": "red"}'],
    ['long.rastrel.json', `{"format": "rastrel-scenario", "version": 1, "x0": "${'1'.repeat(32768)}"}`],
    ['big.rastrel.json', `{"format": "rastrel-scenario", "version": 1, "note": "${' '.repeat(1048576)}"}`],
];

test('every refused file is refused with rastrel-trace\'s reason, by picker and by drop, and changes nothing', async () => {
    await page.click('#cmdRefresh');
    await typeValues(page, { shape: 'circle', x0: '7', y0: '-3', radius: '33', thickness: '2' });
    await settle(page);
    const before = await values();
    for (const [i, [name, text]] of REFUSED.entries()) {
        const file = join(dir, name);
        await writeFile(file, text);
        const r = await trace([`--scenario=${name}`], { cwd: dir });
        assert.equal(r.code, 2, `${name}: ${r.stderr}`);
        const reason = r.stderr.trim().replace(/^error: /, '');
        const want = `The scenario cannot be opened.\n${reason}`;
        if (i % 2 === 0) {
            await page.setInputFiles('#fileOpen', file);
        } else {
            // Dropped on the page, as from a file manager.
            await page.evaluate(async ({ name, text }) => {
                const dt = new DataTransfer();
                dt.items.add(new File([text], name, { type: 'application/json' }));
                document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
            }, { name, text });
        }
        assert.deepEqual(await takeMessages(page), [want], name);
        assert.deepEqual(await values(), before, name);
    }
});

test('a link with a scenario opens it and draws it at 1:1; a refused one says why', async () => {
    const scenario = { format: 'rastrel-scenario', version: 1, shape: 'circle', x0: '-20.5', y0: ' 10', radius: 70, thickness: 3, pen: 'Pixel Replication', background: '#ffffff', drawing: '#aa0000' };
    const text = JSON.stringify(scenario, null, 2);
    const file = join(dir, 'link.rastrel.json');
    await writeFile(file, text);
    const linked = await openPage(browser, `${server.base}index.html#scenario=${encodeURIComponent(text)}`, { width: 900, height: 620 });
    await settle(linked.page);
    assert.equal(await linked.page.textContent('#lblFactor'), '1:1');
    assert.deepEqual(await takeMessages(linked.page), []);
    assert.equal(await differenceFromPng(linked.page, await tracedPicture(file)), '');
    await linked.context.close();

    const bad = '{"format": "rastrel-scenario", "version": 1, "radius": 99999}';
    const badFile = join(dir, 'link');
    await writeFile(badFile, bad);
    const reason = (await trace(['--scenario=link'], { cwd: dir })).stderr.trim().replace(/^error: /, '');
    const refused = await openPage(browser, `${server.base}index.html#scenario=${encodeURIComponent(bad)}`);
    assert.deepEqual(await takeMessages(refused.page), [`The scenario cannot be opened.\n${reason}`]);
    await refused.context.close();
});

test('each example of the gallery draws what rastrel-trace draws of its scenario, with its note', async () => {
    const { examples } = await page.evaluate(() => window.rastrel.core.free('examples'));
    assert.ok(examples.length >= 10);
    await page.click('#cmdExamples');
    for (const [i, ex] of examples.entries()) {
        await page.click('#cmdRefresh').catch(() => {});
        if (!(await page.isVisible('#dlgExamples'))) await page.click('#cmdExamples');
        await page.click(`#exList button >> nth=${i}`);
        const messages = await takeMessages(page);
        assert.equal(await page.textContent('#lblNote'), ex.note, ex.name);
        await page.keyboard.press('Control+0');
        const file = join(dir, `example-${i}.rastrel.json`);
        await writeFile(file, ex.scenario);
        const r = await trace([`--scenario=${file}`, `--canvas=${size.width}x${size.height}`, `--png=${file}.png`]);
        const shape = JSON.parse(ex.scenario).shape ?? 'circle';
        assert.deepEqual(messages, expectedMessages({ shape }, r.stdout.toString(), r.stderr), ex.name);
        assert.equal(await differenceFromPng(page, await readFile(`${file}.png`)), '', ex.name);
    }
});

test('the picture goes away as PNG at 1:1 and as shown, and as SVG with a square for each pixel in sight', async () => {
    const c = { shape: 'line', x0: '-7', y0: '2', x1: '30', y1: '12', algo: 'DDA Algorithm', pen: 'Pixel Replication', thickness: '3' };
    await page.click('#cmdRefresh');
    await typeValues(page, c);
    await page.click('#cmdDrawLine');
    await takeMessages(page);
    await page.keyboard.press('Control+9');
    await settle(page);
    const png = join(dir, 'take-away.png');
    await trace([...traceArgs(c, size.width, size.height), `--png=${png}`]);
    const save = async (id) => {
        const [d] = await Promise.all([page.waitForEvent('download'), page.click(id)]);
        return { name: d.suggestedFilename(), bytes: await readFile(await d.path()) };
    };
    const actual = await save('#cmdSavePng');
    assert.equal(actual.name, 'picture.png');
    assert.equal(firstDifference(await decodePng(page, actual.bytes), await decodePng(page, await readFile(png))), '');
    const shown = await save('#cmdSaveShown');
    assert.equal(firstDifference(await decodePng(page, shown.bytes), await canvasPixels(page)), '');
    const svg = await save('#cmdSaveSvg');
    assert.equal(svg.name, 'picture.svg');
    // Each square of the SVG has the colour of its pixel in the view.
    const wrong = await page.evaluate((text) => {
        const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
        const view = window.rastrel.view;
        const rects = [...doc.querySelectorAll('rect')].slice(1);
        const r = view.visiblePixels();
        if (rects.length !== (r.right - r.left + 1) * (r.bottom - r.top + 1)) return `${rects.length} squares`;
        const ctx = view.canvas.getContext('2d');
        for (const rect of rects) {
            const x = Number(rect.getAttribute('x')) + Number(rect.getAttribute('width')) / 2;
            const y = Number(rect.getAttribute('y')) + Number(rect.getAttribute('height')) / 2;
            if (x < 0 || y < 0 || x >= view.viewWidth || y >= view.viewHeight) continue;
            const p = view.pixelAt(x, y);
            const k = (p.y * view.picture.width + p.x) * 4;
            const hex = '#' + [0, 1, 2].map((i) => view.picture.data[k + i].toString(16).padStart(2, '0')).join('');
            if (hex !== rect.getAttribute('fill')) return `square at (${x}, ${y}): ${rect.getAttribute('fill')}, pixel ${hex}`;
        }
        return '';
    }, svg.bytes.toString());
    assert.equal(wrong, '');
    await page.keyboard.press('Control+0');
});
