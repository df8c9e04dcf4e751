// The function picker: a modal list of the window's entries. Choosing one
// inserts its template over the input's selection, as an undoable edit, and
// selects the template's argument; closing without a choice puts the caret
// back where it was.
import { insertText } from './insert_text.js';

const FIRST_SELECTED = 'abs';

export class FunctionPicker {
  constructor(engine, elements) {
    this.engine = engine;
    Object.assign(this, elements);
    this.saved = null;
    // The entries never change: the list is filled once, and shows them all.
    const entries = engine.functionEntries();
    this.list.replaceChildren(...entries.map((entry) => new Option(entry, entry)));
    this.list.size = entries.length;
    this.list.style.setProperty('--entries', entries.length);
    this.firstSelected = Math.max(0, entries.findIndex((entry) => entry.startsWith(FIRST_SELECTED)));
    this.opener.addEventListener('click', () => this.open());
    this.select.addEventListener('click', () => this.choose());
    this.close.addEventListener('click', () => this.dismiss());
    this.list.addEventListener('dblclick', (event) => {
      if (event.target instanceof HTMLOptionElement) this.choose();
    });
    this.list.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      this.choose();
    });
    this.dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.dismiss();
    });
    // A click on the backdrop lands on the dialog itself; its content fills it.
    this.dialog.addEventListener('click', (event) => {
      if (event.target === this.dialog) this.dismiss();
    });
  }

  open() {
    const { selectionStart, selectionEnd, selectionDirection } = this.input;
    this.saved = { selectionStart, selectionEnd, selectionDirection };
    this.list.selectedIndex = this.firstSelected;
    this.dialog.showModal();
    this.list.focus();
  }

  choose() {
    const index = this.list.selectedIndex;
    if (index < 0) {
      this.dismiss();
      return;
    }
    this.dialog.close();
    const { selectionStart, selectionEnd } = this.saved;
    const choice = this.engine.chooseFunction(index);
    this.input.focus();
    this.input.setSelectionRange(selectionStart, selectionEnd);
    insertText(this.input, choice.text);
    this.input.setSelectionRange(selectionStart + choice.argumentStart, selectionStart + choice.argumentEnd);
  }

  dismiss() {
    this.dialog.close();
    const { selectionStart, selectionEnd, selectionDirection } = this.saved;
    this.input.focus();
    this.input.setSelectionRange(selectionStart, selectionEnd, selectionDirection);
  }
}
