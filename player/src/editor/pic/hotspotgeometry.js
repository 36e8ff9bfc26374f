// Where the parts of a hotspot lie on the sphere, and how the editor page
// reports them to the program. Pure: no page, no viewer.

import { panTiltOf, roundTo, rounded, uvOf, vectorOf, wrapDegrees } from '../../angles.js';
import { flatOf } from '../../hotspotjson.js';
import { hasArea } from '../../hotspotshapes.js';

// The middle of an area: the mean direction of its corners.
export function centreOf(points) {
    const sum = { x: 0, y: 0, z: 0 };
    for (const p of points) {
        const v = vectorOf(p.pan, p.tilt);
        sum.x += v.x;
        sum.y += v.y;
        sum.z += v.z;
    }
    const yaw = Math.atan2(sum.x, -sum.z);
    const pitch = Math.atan2(sum.y, Math.hypot(sum.x, sum.z));
    return panTiltOf({ yaw, pitch });
}

// Ids go back as numbers, as the program keeps them.
const reportedId = (id) => (/^-?\d+$/.test(id) ? Number(id) : id);

export function movedBy(point, dPan, dTilt) {
    return { pan: wrapDegrees(point.pan + dPan), tilt: rounded(Math.max(-90, Math.min(90, point.tilt + dTilt))) };
}

// The indicator as reported: its pan and tilt, and where it stands from the
// hotspot in screen pixels at the view shown (screenPointOf(pan, tilt)).
function indicatorReport(h, screenPointOf) {
    const at = h.indicator;
    const hotspotPoint = screenPointOf(h.pan, h.tilt);
    const indicatorPoint = screenPointOf(at.pan, at.tilt);
    return {
        pan: at.pan,
        tilt: at.tilt,
        offsetX: Math.round(indicatorPoint.x - hotspotPoint.x),
        offsetY: Math.round(indicatorPoint.y - hotspotPoint.y),
    };
}

// What movePositionCallback gets.
export function positionReport(h, screenPointOf) {
    const report = { id: reportedId(h.id), type: h.type, pan: h.pan, tilt: h.tilt, indicator: !!h.indicator };
    if (h.indicator) {
        report.indicatorPos = indicatorReport(h, screenPointOf);
    }
    if (h.door) {
        report.positionArr = flatOf(h.door.corners);
    }
    return report;
}

// What changeFocusCallback gets: an area with its corners (pan, tilt pairs),
// its triangles (a fan from the first corner), its corners on the unit
// sphere and on the picture.
export function focusReport(h) {
    const report = { id: reportedId(h.id), type: h.type, pan: h.pan, tilt: h.tilt, area: false };
    if (hasArea(h)) {
        report.area = true;
        report.areaData = flatOf(h.area);
        report.index = [];
        for (let i = 1; i + 1 < h.area.length; ++i) {
            report.index.push(0, i, i + 1);
        }
        report.drawArray = h.area.flatMap((p) => {
            const v = vectorOf(p.pan, p.tilt);
            return [v.x, v.y, v.z];
        });
        report.uv = h.area.flatMap((p) => {
            const { u, v } = uvOf(p.pan, p.tilt);
            return [roundTo(u, 5), roundTo(v, 5)];
        });
    }
    return report;
}
