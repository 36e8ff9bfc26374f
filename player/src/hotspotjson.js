// A hotspot of a scene's player JSON as the pages keep it: its icons, title,
// place, area, indicator and door corners. Shared by the editor's pages and
// the published tour. Pure data: no page, no viewer.

export const finiteOr = (value, fallback) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);
export const textOf = (value) => (value === undefined || value === null ? '' : String(value));

// The program writes file addresses as "file:///" + the path, unencoded: a
// "#" or "?" in a folder name would end the path there.
export function fileAddressOf(address) {
    return /^file:/i.test(address) ? address.replace(/[#?]/g, encodeURIComponent) : address;
}

function numbersOf(value) {
    if (Array.isArray(value)) {
        return value.map((v) => finiteOr(Number(v), 0));
    }
    if (typeof value === 'string' && value !== '') {
        return value.split(',').map((v) => finiteOr(Number(v), 0));
    }
    return [];
}

// Pairs of pan and tilt; an odd number at the end is dropped.
export function pointsOf(flat) {
    const points = [];
    for (let i = 0; i + 1 < flat.length; i += 2) {
        points.push({ pan: flat[i], tilt: flat[i + 1] });
    }
    return points;
}

export const flatOf = (points) => points.flatMap((p) => [p.pan, p.tilt]);

function indicatorOf(hot) {
    if (hot.indicator !== true) {
        return null;
    }
    const at = hot.indicatorPos && typeof hot.indicatorPos === 'object' ? hot.indicatorPos : {};
    return {
        pan: finiteOr(at.pan, finiteOr(hot.pan, 180)),
        tilt: finiteOr(at.tilt, finiteOr(hot.tilt, 0)),
        offsetX: finiteOr(at.offsetX, 0),
        offsetY: finiteOr(at.offsetY, 0),
    };
}

const DOOR_TYPES = new Set(['slideDoor', 'pictureMap']);

export const isDoorType = (type) => DOOR_TYPES.has(type);

// One hotspot of the scene JSON as the editor page keeps it.
export function readHotspot(hot) {
    if (!hot || typeof hot !== 'object' || hot.id === undefined || hot.id === null) {
        return null;
    }
    const type = textOf(hot.type);
    const size = Number.isInteger(hot.normalWidth) && hot.normalWidth > 0 ? hot.normalWidth : 66;
    const hotspot = {
        id: String(hot.id),
        type,
        icon: textOf(hot.pic),
        activeIcon: textOf(hot.active) || textOf(hot.pic),
        title: textOf(hot.title),
        pan: finiteOr(hot.pan, 180),
        tilt: finiteOr(hot.tilt, 0),
        dynamic: hot.dynamic === true,
        noPic: hot.noPic === true,
        size,
        area: null,
        indicator: indicatorOf(hot),
        door: null,
    };
    if (hot.area === true) {
        const points = pointsOf(numbersOf(hot.areaData));
        hotspot.area = points.length >= 3 ? points : [];
    }
    if (isDoorType(type)) {
        const corners = pointsOf(numbersOf(hot.positionArr)).slice(0, 4);
        const pictures = Array.isArray(hot.data) ? hot.data : [];
        hotspot.door = {
            // A new door has eight zeros: the page puts its corners around it.
            corners: corners.length === 4 && corners.some((c) => c.pan !== 0 || c.tilt !== 0) ? corners : null,
            picture: pictures.length > 0 && pictures[0] ? fileAddressOf(textOf(pictures[0].src)) : '',
        };
    }
    return hotspot;
}
