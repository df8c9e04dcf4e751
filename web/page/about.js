// The About box: the product, the notice and two links; "ok", Enter or
// Escape close it.
import { fillLink } from './links.js';
import { SETTING } from './engine.js';

export class AboutBox {
  constructor(engine, elements) {
    Object.assign(this, elements);
    this.fillTexts(engine);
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

  fillTexts(engine) {
    const paragraphs = engine.setting(SETTING.ABOUT_NOTICE).split(/\n\n+/);
    this.notice.replaceChildren(...paragraphs.map((text) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      return paragraph;
    }));
    fillLink(this.storeLabel, this.storeLink, engine.linkText(SETTING.BUILD_LINK_TEXT),
             engine.setting(SETTING.STORE_ADDRESS));
    fillLink(this.authorLabel, this.authorLink, engine.linkText(SETTING.AUTHOR_LINK_TEXT),
             engine.setting(SETTING.AUTHOR_ADDRESS));
  }

  // Where the box is taller than the view it opens at its top: the focus on
  // ok must not scroll the title away.
  open() {
    this.dialog.showModal();
    this.ok.focus({ preventScroll: true });
    this.dialog.scrollTop = 0;
  }

  close() {
    this.dialog.close();
    this.opener.focus();
  }
}
