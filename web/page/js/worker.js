// The core runs here, off the page's thread, so that a long drawing or
// recording never freezes the page. The page sends one call at a time and
// gets back the core's answer as it is, plus a copy of the canvas picture
// when it asks for one.
// @ts-ignore: the core's module is built next to the page, with no types.
import createRastrelCore from '../rastrel-core.js';

/** This worker's own scope (the page's library types know only windows). */
const scope = /** @type {any} */ (self);

/** @type {any} */
let core = null;
/** @type {any} */
let session = null;

const ready = createRastrelCore().then((/** @type {any} */ c) => {
    core = c;
    scope.postMessage({ ready: true });
});

/** Turns what embind hands back into something that can be posted. */
function plain(/** @type {any} */ v) {
    if (v === null || typeof v !== 'object') return v;
    if (ArrayBuffer.isView(v)) return /** @type {any} */ (v).slice();
    if (typeof v.size === 'function' && typeof v.get === 'function') {
        const out = [];
        for (let i = 0; i < v.size(); ++i) out.push(plain(v.get(i)));
        v.delete?.();
        return out;
    }
    if (Array.isArray(v)) return v.map(plain);
    /** @type {Record<string, any>} */
    const out = {};
    for (const k of Object.keys(v)) out[k] = plain(v[k]);
    return out;
}

/** The picture as a fresh buffer the page can own; stepping when it shows steps, not the canvas itself. */
function picture() {
    const view = session.rgba();
    const copy = new Uint8ClampedArray(view);
    return { width: session.width(), height: session.height(), buffer: copy.buffer, stepping: session.stepping() };
}

/** Calls that loop over many steps in one message instead of one each. */
const batches = {
    /** The step table's rows from..to-1. */
    stepRows(/** @type {number} */ from, /** @type {number} */ to) {
        const rows = [];
        for (let k = from; k < to; ++k) rows.push(plain(session.stepCells(k)));
        return rows;
    },
    /** Everything the steps panel shows about step k. */
    stepView(/** @type {number} */ k) {
        return {
            current: k,
            description: session.stepDescription(k),
            pixels: plain(session.stepPixels(k)),
            candidates: plain(session.candidates(k)),
        };
    },
};

scope.onmessage = async (/** @type {MessageEvent} */ event) => {
    await ready;
    const { id, kind, method, args = [], withPicture } = event.data;
    try {
        let value;
        if (kind === 'session') {
            session?.delete();
            session = new core.Session(args[0], args[1]);
            value = true;
        } else if (kind === 'free') {
            value = plain(core[method](...args));
        } else if (kind === 'batch') {
            value = /** @type {any} */ (batches)[method](...args);
        } else {
            value = plain(session[method](...args));
        }
        const message = { id, ok: true, value, picture: withPicture ? picture() : null };
        scope.postMessage(message, message.picture ? [message.picture.buffer] : []);
    } catch (e) {
        scope.postMessage({ id, ok: false, error: errorText(e) });
    }
};

/** A failure of the core as text; an exception the core did not name is a bug to report. */
function errorText(/** @type {any} */ e) {
    if (core && typeof e === 'object' && e !== null && core.getExceptionMessage)
        try {
            return core.getExceptionMessage(e).join(': ');
        } catch {
            /* not a C++ exception */
        }
    return String(e?.message ?? e);
}
