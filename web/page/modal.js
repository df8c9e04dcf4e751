// A modal dialog focused itself, then its control: so that Orca speaks its
// name and text, and in Chromium uses its first list in focus mode.
const CONTROL_AFTER_MS = 150;

export class Modal {
  constructor(dialog) {
    this.dialog = dialog;
    // A key before then: onEarlyKey.
    dialog.addEventListener('keydown', (event) => {
      if (document.activeElement !== dialog || !this.control) return;
      const { onEarlyKey } = this;
      this.focusControl();
      onEarlyKey?.(event);
    });
  }

  open(control, { focusOptions, onEarlyKey } = {}) {
    this.dialog.showModal();
    this.dialog.focus(focusOptions);
    Object.assign(this, { control, focusOptions, onEarlyKey });
    this.timer = setTimeout(() => this.focusControl(), CONTROL_AFTER_MS);
  }

  focusControl() {
    clearTimeout(this.timer);
    if (this.dialog.open) this.control?.focus(this.focusOptions);
    this.control = null;
  }
}
