// Keyboard and screen reader: the main paths by keyboard alone, every
// control reachable and named, and axe-core finds nothing on the main view,
// the step mode, the comparison and presentation.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { canvasPixels, firstDifference, launch, openPage, serve, settle, takeMessages } from './support.js';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
let server, browser, page;

before(async () => {
    server = await serve();
    browser = await launch();
    ({ page } = await openPage(browser, `${server.base}index.html`, { width: 1100, height: 760 }));
});
after(async () => {
    await browser?.close();
    await server?.close();
});

/** Presses Tab until the element with the id has the focus; the ids passed on the way. */
async function tabTo(id, limit = 80) {
    const seen = [];
    for (let i = 0; i < limit; ++i) {
        await page.keyboard.press('Tab');
        const at = await page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
        seen.push(at);
        if (at === id) return seen;
    }
    throw new Error(`#${id} not reached by Tab; passed ${seen.join(' ')}`);
}
async function keys(...list) {
    for (const k of list) {
        await page.keyboard.press(k);
        await settle(page);
    }
}

test('every control is reached with Tab and has a name', async () => {
    await page.focus('body');
    const seen = await tabTo('picArea');
    for (const id of ['cmdOpen', 'cmdSaveScenario', 'cmdSavePng', 'cmdSaveSvg', 'cmdStepThrough', 'cmdCompare', 'cmdExamples',
        'cmdZoomIn', 'cmdFit', 'chkContrast', 'cmdPresent', 'picArea', 'picBG', 'picFG', 'txtThickness', 'cboPen', 'txtRadius',
        'txtCX', 'cmdDrawCircle', 'txtX0', 'txtY1', 'cboAlgorithm', 'cmdDrawLine'])
        assert.ok(seen.includes(id), `${id} in the Tab order ${seen.join(' ')}`);
    const unnamed = await page.evaluate(() => {
        const out = [];
        for (const e of document.querySelectorAll('button, input, select, textarea, canvas, output')) {
            const label = e.getAttribute('aria-label') || e.getAttribute('aria-labelledby') || (e.id && document.querySelector(`label[for="${e.id}"]`)) || e.closest('label') || e.textContent.trim();
            if (!label) out.push(e.id || e.outerHTML.slice(0, 60));
        }
        return out;
    });
    assert.deepEqual(unnamed, []);
});

test('drawing, a failure, stepping, zooming and the gallery by keyboard alone', async () => {
    await page.focus('body');
    await tabTo('optCircle');
    await keys('ArrowUp'); // LINE
    assert.equal(await page.isChecked('#optLine'), true);
    await tabTo('txtX1');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('abc');
    await keys('Enter');
    assert.deepEqual(await takeMessages(page), ["Drawing the line stopped:\nX1 'abc' is not a number."]);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'txtX1', 'the focus is back where it was');
    await keys('End', 'Backspace', 'Backspace', 'Backspace');
    await page.keyboard.type('60');
    await tabTo('txtY1');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('20');
    await keys('Enter');
    assert.deepEqual(await takeMessages(page), []);
    assert.match(await page.textContent('#lblDescription'), /^line/);
    // Step through from the canvas with the desktop program's keys.
    await page.focus('#picArea');
    await keys('F10');
    assert.equal(await page.textContent('#lblStepPosition'), 'Step 0 of 60');
    await keys('ArrowRight', 'ArrowRight');
    assert.equal(await page.textContent('#lblStepPosition'), 'Step 2 of 60');
    assert.equal(await page.textContent('#liveStep'), await page.textContent('#lblStepText'));
    await keys('End');
    assert.equal(await page.textContent('#lblStepPosition'), 'Step 60 of 60');
    await keys('Home', 'Escape');
    assert.equal(await page.isHidden('#stepsPanel'), true);
    // Zoom keys.
    await keys('Control+=', 'Control+=');
    assert.equal(await page.textContent('#lblFactor'), '3:1');
    await keys('Control+-', 'Control+0');
    assert.equal(await page.textContent('#lblFactor'), '1:1');
    await keys('Control+9');
    assert.notEqual(await page.textContent('#lblFactor'), '1:1');
    // The gallery: open, choose the first example with Enter.
    await page.focus('#cmdExamples');
    await keys('Enter');
    assert.equal(await page.isVisible('#dlgExamples'), true);
    const first = await page.evaluate(() => document.activeElement?.textContent);
    await keys('Enter');
    await takeMessages(page);
    assert.equal(await page.isVisible('#dlgExamples'), false);
    assert.ok(first && (await page.textContent('#lblNote')).length > 0, 'the example\'s note is shown');
});

async function axe(what) {
    await page.addScriptTag({ path: AXE });
    const r = await page.evaluate(async () => {
        const result = await /** @type {any} */ (window).axe.run(document, { resultTypes: ['violations'] });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(r, [], what);
}

test('axe-core finds no violation on the main view, the step mode, the comparison and presentation', async () => {
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await axe('main view');
    await page.click('#cmdStepThrough');
    await takeMessages(page);
    await settle(page);
    await page.click('#cmdGuess');
    await axe('step mode');
    await page.click('#cmdLeaveSteps');
    await page.click('#cmdCompare');
    await settle(page);
    await axe('comparison');
    await page.click('#cmdCompareClose');
    await page.click('#cmdPresent');
    await settle(page);
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('presenting')), true);
    await axe('presentation');
    await page.click('#chkContrast');
    await axe('presentation in high contrast');
});

test('presentation doubles the page and gives back the view as it was: picture, zoom and values', async () => {
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.fill('#txtRadius', '30');
    await page.click('#cmdDrawCircle');
    await takeMessages(page);
    await page.keyboard.press('Control+=');
    await settle(page);
    const state = () => page.evaluate(async () => ({
        factor: window.rastrel.view.factor, scroll: { ...window.rastrel.view.scroll },
        values: await window.rastrel.core.call('values'), size: [window.rastrel.view.viewWidth, window.rastrel.view.viewHeight],
    }));
    const before = await state();
    const picture = await canvasPixels(page);
    await page.focus('#picArea');
    await page.keyboard.press('F11');
    await settle(page);
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize), '32px');
    assert.equal(await page.evaluate(() => window.rastrel.view.scale), 2);
    await page.keyboard.press('F11');
    await settle(page);
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize), '16px');
    assert.deepEqual(await state(), before);
    assert.equal(firstDifference(await canvasPixels(page), picture), '');
});

test('Ctrl+C copies the view as shown, or from the step table the step\'s row as tab-separated cells', async () => {
    const { page: p, context } = await openPage(browser, `${server.base}index.html`, { permissions: ['clipboard-read', 'clipboard-write'] });
    await p.focus('#picArea');
    await p.keyboard.press('F10');
    await settle(p);
    await p.keyboard.press('ArrowRight');
    await settle(p);
    await p.keyboard.press('Control+c');
    await settle(p);
    const image = await p.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const bitmap = await createImageBitmap(await item.getType('image/png'));
        return [bitmap.width, bitmap.height];
    });
    assert.deepEqual(image, await p.evaluate(() => [document.getElementById('picArea').width, document.getElementById('picArea').height]));
    await p.focus('#tableBox');
    await p.keyboard.press('Control+c');
    await settle(p);
    const row = await p.$$eval('#tblSteps tr[aria-selected="true"] td', (tds) => tds.map((td) => td.textContent).join('\t'));
    assert.equal(await p.evaluate(() => navigator.clipboard.readText()), row);
    assert.match(row, /^1\t/);
    await context.close();
});
