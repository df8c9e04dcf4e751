// The function picker: a modal list of the window's entries. Choosing one
// inserts its template over the input's selection, as an undoable edit, and
// selects the template's argument; closing without a choice puts the caret
// back where it was. A screen reader hears what was inserted and that the
// focus is back in the input.
import { insertText } from './insert_text.js';
import { Modal } from './modal.js';

const FIRST_SELECTED = 'abs';

export class FunctionPicker {
  constructor(engine, elements) {
    this.engine = engine;
    Object.assign(this, elements);
    this.modal = new Modal(this.dialog);
    this.saved = null;
    this.entries = engine.functionEntries();
    this.list.size = this.entries.length;
    this.list.style.setProperty('--entries', this.entries.length);
    this.firstSelected = Math.max(0, this.entries.findIndex((entry) => entry.startsWith(FIRST_SELECTED)));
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
    this.announcer.clear();
    this.modal.open(this.list);
    this.fillList();
    this.list.selectedIndex = this.firstSelected;
  }

  // The entries never change: the list is filled once, and shows them all.
  // Filled while the dialog is open: Chromium gives options made while it
  // is closed the document as their parent, and Orca then finds no list.
  fillList() {
    if (this.list.options.length) return;
    this.list.replaceChildren(...this.entries.map((entry) => new Option(entry, entry)));
  }

  choose() {
    const index = this.list.selectedIndex;
    if (index < 0) {
      this.dismiss();
      return;
    }
    this.modal.close();
    const { selectionStart, selectionEnd } = this.saved;
    const choice = this.engine.chooseFunction(index);
    this.input.focus();
    this.input.setSelectionRange(selectionStart, selectionEnd);
    insertText(this.input, choice.text);
    this.input.setSelectionRange(selectionStart + choice.argumentStart, selectionStart + choice.argumentEnd);
    this.announcer.sayAfterFocus(`Inserted ${choice.text}, back in ${this.inputName()}`);
  }

  dismiss() {
    this.modal.close();
    const { selectionStart, selectionEnd, selectionDirection } = this.saved;
    this.input.focus();
    this.input.setSelectionRange(selectionStart, selectionEnd, selectionDirection);
    this.announcer.sayAfterFocus(`Back in ${this.inputName()}`);
  }

  // The input's label, as the focus on it would be announced.
  inputName() {
    return this.input.labels[0].textContent.replace(/:\s*$/, '');
  }
}
