// The panorama of the editor pages: one viewer that shows scene after scene
// from their preview pictures, at their initial view. The body tells how far
// it got: data-state "loading", "shown" or "error" (data-error says why) and
// data-scene the id of the scene shown.

import { Viewer } from '@photo-sphere-viewer/core';
import '@photo-sphere-viewer/core/index.css';

import { MAX_FOV, MIN_FOV, fovOfZoom, panTiltOf, positionOf, zoomOfFov } from '../angles.js';
import { noWebGLLang } from './nowebgl.js';
import { renderOnDemand } from './ondemandframes.js';
import { readScene } from './scenejson.js';

export class SceneView {
    constructor(container, viewerOptions = {}) {
        this.container = container;
        this.body = container.ownerDocument.body;
        this.viewer = new Viewer({
            navbar: false,
            // No words of the viewer's own while a scene loads: an empty
            // text would show its English default. A page that knows the
            // program's language sets its own.
            loadingTxt: null,
            minFov: MIN_FOV,
            maxFov: MAX_FOV,
            defaultZoomLvl: 0,
            // The program writes the previews itself and sends each scene's
            // view: reading a whole picture again as text to look for
            // panorama metadata only slows every scene down.
            useXmpData: false,
            lang: noWebGLLang(),
            ...viewerOptions,
            container,
        });
        if (!this.viewer.renderer) {
            this.fail(new Error('WebGL is not available'));
            throw new Error('WebGL is not available');
        }
        renderOnDemand(this.viewer);
        this.scene = null;
    }

    fail(error) {
        console.error(error);
        this.body.setAttribute('data-state', 'error');
        this.body.setAttribute('data-error', String((error && error.message) || error));
    }

    // The scene of a JSON the program sent, or null when it is none (said on
    // the body).
    sceneOf(json) {
        try {
            return readScene(json);
        } catch (error) {
            this.fail(error);
            return null;
        }
    }

    // Resolves with true once the scene shows, false when another scene was
    // asked for meanwhile; rejects (and says so on the body) when it cannot
    // be shown.
    async show(scene) {
        this.body.setAttribute('data-state', 'loading');
        this.scene = scene;
        let shown;
        try {
            shown = await this.viewer.setPanorama(scene.picture, {
                position: positionOf(scene.view.pan, scene.view.tilt),
                zoom: zoomOfFov(scene.view.fov),
                transition: false,
                showLoader: false,
            });
        } catch (error) {
            if (this.scene === scene) {
                this.fail(error);
            }
            throw error;
        }
        if (shown === false || this.scene !== scene) {
            return false;
        }
        this.body.setAttribute('data-scene', String(scene.id));
        this.body.setAttribute('data-state', 'shown');
        this.body.removeAttribute('data-error');
        return true;
    }

    // { pan, tilt, fov } of what is shown now.
    currentView() {
        const { pan, tilt } = panTiltOf(this.viewer.getPosition());
        return { pan, tilt, fov: fovOfZoom(this.viewer.getZoomLevel()) };
    }

    // The pan and tilt under a point of the viewer, in CSS pixels from its
    // top-left corner.
    pointAt(x, y) {
        return panTiltOf(this.viewer.dataHelper.viewerCoordsToSphericalCoords({ x, y }));
    }

    screenPointOf(pan, tilt) {
        return this.viewer.dataHelper.sphericalCoordsToViewerCoords(positionOf(pan, tilt));
    }

    // The pan and tilt under a mouse event.
    pointUnder(event) {
        const box = this.container.getBoundingClientRect();
        return this.pointAt(event.clientX - box.left, event.clientY - box.top);
    }
}
