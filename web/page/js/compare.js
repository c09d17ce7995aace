// Draw > Compare: the core draws the current shape two or three ways on
// copies of the values; the page lays the pixel sets over each other, each
// drawing in its own colour and marker, and shows the core's figures.
import { $, el } from './dom.js';
import { fitFactor } from './view.js';

/** Told apart with the common colour vision deficiencies; purer in high contrast. */
const DRAWING_COLOURS = { normal: ['#0072b2', '#e69f00', '#009e73'], high: ['#0000ff', '#ff8000', '#00c000'] };
const MARKERS = ['disc', 'square', 'triangle'];

/** A width list's choice as the width it shows (1 to 15, in order). */
const widthOf = (/** @type {HTMLSelectElement} */ list) => list.selectedIndex + 1;
const chooseWidth = (/** @type {HTMLSelectElement} */ list, /** @type {number} */ w) => (list.selectedIndex = w - 1);

export class Comparison {
    /** @param {any} page */
    constructor(page) {
        this.page = page;
        /** @type {any} */
        this.result = null;
    }

    wire() {
        $('frmCompare').addEventListener('submit', (/** @type {Event} */ e) => {
            e.preventDefault();
            this.page.guard(() => this.run());
        });
        $('frmCompare').addEventListener('change', () => this.showChoices());
        $('cmdCompareClose').addEventListener('click', () => $('dlgCompare').close());
    }

    showChoices() {
        const by = $('frmCompare').elements.namedItem('by').value;
        $('cmpAlgorithms').hidden = by !== 'algorithms';
        $('cmpPens').hidden = by !== 'pens';
        $('cmpWidths').hidden = by !== 'widths';
    }

    /** Opens with what the desktop's comparison window starts with for the current values. */
    async open() {
        await this.page.commitAll();
        const form = $('frmCompare');
        const first = await this.page.core.call('firstChoice');
        const circle = this.page.values && this.page.values.shape === 'circle';
        form.querySelector('input[value="algorithms"]').disabled = circle;
        form.querySelector(`input[name=by][value="${first.by}"]`).checked = true;
        for (const box of form.querySelectorAll('input[name=algo]')) box.checked = first.algorithms.includes(box.value);
        chooseWidth($('cboPenWidth'), first.penWidth);
        chooseWidth($('cboWidthA'), first.widths[0]);
        chooseWidth($('cboWidthB'), first.widths[1]);
        this.showChoices();
        /** @type {HTMLDialogElement} */ ($('dlgCompare')).showModal();
        await this.run();
    }

    async run() {
        const form = $('frmCompare');
        const by = form.elements.namedItem('by').value;
        const algorithms = [...form.querySelectorAll('input[name=algo]:checked')].map((i) => i.value);
        this.result = await this.page.core.call('compare', {
            by, algorithms, penWidth: widthOf($('cboPenWidth')), widths: [widthOf($('cboWidthA')), widthOf($('cboWidthB'))],
        });
        this.showTable();
        this.repaint();
    }

    /** The core's figures table, word for word, a column for each drawing with its colour and marker. */
    showTable() {
        const r = this.result;
        const colours = this.colours();
        const head = el('tr');
        head.append(el('th', 'Drawing', { scope: 'col' }));
        r.captions.forEach((/** @type {any} */ c, /** @type {number} */ i) => {
            const th = el('th', `${c.letter} (${MARKERS[i]}): ${c.caption}`, { scope: 'col' });
            th.style.borderTop = `0.3rem solid ${colours[i]}`;
            head.append(th);
        });
        const rows = r.table.map((/** @type {any} */ row) => {
            const tr = el('tr');
            tr.append(el('th', row.caption, { scope: 'row' }));
            for (const cell of row.cells) {
                const td = el('td', cell);
                if (row.text) td.style.textAlign = 'left';
                tr.append(td);
            }
            return tr;
        });
        $('tblCompare').tHead.replaceChildren(head);
        $('tblCompare').tBodies[0].replaceChildren(...rows);
        $('cmpNote').textContent = r.note || '';
        $('cmpArea').setAttribute('aria-label',
            `Comparison of ${r.captions.map((/** @type {any} */ c, /** @type {number} */ i) => `${c.letter}, ${c.caption}, ${MARKERS[i]}`).join('; ')}: the figures are in the table`);
    }

    colours() {
        return this.page.view.highContrast ? DRAWING_COLOURS.high : DRAWING_COLOURS.normal;
    }

    repaint() {
        const r = this.result;
        if (!r || !/** @type {HTMLDialogElement} */ ($('dlgCompare')).open) return;
        const canvas = /** @type {HTMLCanvasElement} */ ($('cmpArea'));
        const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
        ctx.fillStyle = '#fff';
        ctx.fillRect(0, 0, canvas.width, canvas.height);
        if (!r.pixels.length) return;
        let l = Infinity, t = -Infinity, rt = -Infinity, b = Infinity;
        for (const p of r.pixels) [l, rt, b, t] = [Math.min(l, p.x), Math.max(rt, p.x), Math.min(b, p.y), Math.max(t, p.y)];
        const f = fitFactor(rt - l + 3, t - b + 3, canvas.width, canvas.height);
        const ox = (canvas.width - (rt - l + 1) * f) / 2;
        const oy = (canvas.height - (t - b + 1) * f) / 2;
        const colours = this.colours();
        const n = r.drawings.length;
        for (const p of r.pixels) {
            const x = ox + (p.x - l) * f;
            const y = oy + (t - p.y) * f;
            const members = [];
            for (let i = 0; i < n; ++i) if (p.members & (1 << i)) members.push(i);
            // A pixel of several drawings: a stripe for each.
            members.forEach((m, j) => {
                const w = f / members.length;
                ctx.fillStyle = colours[m];
                ctx.fillRect(x + j * w, y, w, f);
                if (f >= 6) this.marker(ctx, MARKERS[m], x + j * w + w / 2, y + f / 2, Math.min(w, f) * 0.3);
            });
        }
        if (f >= 8) {
            ctx.strokeStyle = 'rgba(0,0,0,0.25)';
            ctx.lineWidth = 1;
            for (let i = 0; i <= rt - l + 1; ++i) ctx.strokeRect(ox + i * f + 0.5, oy, 0, (t - b + 1) * f);
            for (let j = 0; j <= t - b + 1; ++j) ctx.strokeRect(ox, oy + j * f + 0.5, (rt - l + 1) * f, 0);
        }
    }

    marker(/** @type {CanvasRenderingContext2D} */ ctx, /** @type {string} */ kind, /** @type {number} */ x, /** @type {number} */ y, /** @type {number} */ r) {
        ctx.fillStyle = '#fff';
        ctx.strokeStyle = '#000';
        ctx.lineWidth = 1;
        ctx.beginPath();
        if (kind === 'disc') ctx.arc(x, y, r, 0, 2 * Math.PI);
        else if (kind === 'square') ctx.rect(x - r, y - r, 2 * r, 2 * r);
        else {
            ctx.moveTo(x, y - r);
            ctx.lineTo(x + r, y + r);
            ctx.lineTo(x - r, y + r);
            ctx.closePath();
        }
        ctx.fill();
        ctx.stroke();
    }
}
