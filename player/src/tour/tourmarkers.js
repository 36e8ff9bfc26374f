// The markers that show one hotspot of the published tour: its icon (the
// active picture while the pointer is on it, a gentle pulse for dynamic
// styles) with its title, or its area as a polygon with the title in its
// middle; its indicator; the picture of a sliding door or picture map on its
// four corners. Every part carries the hotspot, so a click on any of them
// does what the hotspot does.

import { escapeHtml } from '../escapehtml.js';
import {
    areaMarker, doorOutlineMarker, doorPictureMarker, hasArea, indicatorLineMarker, isTextOnly,
} from '../hotspotshapes.js';
import { positionOf } from '../angles.js';

const INDICATOR_SIZE = 22;

const picture = (url, className) => `<img class="zlv-hot-icon ${className}" src="${escapeHtml(url)}" alt="" `
    + 'draggable="false">';

function iconHtml(h, pageUrl) {
    const classes = ['zlv-hot'];
    if (h.dynamic) {
        classes.push('zlv-dynamic');
    }
    let pictures = '';
    if (isTextOnly(h)) {
        classes.push('zlv-text-only');
    } else if (h.icon) {
        pictures = picture(new URL(h.icon, pageUrl).href, 'zlv-hot-normal')
            + picture(new URL(h.activeIcon || h.icon, pageUrl).href, 'zlv-hot-active');
    } else {
        pictures = '<span class="zlv-hotspot-dot"></span>';
    }
    const title = h.title.trim() === '' ? '' : `<span class="zlv-hot-title">${escapeHtml(h.title)}</span>`;
    return `<div class="${classes.join(' ')}" data-hot="${escapeHtml(h.id)}">${pictures}${title}</div>`;
}

// The marker configurations of a hotspot; fromDisk: the page was opened
// from the disk. The icon's marker has the hotspot's id; its other parts
// "<part>-<id>".
export function tourMarkers(h, pageUrl, fromDisk) {
    const configs = [];
    const areaShown = hasArea(h);
    if (areaShown) {
        configs.push({ ...areaMarker(`area-${h.id}`, h), data: h });
    }
    if (!areaShown || h.title.trim() !== '') {
        const small = areaShown || isTextOnly(h);
        const marker = {
            id: h.id,
            position: h.position,
            size: small ? { width: 1, height: 1 } : h.size,
            anchor: 'center center',
            html: areaShown ? `<div class="zlv-hot zlv-area-title" data-hot="${escapeHtml(h.id)}">`
                + `<span class="zlv-hot-title">${escapeHtml(h.title)}</span></div>` : iconHtml(h, pageUrl),
            data: h,
        };
        if (h.tooltip) {
            marker.tooltip = { content: escapeHtml(h.tooltip) };
        }
        configs.push(marker);
    }
    if (h.door && h.door.picture) {
        // A page opened from the disk may not draw pictures read from files
        // with WebGL: the door keeps its outline there.
        configs.push({
            ...(fromDisk ? doorOutlineMarker(`door-${h.id}`, h)
                : doorPictureMarker(`door-${h.id}`, h, new URL(h.door.picture, pageUrl).href)),
            data: h,
        });
    }
    if (h.indicator) {
        configs.push(indicatorLineMarker(`indline-${h.id}`, h));
        configs.push({
            id: `indicator-${h.id}`,
            position: positionOf(h.indicator.pan, h.indicator.tilt),
            size: { width: INDICATOR_SIZE, height: INDICATOR_SIZE },
            anchor: 'center center',
            html: `<div class="zlv-indicator" data-hot="${escapeHtml(h.id)}"></div>`,
            data: h,
        });
    }
    return configs;
}
