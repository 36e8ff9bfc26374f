import { test } from 'node:test';
import assert from 'node:assert/strict';

import { indicatorMarkers } from '../src/tour/tourmarkers.js';

const hotspot = (offsetX, offsetY) => ({
    id: '7', pan: 180, tilt: 0, position: { yaw: 0, pitch: 0 },
    indicator: { pan: 180, tilt: 12, offsetX, offsetY },
});

// The pin's middle in page pixels, given where the marker's anchor lands.
function pinCentre(config, anchorAt) {
    const box = { left: anchorAt.x - config.anchor.x * config.size.width, top: anchorAt.y - config.anchor.y * config.size.height };
    const left = Number(/left: (-?[\d.]+)px; top: (-?[\d.]+)px; width: 22px/.exec(config.html)[1]);
    const top = Number(/left: (-?[\d.]+)px; top: (-?[\d.]+)px; width: 22px/.exec(config.html)[2]);
    return { x: box.left + left + 11, y: box.top + top + 11 };
}

test('an indicator stands at its offset from the hotspot, in every direction, its line from the hotspot', () => {
    // [offsetX, offsetY]
    for (const [dx, dy] of [[0, -60], [40, 25], [-35, 0], [-20, -45], [120, 300]]) {
        const [marker, ...rest] = indicatorMarkers(hotspot(dx, dy));
        assert.equal(rest.length, 0, 'one marker carries the pin and its line');
        assert.deepEqual(marker.position, { yaw: 0, pitch: 0 }, 'tied to the hotspot');
        assert.deepEqual(pinCentre(marker, { x: 500, y: 400 }), { x: 500 + dx, y: 400 + dy }, `offset ${dx}, ${dy}`);
        const line = /<line x1="([\d.]+)" y1="([\d.]+)" x2="([\d.]+)" y2="([\d.]+)"/.exec(marker.html).slice(1).map(Number);
        assert.deepEqual([line[2] - line[0], line[3] - line[1]], [dx, dy]);
        assert.deepEqual([line[0] / marker.size.width, line[1] / marker.size.height], [marker.anchor.x, marker.anchor.y],
            'the line starts at the hotspot');
        assert.match(marker.html, /class="zlv-indicator" data-hot="7"/);
    }
});

test('an indicator without an offset stands at its own pan and tilt; a huge offset is bounded', () => {
    const [line, pin] = indicatorMarkers(hotspot(0, 0));
    assert.ok(line.polyline, 'the line on the sphere');
    assert.equal(pin.anchor, 'center center');
    assert.ok(Math.abs(pin.position.pitch - (12 * Math.PI) / 180) < 1e-9);

    const [far] = indicatorMarkers(hotspot(1e9, -1e9));
    assert.ok(far.size.width <= 2022 && far.size.height <= 2022);
});
