// The calculator window: every change of the input and every click on a
// unit recalculates the whole input; Enter does nothing.
import { readAddress, writeAddress } from './address.js';
import { calculationFailure } from './failure.js';
import { insertText } from './insert_text.js';

// The engine reads a NUL as the end and line breaks and tabs as blanks: the
// box shows its text the same way, so what is seen is what is calculated.
function asCalculated(text) {
  return text.replace(/\0/g, '').replace(/[\t\n\r]/g, ' ');
}

export class Calculator {
  constructor(engine, resultBox, elements) {
    this.engine = engine;
    this.resultBox = resultBox;
    Object.assign(this, elements);
    this.input.addEventListener('input', () => {
      this.showAsCalculated();
      this.recalculate();
    });
    // A paste is put in as the engine reads it, as an edit that undo takes back.
    this.input.addEventListener('paste', (event) => {
      const text = event.clipboardData.getData('text/plain');
      if (asCalculated(text) === text) return;
      event.preventDefault();
      insertText(this.input, asCalculated(text));
    });
    this.input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') event.preventDefault();
    });
    // A click on the unit that is already checked recalculates as well; the
    // arrow keys of the radio group click the unit they move to.
    for (const unit of [this.degrees, this.radians]) unit.addEventListener('click', () => this.recalculate());
    window.addEventListener('hashchange', () => this.openAddress());
  }

  // A drop or the address may bring what the engine does not show; the box
  // holds at most what is calculated, as its maxlength does for typing.
  showAsCalculated() {
    const box = this.input;
    const text = asCalculated(box.value).slice(0, box.maxLength);
    if (text === box.value) return;
    const caret = asCalculated(box.value.slice(0, box.selectionEnd)).length;
    box.value = text;
    box.setSelectionRange(caret, caret);
  }

  recalculate() {
    let text;
    try {
      text = this.engine.calculate(this.input.value, this.degrees.checked);
    } catch (error) {
      text = calculationFailure(error);
    }
    this.resultBox.show(text);
    writeAddress({ input: this.input.value, degrees: this.degrees.checked });
  }

  // Starts from the calculation in the address, if there is one; otherwise
  // the result box stays empty until the first edit, as in the window.
  openAddress() {
    const state = readAddress(window.location.hash);
    if (!state) return;
    this.input.value = state.input;
    this.showAsCalculated();
    (state.degrees ? this.degrees : this.radians).checked = true;
    this.recalculate();
  }
}
