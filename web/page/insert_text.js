// Replaces a box's selection the way typing does: the browser records it
// for undo and reports it as an input event (which recalculates).
export function insertText(box, text) {
  if (document.execCommand('insertText', false, text)) return;
  box.setRangeText(text, box.selectionStart, box.selectionEnd, 'end');
  box.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: text }));
}
