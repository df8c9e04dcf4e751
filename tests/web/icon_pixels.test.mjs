// The page's icons come from make_icon's reading of the window's pixel art:
// its pixels as web/pixel_art.mjs takes them, colours and transparency in
// place, rows top first.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { iconPixels } from '../../web/pixel_art.mjs';
import { MAKE_ICON } from './support/paths.mjs';

test('make_icon pixels: each pixel its colour, transparent ones transparent black', () => {
  const folder = mkdtempSync(join(tmpdir(), 'calc-pixels-'));
  try {
    const art = join(folder, 'art.txt');
    writeFileSync(art, ['# a comment', 'size 3 2', 'colour . transparent', 'colour R ff0000', 'colour b 0000FF',
      'colour w 102030', 'pixels', 'R.b', 'wRR', ''].join('\n'));
    execFileSync(MAKE_ICON, ['pixels', join(folder, 'art.json'), art]);
    const { width, height, rgba } = iconPixels(readFileSync(join(folder, 'art.json'), 'utf8'));
    assert.deepEqual({ width, height }, { width: 3, height: 2 });
    assert.deepEqual([...rgba], [
      255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255,
      16, 32, 48, 255, 255, 0, 0, 255, 255, 0, 0, 255,
    ]);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
