// The tour's background music ("params.bgMusic") with a button that mutes
// it; a scene with music of its own plays that instead while it is shown.
// Browsers refuse to play sound before the visitor has touched the page,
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
        this.tourMusic = { src: null, loop: false };
        this.playing = null; // the address now played
        this.waiting = false;
        page.events.addEventListener('tour-read', ({ detail }) => this.begin(detail.tour));
        page.events.addEventListener('scene-shown', ({ detail }) => this.follow(detail.scene));
    }

    begin(tour) {
        const skin = tour.skin;
        this.tourMusic = skin.music;
        if (!this.tourMusic.src && !tour.scenes.some((scene) => scene.music)) {
            return;
        }
        // In the page, where the guided tour finds the sound it silences.
        this.audio = this.document.createElement('audio');
        this.audio.hidden = true;
        this.audio.preload = 'auto';
        this.page.root.appendChild(this.audio);
        const folder = skin.nav[this.page.device].extrasFolder;
        this.button = pictureButton({ src: folder + 'sound.png', hover: folder + 'sound_Selected.png', title: '' },
            'sound.png', 'Music');
        this.button.classList.add('zlv-music');
        this.button.addEventListener('click', () => this.setMuted(!this.audio.muted));
        this.page.root.appendChild(this.button);
        this.showState();
    }

    // The music of the scene shown: its own, else the tour's; the same
    // music plays on across scenes.
    follow(scene) {
        if (!this.audio) {
            return;
        }
        const wanted = scene.music ? { src: scene.music, loop: true } : this.tourMusic;
        const src = wanted.src ? new URL(wanted.src, this.page.pageUrl).href : null;
        if (src === this.playing) {
            return;
        }
        this.playing = src;
        this.audio.pause();
        if (!src) {
            this.audio.removeAttribute('src');
            this.showState();
            return;
        }
        this.audio.src = src;
        this.audio.loop = wanted.loop;
        this.page.body.setAttribute('data-music-src', src);
        this.play();
    }

    play() {
        this.audio.play().then(() => this.showState(), () => this.waitForGesture());
    }

    waitForGesture() {
        this.page.body.setAttribute('data-music', 'waiting');
        if (this.waiting) {
            return;
        }
        this.waiting = true;
        const started = () => {
            for (const type of GESTURES) {
                this.document.removeEventListener(type, started, true);
            }
            this.waiting = false;
            if (!this.playing) {
                return;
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
        if (!muted && this.audio.paused && this.playing) {
            this.play();
        }
        this.showState();
    }

    showState() {
        const state = this.audio.muted ? 'muted' : (!this.playing ? 'none' : (this.audio.paused ? 'waiting' : 'playing'));
        this.page.body.setAttribute('data-music', state);
        this.button.classList.toggle('zlv-on', this.audio.muted);
    }
}

export function installBackgroundMusic(page) {
    return new BackgroundMusic(page);
}
