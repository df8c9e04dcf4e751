// node page_texts.mjs MODULE OUT.json: writes out the page's texts from the
// module built from web/page_texts.cpp, for build_site.mjs.
import { readFileSync, writeFileSync } from 'node:fs';

const [modulePath, outPath] = process.argv.slice(2);
if (!outPath) throw new Error('usage: node page_texts.mjs MODULE OUT.json');

// The module calls out only on a fault (an exit, a failed allocation).
const module = new WebAssembly.Module(readFileSync(modulePath));
const imports = {};
for (const { module: name, name: field } of WebAssembly.Module.imports(module)) {
  imports[name] ??= {};
  imports[name][field] = () => { throw new Error(`page_texts: the module called ${name}.${field}`); };
}
const { exports } = new WebAssembly.Instance(module, imports);
exports._initialize?.();
const memory = new Uint8Array(exports.memory.buffer);
const start = exports.page_texts_json();
const json = Buffer.from(memory.subarray(start, memory.indexOf(0, start))).toString('latin1');
if (json === '') throw new Error('page_texts: a text is not plain ASCII');
JSON.parse(json);  // fails the build here rather than in build_site.mjs
writeFileSync(outPath, json);
