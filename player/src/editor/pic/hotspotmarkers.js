// The markers that show one hotspot of the panorama editor: its icon and
// title, or its area; its indicator; the picture of a sliding door or
// picture map on its four corners; and the handles of what can be dragged.
// Pure description: the editor adds, updates and removes them.

import { positionOf } from '../../angles.js';
import { escapeHtml } from '../../escapehtml.js';
import {
    areaMarker, doorOutlineMarker, doorPictureMarker, hasArea, indicatorLineMarker, isTextOnly, radiansOf as radians,
} from '../../hotspotshapes.js';

const HANDLE_SIZE = 14;
const SELECTED_AREA_STYLE = { fill: 'rgba(255, 196, 0, 0.35)', stroke: 'rgb(255, 196, 0)', strokeWidth: '3px' };

export const markerId = (part, id, index) => (index === undefined ? `${part}-${id}` : `${part}-${id}-${index}`);

function iconHtml(h, selected) {
    const classes = ['zlv-hot'];
    if (selected) {
        classes.push('zlv-selected');
    }
    if (h.dynamic) {
        classes.push('zlv-dynamic');
    }
    const icon = selected ? h.activeIcon : h.icon;
    if (isTextOnly(h)) {
        classes.push('zlv-text-only');
    }
    const picture = h.noPic || !icon ? ''
        : `<img class="zlv-hot-icon" src="${escapeHtml(icon)}" alt="" draggable="false">`;
    const title = h.title.trim() === '' ? '' : `<span class="zlv-hot-title">${escapeHtml(h.title)}</span>`;
    return `<div class="${classes.join(' ')}" data-drag="hot" data-hot="${escapeHtml(h.id)}">${picture}${title}</div>`;
}

function handle(part, h, index, point, extraClass = '') {
    return {
        id: markerId(part, h.id, index),
        position: positionOf(point.pan, point.tilt),
        size: { width: HANDLE_SIZE, height: HANDLE_SIZE },
        anchor: 'center center',
        zIndex: 30,
        html: `<div class="zlv-handle ${extraClass}" data-drag="${part}" data-hot="${escapeHtml(h.id)}" `
            + `data-index="${index}"></div>`,
    };
}

// The marker configurations of a hotspot; selected: it is the selected one;
// drawing: the points of an area being drawn for it, or null.
export function hotspotMarkers(h, selected, drawing) {
    const configs = [];
    const areaShown = !drawing && hasArea(h);
    if (areaShown) {
        configs.push(selected
            ? areaMarker(markerId('area', h.id), h, SELECTED_AREA_STYLE, 'zlv-area zlv-selected')
            : areaMarker(markerId('area', h.id), h));
        if (selected) {
            h.area.forEach((p, i) => configs.push(handle('vertex', h, i, p)));
        }
    }
    if (drawing) {
        if (drawing.length >= 2) {
            configs.push({
                id: markerId('drawing', h.id),
                polyline: drawing.map(radians),
                svgStyle: { stroke: 'rgb(255, 196, 0)', strokeWidth: '3px', strokeDasharray: '6 4' },
            });
        }
        drawing.forEach((p, i) => configs.push(handle('vertex', h, i, p, i === 0 ? 'zlv-first' : '')));
    }
    // An area keeps its title where its icon was; every other hotspot its icon.
    if (!areaShown || h.title.trim() !== '') {
        configs.push({
            id: markerId('hot', h.id),
            position: positionOf(h.pan, h.tilt),
            size: areaShown || isTextOnly(h) ? { width: 1, height: 1 } : { width: h.size, height: h.size },
            anchor: 'center center',
            zIndex: selected ? 20 : 10,
            html: areaShown ? `<div class="zlv-hot zlv-area-title" data-drag="hot" data-hot="${escapeHtml(h.id)}">`
                + `<span class="zlv-hot-title">${escapeHtml(h.title)}</span></div>` : iconHtml(h, selected),
        });
    }
    if (h.door && h.door.corners) {
        const corners = h.door.corners;
        if (h.door.picture) {
            configs.push(doorPictureMarker(markerId('door', h.id), h, h.door.picture));
        } else {
            configs.push(doorOutlineMarker(markerId('door', h.id), h));
        }
        if (selected) {
            corners.forEach((c, i) => configs.push(handle('corner', h, i, c)));
        }
    }
    if (h.indicator) {
        const at = h.indicator;
        configs.push(indicatorLineMarker(markerId('indline', h.id), h));
        configs.push({
            id: markerId('indicator', h.id),
            position: positionOf(at.pan, at.tilt),
            size: { width: 22, height: 22 },
            anchor: 'center center',
            zIndex: 25,
            html: `<div class="zlv-indicator" data-drag="indicator" data-hot="${escapeHtml(h.id)}"></div>`,
        });
    }
    return configs;
}
