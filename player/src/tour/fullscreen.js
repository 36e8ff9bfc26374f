// Full screen for the whole tour page, where the browser allows it.

export function fullScreenAllowed(document) {
    return document.fullscreenEnabled === true;
}

export function isFullScreen(document) {
    return document.fullscreenElement != null;
}

export function toggleFullScreen(document) {
    const done = isFullScreen(document) ? document.exitFullscreen()
        : document.documentElement.requestFullscreen();
    return Promise.resolve(done).catch((error) => console.warn('full screen refused:', error && error.message));
}
