// The view as SVG for slides: every pixel in sight a square of its own, the
// grid, the exact shape and the axis ticks as lines and text over them.
import { tickSpacing } from './view.js';

/** @param {any} view the CanvasView */
export function viewSvg(view) {
    const f = view.factor;
    const w = view.viewWidth;
    const h = view.viewHeight;
    const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}" shape-rendering="crispEdges">`,
        `<rect width="${w}" height="${h}" fill="#808080"/>`];
    const r = view.visiblePixels();
    const p = view.picture;
    if (r && p) {
        for (let j = r.top; j <= r.bottom; ++j) {
            for (let i = r.left; i <= r.right; ++i) {
                const k = (j * p.width + i) * 4;
                const hex = `#${[p.data[k], p.data[k + 1], p.data[k + 2]].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
                const b = view.blockOf(i, j);
                out.push(`<rect x="${b.x}" y="${b.y}" width="${f}" height="${f}" fill="${hex}"/>`);
            }
        }
        if (view.showGrid && f >= 8) {
            const a = view.blockOf(r.left, r.top);
            const z = view.blockOf(r.right + 1, r.bottom + 1);
            const lines = [];
            for (let i = r.left; i <= r.right + 1; ++i) lines.push(`M${view.blockOf(i, 0).x + 0.5} ${a.y}V${z.y}`);
            for (let j = r.top; j <= r.bottom + 1; ++j) lines.push(`M${a.x} ${view.blockOf(0, j).y + 0.5}H${z.x}`);
            out.push(`<path d="${lines.join('')}" stroke="#808080" stroke-opacity="0.55" stroke-width="1" fill="none"/>`);
        }
    }
    const e = view.exact;
    if (f > 1 && view.showExact && e && e.known) {
        const colour = view.colours.exact;
        if (e.shape === 'line') {
            const a = view.cartesianToView(e.x0, e.y0);
            const b = view.cartesianToView(e.x1, e.y1);
            out.push(`<line x1="${a.x}" y1="${a.y}" x2="${b.x}" y2="${b.y}" stroke="${colour}" stroke-width="2" stroke-linecap="round" shape-rendering="geometricPrecision"/>`);
        } else {
            const c = view.cartesianToView(e.x0, e.y0);
            out.push(`<circle cx="${c.x}" cy="${c.y}" r="${Math.abs(e.radius) * f}" stroke="${colour}" stroke-width="2" fill="none" shape-rendering="geometricPrecision"/>`);
        }
    }
    if (f > 1 && r) {
        const step = tickSpacing(f, 48);
        const o = view.blockOf(view.origin.x, view.origin.y);
        const below = Math.min(Math.max(o.y + f, 0), h - 20);
        const leftOf = Math.min(Math.max(o.x, 54), w);
        const low = view.pixelToCartesian(r.left, r.bottom);
        const high = view.pixelToCartesian(r.right, r.top);
        for (let x = Math.ceil(low.x / step) * step; x <= high.x; x += step) {
            if (x === 0) continue;
            const at = view.blockOf(view.cartesianToPixel(x, 0).x, 0).x + f / 2;
            out.push(`<line x1="${at}" y1="${below}" x2="${at}" y2="${below + 4}" stroke="#000"/>`,
                `<text x="${at}" y="${below + 16}" font-family="sans-serif" font-size="11" text-anchor="middle">${x}</text>`);
        }
        for (let y = Math.ceil(low.y / step) * step; y <= high.y; y += step) {
            if (y === 0) continue;
            const at = view.blockOf(0, view.cartesianToPixel(0, y).y).y + f / 2;
            out.push(`<line x1="${leftOf - 4}" y1="${at}" x2="${leftOf}" y2="${at}" stroke="#000"/>`,
                `<text x="${leftOf - 6}" y="${at + 4}" font-family="sans-serif" font-size="11" text-anchor="end">${y}</text>`);
        }
    }
    out.push('</svg>\n');
    return out.join('\n');
}
