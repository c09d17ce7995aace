// Loads the WebAssembly core under node for the tests, the parity script and
// the benchmark. Emscripten 3.1.6's ES module looks for __dirname and
// require, which an ES module in node does not have, and fetches the .wasm
// by a file: URL that node's fs cannot open; the binary is handed over
// instead. Run node with --no-experimental-fetch.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

// The folder that holds rastrel-core.js and .wasm: RASTREL_CORE_DIR, or the
// build folder tools/web uses.
export function coreDir() {
  return path.resolve(process.env.RASTREL_CORE_DIR ?? path.join(here, '../../build/web'));
}

export async function loadCore(dir = coreDir()) {
  globalThis.__dirname ??= dir;
  globalThis.require ??= createRequire(path.join(dir, 'rastrel-core.js'));
  const { default: createRastrelCore } = await import(pathToFileURL(path.join(dir, 'rastrel-core.js')).href);
  return createRastrelCore({ wasmBinary: readFileSync(path.join(dir, 'rastrel-core.wasm')) });
}
