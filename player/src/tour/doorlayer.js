// Sliding doors and picture maps of the scene shown: each a picture laid on
// its four corners (top-left, top-right, bottom-right, bottom-left) as the
// page's own element, turned with the view by a perspective transform. A
// page element, unlike a picture drawn by WebGL, may show a picture read
// from the disk, so a tour opened from the disk shows its doors too.
//
// A click on a door (its picture or its icon) slides its next picture in;
// after the last the first comes back when the door cycles. A door of one
// picture slides open and shut. A click on a picture map shows its picture
// up close. The door's element carries data-hot and data-door-picture (the
// index shown; a door of one picture shows 1 while open); the body's
// data-door-picture says "<id>:<index>" of the last slide.

import { positionOf } from '../angles.js';

// The door's element before its transform; any size would do.
const BOX = 512;
// A press that moves farther than this is a turn of the panorama.
const CLICK_SLOP = 6;
// A corner this close to the side of the view (cosine) is dropped, as its
// projection would be unusable.
const MIN_FACING = 0.02;

// The transform that lays a BOX x BOX square onto the quadrilateral q
// (four points { x, y } in the order of the square's corners), as a CSS
// matrix3d; null when the quadrilateral is degenerate.
export function squareToQuad(q) {
    const [p0, p1, p2, p3] = q;
    const dx1 = p1.x - p2.x;
    const dx2 = p3.x - p2.x;
    const dx3 = p0.x - p1.x + p2.x - p3.x;
    const dy1 = p1.y - p2.y;
    const dy2 = p3.y - p2.y;
    const dy3 = p0.y - p1.y + p2.y - p3.y;
    let g = 0;
    let h = 0;
    if (Math.abs(dx3) > 1e-9 || Math.abs(dy3) > 1e-9) {
        const den = dx1 * dy2 - dx2 * dy1;
        if (Math.abs(den) < 1e-9) {
            return null;
        }
        g = (dx3 * dy2 - dx2 * dy3) / den;
        h = (dx1 * dy3 - dx3 * dy1) / den;
    }
    const a = (p1.x - p0.x + g * p1.x) / BOX;
    const b = (p3.x - p0.x + h * p3.x) / BOX;
    const d = (p1.y - p0.y + g * p1.y) / BOX;
    const e = (p3.y - p0.y + h * p3.y) / BOX;
    const values = [a, d, 0, g / BOX, b, e, 0, h / BOX, 0, 0, 1, 0, p0.x, p0.y, 0, 1];
    return values.every(Number.isFinite) ? `matrix3d(${values.join(',')})` : null;
}

export class DoorLayer {
    constructor(page) {
        this.page = page;
        this.layer = null;
        this.doors = new Map(); // hotspot id -> { element, slides, cyclic, shown, hotspot }
        page.doors = this;
        page.events.addEventListener('tour-read', () => this.attach());
        // The doors go with their scene's other hotspots, not over the next scene.
        page.events.addEventListener('scene-leaving', () => this.clear());
        page.events.addEventListener('scene-shown', ({ detail }) => this.showScene(detail.scene));
    }

    attach() {
        const viewer = this.page.viewer;
        if (!viewer || this.layer) {
            return;
        }
        this.layer = viewer.container.ownerDocument.createElement('div');
        this.layer.className = 'zlv-doors';
        // Under the hotspots' icons, above the panorama.
        const markers = viewer.container.querySelector('.psv-markers');
        if (markers) {
            markers.insertBefore(this.layer, markers.firstChild);
        } else {
            viewer.container.appendChild(this.layer);
        }
        viewer.addEventListener('render', () => this.place());
    }

    clear() {
        if (this.layer) {
            this.layer.textContent = '';
        }
        this.doors.clear();
    }

    showScene(scene) {
        if (!this.layer) {
            return;
        }
        this.clear();
        for (const hotspot of scene.hotspots) {
            if (hotspot.door && hotspot.door.pictures.length > 0) {
                this.add(hotspot);
            }
        }
        this.place();
    }

    add(hotspot) {
        const doc = this.layer.ownerDocument;
        const pictures = hotspot.door.pictures.map((p) => this.page.address(p));
        const isDoor = hotspot.action && hotspot.action.kind === 'door';
        // A door of one picture: shut, then open (no picture).
        const slides = isDoor && pictures.length === 1 ? [pictures[0], null] : pictures;
        const element = doc.createElement('div');
        element.className = 'zlv-door';
        element.setAttribute('data-hot', hotspot.id);
        element.setAttribute('data-door-picture', '0');
        element.style.width = `${BOX}px`;
        element.style.height = `${BOX}px`;
        const frames = slides.map((src, index) => {
            const frame = doc.createElement('div');
            frame.className = 'zlv-door-slide';
            if (src) {
                const image = doc.createElement('img');
                image.alt = '';
                image.draggable = false;
                image.src = src;
                frame.appendChild(image);
            }
            frame.setAttribute('data-place', index === 0 ? 'shown' : 'after');
            element.appendChild(frame);
            return frame;
        });
        if (hotspot.action) {
            element.classList.add('zlv-door-active');
            if (hotspot.title.trim() !== '') {
                element.title = hotspot.title;
            }
            let pressed = null;
            element.addEventListener('pointerdown', (event) => { pressed = { x: event.clientX, y: event.clientY }; });
            element.addEventListener('click', (event) => {
                const moved = pressed ? Math.hypot(event.clientX - pressed.x, event.clientY - pressed.y) : 0;
                pressed = null;
                if (moved <= CLICK_SLOP) {
                    this.page.onHotspot(hotspot);
                }
            });
        }
        this.layer.appendChild(element);
        this.doors.set(hotspot.id, {
            element, frames, hotspot, shown: 0,
            cyclic: slides.length === 2 && pictures.length === 1 ? true : hotspot.action?.cyclic === true,
        });
    }

    // The door's next picture slides in; false when it stays as it is.
    slide(id) {
        const door = this.doors.get(id);
        if (!door) {
            return false;
        }
        const count = door.frames.length;
        const next = door.shown + 1 < count ? door.shown + 1 : (door.cyclic ? 0 : door.shown);
        if (next === door.shown) {
            return false;
        }
        const incoming = door.frames[next];
        // The incoming picture starts beside the door without moving there.
        incoming.style.transition = 'none';
        incoming.setAttribute('data-place', 'after');
        void incoming.offsetWidth;
        incoming.style.transition = '';
        door.frames[door.shown].setAttribute('data-place', 'before');
        incoming.setAttribute('data-place', 'shown');
        door.shown = next;
        door.element.setAttribute('data-door-picture', String(next));
        this.page.body.setAttribute('data-door-picture', `${id}:${next}`);
        return true;
    }

    // Every door onto its corners as the view shows them now.
    place() {
        const viewer = this.page.viewer;
        if (!viewer || this.doors.size === 0) {
            return;
        }
        const camera = viewer.renderer.camera;
        const direction = viewer.state.direction;
        const { width, height } = viewer.state.size;
        for (const door of this.doors.values()) {
            const points = [];
            for (const corner of door.hotspot.door.corners) {
                const vector = viewer.dataHelper.sphericalCoordsToVector3(positionOf(corner.pan, corner.tilt));
                if (vector.dot(direction) / (vector.length() * direction.length()) < MIN_FACING) {
                    break;
                }
                vector.project(camera);
                points.push({ x: ((vector.x + 1) / 2) * width, y: ((1 - vector.y) / 2) * height });
            }
            const transform = points.length === 4 && !this.page.littlePlanet ? squareToQuad(points) : null;
            door.element.hidden = transform === null;
            if (transform) {
                door.element.style.transform = transform;
            }
        }
    }
}

export function installDoorLayer(page) {
    return new DoorLayer(page);
}
