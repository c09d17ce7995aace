// The page: the side panel's values, Draw and Refresh, the view's commands,
// the keys, files and the gallery. Every value goes to the core as typed; the
// page shows what the core answers.
import { CoreClient } from './core-client.js';
import { CanvasView, nextFactor, previousFactor } from './view.js';
import { $, download, el, pngOf } from './dom.js';
import { initMessages, showMessage } from './messages.js';
import { StepMode } from './steps.js';
import { Comparison } from './compare.js';
import { attachPointer } from './pointer.js';
import { viewSvg } from './svg.js';

/** The text boxes and the core's field each one holds (x0, y0 are both the start and the centre). */
const FIELDS = [
    ['txtX0', 'x0'], ['txtCX', 'x0'], ['txtY0', 'y0'], ['txtCY', 'y0'],
    ['txtX1', 'x1'], ['txtY1', 'y1'], ['txtRadius', 'radius'], ['txtThickness', 'thickness'],
];
const NOTES = { y1: 'noteY1', radius: 'noteRadius', thickness: 'noteThickness' };

class Page {
    constructor() {
        this.core = new CoreClient((busy) => this.setBusy(busy));
        this.view = new CanvasView($('picArea'));
        this.view.onZoom = (f) => ($('lblFactor').textContent = `${f}:1`);
        this.steps = new StepMode(this);
        this.comparison = new Comparison(this);
        /** Field -> the text the core holds for it, as last sent or read. */
        /** @type {Record<string, string>} */
        this.sent = {};
        /** @type {any} */
        this.values = null;
        /** Fields whose typed text the core did not take. @type {Set<string>} */
        this.refused = new Set();
        this.size = { width: 0, height: 0 };
        /** @type {{width: number, height: number} | null} */
        this.pendingSize = null;
        this.started = false;
        /** @type {HTMLElement | null} */
        this.focusBeforeBusy = null;
        /** @type {{factor: number, scroll: {x: number, y: number}} | null} */
        this.viewBeforePresenting = null;
        /**
         * The canvas itself as last shown (not a step of it) and its
         * description: what Stop puts back into the fresh session.
         * @type {{picture: ImageData | null, description: string}}
         */
        this.kept = { picture: null, description: '' };
        /** Actions under way (scripts wait for none, or for a message). */
        this.running = 0;
        /** Resolves once the page has its first session and values. */
        this.ready = this.boot();
    }

    async boot() {
        initMessages();
        this.wire();
        await this.core.ready;
        await this.fitCanvas(true);
        new ResizeObserver(() => this.fitCanvas(false)).observe($('canvasBox'));
        await this.readValues();
        await this.describe();
        this.started = true;
        document.documentElement.dataset.ready = 'true';
        await this.guard(() => this.openFromLink());
        if ('serviceWorker' in navigator && location.protocol !== 'file:')
            navigator.serviceWorker.register('sw.js').catch(() => {});
    }

    // --- The canvas's size: the picture has the view's size in device pixels,
    // as the desktop window's; presenting, the view changes and the picture stays.
    async fitCanvas(/** @type {boolean} */ first) {
        const box = $('canvasBox');
        const canvas = this.view.canvas;
        const ratio = window.devicePixelRatio || 1;
        const cssW = Math.max(1, Math.floor(box.clientWidth));
        const cssH = Math.max(1, Math.floor(box.clientHeight));
        const width = Math.min(16384, Math.round(cssW * ratio));
        const height = Math.min(16384, Math.round(cssH * ratio));
        canvas.style.width = `${width / ratio}px`;
        canvas.style.height = `${height / ratio}px`;
        if (canvas.width !== width || canvas.height !== height) {
            // The point at the view's centre stays there.
            this.view.scroll.x += (canvas.width - width) / 2;
            this.view.scroll.y += (canvas.height - height) / 2;
            canvas.width = width;
            canvas.height = height;
            this.view.clampScroll();
            this.view.update();
        }
        if (width === this.size.width && height === this.size.height) return;
        const presenting = document.documentElement.classList.contains('presenting');
        if (!first && (presenting || this.steps.active || this.core.pending.size > 0)) {
            this.pendingSize = { width, height };
            return;
        }
        this.pendingSize = null;
        this.size = { width, height };
        if (first) this.show({ value: true, picture: await this.core.session(width, height) });
        else this.show(await this.core.drawing('resize', width, height));
    }

    /** A size change held back while stepping or drawing, now. */
    sizeMayChange() {
        return !!this.pendingSize && !this.steps.active && !document.documentElement.classList.contains('presenting') &&
            this.core.pending.size === 0;
    }

    async applyPendingSize() {
        if (!this.sizeMayChange()) return;
        this.pendingSize = null;
        await this.fitCanvas(false);
    }

    /** Shows the picture of a core answer; its value. The canvas itself, not a step of it, is kept for Stop. */
    show(/** @type {import('./core-client.js').Answer} */ answer) {
        if (answer.picture) {
            this.view.setPicture(answer.picture);
            if (!answer.picture.stepping) this.kept.picture = this.view.picture;
        }
        return answer.value;
    }

    // --- Values.
    /**
     * Shows the values the core holds. A box with text not yet sent, or with
     * a text the core could not take (its note says why), keeps what was typed.
     */
    async readValues() {
        const v = await this.core.call('values');
        this.values = v;
        for (const [id, field] of FIELDS) {
            const box = $(id);
            if (box.value !== this.sent[field] && this.started) continue;
            if (this.refused.has(field)) continue;
            box.value = v[field];
            this.sent[field] = v[field];
        }
        $(v.shape === 'line' ? 'optLine' : 'optCircle').checked = true;
        $('cboAlgorithm').value = v.algorithm;
        $('cboPen').value = v.pen;
        $('picBG').value = v.background;
        $('picFG').value = v.drawing;
        this.view.background = v.background;
    }

    /** After a scenario is opened: every box shows the core's value again. */
    async resetValues() {
        this.refused.clear();
        for (const [id, field] of FIELDS) {
            $(id).removeAttribute('aria-invalid');
            this.sent[field] = $(id).value;
        }
        for (const id of Object.values(NOTES)) $(id).textContent = '';
        this.started = false;
        try {
            await this.readValues();
        } finally {
            this.started = true;
        }
    }

    /** Sends a typed text to the core, as typed. */
    async commit(/** @type {string} */ id) {
        const field = /** @type {string} */ (FIELDS.find(([i]) => i === id)?.[1]);
        const text = $(id).value;
        for (const [other, f] of FIELDS) if (f === field && other !== id) $(other).value = text;
        if (this.sent[field] === text) return;
        this.sent[field] = text;
        await this.steps.leave(); // as Modify Data does; the core leaves it too
        const r = await this.core.call('setText', field, text);
        this.clearNote();
        const note = /** @type {Record<string,string>} */ (NOTES)[field];
        if (note) $(note).textContent = r.note;
        // y1, radius and thickness keep their last value when the text is none;
        // the box keeps the text, with the note.
        if (note && !r.used) this.refused.add(field);
        else this.refused.delete(field);
        for (const [other, f] of FIELDS)
            if (f === field) {
                if (r.note) $(other).setAttribute('aria-invalid', 'true');
                else $(other).removeAttribute('aria-invalid');
            }
    }

    async commitAll() {
        for (const [id] of FIELDS) if (document.activeElement === $(id)) await this.commit(id);
        for (const [id, field] of FIELDS) if ($(id).value !== this.sent[field] && document.activeElement !== $(id)) await this.commit(id);
    }

    /** The values as a session keeps them, for a fresh one after Stop (which then shows its picture). */
    async replayValues() {
        const v = this.values;
        if (!v) return;
        await this.core.call('setShape', v.shape);
        for (const f of ['x0', 'y0', 'x1', 'y1', 'radius', 'thickness']) await this.core.call('setText', f, this.sent[f] ?? v[f]);
        await this.core.call('setAlgorithm', v.algorithm);
        await this.core.call('setPen', v.pen);
        await this.core.call('setColours', v.background, v.drawing);
    }

    async describe() {
        if (this.steps.active) return;
        this.kept.description = await this.core.call('describe');
        $('lblDescription').textContent = this.kept.description;
    }

    clearNote() {
        $('lblNote').textContent = '';
    }

    // --- Drawing.
    /** Draw Line or Draw Circle: on top of what the canvas shows. */
    async draw(/** @type {string} */ shape) {
        await this.steps.leave();
        await this.commitAll();
        await this.setShape(shape);
        const outcome = this.show(await this.core.drawing('draw'));
        await this.afterDrawing(outcome);
    }

    /** Shows what a drawing left: the exact shape, the width after it, the warning, the failure. */
    async afterDrawing(/** @type {any} */ outcome) {
        this.view.exact = await this.core.call('exactShape');
        this.view.update();
        // For the start-up benchmark: when the first drawing is on the screen.
        if (!performance.getEntriesByName('rastrel-first-drawing').length)
            requestAnimationFrame(() => performance.mark('rastrel-first-drawing'));
        await this.readValues();
        await this.describe();
        if (outcome.warning) await showMessage(outcome.warning);
        if (outcome.failure) await showMessage(outcome.failure);
    }

    async refresh() {
        await this.steps.leave();
        this.show(await this.core.drawing('refresh'));
        this.view.exact = null;
        this.view.update();
        this.clearNote();
        await this.describe();
    }

    async setShape(/** @type {string} */ shape) {
        await this.core.call('setShape', shape);
        $(shape === 'line' ? 'optLine' : 'optCircle').checked = true;
        if (this.values) this.values.shape = shape;
    }

    /** One swatch chosen, as on the desktop: a new background clears the canvas to it, a drawing colour keeps what is drawn. */
    async setColour(/** @type {'background' | 'drawing'} */ which) {
        const value = $(which === 'background' ? 'picBG' : 'picFG').value;
        if (this.values && this.values[which] === value) return;
        await this.steps.leave();
        this.show(await this.core.drawing(which === 'background' ? 'setBackground' : 'setDrawing', value));
        if (which === 'background') this.view.exact = null;
        await this.readValues();
        await this.describe();
        this.view.update();
    }

    // --- The view's commands.
    async fitDrawing() {
        const fp = await this.core.call('footprint');
        if (!fp.box) return;
        this.view.fit(fp.box);
    }

    /** Presentation: the whole screen, everything twice the size, the drawing fitted. */
    async setPresenting(/** @type {boolean} */ on) {
        const root = document.documentElement;
        if (on === root.classList.contains('presenting')) return;
        root.classList.toggle('presenting', on);
        $('cmdPresent').setAttribute('aria-pressed', String(on));
        this.view.scale = on ? 2 : 1;
        if (on) this.viewBeforePresenting = { factor: this.view.factor, scroll: { ...this.view.scroll } };
        if (on && !document.fullscreenElement) await root.requestFullscreen?.().catch(() => {});
        if (!on && document.fullscreenElement) await document.exitFullscreen().catch(() => {});
        await new Promise((r) => requestAnimationFrame(r));
        await this.fitCanvas(false);
        if (on) await this.fitDrawing();
        else {
            await this.applyPendingSize();
            // The zoom and the place in the picture as they were.
            const was = this.viewBeforePresenting;
            if (was) {
                this.view.factor = was.factor;
                this.view.scroll = { ...was.scroll };
                this.view.clampScroll();
                this.view.onZoom(was.factor);
            }
        }
        this.view.update();
    }

    // --- Scenarios and the gallery.
    /** Opens a scenario's bytes or text; true when it was taken. */
    async openScenario(/** @type {Uint8Array | string} */ bytes, /** @type {string} */ name) {
        await this.steps.leave();
        const r = this.show(await this.core.drawing('openScenario', bytes, name));
        if (!r.ok) {
            await showMessage(r.message);
            return false;
        }
        this.view.exact = null;
        await this.resetValues();
        this.view.update();
        return true;
    }

    async openFile(/** @type {File} */ file) {
        const bytes = new Uint8Array(await file.arrayBuffer());
        if (await this.openScenario(bytes, file.name)) $('lblNote').textContent = `Opened ${file.name}.`;
    }

    /** index.html#scenario=<the file's JSON, URL-encoded>: opens it and draws it at 1:1. */
    async openFromLink() {
        const hash = location.hash;
        if (!hash.startsWith('#scenario=')) return;
        let text;
        try {
            text = decodeURIComponent(hash.slice('#scenario='.length));
        } catch {
            text = hash.slice('#scenario='.length);
        }
        if (!(await this.openScenario(new TextEncoder().encode(text), 'link'))) return;
        const outcome = this.show(await this.core.drawing('draw'));
        this.view.zoomKeepingCentre(1);
        await this.afterDrawing(outcome);
    }

    /** The scenario file's text, or null after the core's message why it cannot be saved. */
    async scenarioText(/** @type {string} */ name) {
        await this.commitAll();
        const r = await this.core.call('scenarioText', name);
        if (r.message) {
            await showMessage(r.message);
            return null;
        }
        return r.text;
    }

    async saveScenario() {
        const text = await this.scenarioText('scenario.rastrel.json');
        if (text !== null) download(new Blob([text], { type: 'application/json' }), 'scenario.rastrel.json');
    }

    async showLink() {
        const text = await this.scenarioText('link');
        if (text === null) return;
        const url = new URL('index.html', location.href);
        url.hash = `scenario=${encodeURIComponent(text)}`;
        $('txtLink').value = url.href;
        /** @type {HTMLDialogElement} */ ($('dlgLink')).showModal();
        $('txtLink').select();
    }

    async openExamples() {
        const list = $('exList');
        if (!list.childElementCount) {
            const { examples, message } = await this.core.free('examples');
            if (message) return showMessage(message);
            /** @type {Map<string, HTMLElement>} */
            const groups = new Map();
            for (const ex of examples) {
                let ul = groups.get(ex.group);
                if (!ul) {
                    const h = el('h3', ex.group, { id: `exg${groups.size}` });
                    ul = el('ul', '', { 'aria-labelledby': h.id });
                    list.append(h, ul);
                    groups.set(ex.group, ul);
                }
                const b = el('button', ex.name, { type: 'button', title: ex.note });
                b.addEventListener('click', () => this.chooseExample(ex));
                const li = el('li');
                li.append(b);
                ul.append(li);
            }
        }
        /** @type {HTMLDialogElement} */ ($('dlgExamples')).showModal();
    }

    /** An example: its values as typed texts, drawn, fitted, its note in the status bar. */
    async chooseExample(/** @type {any} */ ex) {
        /** @type {HTMLDialogElement} */ ($('dlgExamples')).close();
        if (!(await this.openScenario(new TextEncoder().encode(ex.scenario), ex.name))) return;
        const outcome = this.show(await this.core.drawing('draw'));
        await this.fitDrawing();
        $('lblNote').textContent = ex.note;
        await this.afterDrawing(outcome);
        this.view.canvas.focus();
    }

    // --- Pictures.
    async savePicture(/** @type {'png' | 'shown' | 'svg'} */ kind) {
        if (kind === 'shown') return download(await pngOf(this.view.canvas), 'picture.png');
        if (kind === 'svg') return download(new Blob([viewSvg(this.view)], { type: 'image/svg+xml' }), 'picture.svg');
        const c = document.createElement('canvas');
        const p = /** @type {ImageData} */ (this.view.picture);
        c.width = p.width;
        c.height = p.height;
        /** @type {CanvasRenderingContext2D} */ (c.getContext('2d')).putImageData(p, 0, 0);
        download(await pngOf(c), 'picture.png');
    }

    /** Copy: the step's row as tab-separated cells from the step table, else the view as shown. */
    async copy(/** @type {KeyboardEvent} */ e) {
        if (e.target === $('tableBox')) {
            const row = $('tblSteps').querySelector('tr[aria-selected="true"]');
            if (row) await navigator.clipboard.writeText([...row.cells].map((td) => td.textContent).join('\t'));
            return;
        }
        const png = await pngOf(this.view.canvas);
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
        $('lblNote').textContent = 'The view is on the clipboard.';
    }

    // --- Busy and Stop.
    /** The busy bar with Stop, which takes the focus while shown and hands it back after. */
    setBusy(/** @type {boolean} */ busy) {
        if (busy === !$('busy').hidden) return;
        $('busy').hidden = !busy;
        if (busy) {
            this.focusBeforeBusy = /** @type {HTMLElement | null} */ (document.activeElement);
            $('cmdStop').focus();
        } else if (document.activeElement === $('cmdStop') || document.activeElement === document.body) {
            this.focusBeforeBusy?.focus();
        }
    }

    /**
     * Stop: the worker ends mid-drawing; a fresh session takes the same values
     * and the canvas as it was before the stopped drawing began (stopped while
     * stepping, before Step Through).
     */
    async stop() {
        const kept = { ...this.kept };
        this.core.stop();
        this.steps.reset();
        await this.core.ready;
        this.size = { width: 0, height: 0 };
        if (kept.picture) {
            const { width, height, data } = kept.picture;
            this.size = { width, height };
            await this.core.session(width, height);
            await this.replayValues(); // the colours first: a new background clears the canvas
            this.show(await this.core.drawing('restorePicture', data));
            await this.fitCanvas(false); // the view's size now, should it have changed meanwhile
        } else {
            await this.fitCanvas(true);
            await this.replayValues();
            this.show(await this.core.drawing('refresh'));
        }
        await this.resetValues();
        this.view.exact = null;
        // The fresh core knows no last drawing: the canvas keeps the words it had.
        this.kept.description = kept.description;
        $('lblDescription').textContent = kept.description;
        $('lblNote').textContent = 'The drawing was stopped; the canvas shows what it showed before.';
        this.view.canvas.focus();
    }

    // --- Wiring.
    wire() {
        const on = (/** @type {string} */ id, /** @type {string} */ ev, /** @type {(e: any) => any} */ f) =>
            $(id).addEventListener(ev, (/** @type {Event} */ e) => this.guard(() => f(e)));
        for (const [id] of FIELDS) {
            on(id, 'change', () => this.commit(id));
            on(id, 'keydown', (e) => {
                if (e.key !== 'Enter') return;
                e.preventDefault();
                return this.draw(id === 'txtRadius' || id === 'txtCX' || id === 'txtCY' ? 'circle' : $('optLine').checked ? 'line' : 'circle');
            });
        }
        on('optLine', 'change', () => this.setShape('line'));
        on('optCircle', 'change', () => this.setShape('circle'));
        on('cboAlgorithm', 'change', async () => {
            await this.steps.leave();
            await this.core.call('setAlgorithm', $('cboAlgorithm').value);
        });
        on('cboPen', 'change', async () => {
            await this.steps.leave();
            await this.core.call('setPen', $('cboPen').value);
        });
        for (const [id, which] of /** @type {[string, 'background' | 'drawing'][]} */ ([['picBG', 'background'], ['picFG', 'drawing']])) {
            on(id, 'input', () => this.setColour(which));
            on(id, 'change', () => this.setColour(which));
        }
        on('cmdDrawLine', 'click', () => this.draw('line'));
        on('cmdDrawCircle', 'click', () => this.draw('circle'));
        on('cmdRefresh', 'click', () => this.refresh());
        on('cmdZoomIn', 'click', () => this.view.zoomKeepingCentre(nextFactor(this.view.factor)));
        on('cmdZoomOut', 'click', () => this.view.zoomKeepingCentre(previousFactor(this.view.factor)));
        on('cmdActualSize', 'click', () => this.view.zoomKeepingCentre(1));
        on('cmdFit', 'click', () => this.fitDrawing());
        on('chkGrid', 'change', () => ((this.view.showGrid = $('chkGrid').checked), this.view.update()));
        on('chkExact', 'change', () => ((this.view.showExact = $('chkExact').checked), this.view.update()));
        on('chkContrast', 'change', () => {
            this.view.highContrast = $('chkContrast').checked;
            document.documentElement.classList.toggle('contrast', this.view.highContrast);
            this.view.update();
            this.comparison.repaint();
        });
        on('cmdPresent', 'click', () => this.setPresenting(!document.documentElement.classList.contains('presenting')));
        document.addEventListener('fullscreenchange', () => {
            if (!document.fullscreenElement) this.guard(() => this.setPresenting(false));
        });
        on('cmdOpen', 'click', () => $('fileOpen').click());
        on('fileOpen', 'change', async () => {
            const f = $('fileOpen').files[0];
            $('fileOpen').value = '';
            if (f) await this.openFile(f);
        });
        on('cmdSaveScenario', 'click', () => this.saveScenario());
        on('cmdLink', 'click', () => this.showLink());
        on('cmdCopyLink', 'click', () => navigator.clipboard?.writeText($('txtLink').value));
        on('cmdLinkClose', 'click', () => $('dlgLink').close());
        on('cmdSavePng', 'click', () => this.savePicture('png'));
        on('cmdSaveShown', 'click', () => this.savePicture('shown'));
        on('cmdSaveSvg', 'click', () => this.savePicture('svg'));
        on('cmdExamples', 'click', () => this.openExamples());
        on('cmdExamplesClose', 'click', () => $('dlgExamples').close());
        on('cmdStepThrough', 'click', () => this.steps.start());
        on('cmdCompare', 'click', () => this.comparison.open());
        on('cmdStop', 'click', () => this.stop());
        document.addEventListener('dragover', (e) => e.preventDefault());
        document.addEventListener('drop', (e) => {
            e.preventDefault();
            const f = e.dataTransfer?.files[0];
            if (f) this.guard(() => this.openFile(f));
        });
        document.addEventListener('keydown', (e) => this.guard(() => this.key(e)));
        attachPointer(this);
        this.steps.wire();
        this.comparison.wire();
    }

    /** Runs an action; a failure the core reports as an exception is shown, a Stop is quiet. */
    async guard(/** @type {() => any} */ f) {
        this.running++;
        try {
            await f();
        } catch (e) {
            const text = String(/** @type {any} */ (e)?.message ?? e);
            if (text !== 'stopped') await showMessage(text);
        } finally {
            this.running--;
            // A size change held back while the core was busy, once it may be made.
            if (this.running === 0 && this.sizeMayChange()) setTimeout(() => this.guard(() => this.applyPendingSize()));
        }
    }

    /** The desktop program's keys, where the page can take them. */
    async key(/** @type {KeyboardEvent} */ e) {
        const ctrl = e.ctrlKey || e.metaKey;
        const typing = e.target instanceof HTMLInputElement && e.target.type === 'text' || e.target instanceof HTMLTextAreaElement;
        if (document.querySelector('dialog[open]')) return;
        /** @type {Record<string, () => any>} */
        const withCtrl = {
            '+': () => this.view.zoomKeepingCentre(nextFactor(this.view.factor)),
            '=': () => this.view.zoomKeepingCentre(nextFactor(this.view.factor)),
            '-': () => this.view.zoomKeepingCentre(previousFactor(this.view.factor)),
            '0': () => this.view.zoomKeepingCentre(1),
            '9': () => this.fitDrawing(),
            m: () => this.comparison.open(),
            o: () => $('fileOpen').click(),
            s: () => (e.shiftKey ? this.saveScenario() : this.savePicture('png')),
            c: () => this.copy(e),
        };
        if (ctrl && !e.altKey) {
            // Ctrl+C in a text box or on selected words copies them, as everywhere.
            if (e.key.toLowerCase() === 'c' && (typing || String(getSelection() ?? '') !== '')) return;
            const f = withCtrl[e.key.toLowerCase()] ?? (e.shiftKey && e.key === 'S' ? withCtrl.s : undefined);
            if (f) {
                e.preventDefault();
                return f();
            }
            return;
        }
        if (e.key === 'F10') {
            e.preventDefault();
            return this.steps.start();
        }
        if (e.key === 'F9') {
            e.preventDefault();
            return this.steps.togglePanel();
        }
        if (e.key === 'F11') {
            e.preventDefault();
            return this.setPresenting(!document.documentElement.classList.contains('presenting'));
        }
        if (typing || e.altKey) return;
        if (e.key === 'g' || e.key === 'G') return this.steps.toggleGuess();
        // Presenting without the full screen (the browser may refuse it): Escape
        // leaves the step mode first, then presentation.
        if (e.key === 'Escape' && !this.steps.active && document.documentElement.classList.contains('presenting'))
            return this.setPresenting(false);
        if (e.target === this.view.canvas) return this.canvasKey(e);
        if (e.key === 'Escape' && this.steps.active) return this.steps.leave();
    }

    /** Keys on the canvas: stepping while in step mode, else panning. */
    async canvasKey(/** @type {KeyboardEvent} */ e) {
        if (await this.steps.key(e)) {
            e.preventDefault();
            return;
        }
        const stepKeys = this.steps.active ? ['ArrowLeft', 'ArrowRight'] : [];
        const d = Math.max(this.view.factor, 20);
        /** @type {Record<string, [number, number]>} */
        const pans = { ArrowLeft: [-d, 0], ArrowRight: [d, 0], ArrowUp: [0, -d], ArrowDown: [0, d],
            PageUp: [0, -this.view.viewHeight * 0.9], PageDown: [0, this.view.viewHeight * 0.9] };
        const pan = pans[e.key];
        if (pan && !stepKeys.includes(e.key)) {
            e.preventDefault();
            this.view.panBy(pan[0], pan[1]);
        }
    }
}

export const page = new Page();
/** For scripts and tests: the page's state. */
/** @type {any} */ (window).rastrel = page;
