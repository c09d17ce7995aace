// Mouse, pen and touch on the canvas: drag pans, a click or tap chooses a
// pixel, the wheel pans, Ctrl+wheel zooms about the cursor, two fingers pinch.
import { nextFactor, previousFactor, ZOOM_FACTORS } from './view.js';

const TAP_SLOP = 6; // CSS pixels a press may move and still be a click

/** @param {any} page */
export function attachPointer(page) {
    const view = page.view;
    const canvas = /** @type {HTMLCanvasElement} */ (view.canvas);
    /** @type {Map<number, {x: number, y: number, startX: number, startY: number}>} */
    const pointers = new Map();
    let moved = false;
    /** @type {{distance: number, factor: number} | null} */
    let pinch = null;

    const local = (/** @type {PointerEvent | WheelEvent} */ e) => {
        const r = canvas.getBoundingClientRect();
        return view.viewPoint(e.clientX - r.left, e.clientY - r.top);
    };
    const spread = () => {
        const [a, b] = [...pointers.values()];
        return { distance: Math.hypot(a.x - b.x, a.y - b.y), mid: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 } };
    };

    canvas.addEventListener('pointerdown', (e) => {
        if (e.button !== 0 && e.button !== 1) return;
        canvas.setPointerCapture(e.pointerId);
        pointers.set(e.pointerId, { x: e.clientX, y: e.clientY, startX: e.clientX, startY: e.clientY });
        moved = pointers.size > 1 || e.button === 1;
        pinch = pointers.size === 2 ? { distance: spread().distance, factor: view.factor } : null;
        canvas.focus();
    });
    canvas.addEventListener('pointermove', (e) => {
        const p = pointers.get(e.pointerId);
        const at = local(e);
        if (!p) {
            page.steps.hover(view.pixelAt(at.x, at.y));
            return;
        }
        const dx = e.clientX - p.x;
        const dy = e.clientY - p.y;
        p.x = e.clientX;
        p.y = e.clientY;
        if (Math.hypot(e.clientX - p.startX, e.clientY - p.startY) > TAP_SLOP) moved = true;
        if (pinch && pointers.size === 2) {
            const s = spread();
            const wanted = (pinch.factor * s.distance) / (pinch.distance || 1);
            // The listed factor nearest the pinched one.
            const f = ZOOM_FACTORS.reduce((best, z) => (Math.abs(Math.log(z / wanted)) < Math.abs(Math.log(best / wanted)) ? z : best));
            const r = canvas.getBoundingClientRect();
            if (f !== view.factor) view.zoomAbout(f, view.viewPoint(s.mid.x - r.left, s.mid.y - r.top));
            return;
        }
        if (moved) {
            const ratio = canvas.width / (canvas.getBoundingClientRect().width || 1);
            view.panBy(-dx * ratio, -dy * ratio);
        }
    });
    const end = (/** @type {PointerEvent} */ e) => {
        if (!pointers.has(e.pointerId)) return;
        pointers.delete(e.pointerId);
        if (pointers.size < 2) pinch = null;
        if (e.type === 'pointerup' && !moved && pointers.size === 0 && e.button === 0) {
            const at = local(e);
            const px = view.pixelAt(at.x, at.y);
            if (view.insidePicture(px)) page.guard(() => page.steps.pixelClicked(px));
        }
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    canvas.addEventListener('pointerleave', () => page.steps.hover(null));

    canvas.addEventListener(
        'wheel',
        (e) => {
            e.preventDefault();
            if (e.ctrlKey) {
                const notches = Math.sign(-e.deltaY);
                if (notches) view.zoomAbout(notches > 0 ? nextFactor(view.factor) : previousFactor(view.factor), local(e));
                return;
            }
            const ratio = canvas.width / (canvas.getBoundingClientRect().width || 1);
            const unit = e.deltaMode === 1 ? 20 : e.deltaMode === 2 ? canvas.height : 1;
            view.panBy((e.shiftKey ? e.deltaY : e.deltaX) * unit * ratio, (e.shiftKey ? 0 : e.deltaY) * unit * ratio);
        },
        { passive: false },
    );
}
