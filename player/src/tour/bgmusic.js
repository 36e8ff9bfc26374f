// The tour's background music ("params.bgMusic") with a button that mutes
// it. Browsers refuse to play sound before the visitor has touched the page,
// so a refused start waits for the first press, touch or key.

import { pictureButton } from './buttonpicture.js';

const GESTURES = ['pointerdown', 'touchend', 'keydown', 'click'];

export class BackgroundMusic {
    constructor(page) {
        this.page = page;
        this.document = page.root.ownerDocument;
        this.audio = null;
        this.button = null;
        page.backgroundMusic = this;
        page.events.addEventListener('tour-read', ({ detail }) => this.begin(detail.tour.skin));
    }

    begin(skin) {
        const { src, loop } = skin.music;
        if (!src) {
            return;
        }
        this.audio = new Audio();
        this.audio.src = src;
        this.audio.loop = loop;
        this.audio.preload = 'auto';
        const folder = skin.nav[this.page.device].styleFolder;
        this.button = pictureButton({ src: folder + 'sound.png', hover: folder + 'sound_Selected.png', title: '' },
            'sound.png', 'Music');
        this.button.classList.add('zlv-music');
        this.button.addEventListener('click', () => this.setMuted(!this.audio.muted));
        this.page.root.appendChild(this.button);
        this.showState();
        this.play();
    }

    play() {
        this.audio.play().then(() => this.showState(), () => this.waitForGesture());
    }

    waitForGesture() {
        this.page.body.setAttribute('data-music', 'waiting');
        const started = () => {
            for (const type of GESTURES) {
                this.document.removeEventListener(type, started, true);
            }
            this.audio.play().then(() => this.showState(), (error) => {
                console.warn('the background music cannot play:', error && error.message);
                this.page.body.setAttribute('data-music', 'failed');
            });
        };
        for (const type of GESTURES) {
            this.document.addEventListener(type, started, true);
        }
    }

    setMuted(muted) {
        this.audio.muted = muted;
        if (!muted && this.audio.paused) {
            this.play();
        }
        this.showState();
    }

    showState() {
        const state = this.audio.muted ? 'muted' : (this.audio.paused ? 'waiting' : 'playing');
        this.page.body.setAttribute('data-music', state);
        this.button.classList.toggle('zlv-on', this.audio.muted);
    }
}

export function installBackgroundMusic(page) {
    return new BackgroundMusic(page);
}
