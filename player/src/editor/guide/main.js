// The guide page (guide.html) of the scene editor's Guide tab: the author
// looks around a scene and records key points of the guided tour at the
// view shown. The program drives it through changeScene, changeGuideArr,
// changeFocus and setLanguage, and hears back through the callbacks it
// defines in the page: addNewGuideCallback (a point was recorded),
// changeFocusCallback (a point was focused, or got its view) and
// movePositionCallback (a point was moved).

import '../../shims/install.js';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '../editor.css';
import './guide.css';

import { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';

import { definePageFunctions } from '../bridge.js';
import { SceneView } from '../sceneview.js';
import { KeyPointLayer } from './keypointlayer.js';
import { nextPageId, readGuideArr } from './keypoints.js';
import { textsOf } from './texts.js';

const view = new SceneView(document.getElementById('pano'), {
    plugins: [[MarkersPlugin, { defaultHoverScale: false }]],
});
const layer = new KeyPointLayer(view);
const recordButton = document.getElementById('record');
let texts = textsOf('en');

const centre = document.createElement('div');
centre.className = 'zlv-centre';
document.body.appendChild(centre);

// Calls run one after the other, each after the scene asked for before it
// has shown: a point focused right after a scene change is found there.
let queue = Promise.resolve();
function later(action) {
    queue = queue.then(action).catch((error) => console.error(error));
}

function showLabels() {
    recordButton.textContent = texts.record;
    recordButton.title = recordButton.disabled ? texts.noScene : '';
}

function setRecording(enabled) {
    recordButton.disabled = !enabled;
    showLabels();
}

function showScene(json) {
    const scene = view.sceneOf(json);
    if (!scene) {
        return;
    }
    setRecording(false);
    later(async () => {
        if (await view.show(scene)) {
            layer.render();
            setRecording(true);
        }
    });
}

recordButton.addEventListener('click', () => {
    if (!view.scene || recordButton.disabled) {
        return;
    }
    layer.record({
        id: nextPageId(layer.points),
        title: `${texts.keyPoint} ${layer.points.length + 1}`,
        sceneId: String(view.scene.id),
        pos: null,
        duration: 5,
    });
});

setRecording(false);

definePageFunctions({
    changeScene: showScene,
    changeGuideArr: (arr) => later(() => layer.setPoints(readGuideArr(arr))),
    changeFocus: (id) => later(() => layer.focus(id)),
    setLanguage: (code) => {
        texts = textsOf(String(code));
        showLabels();
    },
});
