// Step through a drawing: the core records it once and shows it step by
// step; the panel holds the controls, the step's text, the guess exercise
// and the step table, linked both ways with the canvas.
import { $, download, el } from './dom.js';
import { showMessage } from './messages.js';

/** Rows of the step table put in the page at once, about the current step (few, so that a jump stays quick). */
const TABLE_WINDOW = 60;

const pointText = (/** @type {{x: number, y: number}} */ p) => `(${p.x}, ${p.y})`;
const reducedMotion = () => matchMedia('(prefers-reduced-motion: reduce)').matches;

export class StepMode {
    /** @param {any} page */
    constructor(page) {
        this.page = page;
        this.active = false;
        this.count = 0;
        this.current = 0;
        /** @type {any} */
        this.shown = null; // what the core said of the step shown
        /** @type {ReturnType<typeof setInterval> | null} */
        this.timer = null;
        this.guessing = false;
        /** @type {{step: number, candidates: {x: number, y: number}[], picked: number | null} | null} */
        this.question = null;
        /** @type {{step: number, guess: {x: number, y: number}, verdict: any} | null} */
        this.mark = null;
        this.rows = { from: 0, to: 0 };
        /**
         * The step table's geometry from one layout, in the box's content
         * pixels: where the first row starts and a row's height (every row is
         * one line high). Reading the rows' places after each replacement
         * would force a layout of the page at every jump.
         * @type {{head: number, row: number} | null}
         */
        this.geometry = null;
        this.box = { height: 0, scroll: 0 }; // the box's height and scroll, as last seen
    }

    wire() {
        const on = (/** @type {string} */ id, /** @type {() => any} */ f) => $(id).addEventListener('click', () => this.page.guard(f));
        on('cmdFirstStep', () => this.move('first'));
        on('cmdPreviousStep', () => this.move('previous'));
        on('cmdNextStep', () => this.next());
        on('cmdLastStep', () => this.move('last'));
        on('cmdPlay', () => this.togglePlay());
        on('cmdGuess', () => this.toggleGuess());
        on('cmdExportSteps', () => this.exportCsv());
        on('cmdLeaveSteps', () => this.leave());
        $('sldSpeed').addEventListener('input', () => {
            $('lblSpeed').textContent = `Speed: ${$('sldSpeed').value} steps/s`;
            if (this.timer) {
                this.pause();
                this.play();
            }
        });
        $('tblSteps').addEventListener('click', (/** @type {MouseEvent} */ e) => {
            const row = /** @type {HTMLElement} */ (e.target).closest('tr[data-step]');
            if (row) this.page.guard(() => this.goTo(Number.parseInt(row.getAttribute('data-step') ?? '0', 10)));
        });
        $('tableBox').addEventListener('keydown', (/** @type {KeyboardEvent} */ e) => {
            /** @type {Record<string, () => any>} */
            const keys = { ArrowDown: () => this.goTo(this.current + 1), ArrowUp: () => this.goTo(this.current - 1),
                Home: () => this.move('first'), End: () => this.move('last') };
            const f = keys[e.key];
            if (f) {
                e.preventDefault();
                this.page.guard(f);
            }
        });
        // Kept up to date after the browser's own layouts, never by forcing one.
        $('tableBox').addEventListener('scroll', () => (this.box.scroll = $('tableBox').scrollTop), { passive: true });
        new ResizeObserver(() => this.active && this.measure()).observe($('tblSteps'));
        new ResizeObserver(() => this.active && this.measure()).observe($('tableBox'));
        const motion = matchMedia('(prefers-reduced-motion: reduce)');
        const showMotion = () => {
            $('lblMotion').hidden = !motion.matches;
            if (motion.matches) this.pause();
        };
        motion.addEventListener('change', showMotion);
        showMotion();
    }

    /** Draw > Step Through: records the drawing of the current shape and shows step 0. */
    async start() {
        const page = this.page;
        await this.leave();
        await page.commitAll();
        const outcome = page.show(await page.core.drawing('stepThrough'));
        page.view.exact = await page.core.call('exactShape');
        if (outcome.warning) await showMessage(outcome.warning);
        if (!outcome.steps) {
            page.view.update();
            if (outcome.failure) await showMessage(outcome.failure);
            return;
        }
        this.active = true;
        this.count = outcome.steps;
        this.question = null;
        this.mark = null;
        await page.core.call('resetScore');
        const columns = await page.core.call('stepColumns');
        const head = el('tr');
        for (const c of columns) head.append(el('th', c, { scope: 'col' }));
        $('tblSteps').tHead.replaceChildren(head);
        this.rows = { from: 0, to: 0 };
        this.geometry = null;
        this.box.scroll = 0; // the rows of the last step mode went, and the scroll with them
        $('stepsPanel').hidden = false;
        page.view.overlay = (/** @type {CanvasRenderingContext2D} */ ctx, /** @type {any} */ view) => this.paint(ctx, view);
        await this.showStep(await page.core.call('currentStep'));
        page.view.canvas.focus();
        if (outcome.failure) await showMessage(outcome.failure);
    }

    /** Leaves the step mode with the canvas exactly as the drawing itself left it. */
    async leave() {
        if (!this.active) return;
        this.pause();
        this.active = false;
        this.question = null;
        this.mark = null;
        this.page.view.overlay = null;
        this.page.show(await this.page.core.drawing('leaveSteps'));
        $('tblSteps').tBodies[0].replaceChildren();
        $('stepsPanel').hidden = true;
        $('lblStepText').textContent = '';
        this.showGuessText();
        await this.page.describe();
        await this.page.applyPendingSize();
    }

    /** After Stop: the session the mode was in is gone. */
    reset() {
        this.pause();
        this.active = false;
        this.question = null;
        this.mark = null;
        this.page.view.overlay = null;
        $('stepsPanel').hidden = true;
    }

    togglePanel() {
        $('stepsPanel').hidden = !$('stepsPanel').hidden;
    }

    async move(/** @type {string} */ method) {
        if (!this.active) return;
        this.question = null;
        const k = this.page.show(await this.page.core.drawing(method));
        await this.showStep(k);
    }

    async goTo(/** @type {number} */ k) {
        if (!this.active || k < 0 || k >= this.count) return;
        this.question = null;
        this.page.show(await this.page.core.drawing('goTo', k));
        await this.showStep(k);
    }

    /** Next, or first the question of the guess exercise when the step chooses between pixels. */
    async next() {
        if (!this.active) return;
        const k = this.current + 1;
        if (k >= this.count) return;
        if (this.guessing) {
            if (this.question && this.question.step === k) return;
            const c = await this.page.core.call('candidates', k);
            if (c.kind !== 'none' && c.candidates.length >= 2) {
                this.pause();
                this.question = { step: k, candidates: c.candidates, picked: null };
                this.mark = null;
                this.bringIntoSight(c.candidates[0]);
                this.showGuessText();
                this.page.view.update();
                this.page.view.canvas.focus();
                return;
            }
        }
        this.page.show(await this.page.core.drawing('next'));
        await this.showStep(k);
    }

    async answer(/** @type {{x: number, y: number}} */ guess) {
        const q = /** @type {any} */ (this.question);
        const verdict = await this.page.core.call('guess', q.step, guess.x, guess.y);
        this.mark = { step: q.step, guess, verdict };
        this.question = null;
        this.page.show(await this.page.core.drawing('goTo', q.step));
        await this.showStep(q.step);
    }

    bringIntoSight(/** @type {{x: number, y: number}} */ p) {
        const view = this.page.view;
        const px = view.cartesianToPixel(p.x, p.y);
        const b = view.blockOf(px.x, px.y);
        if (b.x < 0 || b.y < 0 || b.x + b.size > view.viewWidth || b.y + b.size > view.viewHeight) view.centreOn(px.x + 0.5, px.y + 0.5);
    }

    /** What the panel, the canvas and the live region show of step k. */
    async showStep(/** @type {number} */ k) {
        this.current = k;
        if (this.mark && this.mark.step !== k) this.mark = null;
        this.shown = await this.page.core.batch('stepView', k);
        $('lblStepPosition').textContent = `Step ${k} of ${this.count - 1}`;
        $('lblStepText').textContent = this.shown.description;
        await this.showRows();
        this.showGuessText();
        this.page.view.update();
    }

    /** The table's geometry and the box's height and scroll (a layout when the page has changed since the last). */
    measure() {
        const box = $('tableBox');
        const rows = $('tblSteps').tBodies[0].rows;
        if (!rows.length) return;
        const b = box.getBoundingClientRect();
        const first = rows[0].getBoundingClientRect();
        const last = rows[rows.length - 1].getBoundingClientRect();
        this.geometry = { head: first.top - b.top - box.clientTop + box.scrollTop, row: (last.bottom - first.top) / rows.length };
        this.box = { height: box.clientHeight, scroll: box.scrollTop };
    }

    /**
     * Puts the rows of steps from.. in the table body; rows already there take
     * the new texts (fewer new elements for the browser to style).
     * @param {HTMLTableSectionElement} body @param {string[][]} rows @param {number} from
     */
    fillRows(body, rows, from) {
        const fresh = rows.length !== body.rows.length || rows.some((cells, i) => cells.length !== body.rows[i].cells.length);
        if (fresh) {
            body.replaceChildren(
                ...rows.map((cells, i) => {
                    const tr = el('tr', '', { 'data-step': String(from + i), 'aria-rowindex': String(from + i + 2) });
                    for (const c of cells) tr.append(el('td', c));
                    return tr;
                }),
            );
            return;
        }
        rows.forEach((cells, i) => {
            const tr = body.rows[i];
            tr.setAttribute('data-step', String(from + i));
            tr.setAttribute('aria-rowindex', String(from + i + 2));
            cells.forEach((c, j) => {
                const td = tr.cells[j];
                if (td.textContent !== c) td.textContent = c;
            });
        });
    }

    /** The rows about the current step, its row selected and in sight. */
    async showRows() {
        const k = this.current;
        const body = $('tblSteps').tBodies[0];
        if (k < this.rows.from || k >= this.rows.to) {
            // The new rows are placed so that the step's row lands in the middle
            // of what the box shows now: the box need not scroll (nor the page
            // lay out before the frame), but at the table's ends.
            const g = this.geometry;
            const middle = g && g.row > 0 ? Math.floor((this.box.scroll + this.box.height / 2 - g.head) / g.row) : TABLE_WINDOW / 2;
            const at = Math.min(Math.max(middle, 0), TABLE_WINDOW - 1);
            const from = Math.max(0, Math.min(k - at, this.count - TABLE_WINDOW));
            const to = Math.min(this.count, from + TABLE_WINDOW);
            const rows = await this.page.core.batch('stepRows', from, to);
            this.fillRows(body, rows, from);
            $('tblSteps').setAttribute('aria-rowcount', String(this.count + 1));
            this.rows = { from, to };
        }
        body.querySelector('tr[aria-selected]')?.removeAttribute('aria-selected');
        const row = body.querySelector(`tr[data-step="${k}"]`);
        if (row) {
            row.setAttribute('aria-selected', 'true');
            // The geometry comes after the first rows' layout (the observer); a
            // step away from the top before that measures it at once.
            if (!this.geometry && (k > this.rows.from || this.box.scroll > 0)) this.measure();
            if (!this.geometry) return;
            const g = /** @type {{head: number, row: number}} */ (this.geometry);
            const top = g.head + (k - this.rows.from) * g.row;
            const { height, scroll } = this.box;
            if (top < scroll + 20 || top + g.row > scroll + height - 20) {
                this.box.scroll = Math.max(0, Math.round(top + g.row / 2 - height / 2));
                $('tableBox').scrollTop = this.box.scroll;
            }
        }
    }

    showGuessText() {
        let text = '';
        const q = this.question;
        if (q) {
            text = `Which pixel does step ${q.step} plot, ${pointText(q.candidates[0])} or ${pointText(q.candidates[1])}? ` +
                'Click it on the canvas, or press Up or Down and Enter.';
        } else if (this.mark) {
            text = `Your guess ${pointText(this.mark.guess)} was ${this.mark.verdict.text}.`;
        } else if (this.guessing && this.active) {
            text = 'Step on to guess the next pixel.';
        }
        $('lblGuess').textContent = text;
        $('lblGuess').hidden = !this.guessing;
        $('lblScore').hidden = !this.guessing;
        if (this.mark) $('lblScore').textContent = this.mark.verdict.score;
        else if (!this.guessing) $('lblScore').textContent = '';
        if (!this.active) return;
        const description = this.shown ? this.shown.description : '';
        const said = q || this.mark ? `${description}\n${text}` : description;
        $('lblDescription').textContent = said;
        $('liveStep').textContent = said;
    }

    async toggleGuess() {
        this.guessing = !this.guessing;
        $('cmdGuess').setAttribute('aria-pressed', String(this.guessing));
        if (!this.guessing) {
            this.question = null;
            this.mark = null;
        } else {
            $('lblScore').textContent = await this.page.core.call('scoreText');
        }
        this.showGuessText();
        this.page.view.update();
    }

    play() {
        if (!this.active || reducedMotion()) return;
        const speed = Number.parseInt($('sldSpeed').value, 10);
        $('cmdPlay').textContent = 'Pause';
        let busy = false;
        this.timer = setInterval(() => {
            if (busy) return;
            if (this.current + 1 >= this.count || this.question) return this.pause();
            busy = true;
            this.page.guard(() => this.next()).finally(() => (busy = false));
        }, 1000 / speed);
    }

    pause() {
        if (this.timer) clearInterval(this.timer);
        this.timer = null;
        $('cmdPlay').textContent = 'Play';
    }

    togglePlay() {
        if (this.timer) this.pause();
        else this.play();
    }

    /** A pixel clicked or tapped: the answer to the question, or the step that plotted it. */
    async pixelClicked(/** @type {{x: number, y: number}} */ px) {
        if (!this.active) return;
        const c = this.page.view.pixelToCartesian(px.x, px.y);
        if (this.question) {
            const hit = this.question.candidates.find((p) => p.x === c.x && p.y === c.y);
            if (hit) await this.answer(hit);
            return;
        }
        const k = await this.page.core.call('stepAtCanvas', px.x, px.y);
        if (k >= 0) await this.goTo(k);
    }

    /** Names the pixel under the cursor while magnified. */
    hover(/** @type {{x: number, y: number} | null} */ px) {
        const view = this.page.view;
        if (!px || view.factor === 1 || !view.insidePicture(px)) {
            $('lblPosition').textContent = '';
            return;
        }
        $('lblPosition').textContent = pointText(view.pixelToCartesian(px.x, px.y));
    }

    /** The keys of the step mode on the canvas; true when taken. */
    async key(/** @type {KeyboardEvent} */ e) {
        if (!this.active || e.ctrlKey || e.altKey || e.metaKey) return false;
        const q = this.question;
        if (q && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
            let best = 0;
            q.candidates.forEach((p, i) => {
                if (e.key === 'ArrowUp' ? p.y > q.candidates[best].y : p.y < q.candidates[best].y) best = i;
            });
            q.picked = best;
            this.page.view.update();
            return true;
        }
        if (q && e.key === 'Enter') {
            if (q.picked !== null) await this.answer(q.candidates[q.picked]);
            return true;
        }
        /** @type {Record<string, () => any>} */
        const keys = { ArrowRight: () => this.next(), ArrowLeft: () => this.move('previous'), Home: () => this.move('first'),
            End: () => this.move('last'), ' ': () => this.togglePlay(), Escape: () => this.leave() };
        const f = keys[e.key];
        if (!f) return false;
        e.preventDefault();
        await f();
        return true;
    }

    async exportCsv() {
        const csv = await this.page.core.call('stepsCsv');
        download(new Blob([csv], { type: 'text/csv' }), 'steps.csv');
    }

    /** Over the canvas: what the step chose between, its own pixels, the question or the verdict. */
    paint(/** @type {CanvasRenderingContext2D} */ ctx, /** @type {any} */ view) {
        const s = this.shown;
        if (!s || s.current !== this.current) return;
        const colours = view.colours;
        const block = (/** @type {{x: number, y: number}} */ p) => {
            const px = view.cartesianToPixel(p.x, p.y);
            return view.blockOf(px.x, px.y);
        };
        const c = s.candidates;
        if (c && c.kind !== 'none') {
            for (const p of c.candidates) {
                const px = view.cartesianToPixel(p.x, p.y);
                view.outline(px.x, px.y, colours.candidate, [view.size(4), view.size(3)]);
            }
            if (c.chosen) {
                const b = block(c.chosen);
                const r = Math.max(view.size(2.5), b.size / 5);
                view.stroke(colours.halo ?? '#fff', view.size(1), () => ctx.arc(b.x + b.size / 2, b.y + b.size / 2, r, 0, 2 * Math.PI));
                ctx.fillStyle = colours.chosen;
                ctx.beginPath();
                ctx.arc(b.x + b.size / 2, b.y + b.size / 2, r, 0, 2 * Math.PI);
                ctx.fill();
                if (c.kind === 'rounded') {
                    const exact = view.cartesianToView(c.chosen.x, c.exactY);
                    view.stroke(colours.candidate, view.size(2), () => {
                        ctx.moveTo(exact.x - b.size / 2 - 2, exact.y);
                        ctx.lineTo(exact.x + b.size / 2 + 2, exact.y);
                    });
                    view.label(c.label, b.x + b.size + 6, exact.y - view.size(8));
                } else {
                    if (c.kind === 'circle') {
                        if (c.octantPoint) {
                            const o = block(c.octantPoint);
                            const ring = o.size * 0.75 + view.size(3);
                            view.stroke(colours.chosen, view.size(2), () => ctx.arc(o.x + o.size / 2, o.y + o.size / 2, ring, 0, 2 * Math.PI));
                        }
                        for (const p of c.images) {
                            const px = view.cartesianToPixel(p.x, p.y);
                            view.outline(px.x, px.y, colours.chosen, [view.size(1), view.size(2)]);
                        }
                    }
                    view.label(c.label, b.x + b.size + 6, b.y - view.size(4));
                }
            }
        }
        const writes = [...s.pixels.own, ...s.pixels.pen];
        if (view.factor >= 4) {
            for (const w of writes) view.outline(w.x, w.y, colours.step);
        } else if (writes.length) {
            // Too small to outline one by one: a frame about all of them.
            let l = Infinity, t = Infinity, r = -Infinity, b = -Infinity;
            for (const w of writes) [l, t, r, b] = [Math.min(l, w.x), Math.min(t, w.y), Math.max(r, w.x), Math.max(b, w.y)];
            const a = view.blockOf(l, t);
            const z = view.blockOf(r + 1, b + 1);
            view.stroke(colours.step, view.size(1), () => ctx.rect(a.x - 2, a.y - 2, z.x - a.x + 3, z.y - a.y + 3));
        }
        this.paintGuess(ctx, view);
    }

    paintGuess(/** @type {CanvasRenderingContext2D} */ ctx, /** @type {any} */ view) {
        const colours = view.colours;
        const block = (/** @type {{x: number, y: number}} */ p) => {
            const px = view.cartesianToPixel(p.x, p.y);
            return view.blockOf(px.x, px.y);
        };
        if (this.question) {
            const q = this.question;
            q.candidates.forEach((p, i) => {
                const b = block(p);
                const picked = q.picked === i;
                const w = view.size(picked ? 3 : 2);
                view.stroke(colours.ask, w, () => ctx.rect(b.x + w, b.y + w, b.size - 2 * w, b.size - 2 * w), picked ? [] : [view.size(4), view.size(3)]);
            });
        } else if (this.mark && this.mark.step === this.current) {
            const b = block(this.mark.guess);
            const m = Math.max(b.size, view.size(10));
            const x = b.x + b.size / 2 - m / 2;
            const y = b.y + b.size / 2 - m / 2;
            if (this.mark.verdict.right)
                view.stroke(colours.right, view.size(3), () => {
                    ctx.moveTo(x + m * 0.15, y + m * 0.55);
                    ctx.lineTo(x + m * 0.4, y + m * 0.8);
                    ctx.lineTo(x + m * 0.85, y + m * 0.2);
                });
            else
                view.stroke(colours.wrong, view.size(3), () => {
                    ctx.moveTo(x + m * 0.2, y + m * 0.2);
                    ctx.lineTo(x + m * 0.8, y + m * 0.8);
                    ctx.moveTo(x + m * 0.8, y + m * 0.2);
                    ctx.lineTo(x + m * 0.2, y + m * 0.8);
                });
        }
    }
}
