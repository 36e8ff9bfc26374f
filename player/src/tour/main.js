// Entry of the published tour's script (assets/zlvtour.js), loaded by the
// tour's main page.
import '../shims/install.js';
import '@photo-sphere-viewer/core/index.css';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '../hotspots.css';
import './tour.css';

import { installAutoRotation } from './autorotate.js';
import { installBackgroundMusic } from './bgmusic.js';
import { installContextMenu } from './contextmenu.js';
import { installNavButtons } from './navbuttons.js';
import { installSisterSwitch } from './sisterswitch.js';
import { TourPage } from './tourpage.js';
import { installTourMenu } from './tourmenu.js';

function start() {
    const page = new TourPage(document.querySelector('.zlv-tour'));
    // Features install themselves on the page here, before it starts; the
    // navigation buttons last, as they drive the others.
    installAutoRotation(page);
    installBackgroundMusic(page);
    installContextMenu(page);
    installSisterSwitch(page);
    installTourMenu(page);
    installNavButtons(page);
    page.start();
}

if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
} else {
    start();
}
