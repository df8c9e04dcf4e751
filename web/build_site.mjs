// Assembles the page (web/page) and the module into the served site and
// into one self-contained HTML file that works opened from disk: the style
// sheet, the JavaScript modules, the icons and the module's bytes inlined.
//
// node build_site.mjs --page DIR --wasm FILE --icon-32 ART --icon-16 ART --site DIR --single FILE
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';

import { encodePng, parsePixelArt } from './pixel_art.mjs';

const { values: options } = parseArgs({
  options: Object.fromEntries(['page', 'wasm', 'icon-32', 'icon-16', 'site', 'single']
    .map((name) => [name, { type: 'string' }])),
});
for (const [name, value] of Object.entries(options)) {
  if (!value) throw new Error(`build_site: --${name} is missing`);
}

const ENTRY = 'main.js';
const WASM_SOURCE = 'wasm_source.js';
const IMPORT = /^import \{[^}]*\} from '\.\/([\w.]+\.js)';\n/gm;
const DECLARATION = /^(?:export )?(?:async )?(?:function|class|const|let)\s+(\w+)/gm;

const icons = {
  'icon-32.png': encodePng(parsePixelArt(readFileSync(options['icon-32'], 'utf8'))),
  'icon-16.png': encodePng(parsePixelArt(readFileSync(options['icon-16'], 'utf8'))),
};
const wasm = readFileSync(options.wasm);

function writeSite() {
  rmSync(options.site, { recursive: true, force: true });
  mkdirSync(options.site, { recursive: true });
  for (const name of readdirSync(options.page)) copyFileSync(join(options.page, name), join(options.site, name));
  copyFileSync(options.wasm, join(options.site, 'calc_module.wasm'));
  for (const [name, png] of Object.entries(icons)) writeFileSync(join(options.site, name), png);
}

// The modules in an order where each comes after those it imports.
function moduleOrder(name, seen = new Set(), order = []) {
  if (seen.has(name)) return order;
  seen.add(name);
  const source = readFileSync(join(options.page, name), 'utf8');
  for (const [, imported] of source.matchAll(IMPORT)) moduleOrder(imported, seen, order);
  order.push(name);
  return order;
}

const EMBEDDED_WASM_SOURCE = `
const WASM_BASE64 = '${wasm.toString('base64')}';
export async function wasmBytes() {
  return Uint8Array.from(atob(WASM_BASE64), (char) => char.charCodeAt(0));
}
`;

// One module script: the page's modules share one scope, without their
// import lines and export keywords. Their top-level names must differ.
function bundle() {
  const declared = new Map();
  const parts = moduleOrder(ENTRY).map((name) => {
    const source = name === WASM_SOURCE ? EMBEDDED_WASM_SOURCE : readFileSync(join(options.page, name), 'utf8');
    for (const [, declaredName] of source.matchAll(DECLARATION)) {
      if (declared.has(declaredName)) {
        throw new Error(`build_site: ${declaredName} is declared in ${declared.get(declaredName)} and ${name}`);
      }
      declared.set(declaredName, name);
    }
    return `// ${name}\n` + source.replace(IMPORT, '').replace(/^export /gm, '');
  });
  const script = parts.join('\n');
  if (/<\/script/i.test(script)) throw new Error('build_site: the script holds "</script"');
  return script;
}

function replaceOnce(text, search, replacement) {
  if (!text.includes(search)) throw new Error(`build_site: index.html lacks ${search}`);
  return text.split(search).join(replacement);
}

function writeSingleFile() {
  let html = readFileSync(join(options.page, 'index.html'), 'utf8');
  const css = readFileSync(join(options.page, 'calc.css'), 'utf8');
  html = replaceOnce(html, '<link rel="stylesheet" href="calc.css">', `<style>\n${css}</style>`);
  html = replaceOnce(html, `<script type="module" src="${ENTRY}"></script>`, `<script type="module">\n${bundle()}</script>`);
  for (const [name, png] of Object.entries(icons)) {
    html = replaceOnce(html, `"${name}"`, `"data:image/png;base64,${png.toString('base64')}"`);
  }
  writeFileSync(options.single, html);
}

function totalSize(directory) {
  return readdirSync(directory).reduce((sum, name) => sum + statSync(join(directory, name)).size, 0);
}

writeSite();
writeSingleFile();
console.log(`build_site: site ${totalSize(options.site)} bytes in ${options.site}; ` +
            `${basename(options.single)} ${statSync(options.single).size} bytes`);
