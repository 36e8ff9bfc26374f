// A panoramic video, played as a panorama of its own that the visitor turns
// like a scene.
import { Viewer } from '@photo-sphere-viewer/core';
import { EquirectangularVideoAdapter } from '@photo-sphere-viewer/equirectangular-video-adapter';

// Shows the video in container; returns what ends it.
export function playPanoramicVideo(container, url) {
    const viewer = new Viewer({
        container,
        adapter: [EquirectangularVideoAdapter, { autoplay: true, muted: false }],
        panorama: { source: url },
        navbar: false,
        loadingTxt: '',
    });
    return () => viewer.destroy();
}
