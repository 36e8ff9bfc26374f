// The scene's introduction: the text the author wrote for the scene (or for
// its whole group), shown as a panel when the visitor enters the scene,
// until the visitor closes it. A group's shared text is shown once on
// entering the group, not again for each of its scenes; a sister picture is
// the same place and shows nothing new.
//
// The body carries data-introduction (the scene id whose text is shown)
// while the panel is open.

export class Introduction {
    constructor(page) {
        this.page = page;
        const doc = page.root.ownerDocument;
        this.panel = doc.createElement('section');
        this.panel.className = 'zlv-intro';
        this.panel.hidden = true;
        this.panel.setAttribute('aria-live', 'polite');
        this.text = doc.createElement('p');
        this.text.className = 'zlv-intro-text';
        this.closeButton = doc.createElement('button');
        this.closeButton.type = 'button';
        this.closeButton.className = 'zlv-intro-close';
        this.closeButton.setAttribute('aria-label', 'Close');
        this.closeButton.textContent = '\u00d7';
        this.closeButton.addEventListener('click', () => this.close());
        this.panel.append(this.closeButton, this.text);
        // The place (main scene) and group entered last.
        this.lastPlace = null;
        this.lastGroup = null;
        page.introduction = this;
        page.events.addEventListener('tour-read', () => page.root.appendChild(this.panel));
        page.events.addEventListener('scene-shown', ({ detail }) => this.entered(detail.scene));
    }

    entered(scene) {
        const place = scene.sisterOf ?? scene.id;
        const samePlace = place === this.lastPlace;
        const intro = scene.introduction;
        const sameGroup = intro && intro.group !== null && intro.group === this.lastGroup;
        this.lastPlace = place;
        this.lastGroup = intro && intro.group !== null ? intro.group : null;
        if (samePlace || sameGroup) {
            return;
        }
        if (intro) {
            this.show(place, intro.text);
        } else {
            this.close();
        }
    }

    show(sceneId, text) {
        this.text.textContent = text;
        this.panel.scrollTop = 0;
        this.panel.hidden = false;
        this.page.body.setAttribute('data-introduction', String(sceneId));
    }

    close() {
        this.panel.hidden = true;
        this.page.body.removeAttribute('data-introduction');
    }

    get isOpen() {
        return !this.panel.hidden;
    }
}

export function installIntroduction(page) {
    return new Introduction(page);
}
