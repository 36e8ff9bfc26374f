// The part of the panorama a view may turn to: a pan range that may run
// across 0 (a lower bound below 0 stands for pan + 360) and a tilt range.

const normalised = (pan) => ((pan % 360) + 360) % 360;

export class ViewLimits {
    constructor() {
        this.pan = null;
        this.tilt = null;
    }

    // Ranges of 360 degrees and more, or reversed ones, do not limit.
    setPanRange(min, max) {
        this.pan = Number.isFinite(min) && Number.isFinite(max) && max > min && max - min < 360 ? { min, max } : null;
    }

    setTiltRange(min, max) {
        this.tilt = Number.isFinite(min) && Number.isFinite(max) && max >= min && (min > -90 || max < 90)
            ? { min, max } : null;
    }

    // The nearest allowed pan and tilt.
    clamp({ pan, tilt }) {
        let p = pan;
        if (this.pan) {
            const from = normalised(this.pan.min);
            const width = this.pan.max - this.pan.min;
            const into = normalised(pan - from);
            if (into > width) {
                // Outside: to the nearer end.
                p = into - width < 360 - into ? normalised(from + width) : from;
            }
        }
        const t = this.tilt ? Math.min(this.tilt.max, Math.max(this.tilt.min, tilt)) : tilt;
        return { pan: p, tilt: t };
    }

    // The view to turn to when { pan, tilt } lies outside, else null.
    correction(view) {
        const allowed = this.clamp(view);
        const outside = Math.abs(allowed.pan - view.pan) > 0.01 || Math.abs(allowed.tilt - view.tilt) > 0.01;
        return outside ? allowed : null;
    }
}
