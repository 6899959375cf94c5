// Records the window's start as the page's engine announces it, for the page's first paint
// (main.js shows it while the engine loads). Run by the build with node:
//   node start_state.mjs ENGINE.cjs TABLE_FILE OUT.js

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { Change, readControlNames, readChange } from './engine_changes.mjs';

const [enginePath, tablePath, outPath] = process.argv.slice(2);
const ZelmoraModule = createRequire(import.meta.url)(resolve(enginePath));
const changes = [];
let names = [];
const M = await ZelmoraModule({
    onControlChanged: (control, change) => changes.push([control, change, readChange(M, control, names[control], change)]),
});
M.FS.writeFile('kalbor.klb', readFileSync(tablePath));
names = readControlNames(M);
if (!M._zp_start()) throw new Error(`start_state.mjs: the engine could not open ${tablePath}`);
const plain = changes.map(([control, change, value]) =>
    [control, change, change === Change.Drawing ? { ...value, lines: Array.from(value.lines) } : value]);
writeFileSync(outPath, `export const StartState = ${JSON.stringify({ controlNames: names, changes: plain })};\n`);
