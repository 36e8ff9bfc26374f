// The scenes on the earth map: one marker per scene, an arrow turned to the
// scene's direction (degrees clockwise from north). A marker is dragged to
// move it, clicked to pick its scene; the picked one shows a handle to turn
// it and a button to take it off the map.

import { DomEvent, divIcon, marker as leafletMarker } from 'leaflet/dist/leaflet-src.esm.js';

import { callProgram } from '../bridge.js';
import { wrapDegrees } from '../../angles.js';
import { escapeHtml } from '../../escapehtml.js';

const SIZE = 44;

// Places on the map are reported to a millionth of a degree.
export const roundedDegrees = (v) => Math.round(v * 1e6) / 1e6;
const reportedId = (id) => (/^-?\d+$/.test(id) ? Number(id) : id);

function iconOf(id, angle, picked, deleteText) {
    const tools = picked
        ? `<span class="zlv-turn" style="transform: rotate(${angle}deg)"><i></i></span>`
          + `<button type="button" class="zlv-delete" title="${escapeHtml(deleteText)}">&times;</button>`
        : '';
    return divIcon({
        className: `zlv-scene-marker${picked ? ' zlv-picked' : ''}`,
        iconSize: [SIZE, SIZE],
        iconAnchor: [SIZE / 2, SIZE / 2],
        html: `<div data-scene="${escapeHtml(id)}"><svg class="zlv-arrow" viewBox="-22 -22 44 44" `
            + `style="transform: rotate(${angle}deg)"><path d="M0,-19 L11,9 L0,3 L-11,9 Z"/></svg>${tools}</div>`,
    });
}

export class SceneMarkers {
    constructor(map) {
        this.map = map;
        this.markers = new Map(); // id -> { marker, angle }
        this.pickedId = null;
        this.deleteText = 'Delete';
        this.watchTurning(map.getContainer());
        map.getContainer().ownerDocument.addEventListener('keydown', (event) => {
            if (event.key === 'Delete' && this.pickedId !== null
                && !(event.target instanceof HTMLInputElement)) {
                this.remove(this.pickedId, true);
            }
        });
    }

    report(id) {
        const entry = this.markers.get(id);
        const { lat, lng } = entry.marker.getLatLng();
        return { id: reportedId(id), lng: roundedDegrees(lng), lat: roundedDegrees(lat), angle: entry.angle };
    }

    // Places (or moves) the marker of a scene.
    place(id, latLng, angle) {
        const key = String(id);
        const existing = this.markers.get(key);
        if (existing) {
            existing.marker.setLatLng(latLng);
            existing.angle = wrapDegrees(angle);
            this.refresh(key);
            return;
        }
        const marker = leafletMarker(latLng, {
            draggable: true,
            autoPan: true,
            keyboard: false,
            icon: iconOf(key, wrapDegrees(angle), false, this.deleteText),
        }).addTo(this.map);
        this.markers.set(key, { marker, angle: wrapDegrees(angle) });
        marker.on('click', () => {
            this.pick(key);
            const { id: reported, lng, lat } = this.report(key);
            callProgram('changeFocusCallback', { lng, lat, id: reported });
        });
        marker.on('dragend', () => callProgram('hotUpdateCallback', this.report(key)));
    }

    refresh(id) {
        const entry = this.markers.get(id);
        if (entry) {
            entry.marker.setIcon(iconOf(id, entry.angle, this.pickedId === id, this.deleteText));
            entry.marker.setZIndexOffset(this.pickedId === id ? 1000 : 0);
        }
    }

    pick(id) {
        const key = id === null ? null : String(id);
        const before = this.pickedId;
        this.pickedId = key !== null && this.markers.has(key) ? key : null;
        if (before !== null && before !== this.pickedId) {
            this.refresh(before);
        }
        if (this.pickedId !== null) {
            this.refresh(this.pickedId);
        }
    }

    has(id) {
        return this.markers.has(String(id));
    }

    latLngOf(id) {
        const entry = this.markers.get(String(id));
        return entry ? entry.marker.getLatLng() : null;
    }

    remove(id, report) {
        const key = String(id);
        const entry = this.markers.get(key);
        if (!entry) {
            return;
        }
        entry.marker.remove();
        this.markers.delete(key);
        if (this.pickedId === key) {
            this.pickedId = null;
        }
        if (report) {
            callProgram('deleteMarkerCallback', reportedId(key));
        }
    }

    setDeleteText(text) {
        this.deleteText = text;
        if (this.pickedId !== null) {
            this.refresh(this.pickedId);
        }
    }

    // The turn handle and the delete button live in the marker's icon; a press
    // on them must neither drag the marker nor the map.
    watchTurning(container) {
        container.addEventListener('mousedown', (event) => {
            const target = event.target instanceof Element ? event.target : null;
            const button = target && target.closest('.zlv-delete');
            const handle = target && target.closest('.zlv-turn');
            if ((!button && !handle) || this.pickedId === null) {
                return;
            }
            event.stopPropagation();
            event.preventDefault();
            const id = this.pickedId;
            if (button) {
                this.remove(id, true);
                return;
            }
            this.turn(id, container);
        }, true);
        // Leaflet would take the button's click as a click on the marker.
        container.addEventListener('click', (event) => {
            if (event.target instanceof Element && event.target.closest('.zlv-delete, .zlv-turn')) {
                DomEvent.stop(event);
            }
        }, true);
    }

    turn(id, container) {
        const entry = this.markers.get(id);
        const centre = this.map.latLngToContainerPoint(entry.marker.getLatLng());
        const onMove = (event) => {
            const box = container.getBoundingClientRect();
            const dx = event.clientX - box.left - centre.x;
            const dy = event.clientY - box.top - centre.y;
            entry.angle = wrapDegrees((Math.atan2(dx, -dy) * 180) / Math.PI);
            this.refresh(id);
        };
        const onUp = () => {
            window.removeEventListener('mousemove', onMove, true);
            window.removeEventListener('mouseup', onUp, true);
            callProgram('hotUpdateCallback', this.report(id));
        };
        window.addEventListener('mousemove', onMove, true);
        window.addEventListener('mouseup', onUp, true);
    }
}
