// The page's line to the core in its worker: one call at a time, in order.
// A call that takes longer than a moment shows the busy bar with its Stop
// button; Stop ends the worker and starts a fresh one, which the page gives
// the same values and the picture it had before the stopped call.

/** How long a call may take before the page says it is busy (ms). */
const BUSY_AFTER = 50;

/**
 * @typedef {{width: number, height: number, buffer: ArrayBuffer, stepping: boolean}} Picture
 * @typedef {{value: any, picture: Picture | null}} Answer
 */

export class CoreClient {
    /**
     * @param {(busy: boolean) => void} onBusy  told when the page starts and stops waiting
     */
    constructor(onBusy) {
        this.onBusy = onBusy;
        /** @type {Map<number, {resolve: (a: Answer) => void, reject: (e: Error) => void}>} */
        this.pending = new Map();
        this.nextId = 1;
        /** @type {ReturnType<typeof setTimeout> | null} */
        this.busyTimer = null;
        this.start();
    }

    start() {
        this.worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
        this.ready = new Promise((resolve) => {
            /** @type {Worker} */ (this.worker).addEventListener('message', function first(e) {
                if (e.data && e.data.ready) resolve(true);
            });
        });
        this.worker.addEventListener('message', (e) => this.answer(e.data));
        this.worker.addEventListener('error', (e) => {
            for (const p of this.pending.values()) p.reject(new Error(e.message || 'The core stopped.'));
            this.pending.clear();
            this.idle();
        });
    }

    /** @param {any} data */
    answer(data) {
        if (!data || data.id === undefined) return;
        const p = this.pending.get(data.id);
        if (!p) return;
        this.pending.delete(data.id);
        if (this.pending.size === 0) this.idle();
        if (data.ok) p.resolve({ value: data.value, picture: data.picture });
        else p.reject(new Error(data.error));
    }

    idle() {
        if (this.busyTimer) clearTimeout(this.busyTimer);
        this.busyTimer = null;
        this.onBusy(false);
    }

    /**
     * @param {string} kind  "session", "free", "batch" or "call"
     * @param {string} method
     * @param {any[]} args
     * @param {boolean} withPicture
     * @returns {Promise<Answer>}
     */
    send(kind, method, args, withPicture) {
        const id = this.nextId++;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject });
            if (!this.busyTimer) this.busyTimer = setTimeout(() => this.onBusy(true), BUSY_AFTER);
            /** @type {Worker} */ (this.worker).postMessage({ id, kind, method, args, withPicture });
        });
    }

    /** A call on the session; its value. */
    async call(/** @type {string} */ method, /** @type {any[]} */ ...args) {
        return (await this.send('call', method, args, false)).value;
    }

    /** A call on the session that changes the picture; its value and the new picture. */
    drawing(/** @type {string} */ method, /** @type {any[]} */ ...args) {
        return this.send('call', method, args, true);
    }

    /** A free function of the core. */
    async free(/** @type {string} */ name, /** @type {any[]} */ ...args) {
        return (await this.send('free', name, args, false)).value;
    }

    async batch(/** @type {string} */ name, /** @type {any[]} */ ...args) {
        return (await this.send('batch', name, args, false)).value;
    }

    /** A new session of the given canvas size; the picture. */
    async session(/** @type {number} */ width, /** @type {number} */ height) {
        return (await this.send('session', '', [width, height], true)).picture;
    }

    /** Ends the worker and every call it had; the caller sets up a new session. */
    stop() {
        this.worker?.terminate();
        for (const p of this.pending.values()) p.reject(new Error('stopped'));
        this.pending.clear();
        this.idle();
        this.start();
    }
}
