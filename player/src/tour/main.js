// Entry of the published tour's script (assets/zlvtour.js), loaded by the
// tour's main page.
import '../shims/install.js';
import '@photo-sphere-viewer/core/index.css';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '../hotspots.css';
import './tour.css';
import './tourmaps.css';
import './guidedtour.css';

import { installGuide } from './guidedtour.js';
import { TourPage } from './tourpage.js';
import { installMaps } from './tourmaps.js';

// The script's own address: the earth map's script lies beside it.
const SCRIPT_URL = document.currentScript ? document.currentScript.src : '';

function start() {
    const page = new TourPage(document.querySelector('.zlv-tour'));
    // Features install themselves on the page here, before it starts.
    installMaps(page, { scriptUrl: SCRIPT_URL });
    installGuide(page);
    page.start();
}

if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
} else {
    start();
}
