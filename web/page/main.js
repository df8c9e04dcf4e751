// Starts the page: wires the About box and the result box, which need no
// module, then loads the module and wires the calculator and the picker.
// The texts are in the HTML already (build_site.mjs), and the controls that
// need the module are disabled there until it has started.
import { AboutBox } from './about.js';
import { Calculator } from './calculator.js';
import { loadEngine } from './engine.js';
import { startFailure } from './failure.js';
import { keepOffline } from './offline.js';
import { FunctionPicker } from './picker.js';
import { ResultBox } from './result_box.js';
import { wasmSource } from './wasm_source.js';

const byId = (id) => document.getElementById(id);
const NEEDS_MODULE = ['input', 'copy', 'degrees', 'radians', 'functions'];

async function startEngine(resultBox) {
  let loaded = false;
  try {
    const source = await wasmSource();
    loaded = true;
    return await loadEngine(source);
  } catch (error) {
    const message = startFailure(error, loaded);
    resultBox.show(message);
    resultBox.announce(message);
    document.documentElement.dataset.failed = 'true';  // for tests
    return null;
  }
}

async function start() {
  const resultBox = new ResultBox({ result: byId('result'), announcement: byId('result-announcement'), copy: byId('copy') });
  const aboutLink = byId('about-link');
  new AboutBox({ opener: aboutLink, dialog: byId('about'), ok: byId('about-ok'), resultBox });
  aboutLink.disabled = false;
  const engine = await startEngine(resultBox);
  if (!engine) return;
  const input = byId('input');
  const calculator = new Calculator(engine, resultBox, { input, degrees: byId('degrees'), radians: byId('radians') });
  new FunctionPicker(engine, {
    opener: byId('functions'),
    dialog: byId('picker'),
    list: byId('function-list'),
    select: byId('select'),
    close: byId('close'),
    input,
    // Not input.labels: WebKitGTK's page crashed after reading it.
    inputLabel: byId('input-label'),
    resultBox,
  });
  for (const id of NEEDS_MODULE) byId(id).disabled = false;
  calculator.openAddress();
  input.focus();
  // For tests and the benchmark: the first result (if any) is on the page.
  document.documentElement.dataset.readyAt = String(performance.now());
  document.documentElement.dataset.ready = 'true';
  keepOffline();
}

start();
