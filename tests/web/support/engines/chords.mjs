// Key chords written as "Control+A": the modifiers go down in order, the
// last key is pressed, the modifiers come up in reverse order.
export async function pressChord(keyboard, chord) {
  const keys = chord.split('+');
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}
