// Entry of the player bundle: the pages reach everything through the global
// ZLVPlayer (the bundle is a plain script, pages may be opened from files).
import './shims/install.js';
import '@photo-sphere-viewer/markers-plugin/index.css';

export { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';
export { decodeConfig, decodeConfigText, encodeConfig, encodeConfigText } from './configcodec.js';
export { TILE_HEIGHT, TILE_WIDTH, panoramaOf, tilesPanorama } from './panoramasource.js';
export { showPanorama } from './panoramaview.js';
