// Entry of the published tour's script (assets/zlvtour.js), loaded by the
// tour's main page, and by the preview page (preview.html), the same page
// in the preview role.
import '../shims/install.js';
import '@photo-sphere-viewer/core/index.css';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '../hotspots.css';
import './tour.css';
import './tourmaps.css';
import './guidedtour.css';

import { installAutoRotation } from './autorotate.js';
import { installBackgroundMusic } from './bgmusic.js';
import { installContextMenu } from './contextmenu.js';
import { installDoorLayer } from './doorlayer.js';
import { installGuide } from './guidedtour.js';
import { installIntroduction } from './introduction.js';
import { installNavButtons } from './navbuttons.js';
import { awaitConfiguration, isPreviewPage, PreviewTourPage } from './previewrole.js';
import { installSisterSwitch } from './sisterswitch.js';
import { TourPage } from './tourpage.js';
import { installMaps } from './tourmaps.js';
import { installTourMenu } from './tourmenu.js';

// The script's own address: the earth map's script lies beside it.
const SCRIPT_URL = document.currentScript ? document.currentScript.src : '';

function start() {
    const root = document.querySelector('.zlv-tour');
    const preview = isPreviewPage(document);
    const page = preview ? new PreviewTourPage(root) : new TourPage(root);
    if (preview) {
        // Tells the device form first; the page starts when the program
        // hands it the configuration.
        awaitConfiguration(page);
    }
    // Features install themselves on the page here, before it starts; the
    // navigation buttons last, as they drive the others.
    installMaps(page, { scriptUrl: SCRIPT_URL });
    installGuide(page);
    installAutoRotation(page);
    installBackgroundMusic(page);
    installContextMenu(page);
    installSisterSwitch(page);
    installIntroduction(page);
    installDoorLayer(page);
    installTourMenu(page);
    installNavButtons(page);
    if (!preview) {
        page.start();
    }
}

if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
} else {
    start();
}
