// The function picker: a modal list of the window's entries. Choosing one
// inserts its template over the input's selection, as an undoable edit, and
// selects the template's argument; closing without a choice puts the caret
// back where it was.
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
    this.resultBox.clearAnnouncement();
    this.modal.open(this.list, { onEarlyKey: (event) => this.earlyKey(event) });
    this.fillList();
  }

  // A key the dialog got before the list had the focus.
  earlyKey(event) {
    const { key } = event;
    const { length } = this.entries;
    const at = this.list.selectedIndex;
    let index = { ArrowDown: Math.min(length - 1, at + 1), ArrowUp: Math.max(0, at - 1), Home: 0, End: length - 1 }[key];
    if (key.length === 1) index = this.entries.map((_, i) => (at + 1 + i) % length).find((i) => this.entries[i].startsWith(key));
    if (key === 'Enter') this.choose();
    else if (index === undefined) return;
    else this.list.selectedIndex = index;
    event.preventDefault();
  }

  // New entries once the dialog is open: Orca finds no list in Chromium
  // for entries made while it was closed, and stale ones for those before.
  fillList() {
    this.list.replaceChildren(...this.entries.map((entry) => new Option(entry, entry)));
    this.list.selectedIndex = this.firstSelected;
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
    this.resultBox.announceAfterFocus(`Inserted ${choice.text}, back in ${this.inputLabel.textContent}`);
  }

  dismiss() {
    this.dialog.close();
    const { selectionStart, selectionEnd, selectionDirection } = this.saved;
    this.input.focus();
    this.input.setSelectionRange(selectionStart, selectionEnd, selectionDirection);
    this.resultBox.announceAfterFocus(`Back in ${this.inputLabel.textContent}`);
  }
}
