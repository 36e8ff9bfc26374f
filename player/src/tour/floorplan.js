// One floor plan in the tour's map panel: the plan's picture fitted into its
// box with a radar per scene at its place, turned to its angle. The current
// scene's radar stands out and turns with the view; a click on a radar asks
// for its scene.
//
// Each radar is a button.zlv-radar with data-scene, and data-angle: the
// angle it shows (degrees clockwise from up).

import { CONE_PICTURE, coneAngle } from './mapguideconfig.js';

export class FloorPlanView {
    // address(path) turns a path inside the tour into the page's address for
    // it, programPicture(path) one of the program's pictures ("HotPoint/...").
    constructor(doc, plan, { address, programPicture, onPick }) {
        this.plan = plan;
        this.natural = null;
        this.currentId = null;
        this.pan = null;
        this.element = doc.createElement('div');
        this.element.className = 'zlv-plan';
        this.sheet = doc.createElement('div');
        this.sheet.className = 'zlv-plan-sheet';
        this.element.appendChild(this.sheet);
        this.picture = doc.createElement('img');
        this.picture.className = 'zlv-plan-picture';
        this.picture.alt = plan.name;
        this.picture.draggable = false;
        this.picture.addEventListener('load', () => {
            this.natural = { width: this.picture.naturalWidth, height: this.picture.naturalHeight };
            this.layout();
        });
        this.picture.src = address(plan.picture);
        this.sheet.appendChild(this.picture);
        this.radars = plan.radars.map((radar) => {
            const button = doc.createElement('button');
            button.type = 'button';
            button.className = 'zlv-radar';
            button.title = radar.title;
            button.setAttribute('data-scene', String(radar.sceneId));
            const cone = doc.createElement('img');
            cone.alt = '';
            cone.draggable = false;
            cone.src = programPicture(CONE_PICTURE);
            button.appendChild(cone);
            button.addEventListener('click', () => onPick(radar.sceneId));
            this.sheet.appendChild(button);
            return { radar, button, cone };
        });
        this.turn(null);
        this.resizing = new ResizeObserver(() => this.layout());
        this.resizing.observe(this.element);
    }

    remove() {
        this.resizing.disconnect();
        this.element.remove();
    }

    // The picture's own size, in which the radars' places are given.
    size() {
        const natural = this.natural || { width: null, height: null };
        return { width: this.plan.width || natural.width, height: this.plan.height || natural.height };
    }

    layout() {
        const { width, height } = this.size();
        const box = this.element.getBoundingClientRect();
        if (!width || !height || box.width === 0 || box.height === 0) {
            return;
        }
        const scale = Math.min(box.width / width, box.height / height);
        this.sheet.style.width = `${width * scale}px`;
        this.sheet.style.height = `${height * scale}px`;
        for (const { radar, button } of this.radars) {
            button.style.left = `${radar.x * scale}px`;
            button.style.top = `${radar.y * scale}px`;
        }
    }

    setCurrent(sceneId) {
        this.currentId = sceneId;
        this.turn(this.pan);
    }

    // The view's pan turns the current scene's radar.
    turn(pan) {
        this.pan = pan;
        for (const { radar, button, cone } of this.radars) {
            const current = radar.sceneId === this.currentId;
            const angle = current ? coneAngle(radar, pan) : coneAngle(radar, radar.facing);
            button.classList.toggle('zlv-current', current);
            button.setAttribute('data-angle', String(angle));
            cone.style.transform = `rotate(${angle}deg)`;
        }
    }
}
