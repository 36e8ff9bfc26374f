// The initial-view page (angle.html): the scene at its initial view; every
// turn and zoom of the user is reported through the program's
// mouseCallback. With ?tgt=true it is the small target and radar view: the
// panorama and its centre mark only.

import '../../shims/install.js';
import '../editor.css';

import { callProgram, definePageFunctions, numberOf } from '../bridge.js';
import { positionOf } from '../../angles.js';
import { SceneView } from '../sceneview.js';
import { ViewLimits } from '../../viewlimits.js';
import { ViewPanel } from './viewpanel.js';
import { textsOf } from './texts.js';

const REPORT_DELAY_MS = 150;

const targetForm = new URLSearchParams(window.location.search).get('tgt') === 'true';
document.body.classList.toggle('zlv-target', targetForm);

const view = new SceneView(document.getElementById('pano'), { mousewheelCtrlKey: false });
const viewer = view.viewer;
const limits = new ViewLimits();
const panel = targetForm ? null : new ViewPanel(document.getElementById('panel'));
let mark = null;
if (targetForm) {
    mark = document.createElement('div');
    mark.className = 'zlv-crosshair';
    document.body.appendChild(mark);
}

// Only what the user does is reported: a scene the program shows is not
// a view the user chose.
let userTurned = false;
let reportTimer = null;
for (const type of ['mousedown', 'wheel', 'keydown', 'touchstart']) {
    viewer.container.addEventListener(type, () => { userTurned = true; }, { capture: true, passive: true });
}

function keepInLimits() {
    const allowed = limits.correction(view.currentView());
    if (allowed) {
        viewer.rotate(positionOf(allowed.pan, allowed.tilt));
    }
}

// The scenes asked for and not shown yet: what the user turns meanwhile is
// the scene before, soon replaced, and is not reported.
let scenesPending = 0;

function report() {
    reportTimer = null;
    callProgram('mouseCallback', view.currentView());
}

function viewChanged() {
    keepInLimits();
    if (!userTurned || scenesPending > 0) {
        return;
    }
    clearTimeout(reportTimer);
    reportTimer = setTimeout(report, REPORT_DELAY_MS);
}
viewer.addEventListener('position-updated', viewChanged);
viewer.addEventListener('zoom-updated', viewChanged);

// The target view never shows the target before the latest: while the
// latest loads it shows the viewer's loading word on an empty view. The
// scenes asked for in between are skipped.
let latestScene = null;
function showLoading() {
    view.body.setAttribute('data-state', 'loading');
    view.body.removeAttribute('data-scene');
    viewer.renderer.hide();
    viewer.loader.show();
    // The centre mark would cross the loading word.
    mark.hidden = true;
}

let queue = Promise.resolve();
function showScene(json) {
    const scene = view.sceneOf(json);
    if (!scene) {
        return;
    }
    // A turn not reported yet belongs to the scene shown until now. The
    // target view tells the reports of one scene from the next by the echo
    // it asks for after each scene, so the turn goes out before that echo;
    // the initial-view page has no such echo and drops it.
    clearTimeout(reportTimer);
    if (reportTimer !== null && targetForm) {
        report();
    }
    reportTimer = null;
    userTurned = false;
    scenesPending += 1;
    limits.setPanRange(scene.limits.minPan, scene.limits.maxPan);
    limits.setTiltRange(scene.limits.minTilt, scene.limits.maxTilt);
    latestScene = scene;
    if (targetForm) {
        showLoading();
    }
    queue = queue.then(async () => {
        if (!targetForm) {
            return view.show(scene);
        }
        if (scene !== latestScene) {
            return false;
        }
        // A target loaded before this one came in may have been shown meanwhile.
        showLoading();
        const shown = await view.show(scene);
        mark.hidden = !shown;
        return shown;
    }).catch((error) => console.error(error)).then(() => {
        scenesPending -= 1;
    });
}

definePageFunctions({
    setLanguage: (code) => {
        // The viewer's own word while a scene loads, shown in both forms.
        viewer.setOption('loadingTxt', textsOf(String(code)).loading);
        if (panel) {
            panel.setLanguage(String(code));
        }
    },
    initScene: showScene,
    changeScene: showScene,
    // The panel's values come apart from the scene: the scene JSON of the
    // editor turns the little planet off, and the names change while the
    // scene stays.
    showSceneSettings: (settings) => {
        if (panel) {
            panel.show(settings);
        }
    },
    changePanRange: (min, max) => {
        limits.setPanRange(numberOf(min), numberOf(max));
        keepInLimits();
    },
    changeTiltRange: (min, max) => {
        limits.setTiltRange(numberOf(min), numberOf(max));
        keepInLimits();
    },
});
