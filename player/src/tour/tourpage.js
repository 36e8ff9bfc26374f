// The published tour's page: reads Config/config.txt, shows the title, the
// scene strip and the first scene at its initial view, kept within its view
// limits (or first as a little planet where the scene asks for it), shows
// every hotspot with its icon, title, area, indicator and door picture, and
// carries out a hotspot's click: switch scene, show a text, a gallery, a
// video, an object or a web page, open a link, slide a door to its next
// picture.
//
// The page's body tells how far it got: data-state "loading", "shown" or
// "error" (data-error says why), data-scene the id of the scene shown, and
// data-pan, data-tilt, data-fov the view in the configuration's degrees
// (data-little-planet while the scene is seen as one; data-opening, "planet"
// or "turning", while a scene's little-planet opening plays, gone once its
// view is reached; data-opening-played the id of the last scene whose
// opening played, for a reader that comes after it ended); data-device the device form ("pc", "pad", "phone") and
// data-layout the UI layout (0-4) the page is laid out in.
//
// Features of the tour (maps, guided tour, controls) live in their own
// modules: they are installed on the page before start() and follow it
// through page.events:
//   "tour-read"    detail { tour, config }    the configuration was read
//                                             (config: as decoded)
//   "scene-leaving" detail { scene }          the scene shown (null at the
//                                             start) gives way: the next
//                                             one's pictures have loaded
//   "scene-shown"  detail { scene }           a scene is shown at its view
//   "view-changed" detail { pan, tilt, fov }  the view turned or zoomed
//   "little-planet-left" detail { scene }     the little planet, or the
//                                             turn back from it, has ended

import { Viewer } from '@photo-sphere-viewer/core';
import { EquirectangularTilesAdapter } from '@photo-sphere-viewer/equirectangular-tiles-adapter';
import { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';
import { StereoPlugin } from '@photo-sphere-viewer/stereo-plugin';

import { panTiltOf, positionOf, rounded, zoomOfFov } from '../angles.js';
import { decodeConfig } from '../configcodec.js';
import { ViewLimits } from '../viewlimits.js';
import { openGallery } from './gallery.js';
import { LittlePlanet } from './littleplanet.js';
import {
    isOpenedFromDisk, localConfigText, localFilesAdvice, LocalFilesError, panoramicVideoAdvice,
} from './localfiles.js';
import { NoWebGLError, noWebGLAdvice } from './nowebgl.js';
import { loadTilesThroughPage, scenePanorama } from './scenepanorama.js';
import { deviceForm } from './deviceform.js';
import { TourGyroscopePlugin } from './gyroscope.js';
import { MAX_FOV, MIN_FOV, frameSandbox, readTour, sisterScene, startsAsPdf } from './tourmodel.js';
import { readSkin } from './tourskin.js';
import { tourMarkers } from './tourmarkers.js';
import { TourOverlay } from './touroverlay.js';

const CONFIG_PATH = 'Config/config.txt';

// What one press of a zoom or turn button does, and how fast.
const ZOOM_STEP = 10;
const TURN_STEP = 30;
const BUTTON_SPEED = 500;
// How long a new scene takes to fade in over the one before (ms).
const SCENE_FADE_MS = 500;

export class TourPage {
    constructor(root) {
        this.body = root.ownerDocument.body;
        this.pageUrl = root.ownerDocument.baseURI;
        this.fromDisk = isOpenedFromDisk(this.pageUrl);
        this.titleBar = root.querySelector('.zlv-title');
        this.errorBox = root.querySelector('.zlv-error');
        this.strip = root.querySelector('.zlv-strip');
        this.viewerBox = root.querySelector('.zlv-viewer');
        this.overlay = new TourOverlay(root.querySelector('.zlv-overlay'));
        this.tour = null;
        this.viewer = null;
        this.markers = null;
        this.limits = new ViewLimits();
        this.planet = null;
        this.releasePanorama = () => {};
        this.pagedPanorama = null;
        // The zoom level the zoom buttons' animation heads for, while it runs.
        this.zoomHeading = null;
        this.switching = Promise.resolve();
        this.root = root;
        this.events = new EventTarget();
        this.device = deviceForm(root.ownerDocument);
        // The scene shown (a sister picture is a scene of its own).
        this.scene = null;
    }

    announce(type, detail) {
        this.events.dispatchEvent(new CustomEvent(type, { detail }));
    }

    fail(error) {
        console.error(error);
        const reason = String((error && error.message) || error);
        this.body.setAttribute('data-state', 'error');
        this.body.setAttribute('data-error', reason);
        const local = error instanceof LocalFilesError;
        this.body.toggleAttribute('data-local-files', local);
        const language = this.body.ownerDocument.documentElement.lang;
        if (local) {
            this.errorBox.textContent = localFilesAdvice(language);
        } else if (error instanceof NoWebGLError) {
            this.errorBox.textContent = noWebGLAdvice(language);
        } else {
            this.errorBox.textContent = `The tour cannot be shown: ${reason}`;
        }
        this.errorBox.hidden = false;
    }

    async readConfigText() {
        if (this.fromDisk) {
            return localConfigText(this.pageUrl);
        }
        const response = await fetch(CONFIG_PATH, { cache: 'no-cache' });
        if (!response.ok) {
            throw new Error(`${CONFIG_PATH} could not be read (${response.status})`);
        }
        return response.text();
    }

    async start() {
        this.body.setAttribute('data-state', 'loading');
        try {
            const config = decodeConfig(await this.readConfigText());
            this.tour = readTour(config);
            if (this.tour.scenes.length === 0) {
                throw new Error('the tour has no scene');
            }
            this.tour.skin = readSkin(config);
            this.body.setAttribute('data-layout', String(this.tour.skin.layout));
            this.showTitle();
            this.showStrip();
            this.makeViewer();
            this.announce('tour-read', { tour: this.tour, config });
            await this.showScene(this.tour.scenes[0].id);
        } catch (error) {
            this.fail(error);
        }
    }

    showTitle() {
        this.titleBar.textContent = this.tour.title;
        this.titleBar.hidden = this.tour.title === '';
    }

    // The scene strip: the thumbnails of one group at a time, chosen by the
    // group's tab, when the tour has groups; of every scene otherwise.
    showStrip() {
        this.strip.textContent = '';
        const groups = this.tour.groups;
        if (groups.length > 0) {
            const tabs = document.createElement('div');
            tabs.className = 'zlv-strip-groups';
            const ids = new Set(groups.map((g) => g.id));
            const loose = this.tour.scenes.some((s) => !ids.has(s.group));
            // Scenes outside every group have a tab of their own, first.
            const shown = loose ? [{ id: null, name: this.tour.title || 'Scenes' }, ...groups] : groups;
            for (const group of shown) {
                const key = group.id === null ? '' : String(group.id);
                const tab = document.createElement('button');
                tab.type = 'button';
                tab.className = 'zlv-strip-group';
                tab.textContent = group.name;
                tab.setAttribute('data-group', key);
                tab.addEventListener('click', () => this.showGroup(key));
                tabs.appendChild(tab);
            }
            this.strip.appendChild(tabs);
        }
        const items = document.createElement('div');
        items.className = 'zlv-strip-items';
        this.strip.appendChild(items);
        for (const scene of this.tour.scenes) {
            const item = document.createElement('button');
            item.type = 'button';
            item.className = 'zlv-strip-item';
            item.setAttribute('data-scene', String(scene.id));
            if (scene.thumbnail) {
                const picture = document.createElement('img');
                picture.alt = '';
                picture.src = scene.thumbnail;
                picture.onerror = () => picture.remove();
                item.appendChild(picture);
            }
            const name = document.createElement('span');
            name.textContent = scene.name;
            item.appendChild(name);
            item.setAttribute('data-group', this.groupKey(scene));
            item.addEventListener('click', () => this.goToScene(scene.id));
            items.appendChild(item);
        }
    }

    groupKey(scene) {
        return this.tour.groups.some((g) => g.id === scene.group) ? String(scene.group) : '';
    }

    showGroup(key) {
        if (this.tour.groups.length === 0) {
            return;
        }
        for (const tab of this.strip.querySelectorAll('.zlv-strip-group')) {
            tab.classList.toggle('zlv-current', tab.getAttribute('data-group') === key);
        }
        for (const item of this.strip.querySelectorAll('.zlv-strip-item')) {
            item.hidden = item.getAttribute('data-group') !== key;
        }
    }

    // The strip folds away and comes back (the thumbnail button).
    toggleStrip(shown = this.body.hasAttribute('data-strip-folded')) {
        this.body.toggleAttribute('data-strip-folded', !shown);
        return shown;
    }

    // The scene of the tour's list that is shown, itself or as a sister.
    mainScene() {
        const id = this.scene && (this.scene.sisterOf ?? this.scene.id);
        return this.tour.scenes.find((s) => s.id === id) || null;
    }

    sceneById(sceneId) {
        for (const scene of this.tour.scenes) {
            if (scene.id === sceneId) {
                return scene;
            }
            const sister = scene.sisters && scene.sisters.list.find((s) => s.id === sceneId);
            if (sister) {
                return sisterScene(scene, sister);
            }
        }
        return null;
    }

    // The scene step places before or after the one shown, round the list.
    goToNeighbour(step) {
        const scenes = this.tour.scenes;
        const at = scenes.indexOf(this.mainScene());
        return this.goToScene(scenes[(at + step + scenes.length) % scenes.length].id);
    }

    // A sister picture (or the main one) at the view shown now: the same
    // place, so it does not open as a little planet, and one chosen while
    // the little planet shows opens at the view the planet turns into.
    goToSister(sceneId) {
        return this.goToScene(sceneId, this.heldView(), { opening: false });
    }

    // The view the visitor is at: while the little planet shows or turns
    // back, the one it turns into.
    heldView() {
        return this.planet.active ? { ...this.planet.view } : this.shownView();
    }

    shownView() {
        const { pan, tilt } = panTiltOf(this.viewer.getPosition());
        return { pan, tilt, fov: this.viewer.dataHelper.zoomLevelToFov(this.viewer.getZoomLevel()) };
    }

    // Each press goes on from the zoom the presses before are heading for:
    // a press restarts the animation, whose first frame does not move, so
    // on a page that draws slower than the visitor presses, presses counted
    // from the zoom shown were lost and the view stood still.
    zoomBy(steps) {
        this.endLittlePlanet();
        const from = this.zoomHeading ?? this.viewer.getZoomLevel();
        const zoom = Math.max(0, Math.min(100, from + steps * ZOOM_STEP));
        this.zoomHeading = zoom;
        const ended = () => {
            if (this.zoomHeading === zoom) {
                this.zoomHeading = null;
            }
        };
        const animation = this.viewer.animate({ zoom, speed: BUTTON_SPEED });
        if (animation) {
            animation.then(ended);
        } else {
            ended();
        }
    }

    turnBy(panDegrees, tiltDegrees) {
        this.endLittlePlanet();
        const { pan, tilt } = this.shownView();
        const target = this.limits.clamp({ pan: pan + panDegrees, tilt: Math.max(-90, Math.min(90, tilt + tiltDegrees)) });
        this.viewer.animate({ ...positionOf(target.pan, target.tilt), speed: BUTTON_SPEED });
    }

    turnStep() {
        return TURN_STEP;
    }

    // Back to the scene's first view.
    resetView() {
        const scene = this.mainScene();
        if (!scene) {
            return;
        }
        const view = { ...scene.view, ...this.limits.clamp(scene.view) };
        if (this.planet.active) {
            this.leaveLittlePlanet(view);
            return;
        }
        this.viewer.animate({ ...positionOf(view.pan, view.tilt), zoom: zoomOfFov(view.fov), speed: BUTTON_SPEED });
    }

    // The lens is the little planet's.
    get littlePlanet() {
        return this.planet !== null && this.planet.lensOn;
    }

    // The little planet shows, or the view turns back from it.
    get littlePlanetActive() {
        return this.planet !== null && this.planet.active;
    }

    // The scene seen as a little planet, or back at the view it was left at.
    toggleLittlePlanet(on = !this.littlePlanet) {
        if (on === this.littlePlanet) {
            return;
        }
        if (!on) {
            this.leaveLittlePlanet();
            return;
        }
        this.planet.enter(this.heldView());
    }

    // Turns from the little planet to the view it was entered at, the
    // scene's, or the one given; resolves once that turn has ended or was
    // cut short.
    leaveLittlePlanet(view = null) {
        return this.planet.turnOut(view);
    }

    // Ends the little planet at once at its view: the visitor takes over.
    endLittlePlanet() {
        this.planet.end();
    }

    makeViewer() {
        const first = this.tour.scenes[0];
        const start = positionOf(first.view.pan, first.view.tilt);
        this.viewer = new Viewer({
            container: this.viewerBox,
            adapter: [EquirectangularTilesAdapter, { showErrorTile: true, baseBlur: false }],
            // The stereo view (the VR button) turns with the device through the
            // gyroscope plugin.
            plugins: [[MarkersPlugin, {}], [TourGyroscopePlugin, {}], [StereoPlugin, {}]],
            navbar: false,
            // An empty text would show the viewer's English default to
            // visitors in every language; null shows no words at all.
            loadingTxt: null,
            minFov: MIN_FOV,
            maxFov: MAX_FOV,
            defaultYaw: start.yaw,
            defaultPitch: start.pitch,
            defaultZoomLvl: zoomOfFov(first.view.fov),
        });
        if (!this.viewer.renderer) {
            // The page says it in the tour's language instead of the
            // viewer's own English words.
            this.viewer.hideError();
            throw new NoWebGLError();
        }
        // The viewer follows its box in the same frame. Its own follow-up
        // waits for a timer, and until then the light background behind the
        // canvas showed as a band between the panorama and the strip when
        // the window grew.
        new ResizeObserver(() => this.viewer.autoSize()).observe(this.viewerBox);
        // The finest level of the scene's tiles drawn so far, for a panorama
        // of more than one level.
        loadTilesThroughPage(this.viewer, (panorama, level) => {
            if (panorama === this.pagedPanorama && level > Number(this.body.getAttribute('data-tile-level') || 1)) {
                this.body.setAttribute('data-tile-level', String(level));
            }
        });
        this.markers = this.viewer.getPlugin(MarkersPlugin);
        this.stereo = this.viewer.getPlugin(StereoPlugin);
        this.stereo.addEventListener('stereo-updated', ({ stereoEnabled }) => {
            this.body.toggleAttribute('data-vr', stereoEnabled);
        });
        this.markers.addEventListener('select-marker', ({ marker }) => this.onHotspot(marker.config.data));
        this.planet = new LittlePlanet(this.viewer, { fisheye: false, maxFov: MAX_FOV }, (left) => {
            this.viewChanged();
            if (left) {
                this.announce('little-planet-left', { scene: this.scene });
            }
        });
        this.viewer.addEventListener('position-updated', () => this.viewChanged());
        this.viewer.addEventListener('zoom-updated', () => this.viewChanged());
        // The visitor's press, wheel turn or key ends the little planet at
        // its view before the viewer acts on it: caught on the way down, as
        // the viewer keeps the wheel to itself and takes keys at the window.
        const end = () => this.endLittlePlanet();
        for (const type of ['pointerdown', 'touchstart', 'wheel']) {
            this.viewerBox.addEventListener(type, end, { capture: true, passive: true });
        }
        this.body.ownerDocument.addEventListener('keydown', end, { capture: true, passive: true });
    }

    // Keeps the view within the scene's limits, and says on the body what
    // is shown.
    viewChanged() {
        if (!this.littlePlanetActive) {
            const allowed = this.limits.correction(panTiltOf(this.viewer.getPosition()));
            if (allowed) {
                this.viewer.rotate(positionOf(allowed.pan, allowed.tilt));
                return; // said with the turn back
            }
        }
        const { pan, tilt } = panTiltOf(this.viewer.getPosition());
        const fov = this.viewer.dataHelper.zoomLevelToFov(this.viewer.getZoomLevel());
        this.body.setAttribute('data-pan', String(pan));
        this.body.setAttribute('data-tilt', String(tilt));
        this.body.setAttribute('data-fov', String(rounded(fov)));
        this.body.toggleAttribute('data-little-planet', this.littlePlanet);
        if (this.planet && this.planet.opening) {
            this.body.setAttribute('data-opening', this.planet.state);
        } else {
            this.body.removeAttribute('data-opening');
        }
        this.announce('view-changed', { pan, tilt, fov: rounded(fov) });
    }

    // Scene switches are carried out one after the other. opening false:
    // the scene opens at the view even where it asks for a little planet;
    // littlePlanet true: it opens as one, turning into the view, even where
    // it does not ask for it (a scene switch hotspot's own choice).
    goToScene(sceneId, view, { opening = true, littlePlanet = false } = {}) {
        this.switching = this.switching.then(() => this.showScene(sceneId, view, { opening, littlePlanet }))
            .catch((error) => this.fail(error));
        return this.switching;
    }

    // The scene shown before stays, hotspots and all, until the new one's
    // pictures have loaded; then the new one fades in, and its hotspots come
    // with it.
    async showScene(sceneId, view, { opening = true, littlePlanet = false } = {}) {
        const scene = this.sceneById(sceneId);
        if (!scene) {
            throw new Error(`scene ${sceneId} is not in the tour`);
        }
        this.body.setAttribute('data-state', 'loading');
        // A screen of more than two pixels to the page's pixel shows little
        // more of a finer level, and a phone would pay for it.
        const screenPixels = this.viewerBox.clientHeight * Math.min(2, window.devicePixelRatio || 1);
        const { panorama, release, paged } = await scenePanorama(scene.tiles, this.pageUrl,
            { minFov: MIN_FOV, maxFov: MAX_FOV, screenPixels });
        // The scene before keeps its limits while it fades out.
        const limits = new ViewLimits();
        limits.setPanRange(scene.limits.minPan, scene.limits.maxPan);
        limits.setTiltRange(scene.limits.minTilt, scene.limits.maxTilt);
        const asked = view || scene.view;
        const target = { ...asked, ...limits.clamp(asked) };
        const fading = this.scene !== null;
        this.markers.clearMarkers();
        this.announce('scene-leaving', { scene: this.scene });
        const planet = littlePlanet || (opening && scene.littlePlanet);
        this.planet.prepare(planet, target);
        const start = planet ? { pan: target.pan, tilt: -90 } : target;
        let shown;
        try {
            shown = await this.viewer.setPanorama(panorama, {
                position: positionOf(start.pan, start.tilt),
                zoom: planet ? 0 : zoomOfFov(target.fov),
                transition: fading ? 'fade-only' : false,
                speed: SCENE_FADE_MS,
                // Its pictures are there already: no loader over the scene before.
                showLoader: !fading,
            });
        } catch (error) {
            release();
            this.planet.drop();
            throw error;
        }
        if (shown === false) {
            release();
            return; // another scene was asked for meanwhile
        }
        this.limits = limits;
        this.releasePanorama();
        this.releasePanorama = release;
        this.pagedPanorama = paged;
        this.body.removeAttribute('data-tile-level');
        this.markers.setMarkers(scene.hotspots.flatMap((h) => tourMarkers(h, this.pageUrl)));
        this.scene = scene;
        // Its opening counts from here, and what follows the scene's
        // showing sees it under way.
        this.planet.begin();
        if (this.planet.opening) {
            this.body.setAttribute('data-opening-played', String(scene.id));
        }
        this.viewChanged();
        const mainId = String(scene.sisterOf ?? scene.id);
        for (const item of this.strip.querySelectorAll('.zlv-strip-item')) {
            item.classList.toggle('zlv-current', item.getAttribute('data-scene') === mainId);
        }
        this.showGroup(this.groupKey(this.mainScene()));
        this.body.setAttribute('data-scene', String(scene.id));
        this.body.setAttribute('data-state', 'shown');
        this.body.removeAttribute('data-error');
        this.errorBox.hidden = true;
        this.announce('scene-shown', { scene });
    }

    address(path) {
        return new URL(path, this.pageUrl).href;
    }

    // A picture of the program's own that publishing copies beside the page
    // (path: "HotPoint/<name>").
    programPictureAddress(path) {
        return this.address(path);
    }

    onHotspot(hotspot) {
        const action = hotspot && hotspot.action;
        if (!action) {
            return;
        }
        switch (action.kind) {
        case 'scene':
            this.goToScene(action.sceneId, action.view, { littlePlanet: action.littlePlanet });
            break;
        case 'text':
            this.overlay.showText(action.title, action.text);
            break;
        case 'link':
            if (action.newWindow) {
                window.open(this.address(action.url), '_blank', 'noopener');
            } else {
                const url = this.address(action.url);
                this.overlay.showPage(hotspot.title, url, frameSandbox(url, this.pageUrl));
            }
            break;
        case 'document':
            this.showDocument(hotspot.title, this.address(action.url), action.newWindow);
            break;
        case 'code':
            this.overlay.showCode(hotspot.title, action.html);
            break;
        case 'album':
            this.showGallery(hotspot.title, action.pictures.map((p) => this.address(p)));
            break;
        case 'object':
            this.overlay.showObject(hotspot.title, action.pictures.map((p) => this.address(p)));
            break;
        case 'video':
            this.overlay.showVideo(hotspot.title, this.address(action.url));
            break;
        case 'panoVideo':
            if (isOpenedFromDisk(this.address(action.url))) {
                this.overlay.showNotice(hotspot.title, panoramicVideoAdvice(this.body.ownerDocument.documentElement.lang));
            } else {
                this.overlay.showPanoramicVideo(hotspot.title, this.address(action.url));
            }
            break;
        case 'door':
            this.slideDoor(hotspot);
            break;
        default:
            break;
        }
    }

    // A PDF of the tour is read and shown as a PDF (TourOverlay.showDocument);
    // one of another site, or one asked for in a window of its own, opens in
    // a window that has no hold on this page.
    showDocument(title, url, newWindow) {
        const target = new URL(url);
        const page = new URL(this.pageUrl);
        const ours = target.protocol === page.protocol && (target.protocol === 'file:' || target.origin === page.origin);
        if (newWindow || !ours) {
            window.open(url, '_blank', 'noopener');
            return;
        }
        const reading = {};
        this.documentReading = reading;
        this.body.setAttribute('data-document', 'reading');
        fetch(url).then((response) => {
            if (!response.ok) {
                throw new Error(`${url}: ${response.status}`);
            }
            return response.arrayBuffer().then((bytes) => ({ bytes }));
        }, () => ({ unreadable: true })).then(({ bytes, unreadable }) => {
            if (this.documentReading !== reading) {
                return;
            }
            if (unreadable) {
                this.overlay.showDocumentLink(title, url);
            } else if (startsAsPdf(bytes)) {
                this.overlay.showDocument(title, bytes);
            } else {
                this.overlay.showNotice(title, 'This document is not a PDF file and is not shown.');
            }
        }).catch(() => {
            if (this.documentReading === reading) {
                this.overlay.showNotice(title, 'The document could not be loaded.');
            }
        }).finally(() => {
            if (this.documentReading === reading) {
                this.body.removeAttribute('data-document');
            }
        });
    }

    showGallery(title, urls) {
        this.body.setAttribute('data-gallery', 'opening');
        openGallery(urls, () => this.body.removeAttribute('data-gallery')).then((opened) => {
            if (opened) {
                this.body.setAttribute('data-gallery', 'open');
            } else {
                this.body.removeAttribute('data-gallery');
                this.overlay.showNotice(title, 'The pictures of this album could not be loaded.');
            }
        });
    }

    // The door's next picture on its corners (the door layer, installed
    // with the page's features).
    slideDoor(hotspot) {
        if (this.doors) {
            this.doors.slide(hotspot.id);
        }
    }
}
