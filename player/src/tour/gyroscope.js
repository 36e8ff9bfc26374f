// The view follows the device's turning while the gyroscope button is on.
// The button shows only once the device has reported an orientation, so a
// computer never offers it.

import { GyroscopePlugin } from '@photo-sphere-viewer/gyroscope-plugin';

import { positionOf } from '../angles.js';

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
        this.available = false;
        const probe = (event) => {
            if (event.alpha !== null && event.beta !== null) {
                this.available = true;
                this.window.removeEventListener('deviceorientation', probe);
                this.confirmToViewer();
                this.events.dispatchEvent(new Event('available'));
            }
        };
        this.window.addEventListener('deviceorientation', probe);
        // The device may report before the viewer is made.
        page.events.addEventListener('tour-read', () => this.confirmToViewer());
    }

    confirmToViewer() {
        const plugin = this.available && this.page.viewer ? this.page.viewer.getPlugin(TourGyroscopePlugin) : null;
        if (plugin) {
            plugin.confirmSupport();
        }
    }

    toggle() {
        this.on = !this.on;
        this.start = null;
        if (this.on) {
            // Some browsers ask the visitor first; the button's press allows it.
            const orientation = this.window.DeviceOrientationEvent;
            if (orientation && typeof orientation.requestPermission === 'function') {
                orientation.requestPermission().catch(() => {});
            }
            this.window.addEventListener('deviceorientation', this.listener);
        } else {
            this.window.removeEventListener('deviceorientation', this.listener);
        }
        return this.on;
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
