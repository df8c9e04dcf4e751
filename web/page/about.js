// The About box (its texts are in the HTML): "ok", Enter or Escape close it.
// It opens with the dialog itself focused, which has Orca read the whole box
// (its name and texts), then the focus on "ok".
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
    this.announcer.clear();
    this.modal.open(this.ok, { preventScroll: true });
    this.dialog.scrollTop = 0;
  }

  close() {
    this.modal.close();
    this.opener.focus();
  }
}
