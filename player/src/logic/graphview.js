// Draws the laid-out relationship map as SVG: a node per scene (thumbnail and
// name), an arrow per pair of linked scenes. Wheel zooms at the pointer, a
// drag on the background moves the picture.
//
// A large tour has tens of thousands of arrows: the picture keeps to few
// elements per scene and per arrow. Clicks and hovers are taken by the
// layers, not by every element, and on a large map the tooltips are made
// when the pointer first comes over a scene or an arrow. A scene's thumbnail
// is fetched and drawn once the scene shows in view at a size where the
// picture can be made out: thousands of pictures a few pixels wide would
// cost seconds to decode and show nothing.

import { NODE_HEIGHT, NODE_WIDTH, RANK_GAP } from './graphlayout.js';

const SVG = 'http://www.w3.org/2000/svg';
const THUMB_HEIGHT = 68;
// Above this many arrows their titles clutter the picture: they show on hover.
const MAX_LABELLED_EDGES = 150;
// A line's title stands between two columns of scenes; wider, the scenes'
// boxes would hide its ends.
const LABEL_ROOM = RANK_GAP - 8;
// Up to this many arrows and scenes every tooltip is there from the start.
const MAX_EAGER_TOOLTIPS = 150;
const THUMB_WIDTH = NODE_WIDTH - 12;
const MIN_THUMB_PIXELS = 16;
const MIN_SCALE = 0.05;
const MAX_SCALE = 3;

function svg(name, attributes = {}, parent = null) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) {
        element.setAttribute(key, String(value));
    }
    if (parent) {
        parent.appendChild(element);
    }
    return element;
}

// A smooth line through the layout's points.
function pathOf(points) {
    if (points.length < 2) {
        return '';
    }
    let d = `M${points[0].x},${points[0].y}`;
    for (let i = 1; i < points.length - 1; ++i) {
        const mid = { x: (points[i].x + points[i + 1].x) / 2, y: (points[i].y + points[i + 1].y) / 2 };
        d += ` Q${points[i].x},${points[i].y} ${mid.x},${mid.y}`;
    }
    const last = points[points.length - 1];
    return `${d} L${last.x},${last.y}`;
}

// The element's tooltip now, or once the pointer first comes over it.
function tooltip(element, text, now) {
    if (now) {
        svg('title', {}, element).textContent = text;
    } else {
        element.zlvTooltip = text;
    }
}

// The arrowhead at the end of a line through the points, as the marker
// draws it on a line of the normal width (the marker's 10 units shown 7
// stroke widths wide, its tip 1 unit beyond the end).
const HEAD_SCALE = (7 / 10) * 1.5;
function arrowheadOf(points) {
    if (points.length < 2) {
        return '';
    }
    const end = points[points.length - 1];
    const before = points[points.length - 2];
    const length = Math.hypot(end.x - before.x, end.y - before.y);
    if (length === 0) {
        return '';
    }
    const ux = (end.x - before.x) / length;
    const uy = (end.y - before.y) / length;
    const at = (along, across) => `${(end.x + ux * along * HEAD_SCALE - uy * across * HEAD_SCALE).toFixed(2)},`
        + `${(end.y + uy * along * HEAD_SCALE + ux * across * HEAD_SCALE).toFixed(2)}`;
    return `M${at(1, 0)}L${at(-9, -5)}L${at(-9, 5)}z`;
}

export class GraphView {
    constructor(container, { onScene, onLink }) {
        this.container = container;
        this.onScene = onScene;
        this.onLink = onLink;
        this.root = svg('svg', { class: 'zlv-graph' }, container);
        const defs = svg('defs', {}, this.root);
        const arrow = svg('marker', {
            id: 'zlv-arrow', viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: 'auto',
        }, defs);
        svg('path', { d: 'M0,0 L10,5 L0,10 z' }, arrow);
        this.viewport = svg('g', { class: 'zlv-viewport' }, this.root);
        // The parts every arrow and every scene has, cloned for each one:
        // much faster than making thousands of them part by part.
        this.edgePrototype = svg('g', { class: 'zlv-edge' });
        svg('path', { class: 'zlv-edge-hit' }, this.edgePrototype);
        svg('path', { class: 'zlv-edge-line' }, this.edgePrototype);
        this.nodePrototype = svg('g', { class: 'zlv-node' });
        svg('rect', { class: 'zlv-node-frame', width: NODE_WIDTH, height: NODE_HEIGHT, rx: 6 }, this.nodePrototype);
        svg('rect', { class: 'zlv-node-thumb-bg', x: 6, y: 6, width: THUMB_WIDTH, height: THUMB_HEIGHT }, this.nodePrototype);
        svg('text', { class: 'zlv-node-name', x: NODE_WIDTH / 2, y: THUMB_HEIGHT + 22 }, this.nodePrototype);
        this.badgePrototype = svg('g', { class: 'zlv-badge', transform: `translate(${NODE_WIDTH - 10},10)` });
        svg('circle', { r: 9 }, this.badgePrototype);
        svg('text', { y: 4 }, this.badgePrototype).textContent = '!';
        this.transform = { x: 0, y: 0, scale: 1 };
        this.size = { width: 0, height: 0 };
        // The picture's size on the page, measured while it is empty or
        // unchanged: measuring it full of scenes would lay the whole map out.
        this.box = { width: 0, height: 0 };
        this.nodeElements = new Map();
        this.edgeElements = [];
        this.selectedElements = [];
        // { group, before, address, centre } of thumbnails not drawn yet.
        this.waitingThumbnails = [];
        this.listen();
    }

    measure() {
        const box = this.root.getBoundingClientRect();
        this.box = { width: box.width, height: box.height };
    }

    listen() {
        this.root.addEventListener('click', (event) => {
            const node = event.target.closest('.zlv-node');
            if (node) {
                this.onScene(Number(node.getAttribute('data-scene-id')));
                return;
            }
            const edge = event.target.closest('.zlv-edge');
            if (edge) {
                this.onLink(Number(edge.getAttribute('data-from')), Number(edge.getAttribute('data-to')));
            }
        });
        this.root.addEventListener('mouseover', (event) => {
            const element = event.target.closest('.zlv-node, .zlv-edge');
            if (element && element.zlvTooltip !== undefined) {
                svg('title', {}, element).textContent = element.zlvTooltip;
                element.zlvTooltip = undefined;
            }
        });
        this.root.addEventListener('wheel', (event) => {
            event.preventDefault();
            const box = this.root.getBoundingClientRect();
            this.zoomAt(event.clientX - box.left, event.clientY - box.top, Math.exp(-event.deltaY / 500));
        }, { passive: false });
        let drag = null;
        this.root.addEventListener('mousedown', (event) => {
            if (event.button === 0 && !event.target.closest('.zlv-node, .zlv-edge')) {
                drag = { x: event.clientX, y: event.clientY, from: { ...this.transform } };
                this.root.classList.add('zlv-moving');
            }
        });
        window.addEventListener('mousemove', (event) => {
            if (drag) {
                this.setTransform(drag.from.x + event.clientX - drag.x, drag.from.y + event.clientY - drag.y,
                    drag.from.scale);
            }
        });
        window.addEventListener('mouseup', () => {
            drag = null;
            this.root.classList.remove('zlv-moving');
        });
    }

    setTransform(x, y, scale) {
        this.transform = { x, y, scale };
        this.viewport.setAttribute('transform', `translate(${x},${y}) scale(${scale})`);
        this.showThumbnails();
    }

    // Draws the thumbnails of the scenes in view (and just outside it) once
    // they are large enough to be made out.
    showThumbnails() {
        const { x, y, scale } = this.transform;
        if (this.waitingThumbnails.length === 0 || THUMB_WIDTH * scale < MIN_THUMB_PIXELS) {
            return;
        }
        const margin = NODE_WIDTH * scale;
        const left = -margin;
        const top = -margin;
        const right = this.box.width + margin;
        const bottom = this.box.height + margin;
        const waiting = [];
        for (const thumb of this.waitingThumbnails) {
            const cx = x + thumb.centre.x * scale;
            const cy = y + thumb.centre.y * scale;
            if (cx < left || cy < top || cx > right || cy > bottom) {
                waiting.push(thumb);
                continue;
            }
            thumb.group.insertBefore(svg('image', {
                href: thumb.address, x: 6, y: 6, width: THUMB_WIDTH, height: THUMB_HEIGHT,
                preserveAspectRatio: 'xMidYMid slice',
            }), thumb.before);
        }
        this.waitingThumbnails = waiting;
    }

    zoomAt(px, py, factor) {
        const { x, y, scale } = this.transform;
        const next = Math.min(MAX_SCALE, Math.max(MIN_SCALE, scale * factor));
        this.setTransform(px - ((px - x) * next) / scale, py - ((py - y) * next) / scale, next);
    }

    zoomBy(factor) {
        const box = this.root.getBoundingClientRect();
        this.zoomAt(box.width / 2, box.height / 2, factor);
    }

    // The whole map in view, never larger than its natural size.
    fit() {
        const box = this.box;
        if (this.size.width <= 0 || box.width <= 0) {
            return;
        }
        const scale = Math.max(MIN_SCALE, Math.min(1, box.width / this.size.width, box.height / this.size.height));
        this.setTransform((box.width - this.size.width * scale) / 2, Math.max(0, (box.height - this.size.height * scale) / 2),
            scale);
    }

    // Brings the scene into view when it is outside.
    reveal(sceneId) {
        const element = this.nodeElements.get(sceneId);
        if (!element) {
            return;
        }
        const box = this.box;
        const { x, y, scale } = this.transform;
        const cx = x + element.zlvCentre.x * scale;
        const cy = y + element.zlvCentre.y * scale;
        if (cx < 0 || cy < 0 || cx > box.width || cy > box.height) {
            this.setTransform(box.width / 2 - element.zlvCentre.x * scale, box.height / 2 - element.zlvCentre.y * scale,
                scale);
        }
    }

    // Takes the old picture away; the page may change around the empty
    // picture before it is measured and drawn again.
    clear() {
        this.viewport.textContent = '';
        this.nodeElements.clear();
        this.edgeElements = [];
        this.selectedElements = [];
        this.waitingThumbnails = [];
    }

    draw(graph, layout, { unreached, looping, startId, texts }) {
        this.clear();
        this.measure();
        this.size = { width: layout.width, height: layout.height };
        const edgeLayer = svg('g', { class: 'zlv-edges' });
        const nodeLayer = svg('g', { class: 'zlv-nodes' });
        const labelled = layout.edges.length <= MAX_LABELLED_EDGES;
        const eagerTooltips = layout.edges.length <= MAX_EAGER_TOOLTIPS && graph.scenes.length <= MAX_EAGER_TOOLTIPS;
        // The arrowheads of all lines as one shape: a marker on each of
        // thousands of lines costs as much as the lines. A line pointed at or
        // chosen gets a larger marker of its own above it (logic.css).
        const arrowheads = svg('path', { class: 'zlv-arrowheads' }, edgeLayer);
        const heads = [];
        for (const edge of layout.edges) {
            this.drawEdge(edgeLayer, edge, { labelled, eagerTooltips });
            heads.push(arrowheadOf(edge.points));
        }
        arrowheads.setAttribute('d', heads.join(''));
        for (const scene of graph.scenes) {
            const at = layout.nodes.get(scene.id);
            if (at) {
                this.drawNode(nodeLayer, scene, at, {
                    unreached: unreached.has(scene.id), looping: looping.has(scene.id), start: scene.id === startId,
                    texts, eagerTooltips,
                });
            }
        }
        // Into the page once whole.
        this.viewport.append(edgeLayer, nodeLayer);
        this.showThumbnails();
    }

    drawEdge(layer, edge, { labelled, eagerTooltips }) {
        const group = this.edgePrototype.cloneNode(true);
        group.setAttribute('data-from', edge.from);
        group.setAttribute('data-to', edge.to);
        group.zlvLink = { from: edge.from, to: edge.to };
        const d = pathOf(edge.points);
        group.firstChild.setAttribute('d', d);
        group.lastChild.setAttribute('d', d);
        layer.appendChild(group);
        const titles = edge.switches.map((sw) => sw.title).filter(Boolean).join(', ');
        tooltip(group, titles, eagerTooltips);
        if (labelled && titles && edge.points.length > 0) {
            const mid = edge.points[Math.floor(edge.points.length / 2)];
            // Links both ways between two scenes run close together: the one
            // going back has its title below the line.
            const backwards = edge.points[edge.points.length - 1].x < edge.points[0].x;
            const label = svg('text', { class: 'zlv-edge-label', x: mid.x, y: backwards ? mid.y + 14 : mid.y - 4 }, group);
            label.textContent = this.fittedLabel(edge.switches.length > 1
                ? `${edge.switches[0].title} +${edge.switches.length - 1}` : titles);
        }
        this.edgeElements.push(group);
    }

    // The text cut with an ellipsis to the room between two columns; the
    // whole titles are in the line's tooltip.
    fittedLabel(text) {
        if (!this.labelMeter) {
            const meter = this.root.ownerDocument.createElement('canvas').getContext('2d');
            if (!meter) {
                return text;
            }
            meter.font = `12px ${getComputedStyle(this.root).fontFamily}`;
            this.labelMeter = meter;
        }
        const width = (t) => this.labelMeter.measureText(t).width;
        if (width(text) <= LABEL_ROOM) {
            return text;
        }
        const letters = Array.from(text);
        while (letters.length > 1 && width(`${letters.join('').trimEnd()}…`) > LABEL_ROOM) {
            letters.pop();
        }
        return `${letters.join('').trimEnd()}…`;
    }

    drawNode(layer, scene, at, { unreached, looping, start, texts, eagerTooltips }) {
        const x = at.x - NODE_WIDTH / 2;
        const y = at.y - NODE_HEIGHT / 2;
        const group = this.nodePrototype.cloneNode(true);
        if (unreached) {
            group.classList.add('zlv-unreached');
        }
        if (looping) {
            group.classList.add('zlv-self-switch');
        }
        if (start) {
            group.classList.add('zlv-start');
        }
        group.setAttribute('data-scene-id', scene.id);
        group.setAttribute('transform', `translate(${x},${y})`);
        layer.appendChild(group);
        group.zlvCentre = at;
        const name = group.lastChild;
        if (scene.thumbnail) {
            this.waitingThumbnails.push({ group, before: name, address: scene.thumbnail, centre: at });
        }
        name.textContent = scene.name.length > 18 ? `${scene.name.slice(0, 17)}…` : scene.name;
        const problems = [unreached ? texts.unreachedBadge : '', looping ? texts.selfSwitchBadge : ''].filter(Boolean);
        tooltip(group, problems.length > 0 ? `${scene.name} (${problems.join('; ')})` : scene.name, eagerTooltips);
        if (problems.length > 0) {
            group.appendChild(this.badgePrototype.cloneNode(true));
        }
        if (start) {
            const flag = svg('text', { class: 'zlv-start-flag', x: 10, y: 20 }, group);
            flag.textContent = texts.start;
        }
        this.nodeElements.set(scene.id, group);
    }

    markSelected(sceneId, link) {
        for (const element of this.selectedElements) {
            element.classList.remove('zlv-selected');
        }
        this.selectedElements = [];
        const node = this.nodeElements.get(sceneId);
        if (node) {
            this.selectedElements.push(node);
        }
        for (const element of this.edgeElements) {
            const { from, to } = element.zlvLink;
            if (link ? from === link.from && to === link.to : from === sceneId || to === sceneId) {
                this.selectedElements.push(element);
            }
        }
        for (const element of this.selectedElements) {
            element.classList.add('zlv-selected');
        }
    }
}
