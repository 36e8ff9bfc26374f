// The little planet: the scene seen from straight above its nadir through a
// wide stereographic lens. A scene that asks for it opens as one, shows it a
// moment and turns into its view by itself; the visitor may also turn it on
// and off. While it shows, and while it turns back, the view lies outside
// the scene's limits and is not the one the visitor will be left at: the
// view it turns into stands for it (what a sister picture or the guide
// takes over), and the limits wait until it has ended.
//
// state: "off"; "planet", the lens on; "turning", back to its view.
// opening: the scene's opening is playing (it turns by itself).

import { positionOf, zoomOfFov } from '../angles.js';

const LENS = { fisheye: 2, maxFov: 150 };
// How long an opening shows the planet before it turns, and how long a turn
// between the planet and a view takes (ms).
export const OPENING_HOLD_MS = 1500;
export const PLANET_TURN_MS = 2500;

export class LittlePlanet {
    // normalLens: the viewer's options without the little planet;
    // changed(left): called after every change of state, left true once it
    // has ended.
    constructor(viewer, normalLens, changed) {
        this.viewer = viewer;
        this.normalLens = normalLens;
        this.changed = changed;
        this.state = 'off';
        this.opening = false;
        this.view = null;
        this.holdTimer = 0;
        // Until the scene it opens is shown, the scene before still is: what
        // is asked of the opening meanwhile waits for it (deferred).
        this.begun = true;
        this.deferred = null;
        // The viewer's animation into or out of the planet, and the end of
        // the turn out.
        this.motion = null;
        this.turnDone = null;
    }

    get lensOn() {
        return this.state === 'planet';
    }

    get active() {
        return this.state !== 'off';
    }

    // Before a scene is set: drops what the scene before had (its timer, its
    // turn) and sets the lens the scene opens with; the opening begins once
    // the scene is shown (begin).
    prepare(opening, view) {
        this.drop();
        this.view = view;
        if (opening) {
            this.opening = true;
            this.begun = false;
            this.setState('planet');
        }
    }

    begin() {
        if (this.begun) {
            return;
        }
        this.begun = true;
        const deferred = this.deferred;
        this.deferred = null;
        if (deferred) {
            deferred();
        } else if (this.state === 'planet') {
            this.holdTimer = setTimeout(() => this.turnOut(), OPENING_HOLD_MS);
        }
    }

    // The visitor's little planet, entered from the view shown (view: the
    // view it turns back to); it stays until asked away.
    enter(view) {
        this.drop();
        this.view = view;
        this.setState('planet');
        this.motion = this.viewer.animate({ ...positionOf(view.pan, -90), zoom: 0, speed: PLANET_TURN_MS });
    }

    // Turns from the planet to its view, or to the one given; resolves once
    // the turn has ended or was cut short.
    turnOut(view = null) {
        if (this.state === 'off') {
            return Promise.resolve();
        }
        if (this.state === 'turning' && view === null) {
            return this.turnDone;
        }
        if (!this.begun) {
            this.view = view || this.view;
            this.deferred = () => this.turnOut();
            return Promise.resolve();
        }
        this.stopMotion();
        if (view) {
            this.view = view;
        }
        const target = this.view;
        // Marked before the lens changes, as that already reports the view.
        this.setState('turning');
        const motion = this.viewer.animate({ ...positionOf(target.pan, target.tilt), zoom: zoomOfFov(target.fov),
            speed: PLANET_TURN_MS });
        this.motion = motion;
        this.turnDone = Promise.resolve(motion).then(() => {
            if (this.motion === motion) {
                this.finish();
            }
        });
        return this.turnDone;
    }

    // Ends it at once at its view: the visitor's own turn, zoom or key takes
    // over from there.
    end() {
        if (this.state === 'off') {
            return;
        }
        if (!this.begun) {
            this.deferred = () => this.end();
            return;
        }
        this.stopMotion();
        this.setState('turning');
        this.viewer.rotate(positionOf(this.view.pan, this.view.tilt));
        this.viewer.zoom(zoomOfFov(this.view.fov));
        this.finish();
    }

    // Forgets it where it stands, for a scene that takes the view over.
    drop() {
        if (this.state !== 'off' || this.opening) {
            this.stopMotion();
            this.finish();
        }
    }

    stopMotion() {
        clearTimeout(this.holdTimer);
        const motion = this.motion;
        this.motion = null;
        if (motion && typeof motion.cancel === 'function') {
            motion.cancel();
        }
    }

    finish() {
        clearTimeout(this.holdTimer);
        this.motion = null;
        this.begun = true;
        this.deferred = null;
        this.opening = false;
        this.setState('off', true);
    }

    setState(state, left = false) {
        const lensWas = this.lensOn;
        this.state = state;
        if (this.lensOn !== lensWas) {
            this.viewer.setOptions(this.lensOn ? LENS : this.normalLens);
        }
        this.changed(left);
    }
}
