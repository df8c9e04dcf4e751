// A blind user's desktop for one browser: its own Xvfb, its own D-Bus
// session with the accessibility bus on, Orca and the browser on a page
// (session.sh); the keys go in as X key events (xdotool), and what Orca
// speaks is read from its speech log.
import { spawn, execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { CHROMIUM_ARGS } from '../support/engines/chromium_args.mjs';
import { startXvfb } from '../support/xvfb.mjs';
import { SpeechLog } from './speech_log.mjs';

const SESSION = new URL('./session.sh', import.meta.url).pathname;
const run = promisify(execFile);

export class Desktop {
  // `browser`: "chromium" or "firefox"; `keep`: leave the session's folder.
  static async start(browser, url, { keep = false } = {}) {
    const folder = mkdtempSync(join(tmpdir(), `calc-orca-${browser}-`));
    const { xvfb, display } = await startXvfb('1280x1024x24');
    // Its own process group, so that stopping it ends everything it started.
    // Chromium with the flags of the other web tests.
    const browserArgs = browser === 'chromium' ? CHROMIUM_ARGS : [];
    const session = spawn('dbus-run-session', ['--', SESSION, browser, url, folder, ...browserArgs], {
      env: { ...process.env, DISPLAY: display },
      stdio: 'ignore',
      detached: true,
    });
    return new Desktop({ browser, folder, xvfb, display, session, keep });
  }

  constructor({ browser, folder, xvfb, display, session, keep }) {
    Object.assign(this, { browser, folder, xvfb, display, session, keep });
    this.speech = new SpeechLog(join(folder, 'speech.txt'));
  }

  xdotool(...args) {
    return run('xdotool', args, { env: { ...process.env, DISPLAY: this.display } });
  }

  // Keys by their X names ("Tab", "shift+Tab", "Escape"), one after another.
  async press(...keys) {
    for (const key of keys) await this.xdotool('key', '--delay', '0', key);
  }

  // Text typed key by key, as a person types: slower than Orca's echo.
  type(text, delayMs = 120) {
    return this.xdotool('type', '--delay', String(delayMs), text);
  }

  async stop() {
    const exited = new Promise((resolve) => {
      if (this.session.exitCode !== null || this.session.signalCode !== null) resolve();
      else this.session.once('exit', resolve);
    });
    // Orca can hang in its own shutdown once the browser has gone: the
    // group gets a moment to end, then is killed.
    try { process.kill(-this.session.pid, 'SIGTERM'); } catch { /* already gone */ }
    const timer = setTimeout(() => { try { process.kill(-this.session.pid, 'SIGKILL'); } catch { /* gone */ } }, 3000);
    await exited;
    try { process.kill(-this.session.pid, 'SIGKILL'); } catch { /* gone */ }
    clearTimeout(timer);
    this.xvfb.kill();
    if (!this.keep) rmSync(this.folder, { recursive: true, force: true });
  }
}
