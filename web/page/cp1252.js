// Text as the window hands it to the engine on a Western Windows: one
// Windows-1252 byte per character, '?' for a character outside that code
// page. Bytes 0x00-0x7F and 0xA0-0xFF are the same code points; 0x80-0x9F
// hold these (the five bytes that code page leaves undefined keep their
// C1 control, as Windows' conversion does). Written out, not taken from
// TextDecoder, which not every runtime implements for this code page.
const HIGH_CONTROLS =
  '\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f' +
  '\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178';
const QUESTION_MARK = 0x3f;

const charOfByte = [];
const byteOfHighChar = new Map();
for (let byte = 0; byte < 256; byte += 1) {
  const isHigh = byte >= 0x80 && byte < 0xa0;
  charOfByte.push(isHigh ? HIGH_CONTROLS[byte - 0x80] : String.fromCharCode(byte));
  if (isHigh) byteOfHighChar.set(HIGH_CONTROLS.charCodeAt(byte - 0x80), byte);
}

function isHighSurrogate(code) {
  return code >= 0xd800 && code <= 0xdbff;
}

function isLowSurrogate(code) {
  return code >= 0xdc00 && code <= 0xdfff;
}

// Writes at most out.length bytes of text into out; returns how many. A
// character is a code point, so a pair of surrogates is one '?'.
export function encodeCp1252(text, out) {
  let length = 0;
  for (let i = 0; i < text.length && length < out.length; i += 1) {
    const code = text.charCodeAt(i);
    if (code < 0x80 || (code >= 0xa0 && code <= 0xff)) {
      out[length++] = code;
      continue;
    }
    if (isHighSurrogate(code) && isLowSurrogate(text.charCodeAt(i + 1))) i += 1;
    out[length++] = byteOfHighChar.get(code) ?? QUESTION_MARK;
  }
  return length;
}

export function decodeCp1252(bytes) {
  let text = '';
  for (const byte of bytes) text += charOfByte[byte];
  return text;
}
