// A panoramic video, played as a panorama of its own that the visitor turns
// like a scene, with the video's play button, volume and time below it.
import { Viewer } from '@photo-sphere-viewer/core';
import { EquirectangularVideoAdapter } from '@photo-sphere-viewer/equirectangular-video-adapter';
import { VideoPlugin } from '@photo-sphere-viewer/video-plugin';
import '@photo-sphere-viewer/video-plugin/index.css';

// Shows the video in container; returns what ends it. A video that cannot
// be played leaves the viewer's own error message in place.
export function playPanoramicVideo(container, url) {
    const viewer = new Viewer({
        container,
        adapter: [EquirectangularVideoAdapter, { autoplay: true, muted: false }],
        plugins: [[VideoPlugin, { progressbar: true, bigPlayButton: true }]],
        navbar: ['videoPlay', 'videoVolume', 'videoTime', 'fullscreen'],
        // null, not '': an empty text falls back to the viewer's English one.
        loadingTxt: null,
    });
    viewer.setPanorama({ source: url }).catch((error) => console.warn(`${url}: ${error}`));
    return () => viewer.destroy();
}
