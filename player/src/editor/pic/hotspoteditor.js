// The hotspots of the scene shown on the panorama editor page: what the
// program asks for (show, add, restyle, remove, focus, turn into an area,
// indicator, door picture) and what the user does with the mouse (drag,
// select, unselect, draw an area), reported through the program's callbacks.

import { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';

import { callProgram } from '../bridge.js';
import { positionOf, vectorOf } from '../../angles.js';
import { isDoorType } from '../../hotspotjson.js';
import { defaultCorners, hasArea, isTextOnly } from '../../hotspotshapes.js';
import { centreOf, focusReport, movedBy, positionReport } from './hotspotgeometry.js';
import { hotspotMarkers } from './hotspotmarkers.js';
import { clearPointFor, hotspotBox } from './hotspotplacement.js';
import { CLICK_SLOP, pointerDragging } from './pointerdragging.js';

const MARKER_KINDS = ['html', 'polygon', 'polyline', 'imageLayer'];
const kindOf = (config) => MARKER_KINDS.find((k) => config[k] !== undefined);

const INDICATOR_RISE = 10; // degrees above the hotspot

const AREA_MARGIN = 16; // pixels

const grown = (box, by) => ({ left: box.left - by, top: box.top - by, right: box.right + by, bottom: box.bottom + by });

const unionOf = (a, b) => ({
    left: Math.min(a.left, b.left), top: Math.min(a.top, b.top),
    right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom),
});

export class HotspotEditor {
    constructor(sceneView) {
        this.view = sceneView;
        this.viewer = sceneView.viewer;
        this.markers = this.viewer.getPlugin(MarkersPlugin);
        this.hotspots = new Map();
        this.shownMarkers = new Map(); // hotspot id -> Map(marker id -> marker kind)
        this.selectedId = null;
        this.drawing = null; // { id, points } while an area is drawn

        pointerDragging(this.viewer.container, (element) => this.press(element));
        this.viewer.addEventListener('click', ({ data }) => this.onPanoramaClick(data));
        this.watchDrawingClicks(this.viewer.container);
        // Areas and door pictures are drawn by the viewer, and it reports clicks on them.
        this.markers.addEventListener('select-marker', ({ marker }) => {
            const id = marker.config.data && marker.config.data.hot;
            if (id !== undefined && !this.drawing) {
                this.select(id, true);
            }
        });
        this.viewer.container.ownerDocument.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                this.finishDrawing();
            } else if (event.key === 'Escape') {
                this.cancelDrawing();
            }
        });
    }

    get(id) {
        return this.hotspots.get(String(id)) || null;
    }

    // Replaces every hotspot by those of a scene.
    setHotspots(list) {
        this.stopDrawing();
        this.selectedId = null;
        this.hotspots.clear();
        this.shownMarkers.clear();
        this.markers.clearMarkers();
        for (const h of list) {
            this.hotspots.set(h.id, h);
            this.prepare(h);
            this.render(h, false);
        }
        this.refresh();
    }

    prepare(h) {
        if (isDoorType(h.type) && !h.door) {
            h.door = { corners: null, picture: '' };
        }
        if (h.door && !h.door.corners) {
            h.door.corners = defaultCorners(h);
        }
    }

    add(h) {
        if (this.hotspots.has(h.id)) {
            this.remove(h.id);
        }
        this.hotspots.set(h.id, h);
        this.prepare(h);
        this.select(h.id, false);
        callProgram('movePositionCallback', this.positionReport(h));
    }

    // The screen point for a new hotspot asked for at (x, y): there, or the
    // nearest point where its icon and title cover none of the hotspots shown.
    clearPointFor(x, y, size, title, noPic) {
        const occupied = [];
        for (const h of this.hotspots.values()) {
            const p = this.onScreen(h);
            if (p) {
                occupied.push(hotspotBox(p.x, p.y, h.size, h.title, isTextOnly(h)));
            }
        }
        const textOnly = noPic && String(title ?? '').trim() !== '';
        return clearPointFor({ x, y }, hotspotBox(x, y, size, title, textOnly), occupied, this.bounds());
    }

    // The same for a new sliding door or picture map, whose picture spreads
    // around its icon: clear of the icons and titles shown, and of the other
    // doors' pictures and areas.
    clearPointForArea(x, y, size) {
        const at = this.view.pointAt(x, y);
        const corners = this.screenBoxOf(defaultCorners(at));
        const icon = hotspotBox(x, y, size, '');
        // The picture's outline bends as it moves away from the point it was
        // measured at: a margin keeps it clear wherever it lands.
        const box = grown(corners ? unionOf(corners, icon) : icon, AREA_MARGIN);
        const occupied = [];
        for (const h of this.hotspots.values()) {
            const p = this.onScreen(h);
            if (p) {
                occupied.push(hotspotBox(p.x, p.y, h.size, h.title, isTextOnly(h)));
            }
            const spread = (h.door && h.door.corners) || (hasArea(h) ? h.area : null);
            const picture = spread && this.screenBoxOf(spread);
            if (picture) {
                occupied.push(picture);
            }
        }
        return clearPointFor({ x, y }, box, occupied, this.bounds());
    }

    bounds() {
        const container = this.viewer.container;
        return { width: container.clientWidth, height: container.clientHeight };
    }

    // Where the hotspot's centre shows on the screen; null behind the viewer.
    onScreen(h) {
        return this.inFront(h) ? this.view.screenPointOf(h.pan, h.tilt) : null;
    }

    inFront(point) {
        const { pan, tilt } = this.view.currentView();
        const ahead = vectorOf(pan, tilt);
        const v = vectorOf(point.pan, point.tilt);
        return v.x * ahead.x + v.y * ahead.y + v.z * ahead.z > 0;
    }

    // The screen box around the points; null when one of them is behind the viewer.
    screenBoxOf(points) {
        if (!points.every((p) => this.inFront(p))) {
            return null;
        }
        const shown = points.map((p) => this.view.screenPointOf(p.pan, p.tilt));
        return {
            left: Math.min(...shown.map((p) => p.x)),
            top: Math.min(...shown.map((p) => p.y)),
            right: Math.max(...shown.map((p) => p.x)),
            bottom: Math.max(...shown.map((p) => p.y)),
        };
    }

    remove(id) {
        const h = this.get(id);
        if (!h) {
            return;
        }
        if (this.drawing && this.drawing.id === h.id) {
            this.stopDrawing();
        }
        this.hotspots.delete(h.id);
        const shown = this.shownMarkers.get(h.id) || new Map();
        this.markers.removeMarkers([...shown.keys()]);
        this.shownMarkers.delete(h.id);
        if (this.selectedId === h.id) {
            this.selectedId = null;
        }
    }

    // Brings the markers of a hotspot in line with its state; redrawn at once
    // unless told otherwise (many hotspots at a time are drawn once).
    render(h, redraw = true) {
        const configs = hotspotMarkers(h, this.selectedId === h.id,
            this.drawing && this.drawing.id === h.id ? this.drawing.points : null);
        const before = this.shownMarkers.get(h.id) || new Map();
        const after = new Map();
        for (const config of configs) {
            const kind = kindOf(config);
            if (before.get(config.id) === kind) {
                this.markers.updateMarker(config, false);
            } else {
                if (before.has(config.id)) {
                    this.markers.removeMarker(config.id, false);
                }
                this.markers.addMarker(config, false);
            }
            after.set(config.id, kind);
        }
        const gone = [...before.keys()].filter((id) => !after.has(id));
        if (gone.length > 0) {
            this.markers.removeMarkers(gone, false);
        }
        this.shownMarkers.set(h.id, after);
        if (redraw) {
            this.refresh();
        }
    }

    refresh() {
        this.markers.renderMarkers();
        this.viewer.needsUpdate();
    }

    update(id, change) {
        const h = this.get(id);
        if (h) {
            change(h);
            this.render(h);
        }
    }

    select(id, report) {
        const h = this.get(id);
        if (!h) {
            return;
        }
        const before = this.selectedId !== null ? this.get(this.selectedId) : null;
        this.selectedId = h.id;
        if (before && before !== h) {
            this.render(before);
        }
        this.render(h);
        if (report) {
            callProgram('changeFocusCallback', focusReport(h));
        }
    }

    unselectAll() {
        const before = this.selectedId !== null ? this.get(this.selectedId) : null;
        this.selectedId = null;
        if (before) {
            this.render(before);
        }
        callProgram('unActiveAllHotSpotCallBack');
    }

    focus(id, centre) {
        const h = this.get(id);
        if (!h) {
            return;
        }
        this.select(h.id, false);
        if (centre) {
            this.viewer.rotate(positionOf(h.pan, h.tilt));
        }
    }

    // --- what the page reports

    positionReport(h) {
        return positionReport(h, (pan, tilt) => this.view.screenPointOf(pan, tilt));
    }

    // --- areas

    startDrawing(id) {
        const h = this.get(id);
        if (!h) {
            return;
        }
        const previous = this.drawing && this.get(this.drawing.id);
        this.drawing = { id: h.id, points: [] };
        if (previous && previous !== h) {
            this.render(previous);
        }
        this.select(h.id, false);
        this.viewer.container.classList.add('zlv-drawing');
    }

    stopDrawing() {
        this.drawing = null;
        this.viewer.container.classList.remove('zlv-drawing');
    }

    onPanoramaClick(data) {
        if (!this.drawing && !data.rightclick) {
            this.unselectAll();
        }
    }

    // The viewer takes a second click within its double-click time as part
    // of a double click; corners are clicked faster than that, so the page
    // watches the clicks itself while an area is drawn. The panorama can
    // still be turned meanwhile.
    watchDrawingClicks(container) {
        let pressedAt = null;
        container.addEventListener('mousedown', (event) => {
            pressedAt = this.drawing && event.button === 0 ? { x: event.clientX, y: event.clientY } : null;
        }, true);
        container.addEventListener('mouseup', (event) => {
            if (pressedAt && this.drawing
                && Math.hypot(event.clientX - pressedAt.x, event.clientY - pressedAt.y) < CLICK_SLOP) {
                this.addCorner(this.view.pointUnder(event));
            }
            pressedAt = null;
        }, true);
    }

    // A click on the last corner again (a double click) closes the area.
    addCorner(point) {
        const h = this.get(this.drawing.id);
        const points = this.drawing.points;
        const last = points[points.length - 1];
        if (last && Math.abs(point.pan - last.pan) < 0.5 && Math.abs(point.tilt - last.tilt) < 0.5) {
            this.finishDrawing();
            return;
        }
        points.push(point);
        if (h) {
            this.render(h);
        }
    }

    finishDrawing() {
        if (!this.drawing) {
            return;
        }
        const h = this.get(this.drawing.id);
        const points = this.drawing.points;
        if (!h || points.length < 3) {
            return;
        }
        this.stopDrawing();
        h.area = points;
        Object.assign(h, centreOf(points));
        this.render(h);
        callProgram('changeFocusCallback', focusReport(h));
    }

    cancelDrawing() {
        if (!this.drawing) {
            return;
        }
        const h = this.get(this.drawing.id);
        this.stopDrawing();
        if (h) {
            this.render(h);
        }
    }

    // --- the mouse on markers and handles

    press(element) {
        const h = this.get(element.getAttribute('data-hot'));
        if (!h) {
            return null;
        }
        const part = element.getAttribute('data-drag');
        const index = Number(element.getAttribute('data-index'));
        if (this.drawing) {
            // Only the first corner of the area being drawn reacts: it closes the area.
            return part === 'vertex' && this.drawing.id === h.id && index === 0
                ? { move: () => {}, end: () => this.finishDrawing() } : null;
        }
        const pointOf = (event) => this.view.pointUnder(event);
        switch (part) {
        case 'hot':
            return this.dragHotspot(h, pointOf);
        case 'vertex':
            return this.dragPoint(h, pointOf, (p) => { h.area[index] = p; Object.assign(h, centreOf(h.area)); },
                () => callProgram('changeFocusCallback', focusReport(h)));
        case 'corner':
            return this.dragPoint(h, pointOf, (p) => { h.door.corners[index] = p; },
                () => callProgram('movePositionCallback', this.positionReport(h)));
        case 'indicator':
            return this.dragPoint(h, pointOf, (p) => { h.indicator = { ...h.indicator, ...p }; },
                () => callProgram('movePositionCallback', this.positionReport(h)));
        default:
            return null;
        }
    }

    // The icon carries its area and its door picture along.
    dragHotspot(h, pointOf) {
        return {
            move: (event) => {
                const p = pointOf(event);
                const dPan = p.pan - h.pan;
                const dTilt = p.tilt - h.tilt;
                if (hasArea(h)) {
                    h.area = h.area.map((c) => movedBy(c, dPan, dTilt));
                }
                if (h.door) {
                    h.door.corners = h.door.corners.map((c) => movedBy(c, dPan, dTilt));
                }
                h.pan = p.pan;
                h.tilt = p.tilt;
                this.render(h);
            },
            end: (event, moved) => {
                if (!moved) {
                    this.select(h.id, true);
                    return;
                }
                if (this.selectedId !== h.id) {
                    this.select(h.id, false);
                }
                if (hasArea(h)) {
                    callProgram('changeFocusCallback', focusReport(h));
                } else {
                    callProgram('movePositionCallback', this.positionReport(h));
                }
            },
        };
    }

    dragPoint(h, pointOf, place, report) {
        return {
            move: (event) => {
                place(pointOf(event));
                this.render(h);
            },
            end: (event, moved) => {
                if (moved) {
                    report();
                }
            },
        };
    }

    // --- what the program asks for

    showIndicator(id, show) {
        const h = this.get(id);
        if (!h) {
            return;
        }
        if (!show) {
            h.indicator = null;
            this.render(h);
            return;
        }
        if (!h.indicator) {
            h.indicator = { pan: h.pan, tilt: Math.min(90, h.tilt + INDICATOR_RISE) };
        }
        this.render(h);
        callProgram('movePositionCallback', this.positionReport(h));
    }
}
