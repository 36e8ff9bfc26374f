// The panorama editor page (pic.html): the scene being edited with its
// hotspots. The program drives it through the global functions below and
// hears back through movePositionCallback, changeFocusCallback and
// unActiveAllHotSpotCallBack, which it defines in the page.

import '../../shims/install.js';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '../../hotspots.css';
import '../editor.css';

import { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';

import { definePageFunctions, flagOf, numberOf } from '../bridge.js';
import { fileAddressOf, readHotspot } from '../../hotspotjson.js';
import { SceneView } from '../sceneview.js';
import { HotspotEditor } from './hotspoteditor.js';

const view = new SceneView(document.getElementById('pano'), {
    plugins: [[MarkersPlugin, { defaultHoverScale: false }]],
});
const editor = new HotspotEditor(view);
// A door's icon as readHotspot sizes one without a width of its own.
const DOOR_ICON_SIZE = 66;

// Calls run one after the other, each after the scene asked for before it
// has shown: a hotspot placed right after a scene change lands on that scene.
let queue = Promise.resolve();
function later(action) {
    queue = queue.then(action).catch((error) => console.error(error));
}

function showScene(json) {
    const scene = view.sceneOf(json);
    if (!scene) {
        return;
    }
    later(async () => {
        editor.setHotspots([]);
        if (await view.show(scene)) {
            editor.setHotspots(scene.hotspots);
        }
    });
}

function newHotspot(id, icon, activeIcon, x, y, fields) {
    const at = view.pointAt(numberOf(x), numberOf(y));
    return readHotspot({ id, pic: icon, active: activeIcon, pan: at.pan, tilt: at.tilt, ...fields });
}

definePageFunctions({
    initScene: showScene,
    changeScene: showScene,
    changeFocus: (id, centre) => later(() => editor.focus(id, flagOf(centre))),
    setHotPic: (id, textOnly) => later(() => editor.update(id, (h) => { h.noPic = flagOf(textOnly); })),
    changeDomHotToArea: (id, area) => later(() => {
        if (flagOf(area)) {
            editor.startDrawing(id);
        }
    }),
    changeIndicator: (id, show) => later(() => editor.showIndicator(id, flagOf(show))),
    changePicTitle: (id, title) => later(() => editor.update(id, (h) => { h.title = String(title ?? ''); })),
    changeHotPic: (id, icon, activeIcon, dynamic) => later(() => editor.update(id, (h) => {
        h.icon = String(icon ?? '');
        h.activeIcon = String(activeIcon ?? '') || h.icon;
        h.dynamic = flagOf(dynamic);
        // A new style makes an area an icon again.
        h.area = null;
    })),
    addNewHotByDrag: (id, icon, activeIcon, x, y, title, dynamic, noPic, iconSize) => later(() => {
        const size = Math.round(numberOf(iconSize, 66));
        const width = size > 0 ? size : 66;
        const at = editor.clearPointFor(numberOf(x), numberOf(y), width, title, flagOf(noPic));
        editor.add(newHotspot(id, icon, activeIcon, at.x, at.y, {
            title, dynamic: flagOf(dynamic), noPic: flagOf(noPic), normalWidth: width,
        }));
    }),
    // The page cannot tell a sliding door from a picture map; both report
    // their corners the same way.
    addSlideDoorHotByDrag: (id, icon, x, y) => later(() => {
        const at = editor.clearPointForArea(numberOf(x), numberOf(y), DOOR_ICON_SIZE);
        editor.add(newHotspot(id, icon, icon, at.x, at.y, { type: 'slideDoor', dynamic: false }));
    }),
    changeSlidePic: (id, url) => later(() => editor.update(id, (h) => {
        if (h.door) {
            h.door.picture = fileAddressOf(String(url ?? ''));
        }
    })),
    removeHot: (id) => later(() => editor.remove(id)),
});
