// The end-to-end corpus (tests/e2e/corpus.txt): its inputs and the result
// texts it pins for both units. The corpus is read by the e2e suite's own
// reader (compare_eval.py describes the format), so both suites see the same
// inputs and texts.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { decodeCp1252 } from '../../../web/page/cp1252.js';
import { CALC_EVAL, CORPUS, ROOT } from './paths.mjs';

const READ_CORPUS = `
import sys
sys.path.insert(0, sys.argv[1])
import compare_eval
cases = compare_eval.read_corpus(sys.argv[2])
sys.stdout.buffer.write(b"".join(text + b"\\0" + expected["degrees"] + b"\\0" + expected["radians"] + b"\\0"
                                 for _, text, expected in cases))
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

// The corpus as byte strings: [input, degrees text, radians text] for each
// case.
function corpusRecords() {
  const bytes = execFileSync('python3', ['-c', READ_CORPUS, join(ROOT, 'tests/e2e'), CORPUS],
                             { maxBuffer: 64 << 20 });
  const fields = records(bytes);
  const cases = [];
  for (let i = 0; i < fields.length; i += 3) cases.push(fields.slice(i, i + 3));
  return cases;
}

// The corpus inputs as NUL-free byte strings.
export function corpusInputs() {
  return corpusRecords().map(([input]) => input);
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

// The corpus as the page sees it: each input as text with the texts pinned
// for both units.
export function corpusCases() {
  return corpusRecords().map(([input, degrees, radians]) => ({
    text: decodeCp1252(input), degrees: decodeCp1252(degrees), radians: decodeCp1252(radians),
  }));
}
