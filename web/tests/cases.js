// Random drawings as a user types them: both shapes, the three algorithms,
// both pens, widths 1 to 15, texts with blanks, fractions, .5 ties,
// exponents, failures, negative and huge values.
import { seeded } from './support.js';

export const ALGORITHMS = ['Simple Algorithm', 'DDA Algorithm', 'Bresenhams Algorithm'];
export const PENS = ['Pixel Replication', 'Rectangular Pen'];

/** Cases from a seed; the same seed gives the same cases. */
export function randomCases(seed, count) {
    const random = seeded(seed);
    const int = (/** @type {number} */ lo, /** @type {number} */ hi) => lo + Math.floor(random() * (hi - lo + 1));
    const pick = (/** @type {any[]} */ list) => list[int(0, list.length - 1)];
    // A coordinate kept as text: mostly near the origin, some odd forms.
    const coordinate = () => {
        const n = int(-260, 260);
        // About one text in twenty cannot be drawn: no number, or past the 16-bit range.
        if (random() < 0.05)
            return pick(['abc', '', '1e10', '-32769', '0x10', `${n},5`, String(n * 1000), '1e400', '--3'].map((t) => () => t))();
        return pick([
            () => String(n), () => String(n), () => String(n), () => ` ${n} `, () => `${n}.5`, () => `${n}.25`,
            () => `${(n / 10).toFixed(1)}e1`, () => `+${Math.abs(n)}`, () => `${n}.0`, () => `${n}.`, () => `${n}.499999`,
        ])();
    };
    // A whole number read under the value rules: forms that round or are read as written.
    const whole = (/** @type {number} */ lo, /** @type {number} */ hi) => {
        const n = int(lo, hi);
        return pick([() => String(n), () => String(n), () => ` ${n}`, () => `${n}.0`, () => `+${n}`.replace("+-", "-"), () => `${n - 1}.5`])();
    };
    const cases = [];
    for (let i = 0; i < count; ++i) {
        const shape = random() < 0.55 ? 'line' : 'circle';
        const c = {
            shape, x0: coordinate(), y0: coordinate(), thickness: whole(1, 15), pen: pick(PENS),
            algo: pick(ALGORITHMS), x1: coordinate(), y1: whole(-260, 260), radius: whole(0, 230),
        };
        if (random() < 0.04) c.radius = whole(30000, 32767); // huge circles meet the canvas edge
        cases.push(c);
    }
    return cases;
}

/** rastrel-trace's arguments for a case, on a canvas of the page's size. */
export function traceArgs(c, width, height) {
    const args = [c.shape, `--x0=${c.x0}`, `--y0=${c.y0}`, `--thickness=${c.thickness}`, `--pen=${c.pen}`, `--canvas=${width}x${height}`];
    if (c.shape === 'line') args.push(`--x1=${c.x1}`, `--y1=${c.y1}`, `--algo=${c.algo}`);
    else args.push(`--radius=${c.radius}`);
    return args;
}

/**
 * The messages the page shows for what rastrel-trace printed: the warning
 * (first line of standard output, or of standard error with --csv) as the
 * desktop's message box says it, and the failure in the desktop's sentence,
 * which starts with a capital.
 */
export function expectedMessages(c, stdout, stderr) {
    const out = [];
    const lines = [stdout.split('\n', 1)[0], ...stderr.split('\n')];
    for (const line of lines) {
        if (line.startsWith('warning: ')) out.push(line.slice('warning: '.length).replace(' / ', '\n'));
        else if (line.startsWith('error: ')) {
            const reason = line.slice('error: '.length);
            out.push(`Drawing the ${c.shape} stopped:\n${reason[0].toUpperCase()}${reason.slice(1)}.`);
        }
    }
    return out;
}
