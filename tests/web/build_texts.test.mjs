// How web/build_site.mjs reads the window's headers (web/c_defines.mjs): the
// string #defines as the compiler joins them, and link texts split as the
// window draws them (ui/logic/link_text.cpp). The built page's texts are
// compared with the module's in first_paint.test.mjs.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { splitLinkText, stringDefines } from '../../web/c_defines.mjs';

describe('string #defines', () => {
  test('adjacent literals, continuation lines and escapes are joined as the compiler does', () => {
    const header = [
      '#define ONE "plain"',
      '#define JOINED "a" "b"  // a comment',
      '#define CONTINUED \\',
      '  "first\\n"   \\',
      '  "\\"second\\" \\\\ end"',
      '#define NUMBER 3',
      '#define OTHER_NAME ONE',
      '#include "calc_product.h"  // not a define',
    ].join('\n');
    assert.deepEqual(Object.fromEntries(stringDefines(header)), {
      ONE: 'plain',
      JOINED: 'ab',
      CONTINUED: 'first\n"second" \\ end',
    });
  });

  test('an escape the page cannot render the same is refused', () => {
    assert.throws(() => stringDefines('#define OCTAL "\\101"'), /unsupported escape/);
  });
});

describe('link texts', () => {
  const cases = [
    ['label and name', 'See it at :Sorvane', { label: 'See it at ', name: 'Sorvane' }],
    ['the label ends at the last colon', 'Time: 10:30 by :Someone', { label: 'Time 1030 by ', name: 'Someone' }],
    ['no colon: all label', 'Only a label', { label: 'Only a label', name: '' }],
    ['a colon first: all name', ':Name', { label: '', name: 'Name' }],
  ];
  for (const [name, text, expected] of cases) {
    test(name, () => assert.deepEqual(splitLinkText(text), expected));
  }
});
