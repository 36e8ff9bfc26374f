// The tour's menu ("params.menu"): a menu button at the top (left, middle or
// right) that opens the entries in one of six styles: 0 a list dropping from
// the button, 1 a bar along the top, 2 a drawer from the left, 3 a grid of
// tiles, 4 floating pills, 5 a sheet from the bottom. An entry is a text or a
// picture of the tour's Logo folder, leading to a web page, a mail or a
// telephone number.

import { pictureButton } from './buttonpicture.js';

export class TourMenu {
    constructor(page) {
        this.page = page;
        this.document = page.root.ownerDocument;
        this.element = null;
        this.panel = null;
        this.button = null;
        page.tourMenu = this;
        page.events.addEventListener('tour-read', ({ detail }) => this.build(detail.tour.skin));
    }

    build(skin) {
        const { style, align, entries } = skin.menu;
        if (entries.length === 0) {
            return;
        }
        const doc = this.document;
        this.element = doc.createElement('div');
        this.element.className = 'zlv-menu';
        this.element.setAttribute('data-style', String(style));
        this.element.setAttribute('data-align', align);
        this.button = pictureButton(skin.nav[this.page.device].menuButton, 'menu_normal.png', 'Menu', 'menu_open.png');
        this.button.classList.add('zlv-menu-button');
        this.button.setAttribute('aria-expanded', 'false');
        this.button.addEventListener('click', () => this.toggle());
        this.panel = doc.createElement('nav');
        this.panel.className = 'zlv-menu-panel';
        this.panel.hidden = true;
        this.panel.style.setProperty('--zlv-menu-entries', String(entries.length));
        for (const entry of entries) {
            this.panel.appendChild(this.entry(entry));
        }
        // A press anywhere beside the menu closes it.
        doc.addEventListener('pointerdown', (event) => {
            if (!this.element.contains(event.target)) {
                this.toggle(false);
            }
        }, true);
        doc.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                this.toggle(false);
            }
        });
        this.element.append(this.button, this.panel);
        // The panels near the top make room for the menu's button.
        this.page.body.setAttribute('data-menu', align);
        this.page.root.appendChild(this.element);
    }

    entry({ text, picture, url }) {
        const doc = this.document;
        const item = doc.createElement(url ? 'a' : 'span');
        item.className = 'zlv-menu-entry';
        if (url) {
            item.href = url;
            // Web pages open beside the tour; mail and telephone links hand
            // over to their programs.
            if (/^https?:/i.test(url)) {
                item.target = '_blank';
                item.rel = 'noopener';
            }
        }
        if (picture) {
            const image = doc.createElement('img');
            image.alt = '';
            image.src = picture;
            item.appendChild(image);
        } else {
            item.textContent = text;
        }
        return item;
    }

    toggle(open = this.panel.hidden) {
        if (!this.panel) {
            return;
        }
        this.panel.hidden = !open;
        this.button.classList.toggle('zlv-on', open);
        this.button.setAttribute('aria-expanded', String(open));
        this.element.toggleAttribute('data-open', open);
    }
}

export function installTourMenu(page) {
    return new TourMenu(page);
}
