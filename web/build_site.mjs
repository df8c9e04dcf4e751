// Assembles the page (web/page) and the module into the served site and
// into one self-contained HTML file that works opened from disk: the style
// sheet, the JavaScript modules, the icons and the module's bytes inlined.
// The page's texts are written in here from the window's (web/page_texts.cpp
// writes them out), so the first paint needs no script; the served site also
// gets its manifest and a service worker that keeps this build's files for
// use offline.
//
// node build_site.mjs --page DIR --wasm FILE --icon-32 PIXELS --icon-16 PIXELS
//                     --texts page_texts.json
//                     --service-worker FILE --site DIR --single FILE
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';

import { encodePng, iconPixels, scalePixelArt } from './pixel_art.mjs';
import { SITE_CSP } from './site_policy.mjs';

const OPTIONS = ['page', 'wasm', 'icon-32', 'icon-16', 'texts', 'service-worker', 'site', 'single'];
const { values: options } = parseArgs({
  options: Object.fromEntries(OPTIONS.map((name) => [name, { type: 'string' }])),
});
for (const name of OPTIONS) {
  if (!options[name]) throw new Error(`build_site: --${name} is missing`);
}

const ENTRY = 'main.js';
const SERVICE_WORKER = 'sw.js';
const MANIFEST = 'manifest.webmanifest';
// Modules the single file replaces: it has the module's bytes inline and,
// opened from disk, no service worker.
const SINGLE_FILE_MODULES = {
  'wasm_source.js': (wasm) => `
const WASM_BASE64 = '${wasm.toString('base64')}';
export async function wasmSource() {
  return Uint8Array.from(atob(WASM_BASE64), (char) => char.charCodeAt(0));
}
`,
  'offline.js': () => '\nexport function keepOffline() {}\n',
};
const IMPORT = /^import \{[^}]*\} from '\.\/([\w.]+\.js)';\n/gm;
const DECLARATION = /^(?:export )?(?:async )?(?:function|class|const|let)\s+(\w+)/gm;
const PLACEHOLDER = /\{\{(\w+)(?::(\w+))?\}\}/g;

const art32 = iconPixels(readFileSync(options['icon-32'], 'utf8'));
const icons = {
  'icon-16.png': encodePng(iconPixels(readFileSync(options['icon-16'], 'utf8'))),
  'icon-32.png': encodePng(art32),
  'icon-192.png': encodePng(scalePixelArt(art32, 6)),
  'icon-512.png': encodePng(scalePixelArt(art32, 16)),
};
const wasm = readFileSync(options.wasm);
const texts = JSON.parse(readFileSync(options.texts, 'utf8'));
const readPage = (name) => readFileSync(join(options.page, name), 'utf8');

function escapeHtml(text) {
  return text.replace(/[&<>"]/g, (char) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[char]);
}

// {{NAME}} is a text; {{NAME:label}} and {{NAME:name}} the parts of a link
// text; {{NAME:paragraphs}} a text's paragraphs (blank-line separated).
function placeholderHtml(name, part, csp) {
  if (name === 'CSP') return csp;
  if (!Object.hasOwn(texts, name)) throw new Error(`build_site: no text ${name} in ${options.texts}`);
  const text = texts[name];
  const isLink = typeof text === 'object';
  if (isLink !== (part === 'label' || part === 'name')) {
    throw new Error(`build_site: {{${name}:${part}}} does not fit its text`);
  }
  if (isLink) return escapeHtml(text[part]);
  if (!part) return escapeHtml(text);
  if (part === 'paragraphs') return text.split(/\n\n+/).map((paragraph) => `<p>${escapeHtml(paragraph)}</p>`).join('');
  throw new Error(`build_site: unknown placeholder part ${part}`);
}

function pageHtml(csp) {
  return readPage('index.html').replace(PLACEHOLDER, (all, name, part) => placeholderHtml(name, part, csp));
}

function replaceOnce(text, search, replacement) {
  if (text.split(search).length !== 2) throw new Error(`build_site: index.html lacks ${search} or has it twice`);
  return text.replace(search, () => replacement);
}

// The modules in an order where each comes after those it imports.
function moduleOrder(name, seen = new Set(), order = []) {
  if (seen.has(name)) return order;
  seen.add(name);
  for (const [, imported] of readPage(name).matchAll(IMPORT)) moduleOrder(imported, seen, order);
  order.push(name);
  return order;
}

const SCRIPT_TAG = `<script type="module" src="${ENTRY}"></script>`;

// The manifest repeats index.html's description and its light theme colour
// (a manifest holds one; the page's meta tags hold both schemes').
function manifest() {
  const html = readPage('index.html');
  const description = html.match(/<meta name="description" content="([^"]*)">/)[1];
  const theme = html.match(/<meta name="theme-color" media="\(prefers-color-scheme: light\)" content="(#\w+)">/)[1];
  return JSON.stringify({
    name: texts.CALC_PRODUCT_NAME,
    short_name: texts.CALC_PRODUCT_NAME,
    description,
    id: './',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: theme,
    theme_color: theme,
    icons: ['192', '512'].map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' })),
  }, null, 2) + '\n';
}

// The site's files but the service worker, which caches them under a name
// made from their contents: a new build is a new cache.
function siteFiles() {
  const files = new Map();
  for (const name of readdirSync(options.page)) if (name !== 'index.html') files.set(name, readFileSync(join(options.page, name)));
  // Each module is fetched in parallel with the others and the module,
  // instead of one import level after another.
  const preloads = moduleOrder(ENTRY).filter((name) => name !== ENTRY)
    .map((name) => `<link rel="modulepreload" href="${name}">\n`).join('');
  files.set('index.html', Buffer.from(replaceOnce(pageHtml(SITE_CSP), SCRIPT_TAG, preloads + SCRIPT_TAG)));
  files.set('calc_module.wasm', wasm);
  files.set(MANIFEST, Buffer.from(manifest()));
  for (const [name, png] of Object.entries(icons)) files.set(name, png);
  return new Map([...files].sort(([a], [b]) => (a < b ? -1 : 1)));
}

function buildHash(files) {
  const hash = createHash('sha256');
  for (const [name, bytes] of files) hash.update(`${name}\0${bytes.length}\0`).update(bytes);
  return hash.digest('hex').slice(0, 16);
}

function serviceWorker(files) {
  const template = readFileSync(options['service-worker'], 'utf8');
  const constants = `const BUILD = '${buildHash(files)}';\nconst FILES = ${JSON.stringify(['./', ...files.keys()])};\n`;
  return replaceOnce(template, '// BUILD and FILES are written here by build_site.mjs.\n', constants);
}

function writeSite() {
  const files = siteFiles();
  files.set(SERVICE_WORKER, Buffer.from(serviceWorker(files)));
  rmSync(options.site, { recursive: true, force: true });
  mkdirSync(options.site, { recursive: true });
  for (const [name, bytes] of files) writeFileSync(join(options.site, name), bytes);
}

// One module script: the page's modules share one scope, without their
// import lines and export keywords. Their top-level names must differ.
function bundle() {
  const declared = new Map();
  const parts = moduleOrder(ENTRY).map((name) => {
    const source = SINGLE_FILE_MODULES[name]?.(wasm) ?? readPage(name);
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

const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// The single file allows its own inline script and style by their hashes
// and, opened from disk, loads nothing: no manifest, no preload.
function writeSingleFile() {
  const css = `\n${readPage('calc.css')}`;
  const script = `\n${bundle()}`;
  const csp = [
    "default-src 'none'", `script-src ${sha256(script)} 'wasm-unsafe-eval'`, `style-src ${sha256(css)}`,
    'img-src data:', "base-uri 'none'", "form-action 'none'", "require-trusted-types-for 'script'", "trusted-types 'none'",
  ].join('; ');
  let html = pageHtml(csp);
  html = replaceOnce(html, '<link rel="stylesheet" href="calc.css">', `<style>${css}</style>`);
  html = replaceOnce(html, SCRIPT_TAG, `<script type="module">${script}</script>`);
  html = replaceOnce(html, `<link rel="manifest" href="${MANIFEST}">\n`, '');
  html = html.replace(/^<link rel="preload" [^\n]*\n/m, '');
  for (const [name, png] of Object.entries(icons)) {
    html = html.split(`"${name}"`).join(`"data:image/png;base64,${png.toString('base64')}"`);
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
