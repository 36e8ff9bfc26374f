// Auto-rotation: the panorama turns slowly, started by the auto-rotate
// button or, when the tour asks for it ("lazyAutoRotate"), after the visitor
// has left it alone for a while. Idle rotation may level the view, go back
// to the scene's field of view and move on to the next scene after a time.
// Any press, wheel turn or key stops it. A scene that does not rotate
// initially never starts turning by itself, and stops an idle rotation
// that reaches it. Nothing turns while the little planet shows or turns
// back; the idle time and the time to the next scene count from when the
// scene's view is shown.
// The time to the next scene counts only while the scene is shown; an
// introduction, the menu or a pop-up left open keeps the visitor on the
// scene.

import { positionOf } from '../angles.js';

const DEGREES_PER_SECOND = 12;
// How fast an idle rotation levels the view and returns to the scene's
// field of view, per second.
const LEVEL_PER_SECOND = 10;
const ZOOM_PER_SECOND = 10;

const INPUTS = ['pointerdown', 'wheel', 'keydown', 'touchstart'];
// The idle time counts from when the visitor lets go.
const RELEASES = ['pointerup', 'pointercancel', 'touchend', 'touchcancel'];
// What the visitor may be reading or choosing from.
const OPEN_PANELS = ['.zlv-intro:not([hidden])', '.zlv-menu[data-open]', '.zlv-overlay:not([hidden])',
    '.zlv-context-menu:not([hidden])'];

export class AutoRotation {
    constructor(page) {
        this.page = page;
        this.frame = 0;
        this.last = 0;
        this.direction = 1;
        this.idle = null; // the idle rules while an idle rotation runs
        this.idleTimer = 0;
        this.sceneTimer = 0;
        this.rules = null;
        this.held = false;
        this.events = new EventTarget();
        const document = page.root.ownerDocument;
        for (const type of INPUTS) {
            document.addEventListener(type, (event) => this.userActed(event), { capture: true, passive: true });
        }
        for (const type of RELEASES) {
            document.addEventListener(type, () => {
                this.held = false;
                this.waitForIdle();
            }, { capture: true, passive: true });
        }
        page.events.addEventListener('tour-read', ({ detail }) => {
            this.rules = detail.tour.skin.idleRotation;
            this.waitForIdle();
        });
        // A playing guided tour turns the view itself.
        this.guidePlaying = false;
        page.events.addEventListener('guide-changed', ({ detail }) => {
            this.guidePlaying = detail.state === 'playing';
            if (this.guidePlaying && this.running) {
                this.stop();
            }
            this.waitForIdle();
        });
        page.events.addEventListener('scene-shown', ({ detail }) => {
            if (this.idle && detail.scene.notRotate) {
                this.stop();
            } else if (this.idle) {
                this.planNextScene();
            } else if (!this.running) {
                this.waitForIdle();
            }
        });
        page.events.addEventListener('little-planet-left', () => {
            this.waitForIdle();
            this.planNextScene();
        });
    }

    get running() {
        return this.frame !== 0;
    }

    start(idle = false) {
        this.idle = idle ? this.rules : null;
        if (!this.running) {
            this.last = performance.now();
            this.frame = requestAnimationFrame((now) => this.step(now));
        }
        this.planNextScene();
        this.page.body.setAttribute('data-auto-rotate', idle ? 'idle' : 'on');
        this.events.dispatchEvent(new Event('change'));
    }

    stop() {
        cancelAnimationFrame(this.frame);
        clearTimeout(this.sceneTimer);
        this.frame = 0;
        this.idle = null;
        this.page.body.removeAttribute('data-auto-rotate');
        this.events.dispatchEvent(new Event('change'));
    }

    toggle() {
        if (this.running) {
            this.stop();
        } else {
            this.start(false);
        }
    }

    // Counts from the moment the scene is shown and the visitor idle; a
    // scene still loading starts the count when it is shown.
    planNextScene() {
        clearTimeout(this.sceneTimer);
        if (!this.idle || !this.idle.nextScene || !this.sceneShown()) {
            return;
        }
        this.sceneTimer = setTimeout(() => {
            if (this.idle && this.sceneShown() && !this.panelOpen()) {
                this.page.goToNeighbour(1);
            }
        }, this.idle.sceneSeconds * 1000);
    }

    sceneShown() {
        return this.page.scene !== null && this.page.body.getAttribute('data-state') === 'shown'
            && !this.page.littlePlanetActive;
    }

    panelOpen() {
        const root = this.page.root;
        return this.page.body.hasAttribute('data-gallery') || OPEN_PANELS.some((s) => root.querySelector(s) !== null);
    }

    // Input ends a rotation (a control that starts one says so itself), and
    // the idle time counts again from here.
    userActed(event) {
        const control = event.target && event.target.closest && event.target.closest('[data-keeps-rotation]');
        if (!control && this.running) {
            this.stop();
        }
        if (event.type === 'pointerdown' || event.type === 'touchstart') {
            this.held = true;
        }
        this.waitForIdle();
    }

    waitForIdle() {
        clearTimeout(this.idleTimer);
        if (this.rules && this.rules.on) {
            this.idleTimer = setTimeout(() => {
                const scene = this.page.scene;
                if (!this.running && !this.held && !this.guidePlaying && this.sceneShown() && !scene.notRotate) {
                    this.start(true);
                }
            }, this.rules.seconds * 1000);
        }
    }

    step(now) {
        const seconds = Math.min(0.1, (now - this.last) / 1000);
        this.last = now;
        const page = this.page;
        if (page.viewer && page.scene && !page.littlePlanetActive) {
            const view = page.shownView();
            const pan = (((view.pan + this.direction * DEGREES_PER_SECOND * seconds) % 360) + 360) % 360;
            let tilt = view.tilt;
            if (this.idle && this.idle.levelTilt) {
                tilt -= Math.sign(tilt) * Math.min(Math.abs(tilt), LEVEL_PER_SECOND * seconds);
            }
            const allowed = page.limits.clamp({ pan, tilt });
            if (Math.abs(allowed.pan - pan) > 0.01) {
                // The end of a limited pan range: back the other way.
                this.direction = -this.direction;
            }
            page.viewer.rotate(positionOf(allowed.pan, allowed.tilt));
            if (this.idle && this.idle.resetFov) {
                const target = page.viewer.dataHelper.fovToZoomLevel(page.mainScene().view.fov);
                const zoom = page.viewer.getZoomLevel();
                if (Math.abs(target - zoom) > 0.5) {
                    page.viewer.zoom(zoom + Math.sign(target - zoom) * Math.min(Math.abs(target - zoom), ZOOM_PER_SECOND * seconds));
                }
            }
        }
        this.frame = requestAnimationFrame((t) => this.step(t));
    }
}

export function installAutoRotation(page) {
    page.autoRotation = new AutoRotation(page);
}
