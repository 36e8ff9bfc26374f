// Entry of the published tour's script (assets/zlvtour.js), loaded by the
// tour's main page.
import '../shims/install.js';
import '@photo-sphere-viewer/core/index.css';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '../hotspots.css';
import './tour.css';

import { TourPage } from './tourpage.js';

function start() {
    const page = new TourPage(document.querySelector('.zlv-tour'));
    // Features install themselves on the page here, before it starts.
    page.start();
}

if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
} else {
    start();
}
