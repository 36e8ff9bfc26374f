// The navigation bar: the buttons the tour's configuration checks for the
// device form the page is shown in ("button" and "nav"), drawn with the
// pictures of the chosen button set ("icons"), each doing what it says.
// Buttons that cannot work here stay away: the map without a map or without
// the maps feature, the gyroscope and VR (the stereo view turning with the
// device) on a device without an orientation sensor; where the browser asks
// the visitor first, these two show on touch devices and ask on the press
// (gyroscope.js). Full screen is offered on computers and tablets where the
// browser allows it, and a mute button while background music plays.

import { pictureButton } from './buttonpicture.js';
import { fullScreenAllowed, isFullScreen, toggleFullScreen } from './fullscreen.js';
import { Gyroscope } from './gyroscope.js';
import { NavFit } from './navfit.js';

// Picture file of each button in a built-in set, for a set that lacks one.
const PICTURE_NAMES = {
    auto: 'auto', down: 'down', left: 'left', map: 'map', nextScene: 'next', littlePlanet: 'plant',
    previousScene: 'pre', reset: 'reset', right: 'right', thumbnail: 'thum', gyroscope: 'tuo', up: 'up',
    VRModel: 'VR', zoomin: 'zoom', zoomout: 'zoomout',
};

const LABELS = {
    auto: 'Auto rotate', down: 'Down', left: 'Rotate to the left', map: 'Map', nextScene: 'Next scene',
    littlePlanet: 'Little planet', previousScene: 'Previous scene', reset: 'Reset', right: 'Rotate to the right',
    thumbnail: 'Thumbnail', gyroscope: 'Gyro', up: 'Up', VRModel: 'VR mode', zoomin: 'Zoom in',
    zoomout: 'Zoom out', fullScreen: 'Full Screen', music: 'Music',
};

export class NavButtons {
    constructor(page) {
        this.page = page;
        this.document = page.root.ownerDocument;
        this.bar = this.document.createElement('div');
        this.bar.className = 'zlv-nav';
        this.bar.hidden = true;
        this.buttons = new Map();
        this.gyroscope = new Gyroscope(page);
        this.fit = new NavFit(page, this.bar);
        page.navButtons = this;
        page.events.addEventListener('tour-read', ({ detail }) => this.build(detail.tour.skin));
        page.events.addEventListener('scene-shown', () => this.showStates());
        page.events.addEventListener('view-changed', () => this.showStates());
        this.document.addEventListener('fullscreenchange', () => this.showStates());
    }

    // What each button does; null when it cannot work on this page.
    actions(skin) {
        const page = this.page;
        const turn = page.turnStep();
        return {
            previousScene: () => page.goToNeighbour(-1),
            nextScene: () => page.goToNeighbour(1),
            zoomin: () => page.zoomBy(1),
            zoomout: () => page.zoomBy(-1),
            left: () => page.turnBy(-turn, 0),
            right: () => page.turnBy(turn, 0),
            up: () => page.turnBy(0, turn),
            down: () => page.turnBy(0, -turn),
            auto: page.autoRotation ? () => page.autoRotation.toggle() : null,
            reset: () => page.resetView(),
            thumbnail: () => page.toggleStrip(),
            map: skin.hasMap && page.maps && typeof page.maps.toggle === 'function' ? () => page.maps.toggle() : null,
            littlePlanet: () => page.toggleLittlePlanet(),
            gyroscope: () => this.gyroscope.toggle(),
            // Switching the stereo view off needs no question.
            VRModel: page.stereo ? () => (page.stereo.isEnabled() ? page.stereo.toggle()
                : this.gyroscope.whenAllowed(() => page.stereo.toggle())) : null,
        };
    }

    build(skin) {
        const nav = skin.nav[this.page.device];
        this.bar.textContent = '';
        this.buttons.clear();
        this.page.root.style.setProperty('--zlv-nav-height', `${nav.height}px`);
        this.page.root.style.setProperty('--zlv-nav-picture', `${nav.picHeight}px`);
        const actions = this.actions(skin);
        for (const picture of nav.buttons) {
            const action = actions[picture.key];
            if (action) {
                this.add(picture.key, picture, action);
            }
        }
        if (nav.shown && this.page.device !== 'phone' && fullScreenAllowed(this.document)) {
            this.add('fullScreen', { src: nav.extrasFolder + 'full.png', hover: nav.extrasFolder + 'full_Selected.png',
                title: skin.rightClick.fullScreen }, () => toggleFullScreen(this.document));
        }
        // The gyroscope and the stereo view, which turns with the device,
        // show once the device has reported an orientation, or at once
        // where the press must ask for it.
        for (const key of ['gyroscope', 'VRModel']) {
            const button = this.buttons.get(key);
            if (button) {
                button.hidden = !this.gyroscope.available;
                this.gyroscope.events.addEventListener('available', () => {
                    button.hidden = false;
                    this.fit.schedule();
                });
            }
        }
        // Buttons that start a rotation must not stop it by being pressed.
        const auto = this.buttons.get('auto');
        if (auto) {
            auto.setAttribute('data-keeps-rotation', '');
            this.page.autoRotation.events.addEventListener('change', () => this.showStates());
        }
        this.bar.hidden = !nav.shown || this.buttons.size === 0;
        this.page.body.toggleAttribute('data-nav', !this.bar.hidden);
        // The minimal layout keeps the strip folded until it is asked for.
        if (skin.layout === 4 && !this.bar.hidden && this.buttons.has('thumbnail')) {
            this.page.toggleStrip(false);
        }
        this.page.root.appendChild(this.bar);
        this.fit.start(skin.layout, nav.picHeight);
        this.showStates();
    }

    add(key, picture, action) {
        const name = PICTURE_NAMES[key] || (key === 'fullScreen' ? 'full' : key);
        const button = pictureButton(picture, `${name}.png`, LABELS[key]);
        button.classList.add('zlv-nav-button');
        button.setAttribute('data-key', key);
        button.addEventListener('click', () => {
            const done = action();
            this.showStates();
            // An action that asks the visitor first shows its state once answered.
            if (done && typeof done.then === 'function') {
                done.then(() => this.showStates());
            }
        });
        this.buttons.set(key, button);
        this.bar.appendChild(button);
        return button;
    }

    // Buttons that switch something on show their lit picture while it is on.
    showStates() {
        const page = this.page;
        const on = {
            auto: page.autoRotation && page.autoRotation.running,
            thumbnail: !page.body.hasAttribute('data-strip-folded'),
            littlePlanet: page.littlePlanet,
            gyroscope: this.gyroscope.on,
            VRModel: page.stereo && page.stereo.isEnabled(),
            fullScreen: isFullScreen(this.document),
            map: page.maps && page.maps.isOpen === true,
        };
        for (const [key, button] of this.buttons) {
            button.classList.toggle('zlv-on', on[key] === true);
        }
    }
}

export function installNavButtons(page) {
    return new NavButtons(page);
}
