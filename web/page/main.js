// Starts the page: loads the module, fills the texts that come from it and
// wires the calculator, the picker and the About box.
import { AboutBox } from './about.js';
import { Calculator } from './calculator.js';
import { loadEngine, SETTING } from './engine.js';
import { fillLink } from './links.js';
import { FunctionPicker } from './picker.js';
import { wasmBytes } from './wasm_source.js';

const byId = (id) => document.getElementById(id);

async function start() {
  const engine = await loadEngine(await wasmBytes());
  fillLink(byId('site-link-label'), byId('site-link'), engine.linkText(SETTING.SITE_LINK_TEXT),
           engine.setting(SETTING.SITE_ADDRESS));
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
  new AboutBox(engine, {
    opener: byId('about-link'),
    dialog: byId('about'),
    notice: byId('about-notice'),
    ok: byId('about-ok'),
    storeLabel: byId('store-link-label'),
    storeLink: byId('store-link'),
    authorLabel: byId('author-link-label'),
    authorLink: byId('author-link'),
  });
  calculator.openAddress();
  input.focus();
  // For tests and the benchmark: the first result (if any) is on the page.
  document.documentElement.dataset.readyAt = String(performance.now());
  document.documentElement.dataset.ready = 'true';
}

start();
