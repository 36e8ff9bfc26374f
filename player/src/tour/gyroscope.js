// The view follows the device's turning while the gyroscope button is on.
// The button shows only once the device has reported an orientation, so a
// computer never offers it. A browser that reports the orientation only
// after the visitor allowed it, and asks only from a press, never reports
// before: on a touch device there the button shows at once and its press
// asks. A refusal is told to the visitor.

import { GyroscopePlugin } from '@photo-sphere-viewer/gyroscope-plugin';

import { positionOf } from '../angles.js';
import { inLanguage } from './localfiles.js';

const TEXTS = {
    en: { title: 'Motion sensors', refused: 'The view cannot turn with the device: access to its motion and '
        + 'orientation was not allowed.' },
    zh: { title: '运动传感器', refused: '视图无法随设备转动：未获准访问设备的运动与方向。' },
    ja: { title: 'モーションセンサー', refused: '端末の動きと向きへのアクセスが許可されなかったため、表示を端末に合わせて回転できません。' },
};

// The browser asks the visitor before it reports the device's orientation.
export function asksBeforeReporting(window) {
    const orientation = window.DeviceOrientationEvent;
    return Boolean(orientation) && typeof orientation.requestPermission === 'function';
}

const isTouchDevice = (window) => window.navigator.maxTouchPoints > 0 || 'ontouchstart' in window;

// The viewer's gyroscope, which the stereo view (the VR button) turns with.
// It decides once whether the device has orientation sensors and takes one
// that reports nothing for its first 10 s for one without; a slow phone that
// reports later would then show a VR button that does nothing. The page
// confirms the sensors when it sees them report.
export class TourGyroscopePlugin extends GyroscopePlugin {
    confirmSupport() {
        this.state.isSupported = Promise.resolve(true);
    }
}

export class Gyroscope {
    constructor(page) {
        this.page = page;
        this.window = page.root.ownerDocument.defaultView;
        this.on = false;
        this.start = null; // { alpha, pan } when switched on
        this.listener = (event) => this.turned(event);
        this.events = new EventTarget();
        this.asks = asksBeforeReporting(this.window);
        // 'ask' until the visitor answered, then 'granted' or 'denied';
        // null where the browser does not ask.
        this.permission = this.asks ? 'ask' : null;
        this.available = this.asks && isTouchDevice(this.window);
        this.showPermission();
        const probe = (event) => {
            if (event.alpha !== null && event.beta !== null) {
                this.window.removeEventListener('deviceorientation', probe);
                const shown = this.available;
                this.available = true;
                this.confirmToViewer();
                if (!shown) {
                    this.events.dispatchEvent(new Event('available'));
                }
            }
        };
        this.window.addEventListener('deviceorientation', probe);
        // The device may report before the viewer is made.
        page.events.addEventListener('tour-read', () => this.confirmToViewer());
    }

    confirmToViewer() {
        const plugin = this.page.viewer ? this.page.viewer.getPlugin(TourGyroscopePlugin) : null;
        if (plugin && (this.available || this.permission === 'granted')) {
            plugin.confirmSupport();
        }
    }

    showPermission() {
        const body = this.page.body;
        if (body && this.permission) {
            body.setAttribute('data-orientation-permission', this.permission);
        }
    }

    // Resolves true once the device may report its orientation. Called from
    // the press itself: the browser asks only from one, so the question goes
    // out before anything waits.
    allow() {
        if (!this.asks || this.permission === 'granted') {
            return Promise.resolve(true);
        }
        let answer;
        try {
            answer = Promise.resolve(this.window.DeviceOrientationEvent.requestPermission());
        } catch (error) {
            answer = Promise.reject(error);
        }
        return answer.then((state) => state === 'granted', () => false).then((granted) => {
            this.permission = granted ? 'granted' : 'denied';
            this.showPermission();
            if (granted) {
                this.confirmToViewer();
            } else {
                this.tellRefused();
            }
            return granted;
        });
    }

    // Runs what needs the orientation once the visitor allowed it.
    whenAllowed(action) {
        return this.allow().then((granted) => (granted ? action() : undefined));
    }

    tellRefused() {
        const texts = inLanguage(TEXTS, this.page.root.ownerDocument.documentElement.lang);
        if (this.page.overlay) {
            this.page.overlay.showNotice(texts.title, texts.refused);
        }
    }

    // Switches the turning with the device on or off; what it answers, or
    // a promise of it while the visitor is asked.
    toggle() {
        if (this.on) {
            this.on = false;
            this.window.removeEventListener('deviceorientation', this.listener);
            return false;
        }
        const switchOn = () => {
            this.on = true;
            this.start = null;
            this.window.addEventListener('deviceorientation', this.listener);
            return true;
        };
        if (!this.asks || this.permission === 'granted') {
            return switchOn();
        }
        return this.allow().then((granted) => (granted ? switchOn() : false));
    }

    // Held upright, beta 90 looks at the horizon; alpha grows turning left.
    turned({ alpha, beta }) {
        const page = this.page;
        if (!page.viewer || alpha === null || beta === null) {
            return;
        }
        if (!this.start) {
            this.start = { alpha, pan: page.shownView().pan };
        }
        const pan = this.start.pan - (alpha - this.start.alpha);
        const allowed = page.limits.clamp({ pan: ((pan % 360) + 360) % 360, tilt: Math.max(-90, Math.min(90, beta - 90)) });
        page.viewer.rotate(positionOf(allowed.pan, allowed.tilt));
    }
}
