// The page's one live region: what a screen reader is told besides what
// has the focus. Each new message replaces the one waiting.

// A message set in the same moment as a change of focus may never be
// spoken (Orca): one set this much later is.
const AFTER_FOCUS_MS = 150;

export class Announcer {
  constructor(region) {
    this.region = region;
    this.timer = 0;
  }

  // Speaks `text` after `delayMs`, or at once.
  say(text, delayMs = 0) {
    clearTimeout(this.timer);
    if (delayMs) this.timer = setTimeout(() => this.say(text), delayMs);
    else this.region.textContent = text;
  }

  sayAfterFocus(text) {
    this.say(text, AFTER_FOCUS_MS);
  }

  // Before a modal dialog opens: when it closes, Chromium has Orca speak
  // again whatever the region holds.
  clear() {
    this.say('');
  }
}
