// Stepping through a drawing on the page: back and forth leaves the normal
// drawing, a pixel clicked selects its step, the guess exercise keeps score,
// and play stops by itself only when motion is welcome.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { canvasPixels, differenceFromPng, firstDifference, openPage, parseCsv, settle, takeMessages, trace, typeValues, openShared, closeShared } from './support.js';
import { traceArgs } from './cases.js';

let server, browser, page, dir, size;

const shared = {};
before(async () => ({ server, browser, page, dir, size } = await openShared(shared, 'rastrel-steps-')));
after(() => closeShared(shared));

const line = (x0, y0, x1, y1, algo, pen = 'Pixel Replication', thickness = '1') => ({ shape: 'line', x0, y0, x1, y1, algo, pen, thickness });
const circle = (x0, y0, radius, pen = 'Pixel Replication', thickness = '1') => ({ shape: 'circle', x0, y0, radius, pen, thickness });

async function press(...keys) {
    for (const k of keys) {
        await page.keyboard.press(k);
        await settle(page);
    }
}
const position = () => page.textContent('#lblStepPosition');

async function startStepping(c) {
    await page.click('#cmdRefresh');
    await typeValues(page, c);
    await page.focus('#picArea');
    await press('F10');
    return takeMessages(page);
}

test('stepping forward and back, then Escape, leaves exactly the drawing itself', async () => {
    const cases = [
        line('0', '0', '60', '23', 'Bresenhams Algorithm'),
        line('-30.5', '4', '50', '-20', 'DDA Algorithm', 'Rectangular Pen', '6'),
        line('10', '-10', '25', '70', 'Simple Algorithm', 'Pixel Replication', '3'), // steep: after the warning
        circle('5', '-7', '40', 'Rectangular Pen', '4'),
        circle('0', '0', '25'),
    ];
    for (const [i, c] of cases.entries()) {
        const png = join(dir, `back-${i}.png`);
        const r = await trace([...traceArgs(c, size.width, size.height), `--png=${png}`]);
        assert.equal(r.code, 0, r.stderr);
        await startStepping(c);
        assert.equal(await position(), `Step 0 of ${await page.evaluate(() => window.rastrel.steps.count - 1)}`);
        await press('ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowLeft', 'End', 'Home', 'ArrowRight');
        assert.match(await position(), /^Step 1 of /);
        await press('End', 'ArrowLeft', 'ArrowLeft');
        await press('Escape');
        assert.equal(await page.isHidden('#stepsPanel'), true);
        assert.equal(await differenceFromPng(page, await readFile(png)), '', `case ${i} ${JSON.stringify(c)}`);
    }
});

test('a click on a pixel of the canvas selects the step that plotted it', async () => {
    const c = line('0', '0', '40', '13', 'Bresenhams Algorithm');
    const csv = parseCsv((await trace([...traceArgs(c, size.width, size.height), '--steps', '--csv'])).stdout.toString());
    await startStepping(c);
    const box = await page.locator('#picArea').boundingBox();
    // The origin is the picture pixel (W/2, H/2) rounded down; y upwards. The
    // steps panel beside the view narrows it about its centre, at 1:1.
    const ox = Math.floor(size.width / 2), oy = Math.floor(size.height / 2);
    const scroll = await page.evaluate(() => window.rastrel.view.scroll);
    assert.equal(await page.textContent('#lblFactor'), '1:1');
    for (const step of [0, 1, 9, 26, 40]) {
        const [x, y] = csv[step + 1].at(-1).replace(/[()]/g, '').split(', ').map(Number);
        await page.mouse.click(box.x + ox + x - scroll.x + 0.5, box.y + oy - y - scroll.y + 0.5);
        await settle(page);
        assert.equal(await position(), `Step ${step} of 40`, `pixel (${x}, ${y})`);
        assert.equal(await page.getAttribute('#tblSteps tr[aria-selected="true"]', 'data-step'), String(step));
    }
    // And a row of the table goes to its step.
    await page.click('#tblSteps tr[data-step="17"]');
    await settle(page);
    assert.equal(await position(), 'Step 17 of 40');
    await press('Escape');
});

test('the guess exercise asks before a step that chooses, and keeps the score', async () => {
    const c = line('0', '0', '30', '11', 'Bresenhams Algorithm');
    const csv = parseCsv((await trace([...traceArgs(c, size.width, size.height), '--steps', '--csv'])).stdout.toString());
    await startStepping(c);
    await press('g', 'ArrowRight');
    const question = await page.textContent('#lblGuess');
    assert.match(question, /^Which pixel does step 1 plot, \(-?\d+, -?\d+\) or \(-?\d+, -?\d+\)\?/);
    const candidates = [...question.matchAll(/\((-?\d+), (-?\d+)\)/g)].map((m) => `(${m[1]}, ${m[2]})`);
    const right = csv[2].at(-1);
    assert.ok(candidates.includes(right), `${right} among ${candidates}`);
    // Up picks the upper candidate, Enter answers.
    const upper = candidates.slice().sort((a, b) => Number(b.split(', ')[1].slice(0, -1)) - Number(a.split(', ')[1].slice(0, -1)))[0];
    await press('ArrowUp', 'Enter');
    assert.equal(await position(), 'Step 1 of 30');
    assert.ok((await page.textContent('#lblGuess')).startsWith(`Your guess ${upper} was `));
    assert.equal(await page.textContent('#lblScore'), upper === right ? '1 of 1 right' : '0 of 1 right');
    // The next question answered wrong with a click on the other candidate.
    await press('ArrowRight');
    const next = [...(await page.textContent('#lblGuess')).matchAll(/\((-?\d+), (-?\d+)\)/g)].map((m) => [Number(m[1]), Number(m[2])]);
    const wrong = next.find(([x, y]) => `(${x}, ${y})` !== csv[3].at(-1));
    const box = await page.locator('#picArea').boundingBox();
    const view = await page.evaluate(() => ({ f: window.rastrel.view.factor, s: window.rastrel.view.scroll }));
    const ox = Math.floor(size.width / 2), oy = Math.floor(size.height / 2);
    await page.mouse.click(box.x + (ox + wrong[0]) * view.f - view.s.x + view.f / 2, box.y + (oy - wrong[1]) * view.f - view.s.y + view.f / 2);
    await settle(page);
    assert.equal(await position(), 'Step 2 of 30');
    assert.equal(await page.textContent('#lblScore'), upper === right ? '1 of 2 right' : '0 of 2 right');
    await press('g', 'Escape');
});

test('the label beside the chosen pixel is the core\'s text, word for word', async () => {
    const cases = [
        // JavaScript would write this exact y as 1e-7.
        [line('0', '0.0000001', '10', '0', 'Simple Algorithm'), 3, 'y = 1e-07 \u2192 0'],
        [line('0', '0', '5', '2', 'Bresenhams Algorithm'), 2, 'p = 3, chose NE'],
        [line('0', '0', '4', '2', 'DDA Algorithm'), 1, 'y = 0.5 \u2192 0'],
        [circle('0', '0', '5'), 1, 'p = -3.75, chose E'],
    ];
    for (const [c, step, label] of cases) {
        await startStepping(c);
        // What the view writes as labels over the canvas, at each paint.
        await page.evaluate(() => {
            const view = window.rastrel.view;
            const label = Object.getPrototypeOf(view).label;
            view.labels = [];
            view.label = (text, x, y) => (view.labels.push(text), label.call(view, text, x, y));
        });
        for (let k = 0; k < step; ++k) await press('ArrowRight');
        const shown = await page.evaluate(async () => {
            const view = window.rastrel.view;
            const core = (await window.rastrel.core.call('candidates', window.rastrel.steps.current)).label;
            const labels = view.labels;
            delete view.label;
            return { labels, core };
        });
        assert.equal(shown.core, label, JSON.stringify(c));
        assert.equal(shown.labels.at(-1), label, JSON.stringify(c));
        await press('Escape');
    }
});

test('play runs to the last step, and not by itself under reduced motion', async () => {
    await startStepping(circle('0', '0', '12'));
    await page.fill('#sldSpeed', '60');
    await page.click('#cmdPlay');
    await page.waitForFunction(() => window.rastrel.steps.current === window.rastrel.steps.count - 1 && !window.rastrel.steps.timer);
    await press('Escape');

    const still = await openPage(browser, `${server.base}index.html`, { reducedMotion: 'reduce' });
    await still.page.focus('#picArea');
    await still.page.keyboard.press('F10');
    await settle(still.page);
    assert.equal(await still.page.isVisible('#lblMotion'), true);
    await still.page.click('#cmdPlay');
    assert.equal(await still.page.textContent('#cmdPlay'), 'Play');
    assert.equal(await still.page.evaluate(() => window.rastrel.steps.timer), null);
    await still.context.close();
});

test('a long drawing runs beside the page with a busy bar, and Stop ends it keeping the values and the picture', async () => {
    const first = circle('0', '0', '25');
    const png = join(dir, 'before-stop.png');
    await trace([...traceArgs(first, size.width, size.height), `--png=${png}`]);
    await page.click('#cmdRefresh');
    await typeValues(page, first);
    await page.click('#cmdDrawCircle');
    assert.equal(await differenceFromPng(page, await readFile(png)), '');
    const long = circle('0', '0', '32760', 'Rectangular Pen', '15');
    await typeValues(page, long);
    await page.click('#cmdDrawCircle');
    await page.waitForSelector('#busy:not([hidden])');
    // The page still answers while the core draws.
    assert.equal(await page.evaluate(() => document.getElementById('cmdStop') === document.activeElement), true);
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await page.isHidden('#busy'), true);
    assert.match(await page.textContent('#lblNote'), /stopped/);
    const v = await page.evaluate(() => window.rastrel.core.call('values'));
    assert.deepEqual([v.shape, v.radius, v.thickness, v.pen], ['circle', '32760', '15', 'Rectangular Pen']);
    // The first drawing is still there, in the fresh core's canvas too.
    assert.equal(await differenceFromPng(page, await readFile(png)), '', 'the canvas after Stop');
    const held = await page.evaluate(async () => {
        const core = await window.rastrel.core.call('rgba');
        const c = document.getElementById('picArea');
        const view = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        return core.length === view.length ? core.findIndex((b, i) => b !== view[i]) : `${core.length} bytes`;
    });
    assert.equal(held, -1, "the core's own picture after Stop, against the canvas");

    // The fresh core draws as before.
    await page.click('#cmdRefresh');
    await typeValues(page, first);
    await page.click('#cmdDrawCircle');
    assert.equal(await differenceFromPng(page, await readFile(png)), '');
});

test('touch: a tap selects the step of a pixel, two fingers pinch to zoom, one drags to pan', async () => {
    const touch = await openPage(browser, `${server.base}index.html`, { width: 900, height: 620, hasTouch: true });
    const p = touch.page;
    await typeValues(p, line('0', '0', '40', '13', 'Bresenhams Algorithm'));
    await p.click('#cmdStepThrough');
    await settle(p);
    const box = await p.locator('#picArea').boundingBox();
    const at = await p.evaluate(() => {
        const v = window.rastrel.view;
        const px = v.cartesianToPixel(9, 3); // the Bresenham line's step 9 plots (9, 3)
        const b = v.blockOf(px.x, px.y);
        return { x: b.x + b.size / 2, y: b.y + b.size / 2 };
    });
    await p.touchscreen.tap(box.x + at.x, box.y + at.y);
    await settle(p);
    assert.equal(await p.textContent('#lblStepPosition'), 'Step 9 of 40');
    const cdp = await touch.context.newCDPSession(p);
    const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    await send('touchStart', [[cx - 20, cy], [cx + 20, cy]]);
    for (let d = 30; d <= 120; d += 10) await send('touchMove', [[cx - d, cy], [cx + d, cy]]);
    await send('touchEnd', []);
    await settle(p);
    const factor = await p.evaluate(() => window.rastrel.view.factor);
    assert.ok(factor >= 4, `pinched to ${factor}:1`);
    const before = await p.evaluate(() => ({ ...window.rastrel.view.scroll }));
    await send('touchStart', [[cx, cy]]);
    for (let d = 10; d <= 60; d += 10) await send('touchMove', [[cx + d, cy + d / 2]]);
    await send('touchEnd', []);
    await settle(p);
    const after = await p.evaluate(() => ({ ...window.rastrel.view.scroll }));
    assert.ok(after.x < before.x && after.y < before.y, `panned from ${JSON.stringify(before)} to ${JSON.stringify(after)}`);
    assert.equal(await p.textContent('#lblStepPosition'), 'Step 9 of 40', 'a drag is no tap');
    await touch.context.close();
});

test('the comparison counts for each algorithm the pixels rastrel-trace plots with it', async () => {
    const c = line('-3', '2', '17', '-9', 'Bresenhams Algorithm');
    await page.click('#cmdRefresh');
    await typeValues(page, c);
    await page.click('#cmdCompare');
    await settle(page);
    const heads = await page.$$eval('#tblCompare thead th', (ths) => ths.map((th) => th.textContent));
    const plotted = await page.$$eval('#tblCompare tbody tr', (trs) =>
        trs.map((tr) => [...tr.cells].map((td) => td.textContent)).find((r) => r[0] === 'Pixels plotted'));
    for (const [i, algo] of ['Simple Algorithm', 'DDA Algorithm', 'Bresenhams Algorithm'].entries()) {
        assert.ok(heads[i + 1].endsWith(algo), heads[i + 1]);
        const r = await trace(traceArgs({ ...c, algo }, size.width, size.height));
        const pixels = r.stdout.toString().split('\n').filter((l) => /^-?\d+ -?\d+$/.test(l)).length;
        assert.equal(plotted[i + 1], String(pixels), algo);
    }
    assert.equal(await page.textContent('#cmpNote') !== '', true, 'the slope warning is noted');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#dlgCompare'), false);
});

test('a value changed while stepping, or a colour chosen, leaves the step mode as the desktop does', async () => {
    const c = line('0', '0', '50', '20', 'Bresenhams Algorithm');
    const png = join(dir, 'leave-by-value.png');
    await trace([...traceArgs(c, size.width, size.height), `--png=${png}`]);
    await startStepping(c);
    await press('ArrowRight', 'ArrowRight');
    await page.fill('#txtRadius', '20');
    await page.evaluate(() => document.activeElement.blur());
    await settle(page);
    assert.equal(await page.isHidden('#stepsPanel'), true);
    assert.equal(await differenceFromPng(page, await readFile(png)), '');
    await startStepping(c);
    await page.fill('#picFG', '#aa0000');
    await settle(page);
    assert.equal(await page.isHidden('#stepsPanel'), true);
    assert.equal(await page.evaluate(() => window.rastrel.core.call('stepping')), false);
    await page.fill('#picFG', '#000000');
    await settle(page);
});
