// The canvas view: the core's picture magnified 1 to 64 times, panned and
// zoomed, with the grid, pixel centres, the exact shape, the axis ticks and
// whatever the step mode lays over it. At 1:1 the canvas's pixels are the
// picture's, one to one.

export const ZOOM_FACTORS = [1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64];
const GRID_FROM = 8;
const DOTS_FROM = 16;

/** @param {number} f */
export function nextFactor(f) {
    return ZOOM_FACTORS.find((z) => z > f) ?? ZOOM_FACTORS[ZOOM_FACTORS.length - 1];
}
/** @param {number} f */
export function previousFactor(f) {
    const below = ZOOM_FACTORS.filter((z) => z < f);
    return below.length ? below[below.length - 1] : ZOOM_FACTORS[0];
}
/** The largest factor at which w x h pixels fit in vw x vh. */
export function fitFactor(/** @type {number} */ w, /** @type {number} */ h, /** @type {number} */ vw, /** @type {number} */ vh) {
    for (let i = ZOOM_FACTORS.length - 1; i >= 0; --i)
        if (w * ZOOM_FACTORS[i] <= vw && h * ZOOM_FACTORS[i] <= vh) return ZOOM_FACTORS[i];
    return 1;
}
/** Spacing of the labelled ticks: the least of 1, 2, 5, 10, ... at least minGap apart. */
export function tickSpacing(/** @type {number} */ factor, /** @type {number} */ minGap) {
    for (let decade = 1; decade < 1e6; decade *= 10)
        for (const m of [1, 2, 5]) if (decade * m * factor >= minGap) return decade * m;
    return 1e6;
}

/**
 * The smallest box holding every pixel where two pictures of the same size
 * differ, or null when they are the same.
 * @param {ImageData} a @param {ImageData} b
 */
export function changedBox(a, b) {
    const w = a.width;
    const x = new Uint32Array(a.data.buffer, a.data.byteOffset, a.data.length / 4);
    const y = new Uint32Array(b.data.buffer, b.data.byteOffset, b.data.length / 4);
    const rowDiffers = (/** @type {number} */ r) => {
        for (let i = r * w, end = i + w; i < end; ++i) if (x[i] !== y[i]) return true;
        return false;
    };
    let top = 0;
    while (top < a.height && !rowDiffers(top)) ++top;
    if (top === a.height) return null;
    let bottom = a.height - 1;
    while (!rowDiffers(bottom)) --bottom;
    let left = w, right = -1;
    for (let r = top; r <= bottom; ++r) {
        const base = r * w;
        for (let i = 0; i < left; ++i) if (x[base + i] !== y[base + i]) left = i;
        for (let i = w - 1; i > right; --i) if (x[base + i] !== y[base + i]) right = i;
    }
    return { left, top, right, bottom };
}

/** Overlay colours, normal and high contrast. */
export const COLOURS = {
    normal: { exact: '#00a0ff', step: '#ff00aa', candidate: '#e07000', chosen: '#0060d0', halo: null,
        labelBack: 'rgba(255,255,255,0.85)', labelText: '#000', grid: 'rgba(128,128,128,0.55)', dot: 'rgba(90,90,90,0.8)',
        right: '#0072b2', wrong: '#d55e00', ask: '#7a2fbf' },
    high: { exact: '#00ffff', step: '#ff00ff', candidate: '#ffff00', chosen: '#00ff00', halo: '#000',
        labelBack: '#000', labelText: '#fff', grid: 'rgba(0,0,0,0.8)', dot: '#000',
        right: '#0000ff', wrong: '#ff0000', ask: '#ff00ff' },
};

/**
 * @typedef {{x: number, y: number}} Point
 * @typedef {{shape: string, known: boolean, x0: number, y0: number, x1: number, y1: number, radius: number}} Exact
 * @typedef {(ctx: CanvasRenderingContext2D, view: CanvasView) => void} Overlay
 */

export class CanvasView {
    /** @param {HTMLCanvasElement} canvas */
    constructor(canvas) {
        this.canvas = canvas;
        this.ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { alpha: false }));
        this.source = document.createElement('canvas');
        this.sourceCtx = /** @type {CanvasRenderingContext2D} */ (this.source.getContext('2d'));
        this.factor = 1;
        this.scroll = { x: 0, y: 0 };
        /** @type {ImageData | null} */
        this.picture = null;
        this.showGrid = true;
        this.showExact = true;
        /** @type {Exact | null} */
        this.exact = null;
        /** @type {Overlay | null} */
        this.overlay = null;
        this.scale = 1; // 2 while presenting: thicker lines, larger marks
        this.highContrast = false;
        this.background = '#e0e0e0';
        /** @type {(factor: number) => void} */
        this.onZoom = () => {};
        this.frame = 0;
    }

    get colours() {
        return this.highContrast ? COLOURS.high : COLOURS.normal;
    }
    /** The view's size in device pixels: the canvas element's backing store. */
    get viewWidth() {
        return this.canvas.width;
    }
    get viewHeight() {
        return this.canvas.height;
    }
    get pictureWidth() {
        return this.picture ? this.picture.width : this.viewWidth;
    }
    get pictureHeight() {
        return this.picture ? this.picture.height : this.viewHeight;
    }
    /** The Cartesian origin's picture pixel, as the desktop view sets it: (W/2, H/2) rounded down. */
    get origin() {
        return { x: Math.floor(this.pictureWidth / 2), y: Math.floor(this.pictureHeight / 2) };
    }

    /**
     * The core's new picture. Only the part that differs from the last one is
     * put on the picture's own canvas (a step changes a few pixels of it); the
     * view copies from there.
     * @param {{width: number, height: number, buffer: ArrayBuffer}} p
     */
    setPicture(p) {
        const before = this.picture;
        this.picture = new ImageData(new Uint8ClampedArray(p.buffer), p.width, p.height);
        /** @type {{left: number, top: number, right: number, bottom: number} | null} */
        let changed = { left: 0, top: 0, right: p.width - 1, bottom: p.height - 1 };
        if (this.source.width !== p.width || this.source.height !== p.height) {
            this.source.width = p.width;
            this.source.height = p.height;
        } else if (before && before.width === p.width && before.height === p.height) {
            changed = changedBox(before, this.picture);
        }
        if (changed)
            this.sourceCtx.putImageData(this.picture, 0, 0, changed.left, changed.top, changed.right - changed.left + 1, changed.bottom - changed.top + 1);
        this.clampScroll();
        this.update();
    }

    /** Repaints at the next frame (many changes, one paint). */
    update() {
        if (this.frame) return;
        this.frame = requestAnimationFrame(() => {
            this.frame = 0;
            this.paint();
        });
    }

    // Mapping, in device pixels of the view.
    /** @param {number} px @param {number} py */
    blockOf(px, py) {
        const f = this.factor;
        return { x: px * f - this.scroll.x, y: py * f - this.scroll.y, size: f };
    }
    /** The picture pixel under a view point. */
    pixelAt(/** @type {number} */ vx, /** @type {number} */ vy) {
        return { x: Math.floor((vx + this.scroll.x) / this.factor), y: Math.floor((vy + this.scroll.y) / this.factor) };
    }
    /** A Cartesian point with fractions in view pixels; a pixel's centre is its integer point. */
    cartesianToView(/** @type {number} */ x, /** @type {number} */ y) {
        const o = this.origin;
        return { x: (o.x + x + 0.5) * this.factor - this.scroll.x, y: (o.y - y + 0.5) * this.factor - this.scroll.y };
    }
    cartesianToPixel(/** @type {number} */ x, /** @type {number} */ y) {
        const o = this.origin;
        return { x: o.x + x, y: o.y - y };
    }
    pixelToCartesian(/** @type {number} */ px, /** @type {number} */ py) {
        const o = this.origin;
        return { x: px - o.x, y: o.y - py };
    }
    /** A CSS pixel offset within the canvas element to a view (device) point. */
    viewPoint(/** @type {number} */ cssX, /** @type {number} */ cssY) {
        const r = this.canvas.getBoundingClientRect();
        return { x: (cssX * this.canvas.width) / (r.width || 1), y: (cssY * this.canvas.height) / (r.height || 1) };
    }
    insidePicture(/** @type {Point} */ p) {
        return p.x >= 0 && p.y >= 0 && p.x < this.pictureWidth && p.y < this.pictureHeight;
    }

    clampScroll() {
        const maxX = Math.max(0, this.pictureWidth * this.factor - this.viewWidth);
        const maxY = Math.max(0, this.pictureHeight * this.factor - this.viewHeight);
        this.scroll.x = Math.round(Math.min(Math.max(this.scroll.x, 0), maxX));
        this.scroll.y = Math.round(Math.min(Math.max(this.scroll.y, 0), maxY));
    }

    panBy(/** @type {number} */ dx, /** @type {number} */ dy) {
        this.scroll.x += dx;
        this.scroll.y += dy;
        this.clampScroll();
        this.update();
    }

    /** Zooms keeping the picture point under the view point where it is. */
    zoomAbout(/** @type {number} */ factor, /** @type {Point} */ at) {
        factor = Math.min(Math.max(factor, 1), 64);
        const px = (at.x + this.scroll.x) / this.factor;
        const py = (at.y + this.scroll.y) / this.factor;
        this.factor = factor;
        this.scroll = { x: px * factor - at.x, y: py * factor - at.y };
        this.clampScroll();
        this.onZoom(factor);
        this.update();
    }
    zoomKeepingCentre(/** @type {number} */ factor) {
        this.zoomAbout(factor, { x: this.viewWidth / 2, y: this.viewHeight / 2 });
    }
    /** Centres the view on a point in picture units. */
    centreOn(/** @type {number} */ px, /** @type {number} */ py) {
        this.scroll = { x: px * this.factor - this.viewWidth / 2, y: py * this.factor - this.viewHeight / 2 };
        this.clampScroll();
        this.update();
    }
    /** The largest factor at which the box (picture pixels, inclusive) fits, centred. */
    fit(/** @type {{left: number, top: number, right: number, bottom: number}} */ box) {
        const w = box.right - box.left + 1;
        const h = box.bottom - box.top + 1;
        this.factor = fitFactor(w, h, this.viewWidth, this.viewHeight);
        this.onZoom(this.factor);
        this.centreOn((box.left + box.right + 1) / 2, (box.top + box.bottom + 1) / 2);
    }

    /** Device pixels for an overlay line or mark of the given size. */
    size(/** @type {number} */ n) {
        return n * this.scale * (window.devicePixelRatio || 1);
    }

    paint() {
        const ctx = this.ctx;
        const f = this.factor;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        if (!this.picture) {
            ctx.fillStyle = this.background;
            ctx.fillRect(0, 0, this.viewWidth, this.viewHeight);
            return;
        }
        if (f === 1 && this.scroll.x === 0 && this.scroll.y === 0) {
            // One picture pixel per canvas pixel: the picture as it is; room past
            // it shows the background.
            if (this.picture.width < this.viewWidth || this.picture.height < this.viewHeight) {
                ctx.fillStyle = this.background;
                ctx.fillRect(0, 0, this.viewWidth, this.viewHeight);
            }
            ctx.drawImage(this.source, 0, 0);
        } else {
            ctx.fillStyle = '#808080';
            ctx.fillRect(0, 0, this.viewWidth, this.viewHeight);
            ctx.imageSmoothingEnabled = false;
            const r = this.visiblePixels();
            if (r) {
                const b = this.blockOf(r.left, r.top);
                const w = r.right - r.left + 1;
                const h = r.bottom - r.top + 1;
                ctx.drawImage(this.source, r.left, r.top, w, h, b.x, b.y, w * f, h * f);
                if (this.showGrid && f >= GRID_FROM) this.paintGrid(r);
            }
        }
        if (f > 1 && this.showExact && this.exact && this.exact.known) this.paintExact();
        if (this.overlay) this.overlay(ctx, this);
        if (f > 1) this.paintTicks();
    }

    /** The picture pixels in sight, or null. */
    visiblePixels() {
        const f = this.factor;
        const left = Math.max(0, Math.floor(this.scroll.x / f));
        const top = Math.max(0, Math.floor(this.scroll.y / f));
        const right = Math.min(this.pictureWidth - 1, Math.floor((this.scroll.x + this.viewWidth - 1) / f));
        const bottom = Math.min(this.pictureHeight - 1, Math.floor((this.scroll.y + this.viewHeight - 1) / f));
        if (right < left || bottom < top) return null;
        return { left, top, right, bottom };
    }

    /** @param {{left: number, top: number, right: number, bottom: number}} r */
    paintGrid(r) {
        const ctx = this.ctx;
        const f = this.factor;
        const a = this.blockOf(r.left, r.top);
        const b = this.blockOf(r.right + 1, r.bottom + 1);
        ctx.fillStyle = this.colours.grid;
        for (let i = r.left; i <= r.right + 1; ++i) ctx.fillRect(this.blockOf(i, 0).x, a.y, 1, b.y - a.y);
        for (let j = r.top; j <= r.bottom + 1; ++j) ctx.fillRect(a.x, this.blockOf(0, j).y, b.x - a.x, 1);
        if (f < DOTS_FROM) return;
        ctx.fillStyle = this.colours.dot;
        const d = Math.max(2, Math.round(f / 12));
        for (let j = r.top; j <= r.bottom; ++j)
            for (let i = r.left; i <= r.right; ++i) {
                const c = this.blockOf(i, j);
                ctx.fillRect(c.x + Math.floor((f - d) / 2), c.y + Math.floor((f - d) / 2), d, d);
            }
    }

    /** Strokes with a halo under the line in high contrast. */
    stroke(/** @type {string} */ colour, /** @type {number} */ width, /** @type {() => void} */ path, /** @type {number[]} */ dash = []) {
        const ctx = this.ctx;
        ctx.setLineDash(dash);
        if (this.colours.halo) {
            ctx.strokeStyle = this.colours.halo;
            ctx.lineWidth = width + this.size(2);
            ctx.beginPath();
            path();
            ctx.stroke();
        }
        ctx.strokeStyle = colour;
        ctx.lineWidth = width;
        ctx.beginPath();
        path();
        ctx.stroke();
        ctx.setLineDash([]);
    }

    paintExact() {
        const e = /** @type {Exact} */ (this.exact);
        const ctx = this.ctx;
        ctx.lineCap = 'round';
        if (e.shape === 'line') {
            const a = this.cartesianToView(e.x0, e.y0);
            const b = this.cartesianToView(e.x1, e.y1);
            this.stroke(this.colours.exact, this.size(2), () => {
                ctx.moveTo(a.x, a.y);
                ctx.lineTo(b.x, b.y);
            });
        } else {
            const c = this.cartesianToView(e.x0, e.y0);
            const r = Math.abs(e.radius) * this.factor;
            this.stroke(this.colours.exact, this.size(2), () => ctx.arc(c.x, c.y, r, 0, 2 * Math.PI));
        }
    }

    /** A text label on a light box at a view point (its top-left). */
    label(/** @type {string} */ text, /** @type {number} */ x, /** @type {number} */ y) {
        const ctx = this.ctx;
        ctx.font = `${this.size(12)}px sans-serif`;
        ctx.textBaseline = 'top';
        ctx.textAlign = 'left';
        const w = ctx.measureText(text).width;
        const h = this.size(15);
        ctx.fillStyle = this.colours.labelBack;
        ctx.fillRect(x, y, w + this.size(6), h);
        ctx.fillStyle = this.colours.labelText;
        ctx.fillText(text, x + this.size(3), y + this.size(1.5));
    }

    paintTicks() {
        const ctx = this.ctx;
        ctx.font = `${this.size(11)}px sans-serif`;
        const labelWidth = ctx.measureText('-00000').width + 8;
        const textHeight = this.size(14);
        const step = tickSpacing(this.factor, labelWidth);
        const r = this.visiblePixels();
        if (!r) return;
        const low = this.pixelToCartesian(r.left, r.bottom);
        const high = this.pixelToCartesian(r.right, r.top);
        const o = this.blockOf(this.origin.x, this.origin.y);
        // Below the x axis and left of the y axis, so the first quadrant stays
        // clear; an axis out of sight lends its labels to the nearest edge.
        const below = Math.min(Math.max(o.y + o.size, 0), this.viewHeight - textHeight - 6);
        const leftOf = Math.min(Math.max(o.x, labelWidth + 6), this.viewWidth);
        const first = (/** @type {number} */ v) => Math.ceil(v / step) * step;
        const tickLabel = (/** @type {string} */ text, /** @type {number} */ x, /** @type {number} */ y, /** @type {CanvasTextAlign} */ align) => {
            const w = ctx.measureText(text).width;
            const left = align === 'center' ? x - w / 2 : x - w;
            ctx.fillStyle = 'rgba(255,255,255,0.8)';
            ctx.fillRect(left - 2, y, w + 4, textHeight);
            ctx.fillStyle = '#000';
            ctx.textAlign = align;
            ctx.textBaseline = 'top';
            ctx.fillText(text, x, y + 1);
        };
        for (let x = first(low.x); x <= high.x; x += step) {
            if (x === 0) continue;
            const p = this.cartesianToPixel(x, 0);
            const at = Math.floor(this.blockOf(p.x, p.y).x + this.factor / 2);
            ctx.fillStyle = '#000';
            ctx.fillRect(at, below, 1, 4);
            tickLabel(String(x), at, below + 5, 'center');
        }
        for (let y = first(low.y); y <= high.y; y += step) {
            if (y === 0) continue;
            const p = this.cartesianToPixel(0, y);
            const at = Math.floor(this.blockOf(p.x, p.y).y + this.factor / 2);
            ctx.fillStyle = '#000';
            ctx.fillRect(leftOf - 4, at, 4, 1);
            tickLabel(String(y), leftOf - 6, at - textHeight / 2, 'right');
        }
    }

    /** The outline of a picture pixel's square, just inside it or around it when small. */
    outline(/** @type {number} */ px, /** @type {number} */ py, /** @type {string} */ colour, /** @type {number[]} */ dash = []) {
        const b = this.blockOf(px, py);
        const inside = b.size >= 8;
        const w = inside ? Math.min(this.size(2), Math.max(2, b.size / 5)) : this.size(1);
        const ctx = this.ctx;
        if (inside) this.stroke(colour, w, () => ctx.rect(b.x + w / 2, b.y + w / 2, b.size - w, b.size - w), dash);
        else this.stroke(colour, w, () => ctx.rect(b.x - 2 - w / 2, b.y - 2 - w / 2, b.size + 3 + w, b.size + 3 + w), dash);
    }
}
