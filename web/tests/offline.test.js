// The page from a static host: after the first load it works with the
// network cut (its service worker), and it asks for nothing outside its folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, serve, settle, takeMessages } from './support.js';

let server, browser;

before(async () => {
    server = await serve();
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

test('after the first load the page draws, steps and shows the gallery offline, asking for nothing outside its folder', async () => {
    const { page, context, errors } = await openPage(browser, `${server.base}index.html`, { serviceWorkers: 'allow' });
    /** @type {string[]} */
    const asked = [];
    context.on('request', (r) => asked.push(r.url()));
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    });
    await context.setOffline(true);
    const served = server.requests.length;
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    await page.click('#cmdDrawCircle');
    assert.deepEqual(await takeMessages(page), []);
    assert.equal(await page.textContent('#lblDescription'), 'circle, radius 50 about (0, 0): 284 pixels');
    await page.click('#cmdStepThrough');
    await settle(page);
    assert.match(await page.textContent('#lblStepPosition'), /^Step 0 of \d+/);
    await page.click('#cmdLeaveSteps');
    await page.click('#cmdExamples');
    await settle(page);
    assert.ok((await page.$$('#exList button')).length > 0);
    assert.equal(server.requests.length, served, 'nothing reached the server while offline');
    await context.close();
    const outside = [...asked, ...server.requests.map((u) => new URL(u, server.base).href)]
        .filter((u) => !u.startsWith(server.base) && !u.startsWith('blob:') && !u.startsWith('data:'));
    assert.deepEqual(outside, []);
    assert.deepEqual(errors, []);
});

test('the service worker keeps every file of the folder', async () => {
    const { readdir, readFile } = await import('node:fs/promises');
    const { SITE } = await import('./support.js');
    const files = (await readdir(SITE, { recursive: true, withFileTypes: true }))
        .filter((e) => e.isFile())
        .map((e) => `${e.parentPath ?? e.path}/${e.name}`.slice(SITE.replace(/\/$/, '').length + 1))
        .filter((f) => f !== 'sw.js')
        .sort();
    const list = (await readFile(`${SITE}/sw.js`, 'utf8')).match(/const FILES = \[([^\]]*)\]/)[1];
    const kept = [...list.matchAll(/'([^']+)'/g)].map((m) => m[1]).filter((f) => f !== './').sort();
    assert.deepEqual(kept, files);
});
