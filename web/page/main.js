// Starts the page: loads the module and wires the calculator, the picker
// and the About box. The texts are in the HTML already (build_site.mjs).
import { AboutBox } from './about.js';
import { Calculator } from './calculator.js';
import { loadEngine } from './engine.js';
import { keepOffline } from './offline.js';
import { FunctionPicker } from './picker.js';
import { wasmSource } from './wasm_source.js';

const byId = (id) => document.getElementById(id);

async function start() {
  const engine = await loadEngine(await wasmSource());
  const input = byId('input');
  const calculator = new Calculator(engine, {
    input,
    result: byId('result'),
    announcement: byId('result-announcement'),
    degrees: byId('degrees'),
    radians: byId('radians'),
    copy: byId('copy'),
  });
  new FunctionPicker(engine, {
    opener: byId('functions'),
    dialog: byId('picker'),
    list: byId('function-list'),
    select: byId('select'),
    close: byId('close'),
    input,
  });
  new AboutBox({ opener: byId('about-link'), dialog: byId('about'), ok: byId('about-ok') });
  calculator.openAddress();
  input.focus();
  // For tests and the benchmark: the first result (if any) is on the page.
  document.documentElement.dataset.readyAt = String(performance.now());
  document.documentElement.dataset.ready = 'true';
  keepOffline();
}

start();
