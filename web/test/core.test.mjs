// The WebAssembly core under node, held against the native trace tool and
// the desktop program's rules.
//
//   node --no-experimental-fetch --test web/test/
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { loadCore } from './loadCore.mjs';
import { differences, generator, randomCase, runNative } from './parity.mjs';

let core;
before(async () => {
  core = await loadCore();
});

describe('the core against rastrel-trace', () => {
  // Each case differs from the tool's output when a pixel, a message or a
  // row moves.
  const cases = [
    { name: 'DDA line of the first octant', shape: 'line', x1: '10', y1: '4', algo: 'DDA Algorithm', canvasWidth: 41, canvasHeight: 21 },
    { name: 'steep line: the slope warning', shape: 'line', x0: ' 3 ', x1: '7', y1: '40', algo: 'Bresenhams Algorithm', canvasWidth: 31, canvasHeight: 101 },
    { name: 'exact .5 ties and exponents', shape: 'line', x0: '-2.5', y0: '0.5e1', x1: '1.5e1', y1: '12.5', algo: 'Simple Algorithm', canvasWidth: 40, canvasHeight: 40 },
    { name: 'thick rectangular pen, even width raised', shape: 'line', x1: '20', y1: '9', thickness: '4', pen: 'Rectangular Pen', canvasWidth: 50, canvasHeight: 31 },
    { name: 'circle with pixel replication on an odd canvas', shape: 'circle', x0: '1.5', radius: '9', thickness: '3', pen: 'Pixel Replication', canvasWidth: 33, canvasHeight: 27 },
    { name: 'X0 that is no number', shape: 'line', x0: 'abc', x1: '5', y1: '2', canvasWidth: 20, canvasHeight: 20 },
    { name: '2 * dy past 16 bits', shape: 'line', x0: '-32768', x1: '32767', y1: '32767', canvasWidth: 64, canvasHeight: 64 },
    { name: 'centre past 16 bits', shape: 'circle', x0: '40000', radius: '3', canvasWidth: 20, canvasHeight: 20 },
  ];
  for (const c of cases) {
    for (const steps of [false, true]) {
      test(`${c.name}${steps ? ', steps as CSV' : ''}`, () => {
        assert.deepEqual(differences(core, { ...c, steps }), []);
      });
    }
  }

  test('the cases reach what they are named for', () => {
    const warned = core.trace(cases[1]);
    assert.equal(warned.warning, 'warning: Value of m < 0 or > 1 / May Not Work Properly!!!');
    assert.equal(core.trace(cases[3]).thickness, 5);
    assert.equal(core.trace(cases[5]).error, "error: X0 'abc' is not a number");
    assert.equal(core.trace(cases[6]).error, 'error: 2 * dy = 65534 left the 16-bit range');
    assert.equal(core.trace(cases[7]).error, "error: the circle's x = 40000 left the 16-bit range at the point (0, 3)");
    assert.equal(core.trace({ ...cases[0], steps: true }).csv.split('\r\n')[0], 'x,exact y,point');
  });

  test('a lone UTF-16 surrogate reads as the desktop reads it, as ?', () => {
    const web = core.trace({ shape: 'line', x0: 'a\uD800b', canvasWidth: 20, canvasHeight: 20 });
    const native = runNative({ shape: 'line', x0: 'a?b', canvasWidth: 20, canvasHeight: 20 });
    assert.equal(web.error, "error: X0 'a?b' is not a number");
    assert.equal(web.error, native.error);
    // A well-formed pair is its character.
    assert.equal(core.trace({ shape: 'line', x0: '\uD83D\uDE00' }).error, "error: X0 '\u{1F600}' is not a number");
  });
});

describe('Session', () => {
  function lineSession(texts, width = 41, height = 31) {
    const s = new core.Session(width, height);
    s.setShape('line');
    for (const [field, text] of Object.entries(texts)) s.setText(field, text);
    return s;
  }

  test('draws the pixels rastrel-trace draws, as RGBA', () => {
    const s = lineSession({ x0: '-3', x1: '12', y1: '5' });
    s.setAlgorithm('DDA Algorithm');
    assert.deepEqual(s.draw(), { warning: '', failure: '', thickness: 1, steps: 0 });
    const native = runNative({ shape: 'line', x0: '-3', x1: '12', y1: '5', algo: 'DDA Algorithm', canvasWidth: 41, canvasHeight: 31 });
    assert.deepEqual(new Uint8Array(s.rgba()), native.rgba);
    s.delete();
  });

  test('a background chosen clears the canvas, a drawing colour keeps the picture', () => {
    const s = lineSession({ x0: '0', x1: '8', y1: '3' });
    s.draw();
    const drawn = new Uint8Array(s.rgba());
    assert.equal(s.setDrawing('#ff0000'), true);
    assert.deepEqual(new Uint8Array(s.rgba()), drawn);
    assert.notEqual(s.describe(), '');
    assert.equal(s.setBackground('#e0e0e0'), true);  // the same colour, as the swatch takes it
    const cleared = new core.Session(41, 31);
    assert.deepEqual(new Uint8Array(s.rgba()), new Uint8Array(cleared.rgba()));
    assert.equal(s.describe(), '');
    assert.equal(s.setBackground('grey'), false);
    s.delete();
    cleared.delete();
  });

  test('says the desktop messages word for word', () => {
    const s = lineSession({ x0: '0', x1: '3', y1: '30' });
    assert.equal(s.draw().warning, 'Value of m < 0 or > 1\nMay Not Work Properly!!!');
    s.setText('x1', '1e999');
    assert.equal(s.draw().failure, "Drawing the line stopped:\nX1 = 1e999 left the 16-bit range.");
    s.setShape('circle');
    s.setText('x0', 'x');
    assert.equal(s.draw().failure, "Drawing the circle stopped:\nX0 'x' is not a number.");
    s.delete();
  });

  test('stores typed values as the Modify Data dialog does', () => {
    const s = new core.Session(40, 40);
    assert.deepEqual(s.setText('y1', ' 12.5 '), { used: true, note: '' });
    assert.equal(s.text('y1'), '12');
    assert.deepEqual(s.setText('y1', 'abc'), {
      used: false,
      note: 'Y1 needs a number from -32768 to 32767 (a fraction is rounded: 12.5 gives 12). Until then Y1 keeps its last value, 12.',
    });
    assert.equal(s.text('y1'), '12');
    assert.equal(s.setText('thickness', '16').used, false);
    assert.equal(s.setText('x0', '0x10').note, "The centre's X needs a number such as 12 or -3.5 to be drawn; the text is kept as typed.");
    assert.equal(s.text('x0'), '0x10');
    s.delete();
  });

  test('steps forward and back to exactly the drawing, and finds the step of a pixel', () => {
    const s = lineSession({ x0: '0', x1: '8', y1: '3', thickness: '3' });
    s.setPen('Pixel Replication');
    const drawn = lineSession({ x0: '0', x1: '8', y1: '3', thickness: '3' });
    drawn.setPen('Pixel Replication');
    drawn.draw();
    const picture = new Uint8Array(drawn.rgba());

    assert.equal(s.stepThrough().steps, 9);
    assert.equal(s.currentStep(), 0);
    assert.notDeepEqual(new Uint8Array(s.rgba()), picture);
    s.next();
    s.next();
    assert.equal(s.previous(), 1);
    assert.deepEqual(s.stepPixels(1).own, [{ x: 21, y: 15 }]);  // (1, 0) about the origin (20.5, 15.5)
    assert.equal(s.last(), 8);
    assert.deepEqual(new Uint8Array(s.rgba()), picture);
    assert.equal(s.stepAtCanvas(28, 12), 8);  // (8, 3)
    assert.equal(s.stepAtCanvas(0, 0), -1);
    s.first();
    s.leaveSteps();
    assert.deepEqual(new Uint8Array(s.rgba()), picture);
    // Changing a value leaves the step mode, the drawing shown whole.
    s.stepThrough();
    s.first();
    s.setText('y1', '2');
    assert.equal(s.stepping(), false);
    s.delete();
    drawn.delete();
  });

  test('over random drawings, stepping anywhere and back to the last step leaves the drawing itself', () => {
    const g = generator(99);
    let stepped = 0;
    for (let i = 0; i < 120; ++i) {
      const c = randomCase(g);
      const make = () => {
        const s = new core.Session(c.canvasWidth, c.canvasHeight);
        s.setShape(c.shape);
        for (const f of ['x0', 'y0', 'x1', 'y1', 'radius', 'thickness']) if (c[f] !== undefined) s.setText(f, c[f]);
        if (c.algo) s.setAlgorithm(c.algo);
        s.setPen(c.pen);
        return s;
      };
      const drawn = make();
      const drawnOutcome = drawn.draw();
      const picture = new Uint8Array(drawn.rgba());
      const s = make();
      const outcome = s.stepThrough();
      assert.equal(outcome.failure, drawnOutcome.failure, JSON.stringify(c));
      assert.equal(outcome.warning, drawnOutcome.warning);
      if (outcome.steps > 0) {
        ++stepped;
        for (let j = 0; j < 5; ++j) s.goTo(g.int(0, outcome.steps - 1));
        s.previous();
        // A pixel of a step is found at that step or at an earlier one that wrote it first.
        const k = g.int(0, outcome.steps - 1);
        const on = s.stepPixels(k).own.find((p) => p.x >= 0 && p.y >= 0 && p.x < c.canvasWidth && p.y < c.canvasHeight);
        if (on) {
          const found = s.stepAtCanvas(on.x, on.y);
          assert.ok(found >= 0 && found <= k, `${found} for step ${k}`);
        }
        assert.equal(s.last(), outcome.steps - 1);
      }
      assert.deepEqual(new Uint8Array(s.rgba()), picture, JSON.stringify(c));
      s.leaveSteps();
      assert.deepEqual(new Uint8Array(s.rgba()), picture);
      s.delete();
      drawn.delete();
    }
    assert.ok(stepped > 80);
  });

  test('the step table and its CSV are rastrel-trace\'s', () => {
    const s = lineSession({ x0: '1', x1: '6', y1: '2' });
    s.stepThrough();
    const native = runNative({ shape: 'line', x0: '1', x1: '6', y1: '2', canvasWidth: 41, canvasHeight: 31, steps: true });
    assert.equal(s.stepsCsv(), native.csv);
    assert.deepEqual(s.stepColumns(), ['x', 'p tested', 'branch', 'p after', 'point', 'pixels plotted']);
    assert.deepEqual(s.stepCells(1), ['2', '-1', 'p < 0', '3', '(2, 0)', '(2, 0)']);
    s.delete();
  });

  test('candidates and guesses of a Bresenham step', () => {
    const s = lineSession({ x0: '0', x1: '5', y1: '2' });
    s.stepThrough();
    const c = s.candidates(2);
    assert.equal(c.kind, 'decision');
    assert.deepEqual(c.candidates, [{ x: 2, y: 0 }, { x: 2, y: 1 }]);
    assert.deepEqual(c.chosen, { x: 2, y: 1 });
    assert.equal(c.label, 'p = 3, chose NE');
    assert.equal(s.candidates(0).label, '');
    const wrong = s.guess(2, 2, 0);
    assert.equal(wrong.right, false);
    assert.equal(s.guess(2, 2, 1).right, true);
    assert.equal(s.scoreText(), '1 of 2 right');
    s.delete();
  });

  test('the label over a step is the core\'s text, where JavaScript would write the number otherwise', () => {
    const s = lineSession({ x0: '0', y0: '0.0000001', x1: '10', y1: '0' });
    s.setAlgorithm('Simple Algorithm');
    s.stepThrough();
    const c = s.candidates(1);
    assert.equal(c.label, 'y = 1e-07 \u2192 0');
    assert.notEqual(c.label, `y = ${c.exactY} \u2192 ${c.chosen.y}`);  // JavaScript's own: 1e-7
    s.delete();
  });

  test('a picture put back into a fresh session is its canvas: drawn on, it gives what the first gives', () => {
    const first = lineSession({ x0: '-10', x1: '15', y1: '6' });
    first.draw();
    const kept = new Uint8ClampedArray(first.rgba());
    kept[3] = 0;  // alpha is not read
    const fresh = lineSession({ x0: '-10', x1: '15', y1: '6' });
    assert.equal(fresh.restorePicture(kept.subarray(4)), false, 'one pixel short');
    const blank = new core.Session(41, 31);
    assert.deepEqual(new Uint8Array(fresh.rgba()), new Uint8Array(blank.rgba()));
    blank.delete();
    assert.equal(fresh.restorePicture(kept), true);
    kept[3] = 255;
    assert.deepEqual(new Uint8ClampedArray(fresh.rgba()), kept);
    for (const s of [first, fresh]) {
      s.setShape('circle');
      s.setText('radius', '9');
      s.draw();
    }
    assert.deepEqual(new Uint8Array(fresh.rgba()), new Uint8Array(first.rgba()));
    first.delete();
    fresh.delete();
  });

  test('compares the algorithms with the comparison figures', () => {
    const s = lineSession({ x0: '0', x1: '10', y1: '4' });
    const c = s.compare({ by: 'algorithms', algorithms: ['Simple Algorithm', 'Bresenhams Algorithm'] });
    assert.equal(c.drawings.length, 2);
    assert.deepEqual(c.metrics.map((m) => m.plotted), [11, 11]);
    assert.equal(c.slopeWarning, false);
    assert.ok(c.pixels.every((p) => p.members >= 1 && p.members <= 3));
    assert.deepEqual(c.captions.map((d) => d.letter + ' ' + d.caption), ['A Simple Algorithm', 'B Bresenhams Algorithm']);
    assert.deepEqual(c.table[2], { caption: 'Pixels plotted', text: false, cells: ['11', '11'] });
    assert.deepEqual(c.table[12].cells, ['\u2014', '\u2014']);  // no thinnest width without a pen
    s.setText('thickness', '4');
    assert.deepEqual(s.firstChoice(), { by: 'algorithms', algorithms: ['Simple Algorithm', 'DDA Algorithm', 'Bresenhams Algorithm'], penWidth: 4, widths: [4, 5] });
    const pens = s.compare({ by: 'pens', penWidth: 4 });
    assert.deepEqual(pens.table[1].cells, ['4', '5 (raised from 4)']);
    s.delete();
  });
});

describe('scenario files and the gallery', () => {
  test('every example of the gallery draws as rastrel-trace --scenario draws it', () => {
    const { examples, message } = core.examples();
    assert.equal(message, '');
    assert.ok(examples.length >= 40);
    for (const e of examples) {
      for (const steps of [false, true]) {
        assert.deepEqual(differences(core, { scenario: e.scenario, canvasWidth: 160, canvasHeight: 120, steps }), [], e.name);
      }
    }
  });

  test('a saved scenario opens with the same values and draws as the tool draws it', () => {
    const s = new core.Session(90, 70);
    s.setShape('line');
    s.setText('x0', ' 12.5 ');
    s.setText('x1', '-3e1');
    s.setText('y1', '17');
    s.setText('thickness', '4');
    s.setAlgorithm('DDA Algorithm');
    s.setPen('Pixel Replication');
    assert.equal(s.setColours('#102030', '#A0B0C0'), true);
    const saved = s.scenarioText('case.rastrel.json');
    assert.equal(saved.message, '');
    const t = new core.Session(90, 70);
    assert.deepEqual(t.openScenario(saved.text, 'case.rastrel.json'), { ok: true, message: '' });
    assert.deepEqual(t.values(), s.values());
    assert.equal(t.values().drawing, '#a0b0c0');
    assert.deepEqual(differences(core, { scenario: saved.text, canvasWidth: 90, canvasHeight: 70 }), []);
    t.draw();
    const native = runNative({ scenario: saved.text, canvasWidth: 90, canvasHeight: 70 });
    assert.deepEqual(new Uint8Array(t.rgba()), native.rgba);
    s.delete();
    t.delete();
  });

  test('a refused file is refused with the problem the tool names, and changes nothing', () => {
    const files = [
      'not json',
      '[1, 2]',
      '{"format": "other", "version": 1}',
      '{"format": "rastrel-scenario"}',
      '{"format": "rastrel-scenario", "version": 2}',
      '{"format": "rastrel-scenario", "version": 1, "y1": 40000}',
      '{"format": "rastrel-scenario", "version": 1, "x0": true}',
      '{"format": "rastrel-scenario", "version": 1, "shape": "square"}',
      '{"format": "rastrel-scenario", "version": 1, "algorithm": "dda"}',
      '{"format": "rastrel-scenario", "version": 1, "background": "red"}',
      `{"format": "rastrel-scenario", "version": 1, "x0": "${'9'.repeat(32768)}"}`,
    ];
    const s = new core.Session(40, 40);
    const before = s.values();
    for (const file of files) {
      const opened = s.openScenario(file, 'case.rastrel.json');
      assert.equal(opened.ok, false, file.slice(0, 60));
      const problem = opened.message.replace('The scenario cannot be opened.\ncase.rastrel.json: ', '');
      const native = runNative({ scenario: file });
      assert.ok(native.usage.startsWith('error: ') && native.usage.trimEnd().endsWith(`: ${problem}`),
        `${native.usage} / ${problem}`);
      assert.deepEqual(s.values(), before);
    }
    const big = s.openScenario(new Uint8Array(1048577), 'big.rastrel.json');
    assert.equal(big.message, 'The scenario cannot be opened.\nbig.rastrel.json: is 1048577 bytes; a scenario file holds at most 1048576 bytes (1 MB)');
    s.delete();
  });
});
