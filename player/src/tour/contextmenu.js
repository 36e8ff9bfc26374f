// The tour's right-click menu ("rightClick"): the author's company and the
// program's page as links, normal view, little planet and full screen.

import { fullScreenAllowed, isFullScreen, toggleFullScreen } from './fullscreen.js';

export class ContextMenu {
    constructor(page) {
        this.page = page;
        this.document = page.root.ownerDocument;
        this.menu = this.document.createElement('ul');
        this.menu.className = 'zlv-context-menu';
        this.menu.hidden = true;
        this.menu.setAttribute('role', 'menu');
        this.items = null;
        page.events.addEventListener('tour-read', ({ detail }) => {
            this.items = detail.tour.skin.rightClick;
            page.root.appendChild(this.menu);
        });
        page.root.addEventListener('contextmenu', (event) => this.open(event));
        this.document.addEventListener('pointerdown', (event) => {
            if (!this.menu.contains(event.target)) {
                this.close();
            }
        }, true);
        this.document.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                this.close();
            }
        });
    }

    entry(text, action, href) {
        const item = this.document.createElement('li');
        const control = this.document.createElement(href ? 'a' : 'button');
        if (href) {
            control.href = href;
            control.target = '_blank';
            control.rel = 'noopener';
        } else {
            control.type = 'button';
        }
        control.textContent = text;
        control.setAttribute('role', 'menuitem');
        control.addEventListener('click', () => {
            this.close();
            if (action) {
                action();
            }
        });
        item.appendChild(control);
        this.menu.appendChild(item);
    }

    open(event) {
        if (!this.items || !this.page.viewer) {
            return;
        }
        event.preventDefault();
        const { company, software, normal, littlePlanet, fullScreen, exitFullScreen } = this.items;
        this.menu.textContent = '';
        for (const link of [company, software]) {
            if (link) {
                this.entry(link.name, null, link.url);
            }
        }
        this.entry(normal, () => this.page.toggleLittlePlanet(false));
        this.entry(littlePlanet, () => this.page.toggleLittlePlanet(true));
        if (fullScreenAllowed(this.document)) {
            this.entry(isFullScreen(this.document) ? exitFullScreen : fullScreen, () => toggleFullScreen(this.document));
        }
        this.menu.hidden = false;
        const view = this.document.defaultView;
        const x = Math.min(event.clientX, view.innerWidth - this.menu.offsetWidth - 4);
        const y = Math.min(event.clientY, view.innerHeight - this.menu.offsetHeight - 4);
        this.menu.style.left = `${Math.max(0, x)}px`;
        this.menu.style.top = `${Math.max(0, y)}px`;
    }

    close() {
        this.menu.hidden = true;
    }
}

export function installContextMenu(page) {
    return new ContextMenu(page);
}
