// What Orca spoke, from the speech log run_orca.py writes: one
// "SPEECH OUTPUT: 'text'" line per utterance; an echoed key has its voice
// after the quote (" {...}").
import { readFileSync } from 'node:fs';

const LINE = /^SPEECH OUTPUT: '(.*)'( voice=\S+| \{.*\})?$/;

export function parseSpeech(text) {
  const utterances = [];
  for (const line of text.split('\n')) {
    const match = LINE.exec(line);
    if (match) utterances.push({ text: match[1].trim(), keyEcho: (match[2] ?? '').startsWith(' {') });
  }
  return utterances;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class SpeechLog {
  constructor(path) {
    this.path = path;
    this.start = 0;
  }

  all() {
    try {
      return parseSpeech(readFileSync(this.path, 'utf8'));
    } catch {
      return [];
    }
  }

  // From now on, only what is spoken after this moment counts.
  mark() {
    this.start = this.all().length;
  }

  // What Orca spoke since the mark, without its echo of the keys.
  spoken() {
    return this.all().slice(this.start).filter((utterance) => !utterance.keyEcho).map(({ text }) => text);
  }

  // Waits until `done(spoken)` holds, then as long again as `settleMs`
  // passes with nothing new, so that what follows at once is heard too;
  // returns what was spoken since the mark. Past `timeoutMs` it returns
  // what there is.
  async until(done, { timeoutMs = 8000, settleMs = 1200 } = {}) {
    const end = Date.now() + timeoutMs;
    while (!done(this.spoken()) && Date.now() < end) await sleep(50);
    return this.settle(settleMs, end);
  }

  // Waits until nothing new has been spoken for `quietMs` (or until `end`).
  async settle(quietMs, end = Date.now() + quietMs * 4) {
    let count = this.all().length;
    let quietSince = Date.now();
    while (Date.now() - quietSince < quietMs && Date.now() < end) {
      await sleep(50);
      const now = this.all().length;
      if (now !== count) {
        count = now;
        quietSince = Date.now();
      }
    }
    return this.spoken();
  }
}
