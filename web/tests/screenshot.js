// Drives the page as a student would to the picture for the README: the
// start-up circle magnified, stepping, at step 7 with its candidates.
import { launch, openPage, serve, settle, takeMessages } from './support.js';

const out = process.argv[2];
if (!out) throw new Error('usage: node screenshot.js OUT.png');
const server = await serve();
const browser = await launch();
try {
    const { page } = await openPage(browser, `${server.base}index.html`, { width: 1280, height: 960 });
    await page.fill('#txtRadius', '12');
    await page.focus('#picArea');
    await page.keyboard.press('F10');
    await takeMessages(page);
    await page.keyboard.press('Control+9');
    for (let i = 0; i < 7; ++i) {
        await page.keyboard.press('ArrowRight');
        await settle(page);
    }
    await page.mouse.move(0, 0);
    await settle(page);
    await page.screenshot({ path: out });
} finally {
    await browser.close();
    await server.close();
}
