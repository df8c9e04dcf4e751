// The page's module and its test build, loaded in node.
import { readFileSync } from 'node:fs';

import { loadEngine } from '../../../web/page/engine.js';
import { MODULE, PROBE_MODULE } from './paths.mjs';

export function loadModule() {
  return loadEngine(readFileSync(MODULE));
}

// The test build: the same module with counting allocator, stack probe and
// the benchmark's rows.
export function loadProbe() {
  return loadEngine(readFileSync(PROBE_MODULE));
}
