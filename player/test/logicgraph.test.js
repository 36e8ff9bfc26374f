// The relationship map's graph and layout, without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { FULL_LAYOUT_MAX_LINKS, NODE_HEIGHT, NODE_WIDTH, layoutGraph } from '../src/logic/graphlayout.js';
import { linksOf, pictureAddress, readTourGraph, selfSwitches, unreachedScenes } from '../src/logic/tourgraph.js';

const BASE = 'file:///home/me/tour/';

test('pictures come from files, the web or the tour; other addresses are refused', () => {
    const cases = [
        ['./Scene/1001/thumbnail.jpg', 'file:///home/me/tour/Scene/1001/thumbnail.jpg'],
        ['file:///home/me/my #1 tour/Scene/1001/thumbnail.jpg', 'file:///home/me/my%20%231%20tour/Scene/1001/thumbnail.jpg'],
        ['https://example.invalid/t.jpg', 'https://example.invalid/t.jpg'],
        ['javascript:alert(1)', null],
        ['data:image/png;base64,AAAA', null],
        ['', null],
        [undefined, null],
    ];
    for (const [address, expected] of cases) {
        assert.equal(pictureAddress(address, BASE), expected, String(address));
    }
});

test('switches keep their place among the scene\'s hotspots; broken entries are left out', () => {
    const graph = readTourGraph({
        params: {
            scenesArr: [
                { sceneId: 1, sceneName: 'A', hots: [null, { type: 'text' }, { id: 7, type: 'changeScene', title: 'x', target: { sceneId: 2 } }] },
                { sceneId: 2, hots: [{ id: 8, type: 'changeScene', target: { sceneId: 2 } }, { id: 9, type: 'changeScene' }] },
                { sceneId: 1, sceneName: 'duplicate' },
                'not a scene',
                { sceneId: 3, hots: [{ id: 10, type: 'changeScene', target: { sceneId: 99 } }] },
            ],
        },
    }, BASE);
    assert.deepEqual(graph.scenes.map((s) => [s.id, s.index]), [[1, 0], [2, 1], [3, 4]]);
    assert.deepEqual(graph.scenes[0].switches, [{ id: 7, sceneId: 1, hotIndex: 2, title: 'x', targetId: 2 }]);
    assert.equal(graph.scenes[1].switches[1].targetId, null);
    // A switch to its own scene or to no scene of the tour is no link.
    assert.deepEqual(linksOf(graph).map((sw) => sw.id), [7]);
    assert.deepEqual(unreachedScenes(graph).map((s) => s.id), [3]);
    // ... and the one to its own scene is a problem the map shows.
    assert.deepEqual(selfSwitches(graph).map((sw) => sw.id), [8]);
});

// linksPerScene switches from each scene to scenes picked at random, or with
// 'path' one switch from each scene to the next.
function tour(sceneCount, linksPerScene) {
    let seed = 11;
    const random = () => {
        seed = (seed * 16807) % 2147483647;
        return seed / 2147483647;
    };
    const scenesArr = [];
    for (let i = 0; i < sceneCount; ++i) {
        const hots = [];
        if (linksPerScene === 'path') {
            if (i + 1 < sceneCount) {
                hots.push({ id: 10001 + i, type: 'changeScene', title: 'next', target: { sceneId: 1001 + i + 1 } });
            }
        }
        for (let k = 0; k < linksPerScene; ++k) {
            hots.push({ id: 10001 + i * linksPerScene + k, type: 'changeScene', title: `s${k}`,
                target: { sceneId: 1001 + Math.floor(random() * sceneCount) } });
        }
        scenesArr.push({ sceneId: 1001 + i, sceneName: `Scene ${i}`, hots });
    }
    // A few scenes without any switch in or out.
    scenesArr.push({ sceneId: 5001, sceneName: 'alone' }, { sceneId: 5002, sceneName: 'alone too' });
    return readTourGraph({ params: { scenesArr } }, BASE);
}

for (const [scenes, perScene] of [[6, 2], [500, 4], [5000, 4], [5000, 'path']]) {
    test(`${scenes} scenes with ${perScene} switches each are placed apart, every link drawn`, () => {
        const graph = tour(scenes, perScene);
        const layout = layoutGraph(graph);
        assert.equal(layout.nodes.size, graph.scenes.length);
        const pairs = new Set(linksOf(graph).map((sw) => `${sw.sceneId}>${sw.targetId}`));
        assert.equal(layout.edges.length, pairs.size);
        assert.ok(layout.edges.every((e) => e.points.length >= 2));
        const at = [...layout.nodes.values()].sort((a, b) => a.x - b.x || a.y - b.y);
        for (let i = 0; i < at.length; ++i) {
            for (let j = i + 1; j < at.length && at[j].x - at[i].x < NODE_WIDTH; ++j) {
                assert.ok(Math.abs(at[j].y - at[i].y) >= NODE_HEIGHT, `scenes overlap at ${JSON.stringify(at[i])}`);
            }
            assert.ok(at[i].x - NODE_WIDTH / 2 >= 0 && at[i].x + NODE_WIDTH / 2 <= layout.width + 1);
            assert.ok(at[i].y - NODE_HEIGHT / 2 >= 0 && at[i].y + NODE_HEIGHT / 2 <= layout.height + 1);
        }
        if (pairs.size > FULL_LAYOUT_MAX_LINKS) {
            // A large tour is placed as a tree: its links are straight tree
            // lines and one-bend curves, none routed through the ranks by the
            // full layout, whose work grows steeply with such tours.
            const bends = new Set(layout.edges.map((e) => e.points.length));
            assert.ok([...bends].every((n) => n === 2 || n === 3), `links with ${[...bends]} points`);
            assert.ok(bends.has(2), 'the tree\'s own links are straight');
        }
    });
}
