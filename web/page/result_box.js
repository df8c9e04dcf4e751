// The result box: it grows to show its whole text at any width and zoom,
// its live region speaks it once typing pauses (and what dialogs did), and
// Copy copies it.

// Instead of every intermediate result and error, the live region speaks
// the one shown when typing pauses this long.
const ANNOUNCE_AFTER_MS = 500;
const COPIED_FOR_MS = 1500;
// Orca may skip a message set with a change of focus.
const AFTER_FOCUS_MS = 150;

export class ResultBox {
  constructor(elements) {
    Object.assign(this, elements);
    this.announceTimer = 0;
    this.copiedTimer = 0;
    this.copy.addEventListener('click', () => this.copyResult());
    this.result.addEventListener('copy', (event) => this.copyWholeResult(event));
    new ResizeObserver(() => this.fit()).observe(this.result);
  }

  show(text) {
    this.result.value = text;
    this.fit();
    clearTimeout(this.announceTimer);
    this.announceTimer = setTimeout(() => this.announce(text), ANNOUNCE_AFTER_MS);
  }

  announce(text) {
    this.announcement.textContent = text;
  }

  // Its own timer: a result waiting stays.
  announceAfterFocus(text) {
    clearTimeout(this.messageTimer);
    this.messageTimer = setTimeout(() => this.announce(text), AFTER_FOCUS_MS);
  }

  // As a dialog opens: Chromium's Orca repeats it as it closes.
  clearAnnouncement() {
    clearTimeout(this.messageTimer);
    this.announce('');
  }

  fit() {
    const box = this.result;
    box.style.height = '';
    if (box.scrollHeight > box.clientHeight) box.style.height = `${box.scrollHeight + box.offsetHeight - box.clientHeight}px`;
  }

  // Before the first edit there is nothing to copy: the clipboard keeps
  // what it has.
  async copyResult() {
    const text = this.result.value;
    if (!text) return;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      this.result.select();
      document.execCommand('copy');
    }
    clearTimeout(this.announceTimer);
    clearTimeout(this.copiedTimer);
    this.copy.textContent = 'Copied';
    this.announce('Copied');
    this.copiedTimer = setTimeout(() => { this.copy.textContent = 'Copy'; }, COPIED_FOR_MS);
  }

  // Ctrl+C in the result box with nothing selected copies the whole result,
  // and nothing at all while it is empty (WebKit would copy the emptiness).
  copyWholeResult(event) {
    if (this.result.selectionStart !== this.result.selectionEnd) return;
    event.preventDefault();
    if (this.result.value) event.clipboardData.setData('text/plain', this.result.value);
  }
}
