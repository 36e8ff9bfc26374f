// The markers that show one hotspot of the published tour: its icon (the
// active picture while the pointer is on it, a gentle pulse for dynamic
// styles; data-kind names the hotspot's kind) with its title, or its area as a polygon with the title in its
// middle; its indicator. Every part carries the hotspot, so a click on any of
// them does what the hotspot does. Door and picture-map pictures lie in
// their own layer (doorlayer.js).

import { escapeHtml } from '../escapehtml.js';
import { areaMarker, hasArea, indicatorLineMarker, isTextOnly } from '../hotspotshapes.js';
import { positionOf } from '../angles.js';

const INDICATOR_SIZE = 22;
const MAX_OFFSET = 2000; // pixels; a larger box would only cover the panorama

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
    return `<div class="${classes.join(' ')}" data-hot="${escapeHtml(h.id)}" data-kind="${escapeHtml(h.type)}">`
        + `${pictures}${title}</div>`;
}

// The marker configurations of a hotspot. The icon's marker has the
// hotspot's id; its other parts "<part>-<id>".
export function tourMarkers(h, pageUrl) {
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
    if (h.indicator) {
        configs.push(...indicatorMarkers(h));
    }
    return configs;
}

// The indicator stands where the author placed it: offsetX, offsetY pixels
// from the hotspot's point, as the editor saw it, and keeps that distance at
// every zoom, its line drawn from the hotspot. Without an offset it stands
// at its own pan and tilt, its line on the sphere.
export function indicatorMarkers(h) {
    const offsetX = Math.round(Math.max(-MAX_OFFSET, Math.min(MAX_OFFSET, h.indicator.offsetX)));
    const offsetY = Math.round(Math.max(-MAX_OFFSET, Math.min(MAX_OFFSET, h.indicator.offsetY)));
    const pin = `<div class="zlv-indicator" data-hot="${escapeHtml(h.id)}"`;
    if (offsetX === 0 && offsetY === 0) {
        return [indicatorLineMarker(`indline-${h.id}`, h), {
            id: `indicator-${h.id}`,
            position: positionOf(h.indicator.pan, h.indicator.tilt),
            size: { width: INDICATOR_SIZE, height: INDICATOR_SIZE },
            anchor: 'center center',
            html: `${pin}></div>`,
            data: h,
        }];
    }
    const half = INDICATOR_SIZE / 2;
    const width = Math.abs(offsetX) + INDICATOR_SIZE;
    const height = Math.abs(offsetY) + INDICATOR_SIZE;
    // The hotspot's point and the pin's middle inside the marker's box.
    const from = { x: half - Math.min(0, offsetX), y: half - Math.min(0, offsetY) };
    const to = { x: from.x + offsetX, y: from.y + offsetY };
    return [{
        id: `indicator-${h.id}`,
        position: h.position || positionOf(h.pan, h.tilt),
        size: { width, height },
        anchor: { x: from.x / width, y: from.y / height },
        // Only the pin takes the pointer: the panorama around the line turns as ever.
        style: { pointerEvents: 'none' },
        html: `<div class="zlv-indicator-offset" style="position: relative; width: ${width}px; height: ${height}px;">`
            + `<svg class="zlv-indicator-line" width="${width}" height="${height}" style="position: absolute; `
            + 'left: 0; top: 0; overflow: visible; pointer-events: none;">'
            + `<line x1="${from.x}" y1="${from.y}" x2="${to.x}" y2="${to.y}" `
            + 'stroke="rgba(255, 255, 255, 0.85)" stroke-width="2"/></svg>'
            + `${pin} style="position: absolute; left: ${to.x - half}px; top: ${to.y - half}px; `
            + `width: ${INDICATOR_SIZE}px; height: ${INDICATOR_SIZE}px; pointer-events: auto;"></div></div>`,
        data: h,
    }];
}
