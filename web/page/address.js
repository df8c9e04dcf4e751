// The calculation in the address's '#' part, so that a link reopens it:
// #input=<text>&unit=degrees|radians. Typing replaces the entry in the
// history instead of adding one per key.

export function readAddress(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  if (!fields.has('input') && !fields.has('unit')) return null;
  return { input: fields.get('input') ?? '', degrees: fields.get('unit') !== 'radians' };
}

export function addressHash(state) {
  const fields = new URLSearchParams({ input: state.input, unit: state.degrees ? 'degrees' : 'radians' });
  // Blanks as %20: '+' would read as a plus sign to people who edit the link.
  return '#' + fields.toString().replace(/\+/g, '%20');
}

export function writeAddress(state) {
  const hash = addressHash(state);
  if (hash !== window.location.hash) window.history.replaceState(null, '', hash);
}
