// Parity of the WebAssembly core with the native trace tool: the same
// drawing, from the same raw texts, must give the same pixels (the list and
// the canvas), slope warning, failure, pen width and step table CSV.
//
//   node --no-experimental-fetch web/test/parity.mjs [CASES] [SEED]
//
// prints every case that differs and a closing "N passed, N failed" line.
// The page's own parity tests take randomCase, runNative and decodePng from
// here. RASTREL_TRACE names the trace tool (default build/ci/apps/rastrel-trace,
// or build/ci/trace/rastrel-trace).
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export function tracePath() {
  if (process.env.RASTREL_TRACE) return process.env.RASTREL_TRACE;
  for (const p of ['build/ci/trace/rastrel-trace', 'build/ci/apps/rastrel-trace']) {
    if (existsSync(path.join(root, p))) return path.join(root, p);
  }
  throw new Error('no rastrel-trace: build the preset ci first, or set RASTREL_TRACE');
}

export const ALGORITHMS = ['Simple Algorithm', 'DDA Algorithm', 'Bresenhams Algorithm'];
export const PENS = ['Pixel Replication', 'Rectangular Pen'];

// A small seeded generator (mulberry32), so a failing case can be replayed.
export function generator(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  const pick = (list) => list[int(0, list.length - 1)];
  return { next, int, pick };
}

// A coordinate as a user might type it: whole, with blanks, a fraction, an
// exact .5 tie, an exponent, a sign; now and then no number or a huge one.
function typedCoordinate(g, reach, failures) {
  const v = g.int(-reach, reach);
  const forms = [
    () => String(v),
    () => ` ${v} `,
    () => `\t${v}`,
    () => `${v}.5`,
    () => `${v}.25`,
    () => `${v / 10}e1`,
    () => `+${Math.abs(v)}`,
    () => `${v}.`,
    () => `${v}.0000001`,
    () => (v < 0 ? `-.5` : `.5`),
  ];
  if (failures && g.next() < 0.06) {
    return g.pick(['abc', '', '1,5', '0x10', '1e', '1e999', '40000', '-32768.5', '1e5', 'é', '  ', '-']);
  }
  return g.pick(forms)();
}

// A whole number as the tool's options take it (-32768 to `highest`),
// typed with blanks, fractions or an exponent.
function typedWhole(g, lo, hi) {
  const v = g.int(lo, hi);
  return g.pick([String(v), ` ${v}`, `${v}.5`, `${v}.4`, `${v}e0`, `+${Math.abs(v)}`]);
}

// One random drawing: both shapes, the three algorithms, both pens, widths
// 1 to 15, a canvas of odd or even size.
export function randomCase(g, { steps = false } = {}) {
  const line = g.next() < 0.6;
  const reach = g.next() < 0.05 ? 32000 : g.pick([20, 60, 200]);
  const failures = true;
  const request = {
    shape: line ? 'line' : 'circle',
    x0: typedCoordinate(g, reach, failures),
    y0: typedCoordinate(g, reach, failures),
    thickness: typedWhole(g, 1, 14),
    pen: g.pick(PENS),
    canvasWidth: g.int(20, 300),
    canvasHeight: g.int(20, 300),
    steps,
  };
  if (line) {
    request.x1 = typedCoordinate(g, reach, failures);
    request.y1 = typedWhole(g, -reach, reach);
    request.algo = g.pick(ALGORITHMS);
  } else {
    request.radius = typedWhole(g, 0, reach);
  }
  return request;
}

export function traceArguments(request, pngFile, scenarioFile) {
  const args = request.shape ? [request.shape] : [];
  if (scenarioFile) args.push(`--scenario=${scenarioFile}`);
  else if (!request.shape) args.push('circle');
  for (const name of ['x0', 'y0', 'x1', 'y1', 'radius', 'thickness', 'algo', 'pen']) {
    if (request[name] !== undefined) args.push(`--${name}=${request[name]}`);
  }
  args.push(`--canvas=${request.canvasWidth ?? 640}x${request.canvasHeight ?? 480}`);
  if (request.steps) args.push('--steps', '--csv');
  if (pngFile) args.push(`--png=${pngFile}`);
  return args;
}

// Decodes the 8-bit RGB or RGBA PNG the trace tool writes into RGBA bytes.
export function decodePng(bytes) {
  let at = 8;
  let width = 0, height = 0, type = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0) throw new Error('unexpected PNG kind');
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const channels = type === 6 ? 4 : 3;
  const stride = width * channels;
  const out = new Uint8Array(width * height * 4);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = new Uint8Array(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      row[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4;
      out[o] = row[x * channels];
      out[o + 1] = row[x * channels + 1];
      out[o + 2] = row[x * channels + 2];
      out[o + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
    previous = row;
  }
  return { width, height, rgba: out };
}

// What the native trace tool gives for the request, in the shape of the
// core's trace() result (usage: the tool's exit status 2 and its message).
export function runNative(request, { trace = tracePath() } = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), 'rastrel-parity-'));
  try {
    const png = path.join(dir, 'canvas.png');
    let scenarioFile;
    if (request.scenario !== undefined) {
      scenarioFile = path.join(dir, 'case.rastrel.json');
      writeFileSync(scenarioFile, request.scenario);
    }
    const run = spawnSync(trace, traceArguments(request, png, scenarioFile), { encoding: 'utf8', maxBuffer: 1 << 28 });
    const stderr = run.stderr.split('\n').filter((l) => l !== '');
    const result = { usage: '', warning: '', error: '', thickness: 0, csv: '', pixels: '', rgba: null };
    if (run.status === 2) {
      result.usage = run.stderr;
      return result;
    }
    result.error = stderr.find((l) => l.startsWith('error: ')) ?? '';
    if (request.steps) {
      result.csv = run.stdout;
      result.warning = stderr.find((l) => l.startsWith('warning: ')) ?? '';
    } else {
      const lines = run.stdout.split('\n');
      if (lines[0].startsWith('warning: ')) result.warning = lines.shift();
      lines.pop();  // after the last line end
      const width = lines.pop();
      result.thickness = Number(width.slice('thickness '.length));
      result.pixels = lines.length ? lines.join('\n') + '\n' : '';
    }
    if (existsSync(png)) result.rgba = decodePng(readFileSync(png)).rgba;
    return result;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function firstDifferentPixel(a, b, width) {
  if (a.length !== b.length) return `sizes ${a.length} and ${b.length}`;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) {
      const p = i >> 2;
      return `pixel (${p % width}, ${Math.floor(p / width)})`;
    }
  }
  return '';
}

// The differences between the core's trace() and the native tool's, as
// texts; none when they agree.
export function differences(core, request, options) {
  const native = runNative(request, options);
  const web = core.trace(request);
  const found = [];
  if (native.usage) {
    if (!web.usage) found.push(`the tool refuses the options, the core draws: ${native.usage.split('\n')[0]}`);
    return found;
  }
  if (web.usage) return [`the core refuses the options: ${web.usage}`];
  for (const field of ['warning', 'error', 'csv', 'pixels']) {
    if (web[field] !== native[field]) found.push(`${field}: ${JSON.stringify(web[field]).slice(0, 200)} != ${JSON.stringify(native[field]).slice(0, 200)}`);
  }
  if (!request.steps && web.thickness !== native.thickness) found.push(`thickness ${web.thickness} != ${native.thickness}`);
  const where = firstDifferentPixel(web.rgba, native.rgba, request.canvasWidth ?? 640);
  if (where) found.push(`canvas differs at ${where}`);
  return found;
}

async function main() {
  const { loadCore } = await import('./loadCore.mjs');
  const cases = Number(process.argv[2] ?? 300);
  const seed = Number(process.argv[3] ?? 1);
  const core = await loadCore();
  const g = generator(seed);
  let passed = 0, failed = 0, warned = 0, stopped = 0;
  for (let i = 0; i < cases; ++i) {
    const request = randomCase(g, { steps: i % 2 === 1 });
    const found = differences(core, request);
    const web = core.trace(request);
    if (web.warning) ++warned;
    if (web.error) ++stopped;
    if (found.length === 0) {
      ++passed;
    } else {
      ++failed;
      console.log(`case ${i}: ${JSON.stringify(request)}\n  ${found.join('\n  ')}`);
    }
  }
  console.log(`(${warned} with the slope warning, ${stopped} stopped by a failure)`);
  console.log(`parity: ${passed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) await main();
