// Places the scenes of the relationship map: linked scenes in ranks from
// left to right along their switches, several switches between the same two
// scenes as one line; scenes without any switch in or out in a grid below the
// linked ones, so that they do not stretch the picture.
//
// Small tours are laid out by dagre. Its crossing reduction grows steeply
// with links that span many ranks, and its searches recurse once per scene
// of a path, which overflows the script stack on a tour of a few thousand
// scenes. Above FULL_LAYOUT_MAX_LINKS the scenes are placed as the tree of
// the switches that first reach each scene going out from the start (each
// scene's rank is its depth, a parent sits beside the middle of its
// children), without recursion; the other links are drawn as curves between
// the scenes.

import dagre from '@dagrejs/dagre';

import { linksOf } from './tourgraph.js';

export const NODE_WIDTH = 136;
export const NODE_HEIGHT = 100;
const GRID_GAP = 24;
const MARGIN = 20;
const NODE_GAP = 28;
export const RANK_GAP = 90;
export const FULL_LAYOUT_MAX_LINKS = 200;

// The links that first reach each scene, breadth first from the start, then
// from every scene not reached yet (in tour order).
function spanningLinks(scenes, pairs) {
    const out = new Map();
    for (const pair of pairs) {
        if (!out.has(pair.from)) {
            out.set(pair.from, []);
        }
        out.get(pair.from).push(pair);
    }
    const seen = new Set();
    const tree = new Set();
    for (const scene of scenes) {
        if (seen.has(scene.id)) {
            continue;
        }
        seen.add(scene.id);
        const queue = [scene.id];
        for (let head = 0; head < queue.length; ++head) {
            for (const pair of out.get(queue[head]) || []) {
                if (!seen.has(pair.to)) {
                    seen.add(pair.to);
                    tree.add(pair);
                    queue.push(pair.to);
                }
            }
        }
    }
    return tree;
}

// Where the line from a scene's centre towards a point leaves its box.
function borderPoint(centre, towards) {
    const dx = towards.x - centre.x;
    const dy = towards.y - centre.y;
    if (dx === 0 && dy === 0) {
        return { ...centre };
    }
    const w = NODE_WIDTH / 2;
    const h = NODE_HEIGHT / 2;
    const t = Math.abs(dy) * w > Math.abs(dx) * h ? h / Math.abs(dy) : w / Math.abs(dx);
    return { x: centre.x + dx * t, y: centre.y + dy * t };
}

// A curve bent to the left of its way, so that the links both ways between
// two scenes stay apart.
function curveBetween(from, to) {
    const mid = { x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 };
    const dx = to.x - from.x;
    const dy = to.y - from.y;
    const bend = 0.15;
    const control = { x: mid.x + dy * bend, y: mid.y - dx * bend };
    return [borderPoint(from, control), control, borderPoint(to, control)];
}

// The scenes of a spanning tree (its links in breadth-first order, see
// spanningLinks) placed in ranks by depth, each leaf on a row of its own and
// each parent beside the middle of its children. Iterative: a tour may be a
// path of thousands of scenes.
function layoutTree(scenes, linked, tree) {
    const children = new Map();
    const reached = new Set();
    for (const pair of tree) {
        if (!children.has(pair.from)) {
            children.set(pair.from, []);
        }
        children.get(pair.from).push(pair.to);
        reached.add(pair.to);
    }
    const roots = scenes.map((scene) => scene.id).filter((id) => linked.has(id) && !reached.has(id));
    const nodes = new Map();
    const rowStep = NODE_HEIGHT + NODE_GAP;
    const rankStep = NODE_WIDTH + RANK_GAP;
    let nextRow = MARGIN + NODE_HEIGHT / 2;
    let deepest = 0;
    for (const root of roots) {
        // Each entry is visited twice: going down, then once its children are placed.
        const stack = [{ id: root, depth: 0, down: true }];
        while (stack.length > 0) {
            const entry = stack.pop();
            const below = children.get(entry.id) || [];
            if (entry.down) {
                deepest = Math.max(deepest, entry.depth);
                stack.push({ ...entry, down: false });
                for (let i = below.length - 1; i >= 0; --i) {
                    stack.push({ id: below[i], depth: entry.depth + 1, down: true });
                }
                continue;
            }
            let y;
            if (below.length === 0) {
                y = nextRow;
                nextRow += rowStep;
            } else {
                y = (nodes.get(below[0]).y + nodes.get(below[below.length - 1]).y) / 2;
            }
            nodes.set(entry.id, { x: MARGIN + NODE_WIDTH / 2 + entry.depth * rankStep, y });
        }
    }
    const width = roots.length > 0 ? MARGIN * 2 + deepest * rankStep + NODE_WIDTH : 0;
    const height = roots.length > 0 ? nextRow - rowStep + NODE_HEIGHT / 2 + MARGIN : 0;
    return { nodes, width, height };
}

// A tree link from the right side of the parent to the left side of the child.
function treeLine(from, to) {
    return [{ x: from.x + NODE_WIDTH / 2, y: from.y }, { x: to.x - NODE_WIDTH / 2, y: to.y }];
}

// { nodes: Map(sceneId -> {x, y}) (centres), edges: [{ from, to, switches,
// points }], width, height }
export function layoutGraph(graph) {
    const pairs = new Map();
    for (const sw of linksOf(graph)) {
        const key = `${sw.sceneId}>${sw.targetId}`;
        if (!pairs.has(key)) {
            pairs.set(key, { from: sw.sceneId, to: sw.targetId, switches: [] });
        }
        pairs.get(key).switches.push(sw);
    }
    const linked = new Set();
    for (const pair of pairs.values()) {
        linked.add(pair.from);
        linked.add(pair.to);
    }

    const full = pairs.size <= FULL_LAYOUT_MAX_LINKS;
    let nodes;
    let width;
    let height;
    let laid;
    let pointsOf;
    if (full) {
        laid = new Set(pairs.values());
        const g = new dagre.graphlib.Graph();
        g.setGraph({ rankdir: 'LR', nodesep: NODE_GAP, ranksep: RANK_GAP, edgesep: 12, marginx: MARGIN, marginy: MARGIN });
        g.setDefaultEdgeLabel(() => ({}));
        for (const scene of graph.scenes) {
            if (linked.has(scene.id)) {
                g.setNode(String(scene.id), { width: NODE_WIDTH, height: NODE_HEIGHT });
            }
        }
        for (const pair of laid) {
            g.setEdge(String(pair.from), String(pair.to), { weight: pair.switches.length });
        }
        dagre.layout(g);
        nodes = new Map();
        width = linked.size > 0 ? g.graph().width : 0;
        height = linked.size > 0 ? g.graph().height : 0;
        for (const id of linked) {
            const n = g.node(String(id));
            nodes.set(id, { x: n.x, y: n.y });
        }
        pointsOf = (pair) => (g.edge(String(pair.from), String(pair.to)).points || []).map((p) => ({ x: p.x, y: p.y }));
    } else {
        laid = spanningLinks(graph.scenes, [...pairs.values()]);
        ({ nodes, width, height } = layoutTree(graph.scenes, linked, laid));
        pointsOf = (pair) => treeLine(nodes.get(pair.from), nodes.get(pair.to));
    }
    const edges = [...pairs.values()].map((pair) => ({
        ...pair,
        points: laid.has(pair) ? pointsOf(pair) : curveBetween(nodes.get(pair.from), nodes.get(pair.to)),
    }));

    const alone = graph.scenes.filter((scene) => !linked.has(scene.id));
    if (alone.length > 0) {
        const columns = Math.max(1, Math.floor((Math.max(width, 800) - MARGIN) / (NODE_WIDTH + GRID_GAP)));
        const top = height + (height > 0 ? GRID_GAP * 2 : MARGIN);
        alone.forEach((scene, i) => {
            const col = i % columns;
            const row = Math.floor(i / columns);
            nodes.set(scene.id, {
                x: MARGIN + col * (NODE_WIDTH + GRID_GAP) + NODE_WIDTH / 2,
                y: top + row * (NODE_HEIGHT + GRID_GAP) + NODE_HEIGHT / 2,
            });
        });
        const rows = Math.ceil(alone.length / columns);
        width = Math.max(width, MARGIN * 2 + Math.min(columns, alone.length) * (NODE_WIDTH + GRID_GAP));
        height = top + rows * (NODE_HEIGHT + GRID_GAP) + MARGIN;
    }
    return { nodes, edges, width, height };
}
