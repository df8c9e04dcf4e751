// The calculator window: every change of the input and every click on a
// unit recalculates the whole input; Enter does nothing.
import { readAddress, writeAddress } from './address.js';

// The live region speaks the result once typing pauses this long, instead
// of every intermediate result and error.
const ANNOUNCE_AFTER_MS = 500;

export class Calculator {
  constructor(engine, elements) {
    this.engine = engine;
    Object.assign(this, elements);
    this.announceTimer = 0;
    this.input.addEventListener('input', () => this.recalculate());
    this.input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') event.preventDefault();
    });
    // A click on the unit that is already checked recalculates as well; the
    // arrow keys of the radio group click the unit they move to.
    for (const unit of [this.degrees, this.radians]) unit.addEventListener('click', () => this.recalculate());
    this.copy.addEventListener('click', () => this.copyResult());
    this.result.addEventListener('copy', (event) => this.copyWholeResult(event));
    window.addEventListener('hashchange', () => this.openAddress());
  }

  recalculate() {
    const text = this.engine.calculate(this.input.value, this.degrees.checked);
    this.result.value = text;
    this.announceLater();
    writeAddress({ input: this.input.value, degrees: this.degrees.checked });
  }

  announceLater() {
    clearTimeout(this.announceTimer);
    this.announceTimer = setTimeout(() => { this.announcement.textContent = this.result.value; }, ANNOUNCE_AFTER_MS);
  }

  // Starts from the calculation in the address, if there is one; otherwise
  // the result box stays empty until the first edit, as in the window.
  openAddress() {
    const state = readAddress(window.location.hash);
    if (!state) return;
    // The box holds what is calculated, as its maxlength does for typing.
    this.input.value = state.input.slice(0, this.input.maxLength);
    (state.degrees ? this.degrees : this.radians).checked = true;
    this.recalculate();
  }

  async copyResult() {
    const text = this.result.value;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      this.result.select();
      document.execCommand('copy');
    }
  }

  // Ctrl+C in the result box with nothing selected copies the whole result.
  copyWholeResult(event) {
    if (this.result.selectionStart !== this.result.selectionEnd) return;
    event.clipboardData.setData('text/plain', this.result.value);
    event.preventDefault();
  }
}
