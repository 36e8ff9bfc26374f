// The shapes a hotspot lays on the sphere, as marker configurations of the
// viewer's markers plugin: an area's polygon, a door's picture on its four
// corners, the line to an indicator. Shared by the editor's page and the
// published tour; each adds its own icons and handles.

import { positionOf, wrapDegrees } from './angles.js';

// A door without corners gets a picture of this size around its icon, in degrees.
const DOOR_HALF_WIDTH = 12;
const DOOR_HALF_HEIGHT = 9;

export function defaultCorners(h) {
    const top = Math.min(90, h.tilt + DOOR_HALF_HEIGHT);
    const bottom = Math.max(-90, h.tilt - DOOR_HALF_HEIGHT);
    const left = wrapDegrees(h.pan - DOOR_HALF_WIDTH);
    const right = wrapDegrees(h.pan + DOOR_HALF_WIDTH);
    return [
        { pan: left, tilt: top }, { pan: right, tilt: top },
        { pan: right, tilt: bottom }, { pan: left, tilt: bottom },
    ];
}

// A text hotspot shown as its title only; without a title it keeps its
// icon, or nothing would be left to click.
export const isTextOnly = (h) => h.noPic && h.title.trim() !== '';

// An area needs three corners; with fewer the hotspot shows its icon.
export const hasArea = (h) => Boolean(h.area && h.area.length >= 3);

// [yaw, pitch] in radians, as polygons and lines take their points.
export const radiansOf = (p) => {
    const { yaw, pitch } = positionOf(p.pan, p.tilt);
    return [yaw, pitch];
};

export const AREA_STYLE = { fill: 'rgba(30, 140, 255, 0.3)', stroke: 'rgb(30, 140, 255)', strokeWidth: '2px' };

export function areaMarker(id, h, svgStyle = AREA_STYLE, className = 'zlv-area') {
    return { id, polygon: h.area.map(radiansOf), className, svgStyle, data: { hot: h.id } };
}

// The door's picture stretched on its corners (top-left, top-right,
// bottom-right, bottom-left).
export function doorPictureMarker(id, h, pictureUrl) {
    return {
        id,
        imageLayer: pictureUrl,
        position: h.door.corners.map((c) => positionOf(c.pan, c.tilt)),
        opacity: 0.9,
        data: { hot: h.id },
    };
}

// Where a door's picture cannot be shown: its corners' outline.
export function doorOutlineMarker(id, h) {
    return {
        id,
        polygon: h.door.corners.map(radiansOf),
        svgStyle: { fill: 'rgba(255, 255, 255, 0.12)', stroke: 'rgb(255, 255, 255)', strokeWidth: '2px',
            strokeDasharray: '8 5' },
        data: { hot: h.id },
    };
}

export function indicatorLineMarker(id, h) {
    return {
        id,
        polyline: [radiansOf(h), radiansOf(h.indicator)],
        svgStyle: { stroke: 'rgba(255, 255, 255, 0.85)', strokeWidth: '2px' },
    };
}
