// The page's module and its test build, loaded in node, and the texts the
// page was built with.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { loadEngine } from '../../../web/page/engine.js';
import { MODULE, PAGE_DATA, PROBE_MODULE } from './paths.mjs';

export function loadModule() {
  return loadEngine(readFileSync(MODULE));
}

// The test build: the same module with counting allocator, stack probe and
// the benchmark's rows.
export function loadProbe() {
  return loadEngine(readFileSync(PROBE_MODULE));
}

// The texts as web/page_texts.cpp wrote them for the site build: name to
// text, or to a link's { text, label, name }: its window text and its parts
// as the window splits it.
export function pageTexts() {
  return JSON.parse(readFileSync(join(PAGE_DATA, 'page_texts.json'), 'utf8'));
}
