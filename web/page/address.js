// The calculation in the address's '#' part, so that a link reopens it:
// #input=<text>&unit=degrees|radians. Typing replaces the entry in the
// history instead of adding one per key.

// A '+' written into a link by hand is a plus, not form data's blank.
export function readAddress(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, '').replace(/\+/g, '%2B'));
  if (!fields.has('input') && !fields.has('unit')) return null;
  return { input: fields.get('input') ?? '', degrees: fields.get('unit') !== 'radians' };
}

export function addressHash(state) {
  const fields = new URLSearchParams({ input: state.input, unit: state.degrees ? 'degrees' : 'radians' });
  // Blanks as %20: '+' would read as a plus sign to people who edit the link.
  return '#' + fields.toString().replace(/\+/g, '%20');
}

// WebKit allows 100 history updates in 10 seconds and throws past them, a
// count that fast typing or a held key reaches: the address takes the first
// change at once and then at most one every THROTTLE_MS, always the last.
const THROTTLE_MS = 150;
let waiting = null;
let timer = 0;

function replaceAddress(state) {
  const hash = addressHash(state);
  if (hash !== window.location.hash) window.history.replaceState(null, '', hash);
}

export function writeAddress(state) {
  if (timer) {
    waiting = state;
    return;
  }
  replaceAddress(state);
  timer = setTimeout(() => {
    timer = 0;
    if (!waiting) return;
    const last = waiting;
    waiting = null;
    writeAddress(last);
  }, THROTTLE_MS);
}
