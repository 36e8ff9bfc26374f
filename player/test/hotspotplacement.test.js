import { test } from 'node:test';
import assert from 'node:assert/strict';

import { clearPointFor, hotspotBox } from '../src/editor/pic/hotspotplacement.js';

const SCREEN = { width: 1280, height: 720 };
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

test('hotspots added one after another at one point end up clear of each other', () => {
    // [icon size, title, text only] of five hotspots the program asks for at the same point
    const added = [[66, 'Kitchen', false], [66, 'Living room with the long window', false], [66, '', false],
        [40, 'Note', true], [66, 'Stairs', false]];
    const wanted = { x: 640, y: 360 };
    const boxes = [];
    for (const [size, title, textOnly] of added) {
        const at = clearPointFor(wanted, hotspotBox(wanted.x, wanted.y, size, title, textOnly), boxes, SCREEN);
        const box = hotspotBox(at.x, at.y, size, title, textOnly);
        for (const other of boxes) {
            assert.equal(overlaps(box, other), false, `${title} covers another hotspot`);
        }
        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= SCREEN.width && box.bottom <= SCREEN.height);
        boxes.push(box);
    }
    // The first one keeps the point asked for; the others stay near it.
    const first = boxes[0];
    assert.equal((first.left + first.right) / 2, wanted.x);
    for (const box of boxes) {
        assert.ok(Math.abs((box.left + box.right) / 2 - wanted.x) < 600);
    }
});

test('a hotspot box covers its title under the icon', () => {
    const plain = hotspotBox(100, 100, 66, '');
    assert.deepEqual(plain, { left: 67, top: 67, right: 133, bottom: 133 });
    const titled = hotspotBox(100, 100, 20, 'A long title for the hall');
    assert.ok(titled.bottom > 110 + 15, 'the title line under the icon');
    assert.ok(titled.right - titled.left > 20, 'a title wider than its icon');
    const wide = hotspotBox(100, 100, 20, '大厅入口处的楼梯');
    assert.ok(wide.right - wide.left >= 8 * 13, 'each Chinese sign a whole em wide');
    const textOnly = hotspotBox(100, 100, 66, 'Note', true);
    assert.ok(textOnly.top > 67 && textOnly.bottom < 133, 'a text-only hotspot has no icon');
});

test('a free point is kept, and a crowded screen leaves the point asked for', () => {
    const wanted = { x: 300, y: 200 };
    const box = hotspotBox(wanted.x, wanted.y, 66, 'Hall');
    const far = hotspotBox(900, 600, 66, 'Garden');
    assert.deepEqual(clearPointFor(wanted, box, [far], SCREEN), wanted);
    const everything = { left: -10, top: -10, right: SCREEN.width + 10, bottom: SCREEN.height + 10 };
    assert.deepEqual(clearPointFor(wanted, box, [everything], SCREEN), wanted);
});
