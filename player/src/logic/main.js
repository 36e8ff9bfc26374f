// The relationship map (logic.html): every scene of the tour with its
// thumbnail and name, every scene switch as an arrow to the scene it leads
// to, scenes that no switch reaches and switches that lead to their own
// scene marked. The program calls ajax() with
// the configuration's address and its language, and setPanoIndex() with the
// scene chosen last; the page reports back through editCallback (a switch
// renamed or given another target), editEventCallback (open a switch in the
// scene editor) and panoChangeCallback (another scene chosen).
//
// The body tells how far it got: data-state "empty", "loading", "shown" or
// "error" (data-error says why).

import '../shims/install.js';
import './layoutshims.js';
import './logic.css';

import { decodeConfig } from '../configcodec.js';
import { callProgram, definePageFunctions, numberOf } from '../editor/bridge.js';
import { layoutGraph } from './graphlayout.js';
import { GraphView } from './graphview.js';
import { SwitchPanel } from './switchpanel.js';
import { readTourGraph, selfSwitches, switchesInto, unreachedScenes } from './tourgraph.js';
import { textsOf } from './texts.js';

const body = document.body;
const summary = document.getElementById('summary');
const unreachedBox = document.getElementById('unreached');
const tools = document.getElementById('tools');

let texts = textsOf('en');
let graph = null;
let chosenIndex = 0;
let chosen = null; // { sceneId } or { link: { from, to } }

const view = new GraphView(document.getElementById('map'), {
    onScene: (sceneId) => chooseScene(sceneId, true),
    onLink: (from, to) => chooseLink(from, to),
});
const panel = new SwitchPanel(document.getElementById('side'), {
    onApply: applySwitch,
    onEdit: (sw) => callProgram('editEventCallback', { id: sw.id }),
    onScene: (sceneId) => chooseScene(sceneId, true),
});

function toolButton(name, text, action) {
    const button = document.createElement('button');
    button.type = 'button';
    button.name = name;
    button.textContent = text;
    button.addEventListener('click', action);
    return button;
}

function showTools() {
    tools.textContent = '';
    tools.append(
        toolButton('zoomOut', '−', () => view.zoomBy(1 / 1.25)),
        toolButton('fit', texts.fit, () => {
            view.measure();
            view.fit();
        }),
        toolButton('zoomIn', '+', () => view.zoomBy(1.25)),
    );
    tools.children[0].title = texts.zoomOut;
    tools.children[2].title = texts.zoomIn;
}

function chip(text, sceneId) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'zlv-chip';
    button.setAttribute('data-scene-id', sceneId);
    button.textContent = text;
    button.addEventListener('click', () => chooseScene(sceneId, true));
    return button;
}

// One line of the problems' bar: what is wrong, and a chip for each place.
function problemLine(name, heading, chips) {
    const line = document.createElement('div');
    line.className = 'zlv-problem';
    line.setAttribute('data-problem', name);
    const title = document.createElement('span');
    title.textContent = `${heading}:`;
    line.append(title, ...chips);
    unreachedBox.appendChild(line);
}

function showSummary(unreached, loops) {
    const links = graph.scenes.reduce((n, s) => n + s.switches.filter((sw) => sw.targetId !== null).length, 0);
    summary.textContent = texts.summary(graph.scenes.length, links, unreached.length);
    unreachedBox.textContent = '';
    unreachedBox.hidden = unreached.length === 0 && loops.length === 0;
    if (unreached.length > 0) {
        problemLine('unreached', texts.unreached,
            unreached.map((scene) => chip(scene.name || String(scene.id), scene.id)));
    }
    if (loops.length > 0) {
        problemLine('self-switches', texts.selfSwitches, loops.map((sw) => {
            const scene = graph.byId.get(sw.sceneId);
            const button = chip(`${scene.name || scene.id} — ${sw.title}`, sw.sceneId);
            button.setAttribute('data-hotspot-id', sw.id);
            return button;
        }));
    }
}

// Lays the map out again and draws it, keeping what was chosen.
function redraw() {
    const unreached = unreachedScenes(graph);
    const loops = selfSwitches(graph);
    const layout = layoutGraph(graph);
    // The list of unreached scenes changes the room the map has: it is
    // shown before the picture measures that room.
    view.clear();
    showSummary(unreached, loops);
    view.draw(graph, layout, {
        unreached: new Set(unreached.map((s) => s.id)),
        looping: new Set(loops.map((sw) => sw.sceneId)),
        startId: graph.scenes.length > 0 ? graph.scenes[0].id : null,
        texts,
    });
    body.setAttribute('data-scenes', String(graph.scenes.length));
    body.setAttribute('data-links', String(layout.edges.reduce((n, e) => n + e.switches.length, 0)));
    body.setAttribute('data-unreached', unreached.map((s) => s.id).join(','));
    body.setAttribute('data-self-switches', loops.map((sw) => sw.id).join(','));
    return layout;
}

function chooseScene(sceneId, byUser) {
    const scene = graph && graph.byId.get(sceneId);
    if (!scene) {
        return;
    }
    chosen = { sceneId };
    view.markSelected(sceneId, null);
    view.reveal(sceneId);
    panel.showScene(graph, scene, switchesInto(graph, sceneId), texts);
    if (byUser && scene.index !== chosenIndex) {
        chosenIndex = scene.index;
        callProgram('panoChangeCallback', { sceneId: scene.id, sceneName: scene.name }, scene.index);
    }
}

function chooseLink(fromId, toId) {
    const from = graph.byId.get(fromId);
    const to = graph.byId.get(toId);
    if (!from || !to) {
        return;
    }
    chosen = { link: { from: fromId, to: toId } };
    view.markSelected(null, chosen.link);
    panel.showLink(graph, from, to, texts);
}

function showChosen() {
    if (chosen && chosen.link) {
        chooseLink(chosen.link.from, chosen.link.to);
    } else if (chosen) {
        chooseScene(chosen.sceneId, false);
    }
}

function applySwitch(sw, title, targetId) {
    // No switch is made to lead to its own scene.
    const retarget = targetId !== null && targetId !== sw.targetId && targetId !== sw.sceneId;
    if (title === sw.title && !retarget) {
        return;
    }
    const target = retarget ? targetId : sw.targetId;
    sw.title = title;
    sw.targetId = target;
    const changeHot = { type: 'changeScene', title };
    changeHot.target = { sceneId: target === null ? 0 : target };
    callProgram('editCallback', { sceneId: sw.sceneId, hotIndex: sw.hotIndex, changeHot });
    if (retarget && chosen && chosen.link) {
        chosen = { sceneId: sw.sceneId };
    }
    redraw();
    showChosen();
}

function selectIndex(index) {
    const scene = graph && graph.scenes.find((s) => s.index === index);
    if (scene) {
        chooseScene(scene.id, false);
    } else {
        chosen = null;
        panel.clear(texts);
    }
}

function fail(error) {
    console.error(error);
    const reason = String((error && error.message) || error);
    body.setAttribute('data-state', 'error');
    body.setAttribute('data-error', reason);
    summary.textContent = `${texts.error} ${reason}`;
}

async function readConfig(address) {
    const response = await fetch(address, { cache: 'no-cache' });
    if (!response.ok) {
        throw new Error(`the configuration could not be read (${response.status})`);
    }
    const text = (await response.text()).trim();
    return text.startsWith('{') ? JSON.parse(text) : decodeConfig(text);
}

async function load(address, language) {
    texts = textsOf(String(language));
    document.documentElement.lang = { cn: 'zh', jp: 'ja' }[language] || 'en';
    showTools();
    body.setAttribute('data-state', 'loading');
    try {
        const url = new URL(String(address), document.baseURI);
        // The configuration lies in <tour>/Config/: the tour's own paths start one folder up.
        graph = readTourGraph(await readConfig(url.href), new URL('../', url).href);
        redraw();
        view.fit();
        if (graph.scenes.length === 0) {
            summary.textContent = texts.empty;
        }
        selectIndex(chosenIndex);
        body.setAttribute('data-state', 'shown');
    } catch (error) {
        fail(error);
    }
}

definePageFunctions({
    ajax: (address, language) => load(address, language),
    setPanoIndex: (index) => {
        chosenIndex = Math.trunc(numberOf(index, 0));
        if (graph) {
            selectIndex(chosenIndex);
        }
    },
});
window.addEventListener('resize', () => {
    view.measure();
    if (graph) {
        view.fit();
    }
});
