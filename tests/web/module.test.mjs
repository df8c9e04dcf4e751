// The page's WebAssembly module in node: the corpus's pinned result texts,
// the conversion to and from Windows-1252, the stack it needs and
// the heap it touches.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { corpusCases } from './support/corpus.mjs';
import { DEEP_SHAPES, largestAdmitted } from './support/deep_inputs.mjs';
import { loadModule, loadProbe } from './support/engine.mjs';

const engine = await loadModule();
const probe = await loadProbe();

function repeat(text, count) {
  return text.repeat(count);
}

describe('result texts', () => {
  test('are the texts the e2e corpus pins, in both units', () => {
    const cases = corpusCases();
    const differences = [];
    for (const [unit, degrees] of [['degrees', true], ['radians', false]]) {
      for (const item of cases) {
        const got = engine.calculate(item.text, degrees);
        if (got !== item[unit]) differences.push({ unit, input: item.text.slice(0, 60), got, pinned: item[unit] });
      }
    }
    console.log(`corpus: ${cases.length} inputs x 2 units, ${differences.length} differences`);
    assert.deepEqual(differences, []);
  });

  test('messages with the percent sign and the arena limit', () => {
    assert.equal(engine.calculate('5%2', true), 'Unsupported char :"%"');
    assert.equal(engine.calculate(repeat('(', 2000) + '1', true), 'expression too complex');
    assert.equal(engine.calculate('1+2*3', true), '7.');
  });
});

describe('Windows-1252 both ways', () => {
  const cases = [
    ['a code page character goes in and comes back', '1+\u20ac', 'Unsupported char :"\u20ac"'],
    ['a Latin-1 letter', '\u00e9', 'Unsupported char :"\u00e9"'],
    ['an undefined byte keeps its control character', '\u0081', 'Unsupported char :"\u0081"'],
    ['a character outside the code page becomes ?', '\u03c0', 'Unsupported char :"?"'],
    ['a surrogate pair is one character', '\u{1f600}1', 'Unsupported char :"?"'],
    ['a name quoted in a message', 'caf\u00e9(1)', 'Unsupported char :"\u00e9"'],
  ];
  for (const [name, input, expected] of cases) {
    test(name, () => assert.equal(engine.calculate(input, true), expected));
  }
});

describe('the first 9999 characters', () => {
  const cases = [
    ['a tail past 9999 characters is not calculated', repeat(' ', 9998) + '1x', '1.'],
    ['the 9999th character is', repeat(' ', 9998) + 'x', 'variable "x" unknown'],
    ['a character outside the code page counts as one', '\u{1f600}' + repeat(' ', 9997) + '1x', 'Unsupported char :"?"'],
    ['exactly 9999 characters are all calculated', repeat(' ', 9998) + '7', '7.'],
  ];
  for (const [name, input, expected] of cases) {
    test(name, () => assert.equal(engine.calculate(input, true), expected));
  }
});

describe('the window logic compiled into the module', () => {
  test('the entries in the window order, templates and selections', () => {
    const entries = engine.functionEntries();
    assert.equal(entries[0], 'abs(x)');
    assert.deepEqual(entries.slice(3, 5), ['atan(x)', 'atan2(x,y)']);
    const choices = [
      ['power(x,power)', { text: 'power(0,0)', argumentStart: 6, argumentEnd: 9 }],
      ['exp(x)', { text: 'exp(0)', argumentStart: 4, argumentEnd: 5 }],
      ['pi', { text: 'pi', argumentStart: 2, argumentEnd: 2 }],
    ];
    for (const [entry, choice] of choices) {
      assert.deepEqual(engine.chooseFunction(entries.indexOf(entry)), choice, entry);
    }
  });
});

describe('stack', () => {
  test('the deepest admitted inputs fit in half of the module stack', () => {
    let need = 0;
    for (const [name, build] of Object.entries(DEEP_SHAPES)) {
      const depth = largestAdmitted(probe, build);
      probe.calculate(build(depth), true);  // puts the input into the module
      const peak = probe.exports.probe_stack_peak(1);
      console.log(`stack: ${name} x${depth}: ${peak} bytes`);
      need = Math.max(need, peak);
      assert.notEqual(engine.calculate(build(depth), true), 'expression too complex', name);
      assert.equal(engine.calculate(build(depth + 1), true), 'expression too complex', name);
    }
    const size = engine.exports.calc_stack_size();
    console.log(`stack: deepest admitted input needs ${need} bytes; the module has ${size}`);
    assert.ok(need > 0);
    assert.ok(2 * need <= size, `${need} bytes needed, ${size} available`);
  });
});

// How many levels of a plain JavaScript recursion still leave room for
// `work`: a measure of the engine's own stack, the one WebAssembly locals use.
function recursionLeftFor(work) {
  let low = 0;
  let high = 1 << 20;
  while (low + 1 < high) {
    const middle = Math.floor((low + high) / 2);
    const descend = (n) => (n === 0 ? work() : descend(n - 1));
    let fits = true;
    try {
      descend(middle);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      fits = false;
    }
    if (fits) low = middle;
    else high = middle;
  }
  return low;
}

describe('the JavaScript engine stack', () => {
  test('the deepest admitted input takes less than half of it', () => {
    const deepest = DEEP_SHAPES.parentheses(largestAdmitted(engine, DEEP_SHAPES.parentheses));
    const free = recursionLeftFor(() => engine.calculate('1', true));
    const left = recursionLeftFor(() => assert.equal(engine.calculate(deepest, true), '1.'));
    const used = 1 - left / free;
    console.log(`engine stack: the deepest input uses ${(100 * used).toFixed(0)} % of what a trivial one leaves`);
    assert.ok(used < 0.5, `${used}`);
  });
});

describe('heap', () => {
  const inputs = [
    'sin(30)+2*pi/3',
    'power(2,10)/log(8,2)-atan2(1,1)*sqrt(16)+ln(e)',
    repeat('1+', 800) + '1',
    repeat('(', 500) + '1',
    '/* comment */ 1 // line',
    '0.' + repeat('0', 3000) + '1e3000',
    '#', '1 2', 'tanh(1)', 'sin(1,2)', 'x', repeat('1+', 4999),
    repeat('n', 5000), '1/0', '0/0', '1e-400',
  ];

  // LLVM 14's setjmp lowering (Emscripten 3.1.6, either longjmp variant)
  // mallocs a 40-byte table of the setjmp calls in the calculating frame and
  // frees it on the way out; nothing else may touch the heap.
  test('one calculation allocates only the setjmp table, and frees it', () => {
    for (const input of inputs) {
      for (const degrees of [true, false]) {
        probe.exports.probe_heap_reset();
        probe.calculate(input, degrees);
        const counts = {
          allocations: probe.exports.probe_heap_allocations(),
          bytes: probe.exports.probe_heap_bytes(),
          frees: probe.exports.probe_heap_frees(),
        };
        assert.deepEqual(counts, { allocations: 1, bytes: 40, frees: 1 }, input.slice(0, 40));
      }
    }
  });

  test('the page calls allocate nothing', () => {
    probe.exports.probe_heap_reset();
    probe.functionEntries();
    probe.chooseFunction(12);
    assert.equal(probe.exports.probe_heap_allocations(), 0);
  });
});
