// The guided tour: plays the configuration's key points in order, each
// turning to its view (switching scenes when it lies in another) and staying
// its time span; with "loop" it starts over after the last, with "initPlay"
// it starts as soon as the first scene shows. While it plays, "hideUI" hides
// the hotspots and the page's controls (every child of the tour but the
// panorama, the pop-up, the error and the guide's own button) and
// "closeAudio" mutes every audio and video of the page. A button plays and
// pauses it; a pause keeps the time left of the point.
//
// installGuide(page) sets page.guide:
//   page.guide.available  true when the tour has key points
//   page.guide.state      "stopped", "playing", "paused" or "ended"
//   page.guide.play()     starts, or resumes after a pause
//   page.guide.pause(), .toggle()
// and announces on page.events "guide-changed" { state, hideUI, closeAudio }
// (audio the page makes later should stay silent while state is "playing"
// and closeAudio is set) and "guide-point-shown" { index } once a point's
// view is shown and its time begins. The body shows data-guide (the state,
// but for "stopped"), data-guide-point (the place of the point being played,
// from 0), data-guide-point-shown (that place once its view is shown) and
// data-guide-hide-ui; data-guide-button while the tour has the button.

import { positionOf, zoomOfFov } from '../angles.js';
import { inLanguage } from './localfiles.js';
import { readGuide } from './mapguideconfig.js';

const TURN_SPEED = '6rpm';

const TEXTS = {
    en: { play: 'Play the guided tour', pause: 'Pause the guided tour' },
    zh: { play: '播放导览', pause: '暂停导览' },
    ja: { play: 'ガイドツアーを再生', pause: 'ガイドツアーを一時停止' },
};

class GuidedTour {
    constructor(page) {
        this.page = page;
        this.doc = page.root.ownerDocument;
        this.body = this.doc.body;
        this.texts = inLanguage(TEXTS, this.doc.documentElement.lang);
        this.settings = readGuide(null, new Set());
        this.state = 'stopped';
        this.button = null;
        this.sceneId = null;
        this.index = 0;
        this.moved = false; // the current point's view is reached
        this.left = 0; // ms the current point still stays
        this.run = 0; // each play counts up; a pause ends the run
        this.timer = null;
        this.endWait = null;
        this.muted = new Set();
        this.muteNew = (event) => this.mute(event.target);
        page.events.addEventListener('tour-read', ({ detail }) => {
            this.settings = readGuide(detail.config, new Set(detail.tour.scenes.map((s) => s.id)));
            if (this.available) {
                this.makeButton();
            }
        });
        let first = true;
        page.events.addEventListener('scene-shown', ({ detail }) => {
            this.sceneId = detail.scene.id;
            if (first) {
                first = false;
                if (this.settings.initPlay) {
                    this.play();
                }
            }
        });
    }

    get available() {
        return this.settings.points.length > 0;
    }

    makeButton() {
        this.button = this.doc.createElement('button');
        this.button.type = 'button';
        this.button.className = 'zlv-guide-button';
        this.button.addEventListener('click', () => this.toggle());
        this.page.root.appendChild(this.button);
        // The map panel above it keeps clear of it.
        this.body.setAttribute('data-guide-button', '');
        this.showState();
    }

    toggle() {
        if (this.state === 'playing') {
            this.pause();
        } else {
            this.play();
        }
    }

    play() {
        if (!this.available || this.state === 'playing') {
            return;
        }
        if (this.state !== 'paused') {
            this.index = 0;
            this.moved = false;
        }
        this.state = 'playing';
        this.showState();
        this.playFrom(++this.run);
    }

    pause() {
        if (this.state !== 'playing') {
            return;
        }
        ++this.run;
        this.state = 'paused';
        if (this.endWait) {
            this.endWait();
        }
        const viewer = this.page.viewer;
        if (viewer && !this.moved) {
            viewer.stopAnimation();
        }
        this.showState();
    }

    async playFrom(run) {
        const points = this.settings.points;
        while (run === this.run) {
            const point = points[this.index];
            this.body.setAttribute('data-guide-point', String(this.index));
            if (!this.moved) {
                this.body.removeAttribute('data-guide-point-shown');
                await this.moveTo(point);
                if (run !== this.run) {
                    return;
                }
                this.moved = true;
                this.left = point.duration * 1000;
                this.body.setAttribute('data-guide-point-shown', String(this.index));
                this.page.events.dispatchEvent(new CustomEvent('guide-point-shown', { detail: { index: this.index } }));
            }
            await this.stay();
            if (run !== this.run) {
                return;
            }
            this.moved = false;
            this.index += 1;
            if (this.index >= points.length) {
                if (!this.settings.loop) {
                    this.state = 'ended';
                    this.showState();
                    return;
                }
                this.index = 0;
            }
        }
    }

    async moveTo(point) {
        const page = this.page;
        if (this.sceneId !== point.sceneId) {
            // The point's view is the scene's opening: a little planet would
            // only keep it from the point's time.
            await page.goToScene(point.sceneId, point.view || undefined, { opening: false });
            return;
        }
        const scene = page.tour.scenes.find((s) => s.id === point.sceneId);
        const asked = point.view || scene.view;
        const view = { ...asked, ...page.limits.clamp(asked) };
        if (page.littlePlanetActive) {
            await page.leaveLittlePlanet(view);
            return;
        }
        await page.viewer.animate({ ...positionOf(view.pan, view.tilt), zoom: zoomOfFov(view.fov), speed: TURN_SPEED });
    }

    // The time the point has left; a pause ends it early and keeps the rest.
    stay() {
        const until = Date.now() + this.left;
        return new Promise((resolve) => {
            this.endWait = () => {
                clearTimeout(this.timer);
                this.left = Math.max(0, until - Date.now());
                this.endWait = null;
                resolve();
            };
            this.timer = setTimeout(() => {
                this.endWait = null;
                this.left = 0;
                resolve();
            }, this.left);
        });
    }

    showState() {
        const playing = this.state === 'playing';
        if (this.state === 'stopped') {
            this.body.removeAttribute('data-guide');
        } else {
            this.body.setAttribute('data-guide', this.state);
        }
        this.body.toggleAttribute('data-guide-hide-ui', playing && this.settings.hideUI);
        this.silence(playing && this.settings.closeAudio);
        if (this.button) {
            const label = playing ? this.texts.pause : this.texts.play;
            this.button.classList.toggle('zlv-playing', playing);
            this.button.setAttribute('aria-label', label);
            this.button.title = label;
        }
        this.page.events.dispatchEvent(new CustomEvent('guide-changed', {
            detail: { state: this.state, hideUI: this.settings.hideUI, closeAudio: this.settings.closeAudio },
        }));
    }

    mute(media) {
        if (media instanceof HTMLMediaElement && !media.muted) {
            media.muted = true;
            this.muted.add(media);
        }
    }

    // Audio and video the guide muted sound again afterwards; what the
    // visitor had muted stays so.
    silence(on) {
        if (on) {
            this.doc.querySelectorAll('audio, video').forEach((media) => this.mute(media));
            this.doc.addEventListener('play', this.muteNew, true);
        } else {
            this.doc.removeEventListener('play', this.muteNew, true);
            for (const media of this.muted) {
                media.muted = false;
            }
            this.muted.clear();
        }
    }
}

export function installGuide(page) {
    page.guide = new GuidedTour(page);
    return page.guide;
}
