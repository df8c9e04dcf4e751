// The About box (its texts are in the HTML): "ok", Enter or Escape close it.
import { Modal } from './modal.js';

export class AboutBox {
  constructor(elements) {
    Object.assign(this, elements);
    this.modal = new Modal(this.dialog);
    this.opener.addEventListener('click', () => this.open());
    this.ok.addEventListener('click', () => this.close());
    this.dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.close();
    });
    // Enter anywhere but on a link or a button (which act on it themselves).
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.target.closest('a, button')) return;
      event.preventDefault();
      this.close();
    });
  }

  // Where the box is taller than the view it opens at its top: the focus on
  // ok must not scroll the title away.
  open() {
    this.resultBox.clearAnnouncement();
    this.modal.open(this.ok, { focusOptions: { preventScroll: true } });
    this.dialog.scrollTop = 0;
  }

  close() {
    this.dialog.close();
    this.opener.focus();
  }
}
