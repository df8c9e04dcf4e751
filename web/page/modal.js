// A modal dialog opened the way a screen reader presents it: the dialog
// itself takes the focus first, so its name and description are spoken,
// and its control a moment later. Given the control at once, Orca says
// neither (it moves to the dialog's heading silently in Firefox), and in
// Chromium it takes the first dialog of a page for browse mode, where the
// arrow keys are its own.
const CONTROL_AFTER_MS = 150;

export class Modal {
  constructor(dialog) {
    this.dialog = dialog;
    this.timer = 0;
    this.control = null;
    // A key pressed before the control has the focus is the control's.
    dialog.addEventListener('keydown', () => {
      if (document.activeElement === dialog) this.focusControl();
    }, true);
  }

  // `focusOptions` as focus() takes them, for the dialog and the control.
  open(control, focusOptions) {
    this.dialog.showModal();
    this.dialog.focus(focusOptions);
    this.control = control;
    this.focusOptions = focusOptions;
    this.timer = setTimeout(() => this.focusControl(), CONTROL_AFTER_MS);
  }

  focusControl() {
    clearTimeout(this.timer);
    if (this.dialog.open && this.control) this.control.focus(this.focusOptions);
    this.control = null;
  }

  close() {
    clearTimeout(this.timer);
    this.control = null;
    this.dialog.close();
  }
}
