// The string #defines of a C header (ui/settings.h, calc_product.h): name to
// text, adjacent literals joined and continuation lines followed, so that the
// page is written from the same texts the window is built from. Defines whose
// value is not made of string literals (numbers, other names) are left out.
const DEFINE = /^#define\s+(\w+)\s+(.*)$/gm;
const LITERALS = /^(?:\s*"(?:[^"\\]|\\.)*")+\s*(?:\/\/.*)?$/;
const LITERAL = /"((?:[^"\\]|\\.)*)"/g;
const ESCAPES = { n: '\n', t: '\t', '"': '"', '\\': '\\', "'": "'" };

function unescape(body) {
  return body.replace(/\\(.)/g, (all, char) => {
    if (!(char in ESCAPES)) throw new Error(`c_defines: unsupported escape ${all}`);
    return ESCAPES[char];
  });
}

export function stringDefines(headerText) {
  const joined = headerText.replace(/\\\r?\n/g, ' ');
  const defines = new Map();
  for (const [, name, value] of joined.matchAll(DEFINE)) {
    if (!LITERALS.test(value)) continue;
    defines.set(name, [...value.matchAll(LITERAL)].map(([, body]) => unescape(body)).join(''));
  }
  return defines;
}

// A link control's window text as drawn (ui/logic/link_text.cpp): the text
// without ':', its label ending at the last ':'.
export function splitLinkText(windowText) {
  const split = windowText.lastIndexOf(':');
  const label = split < 0 ? windowText : windowText.slice(0, split);
  const name = split < 0 ? '' : windowText.slice(split);
  return { label: label.replaceAll(':', ''), name: name.replaceAll(':', '') };
}
