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

// Numbers of the compiled-in settings that the test build exports
// (web/probe/settings_export.cpp).
export const SETTING = Object.freeze({
  SITE_ADDRESS: 0,
  STORE_ADDRESS: 1,
  AUTHOR_ADDRESS: 2,
  SITE_LINK_TEXT: 3,
  BUILD_LINK_TEXT: 4,
  AUTHOR_LINK_TEXT: 5,
  ABOUT_NOTICE: 6,
});

// The settings as the C++ compiler read ui/settings.h, from a loaded test
// build: the texts the page's HTML must hold.
export function settingsOf(probe) {
  return {
    setting: (number) => probe.textAt(probe.exports.calc_setting(number)),
    // A link's text as drawn: the label and the clickable name.
    linkText(number) {
      const text = probe.textAt(probe.exports.calc_link_text(number));
      const split = probe.exports.calc_link_split();
      return { label: text.slice(0, split), name: text.slice(split) };
    },
  };
}
