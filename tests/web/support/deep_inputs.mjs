// The deepest input of each shape that the arena admits, from
// tests/data/deep_inputs.txt (its header says what the rows mean). Rows
// whose input only the C++ readers build are left out here.
import { readFileSync } from 'node:fs';

const TOO_COMPLEX = 'expression too complex';

// The input of `pattern` with repetition count n: [piece*n] repeats the
// piece n times, [piece*340] 340 times.
function expand(pattern, n) {
  return pattern.replace(/\[([^\]]*)\*(n|\d+)\]/g, (_, piece, count) =>
    piece.repeat(count === 'n' ? n : Number(count)));
}

function readRows() {
  const text = readFileSync(new URL('../../data/deep_inputs.txt', import.meta.url), 'utf8');
  return text.split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => {
      const [name, pattern, largest, result] = line.split('|').map((field) => field.trim());
      return { name, pattern, largest: Number(largest), result };
    });
}

// Every row with a pattern: { name, build(n), largest, result }.
export const DEEP_INPUTS = readRows()
  .filter((row) => !row.pattern.startsWith('<'))
  .map((row) => ({ ...row, build: (n) => expand(row.pattern, n) }));

// The same as name -> build(n); each build also carries its row's largest.
export const DEEP_SHAPES = Object.fromEntries(DEEP_INPUTS.map((row) => {
  const build = row.build;
  build.largest = row.largest;
  return [row.name, build];
}));

// The largest repetition count that `engine` admits for a DEEP_SHAPES build:
// the row's, after checking that the engine runs out of arena exactly one
// past it.
export function largestAdmitted(engine, build) {
  const n = build.largest;
  const admitted = engine.calculate(build(n), true) !== TOO_COMPLEX;
  const refused = engine.calculate(build(n + 1), true) === TOO_COMPLEX;
  if (!admitted || !refused) {
    throw new Error(`the engine's limit differs from deep_inputs.txt (n = ${n}: ` +
                    `${admitted ? 'admitted' : 'refused'}, n + 1: ${refused ? 'refused' : 'admitted'})`);
  }
  return n;
}
