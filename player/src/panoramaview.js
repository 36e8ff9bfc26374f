// Shows one panorama in a page element: either a single equirectangular
// picture, or the tiles of a published scene (1024 x 512 pixels each).
//
//   showPanorama(container, { picture: 'scene/pano.jpg' }, viewerOptions)
//   showPanorama(container, { tiles: { baseUrl, previewUrl, level } }, viewerOptions)
//
// level = { width, cols, rows, tileUrl(col, row) }; tileUrl may give a path
// relative to baseUrl. viewerOptions go to the viewer unchanged (plugins,
// navbar, default direction, ...).

import { Viewer } from '@photo-sphere-viewer/core';
import { EquirectangularTilesAdapter } from '@photo-sphere-viewer/equirectangular-tiles-adapter';
import '@photo-sphere-viewer/core/index.css';

import { noWebGLLang } from './editor/nowebgl.js';
import { panoramaOf } from './panoramasource.js';

// Returns { viewer, loaded }: loaded resolves with the viewer once the
// panorama shows, and rejects when it cannot be shown (no WebGL, a picture
// that does not load, a wrong tile description). viewer is null when the
// viewer could not be made at all.
export function showPanorama(container, source, viewerOptions = {}) {
    let panorama;
    try {
        panorama = panoramaOf(source);
    } catch (err) {
        return { viewer: null, loaded: Promise.reject(err) };
    }

    // null, not '': an empty text falls back to the viewer's English one,
    // which visitors in other languages would see while a scene loads.
    const config = { loadingTxt: null, lang: noWebGLLang(), ...viewerOptions, container };
    if (source.tiles) {
        config.adapter = [EquirectangularTilesAdapter, { showErrorTile: true, baseBlur: true }];
    }
    delete config.panorama;

    let viewer;
    try {
        viewer = new Viewer(config);
    } catch (err) {
        return { viewer: null, loaded: Promise.reject(err) };
    }
    if (!viewer.renderer) {
        // The viewer gives up without a renderer when WebGL is missing; it
        // has shown its own error message in the container.
        return { viewer, loaded: Promise.reject(new Error('WebGL is not available')) };
    }

    let loading;
    try {
        loading = viewer.setPanorama(panorama, { transition: false });
    } catch (err) {
        loading = Promise.reject(err);
    }
    const loaded = loading.then((shown) => {
        if (shown === false) {
            throw new Error('panorama loading was replaced by another one');
        }
        return viewer;
    });
    return { viewer, loaded };
}
