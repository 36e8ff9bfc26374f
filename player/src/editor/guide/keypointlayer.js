// The key points of the shown scene on the guide page: a numbered mark at
// the centre of each point's view. A click focuses a point (the view turns
// to it), a drag moves it; both are reported through the program's
// callbacks. Points of other scenes are kept but not shown.

import { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';

import { callProgram } from '../bridge.js';
import { positionOf, rounded, zoomOfFov } from '../../angles.js';
import { escapeHtml } from '../../escapehtml.js';
import { pointerDragging } from '../pic/pointerdragging.js';
import { pointReport } from './keypoints.js';

const MARK_SIZE = 34;

const markerId = (id) => `key-${id}`;

export class KeyPointLayer {
    constructor(sceneView) {
        this.view = sceneView;
        this.viewer = sceneView.viewer;
        this.markers = this.viewer.getPlugin(MarkersPlugin);
        this.points = [];
        this.selectedId = null;
        pointerDragging(this.viewer.container, (element) => this.press(element));
    }

    get sceneId() {
        return this.view.scene ? String(this.view.scene.id) : null;
    }

    get(id) {
        return this.points.find((p) => p.id === Number(id)) || null;
    }

    isShown(point) {
        return point.pos !== null && point.sceneId === this.sceneId;
    }

    setPoints(points) {
        this.points = points;
        if (this.selectedId !== null && !this.get(this.selectedId)) {
            this.selectedId = null;
        }
        this.render();
    }

    // Shows the marks of the shown scene's points, numbered by their place
    // in the whole tour.
    render() {
        this.markers.clearMarkers(false);
        this.points.forEach((point, index) => {
            if (this.isShown(point)) {
                this.markers.addMarker(this.markerOf(point, index + 1), false);
            }
        });
        this.markers.renderMarkers();
        this.viewer.needsUpdate();
    }

    markerOf(point, place) {
        const selected = point.id === this.selectedId ? ' zlv-selected' : '';
        const title = point.title.trim() === '' ? '' : `<span class="zlv-key-title">${escapeHtml(point.title)}</span>`;
        return {
            id: markerId(point.id),
            position: positionOf(point.pos.pan, point.pos.tilt),
            size: { width: MARK_SIZE, height: MARK_SIZE },
            anchor: 'center center',
            zIndex: selected ? 20 : 10,
            html: `<div class="zlv-key${selected}" data-drag="key" data-key="${point.id}">`
                + `<span class="zlv-key-no">${place}</span>${title}</div>`,
        };
    }

    currentView() {
        const { pan, tilt, fov } = this.view.currentView();
        return { pan: rounded(pan), tilt: rounded(tilt), fov: rounded(fov) };
    }

    // A new point at the view shown now, reported to the program.
    record(point) {
        point.pos = this.currentView();
        this.points.push(point);
        this.selectedId = point.id;
        this.render();
        callProgram('addNewGuideCallback', pointReport(point));
    }

    // Turns to a point of the shown scene and reports it; a point without a
    // view takes the one shown now.
    focus(id) {
        const point = this.get(id);
        if (!point || point.sceneId !== this.sceneId) {
            return;
        }
        if (point.pos) {
            this.viewer.rotate(positionOf(point.pos.pan, point.pos.tilt));
            this.viewer.zoom(zoomOfFov(point.pos.fov));
        } else {
            point.pos = this.currentView();
        }
        this.selectedId = point.id;
        this.render();
        callProgram('changeFocusCallback', pointReport(point));
    }

    press(element) {
        const point = this.get(element.getAttribute('data-key'));
        if (!point) {
            return null;
        }
        let moved = null;
        return {
            move: (event) => {
                moved = this.view.pointUnder(event);
                this.markers.updateMarker({ id: markerId(point.id), position: positionOf(moved.pan, moved.tilt) });
            },
            end: () => {
                if (!moved) {
                    this.focus(point.id);
                    return;
                }
                point.pos = { pan: rounded(moved.pan), tilt: rounded(moved.tilt), fov: point.pos.fov };
                this.selectedId = point.id;
                this.render();
                callProgram('movePositionCallback', pointReport(point));
                // The program keeps a point's view from the focus report.
                callProgram('changeFocusCallback', pointReport(point));
            },
        };
    }
}
