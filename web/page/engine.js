// The page's WebAssembly module (web/calc_module.cpp): the engine and the
// picker's entries and templates, as the window has them. Runs in browsers
// and in node.
import { decodeCp1252, encodeCp1252 } from './cp1252.js';

// The module imports only these: a second return value that its setjmp
// support passes between its own functions, and an exit that never happens.
function moduleImports() {
  let tempRet0 = 0;
  return {
    env: {
      getTempRet0: () => tempRet0,
      setTempRet0: (value) => { tempRet0 = value; },
    },
    wasi_snapshot_preview1: {
      proc_exit: (code) => { throw new Error(`calc module exited with ${code}`); },
    },
  };
}

class CalcEngine {
  constructor(exports) {
    this.exports = exports;
    exports._initialize();
    // The memory never grows, so these views stay valid for the page's life.
    this.memory = new Uint8Array(exports.memory.buffer);
    const input = exports.calc_input();
    this.input = this.memory.subarray(input, input + exports.calc_input_size());
    this.inputText = this.input.subarray(0, this.input.length - 1);  // room for the closing NUL
  }

  textAt(pointer) {
    const memory = this.memory;
    let end = pointer;
    while (memory[end] !== 0) end += 1;
    return decodeCp1252(memory.subarray(pointer, end));
  }

  // The result text for an input as the window would take it from its box:
  // its first 9999 characters, in Windows-1252.
  calculate(text, degrees) {
    const length = encodeCp1252(text, this.inputText);
    this.input[length] = 0;
    return this.textAt(this.exports.calc_calculate(degrees ? 1 : 0));
  }

  functionEntries() {
    const entries = [];
    for (let i = 0; i < this.exports.calc_function_count(); i += 1) {
      entries.push(this.textAt(this.exports.calc_function_entry(i)));
    }
    return entries;
  }

  // The text that choosing entry `index` inserts, and the selection after
  // its insertion, counted from its start: two 32-bit offsets, then the text.
  chooseFunction(index) {
    const choice = this.exports.calc_choose_function(index);
    const [argumentStart, argumentEnd] = new Int32Array(this.memory.buffer, choice, 2);
    return { text: this.textAt(choice + 8), argumentStart, argumentEnd };
  }
}

// A fetched module compiles while it streams, which the browser allows only
// when it is served as application/wasm; otherwise it is read whole first.
async function instantiate(source, imports) {
  if (typeof Response === 'undefined' || !(source instanceof Response)) return WebAssembly.instantiate(source, imports);
  const type = source.headers.get('content-type')?.split(';')[0].trim();
  if (type === 'application/wasm' && WebAssembly.instantiateStreaming) {
    return WebAssembly.instantiateStreaming(source, imports);
  }
  return WebAssembly.instantiate(await source.arrayBuffer(), imports);
}

// `source`: the module's bytes, or the Response of its fetch.
export async function loadEngine(source) {
  const { instance } = await instantiate(source, moduleImports());
  return new CalcEngine(instance.exports);
}
