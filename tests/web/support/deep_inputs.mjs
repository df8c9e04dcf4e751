// The six shapes of deepest input, and the largest repetition count of each
// that the arena admits (grown until "expression too complex").
export const DEEP_SHAPES = {
  parentheses: (n) => '('.repeat(n) + '1',
  'prefix signs': (n) => '-'.repeat(n) + '1',
  'nested calls': (n) => 'sin('.repeat(n) + '1',
  'right-nested sums': (n) => '1+('.repeat(n) + '1',
  'long argument list': (n) => 'atan2(' + '1,'.repeat(n) + '1)',
  'left-nested sum': (n) => '1+'.repeat(n) + '1',
};

export function largestAdmitted(engine, build) {
  let low = 1;
  let high = 9999;
  while (low + 1 < high) {
    const middle = Math.floor((low + high) / 2);
    if (engine.calculate(build(middle), true) === 'expression too complex') high = middle;
    else low = middle;
  }
  return low;
}
