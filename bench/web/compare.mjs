// The browser edition's benchmark: the same drawings (cases.json) timed in
// one run natively (NativeDrawTimes, Session::Draw) and in the WebAssembly
// build under node (session.draw() from JavaScript, the page's call), side
// by side, with the gzip-compressed size of the module.
//
//   node --no-experimental-fetch bench/web/compare.mjs NATIVE_TIMER
//
// bench/web/run builds both and runs this.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { coreDir, loadCore } from '../../web/test/loadCore.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const casesFile = path.join(here, 'cases.json');
const all = JSON.parse(readFileSync(casesFile, 'utf8'));

// The median of five batches, each as many drawings as fill about 0.2 s,
// as the native timer does.
function medianNanos(session) {
  for (let i = 0; i < 3; ++i) session.draw();
  let batch = 1;
  for (;;) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < batch; ++i) session.draw();
    if (Number(process.hrtime.bigint() - start) > 50e6 || batch > 1 << 24) break;
    batch *= 2;
  }
  batch *= 4;
  const perDrawing = [];
  for (let r = 0; r < 5; ++r) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < batch; ++i) session.draw();
    perDrawing.push(Number(process.hrtime.bigint() - start) / batch);
  }
  perDrawing.sort((a, b) => a - b);
  return perDrawing[2];
}

const timer = process.argv[2];
if (!timer) {
  console.error('usage: compare.mjs NATIVE_TIMER');
  process.exit(2);
}
const run = spawnSync(timer, [casesFile], { encoding: 'utf8' });
if (run.status !== 0) {
  console.error(run.stderr);
  process.exit(1);
}
const native = new Map(run.stdout.trim().split('\n').map((l) => JSON.parse(l)).map((r) => [r.name, r.ns]));

const loading = performance.now();
const core = await loadCore();
const ready = performance.now() - loading;
const fmt = (ns) => (ns / 1000).toFixed(2).padStart(12);
console.log('median time per drawing, microseconds, on a %dx%d canvas', all.canvas[0], all.canvas[1]);
console.log(`${'case'.padEnd(30)} ${'native'.padStart(12)} ${'wasm'.padStart(12)} ${'wasm/native'.padStart(12)}`);
const ratios = [];
for (const c of all.cases) {
  const s = new core.Session(all.canvas[0], all.canvas[1]);
  s.setShape(c.shape);
  for (const field of ['x0', 'y0', 'x1', 'y1', 'radius', 'thickness']) if (c[field] !== undefined) s.setText(field, c[field]);
  s.setAlgorithm(c.algo ?? 'Bresenhams Algorithm');
  s.setPen(c.pen ?? 'Rectangular Pen');
  const outcome = s.draw();
  if (outcome.failure) throw new Error(`${c.name}: ${outcome.failure}`);
  const wasm = medianNanos(s);
  s.delete();
  const ratio = wasm / native.get(c.name);
  ratios.push(ratio);
  console.log(`${c.name.padEnd(30)} ${fmt(native.get(c.name))} ${fmt(wasm)} ${ratio.toFixed(2).padStart(12)}`);
}
console.log(`wasm/native: ${Math.min(...ratios).toFixed(2)} to ${Math.max(...ratios).toFixed(2)}`);

const gz = (file) => gzipSync(readFileSync(path.join(coreDir(), file)), { level: 9 }).length;
const js = gz('rastrel-core.js'), wasmSize = gz('rastrel-core.wasm');
console.log(`module ready under node ${ready.toFixed(1)} ms after its import began (compiled from the file, no cache)`);
console.log(`module size, gzip -9: rastrel-core.wasm ${(wasmSize / 1024).toFixed(1)} KB + rastrel-core.js ${(js / 1024).toFixed(1)} KB = ${((wasmSize + js) / 1024).toFixed(1)} KB`);
