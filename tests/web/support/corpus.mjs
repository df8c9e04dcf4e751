// The end-to-end corpus (tests/e2e/corpus.txt) and the native calc-eval's
// result texts for it. The corpus is read by the e2e suite's own reader, so
// both suites see the same inputs.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { decodeCp1252 } from '../../../web/page/cp1252.js';
import { CALC_EVAL, CORPUS, ROOT } from './paths.mjs';

const READ_CORPUS = `
import sys
sys.path.insert(0, sys.argv[1])
import compare_eval
inputs = compare_eval.read_corpus(sys.argv[2])
sys.stdout.buffer.write(b"".join(text + b"\\0" for _, text in inputs))
`;

function records(bytes) {
  const parts = [];
  let start = 0;
  for (let i = 0; i < bytes.length; i += 1) {
    if (bytes[i] !== 0) continue;
    parts.push(bytes.subarray(start, i));
    start = i + 1;
  }
  return parts;
}

// The corpus inputs as NUL-free byte strings.
export function corpusInputs() {
  const bytes = execFileSync('python3', ['-c', READ_CORPUS, join(ROOT, 'tests/e2e'), CORPUS],
                             { maxBuffer: 64 << 20 });
  return records(bytes);
}

// calc-eval's result texts for byte inputs, as text (Windows-1252).
export function nativeResults(inputs, degrees) {
  if (!existsSync(CALC_EVAL)) {
    throw new Error(`${CALC_EVAL} is missing: build it first (cmake --preset native && cmake --build build/native)`);
  }
  const stdin = Buffer.concat(inputs.flatMap((input) => [input, Buffer.from([0])]));
  const args = ['--null', degrees ? '--degrees' : '--radians'];
  const out = execFileSync(CALC_EVAL, args, { input: stdin, maxBuffer: 64 << 20 });
  const results = records(out).map((bytes) => decodeCp1252(bytes));
  if (results.length !== inputs.length) {
    throw new Error(`calc-eval gave ${results.length} results for ${inputs.length} inputs`);
  }
  return results;
}

// The corpus as the page sees it: each input as text with both units' native
// results.
export function corpusCases() {
  const inputs = corpusInputs();
  const degrees = nativeResults(inputs, true);
  const radians = nativeResults(inputs, false);
  return inputs.map((bytes, i) => ({ text: decodeCp1252(bytes), degrees: degrees[i], radians: radians[i] }));
}
