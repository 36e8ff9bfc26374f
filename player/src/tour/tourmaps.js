// The tour's maps: a panel with the floor plan of the current scene's group
// and the earth map of the whole tour, each when the configuration has it;
// a click on a scene's radar or place goes to that scene.
//
// installMaps(page, { scriptUrl }) sets page.maps:
//   page.maps.available   true when the current scene has a map to show
//   page.maps.isOpen      whether the panel shows (it hides while the
//                         scene has no map, and comes back with one)
//   page.maps.open(), .close(), .toggle()
//   page.maps.show(view)  "plan" or "earth", when the current scene has it
// The panel (section.zlv-maps, data-view "plan" or "earth") opens by itself
// on wide windows. The earth map's script (assets/zlvearthmap.js, with the
// world's map) is loaded beside scriptUrl the first time it shows; its state
// is on the panel's data-earth: "loading", "shown" or "error".

import { FloorPlanView } from './floorplan.js';
import {
    CONE_PICTURE, PLACE_PICTURE, planOfScene, readEarthMap, readFloorPlans, sceneGroups,
} from './mapguideconfig.js';
import { inLanguage } from './localfiles.js';
import { loadScript } from '../loadscript.js';

const OPEN_AT_START_MIN_WIDTH = 800;
const EARTH_SCRIPT = 'zlvearthmap.js';
const EARTH_STYLE = 'zlvearthmap.css';

const TEXTS = {
    en: { plan: 'Floor plan', earth: 'Map', close: 'Close', failed: 'The map could not be loaded.' },
    zh: { plan: '平面图', earth: '地图', close: '关闭', failed: '地图无法加载。' },
    ja: { plan: 'フロアプラン', earth: '地図', close: '閉じる', failed: '地図を読み込めませんでした。' },
};

function loadStyle(doc, url) {
    const link = doc.createElement('link');
    link.rel = 'stylesheet';
    link.href = url;
    doc.head.appendChild(link);
}

// The program writes the earth map's places without titles: a place is
// called by its scene's name unless it has a title of its own.
function namedPlaces(earth, scenes) {
    if (!earth) {
        return null;
    }
    const names = new Map(scenes.map((scene) => [scene.id, scene.name]));
    return { ...earth, places: earth.places.map((place) => ({ ...place, title: place.title || names.get(place.sceneId) || '' })) };
}

class TourMaps {
    constructor(page, scriptUrl) {
        this.page = page;
        this.doc = page.root.ownerDocument;
        this.scriptUrl = scriptUrl || this.doc.baseURI;
        this.texts = inLanguage(TEXTS, this.doc.documentElement.lang);
        this.panel = null;
        this.earth = null;
        this.plans = [];
        this.groups = new Map();
        this.planView = null;
        this.earthView = null;
        this.earthLoading = null;
        this.currentId = null;
        this.pan = null;
        this.chosen = null;
        this.wanted = false;
        page.events.addEventListener('tour-read', ({ detail }) => this.read(detail));
        page.events.addEventListener('scene-shown', ({ detail }) => this.sceneShown(detail.scene.id));
        page.events.addEventListener('view-changed', ({ detail }) => this.turn(detail.pan));
    }

    get available() {
        return this.views().length > 0;
    }

    get isOpen() {
        return this.panel !== null && !this.panel.hidden;
    }

    open() {
        if (this.available) {
            this.wanted = true;
            this.update();
        }
    }

    close() {
        this.wanted = false;
        this.update();
    }

    toggle() {
        if (this.isOpen) {
            this.close();
        } else {
            this.open();
        }
    }

    // The panel shows while the visitor wants it and the scene has a map.
    update() {
        if (!this.panel) {
            return;
        }
        this.panel.hidden = !(this.wanted && this.available);
        if (!this.panel.hidden) {
            this.showView();
        }
    }

    show(view) {
        if (this.views().includes(view)) {
            this.chosen = view;
            this.showView();
        }
    }

    read({ tour, config }) {
        const ids = new Set(tour.scenes.map((s) => s.id));
        this.groups = sceneGroups(config);
        for (const id of [...this.groups.keys()]) {
            if (!ids.has(id)) {
                this.groups.delete(id);
            }
        }
        this.earth = namedPlaces(readEarthMap(config, ids), tour.scenes);
        this.plans = readFloorPlans(config, this.groups);
        if (this.earth || this.plans.length > 0) {
            this.makePanel();
        }
    }

    makePanel() {
        const doc = this.doc;
        this.panel = doc.createElement('section');
        this.panel.className = 'zlv-maps';
        this.panel.hidden = true;
        const bar = doc.createElement('div');
        bar.className = 'zlv-maps-bar';
        this.tabs = {};
        for (const view of ['plan', 'earth']) {
            const tab = doc.createElement('button');
            tab.type = 'button';
            tab.className = 'zlv-maps-tab';
            tab.setAttribute('data-view', view);
            tab.textContent = this.texts[view];
            tab.addEventListener('click', () => this.show(view));
            bar.appendChild(tab);
            this.tabs[view] = tab;
        }
        const close = doc.createElement('button');
        close.type = 'button';
        close.className = 'zlv-maps-close';
        close.setAttribute('aria-label', this.texts.close);
        close.title = this.texts.close;
        close.textContent = '×';
        close.addEventListener('click', () => this.close());
        bar.appendChild(close);
        this.body = doc.createElement('div');
        this.body.className = 'zlv-maps-body';
        this.earthBox = doc.createElement('div');
        this.earthBox.className = 'zlv-earth';
        this.body.appendChild(this.earthBox);
        this.panel.append(bar, this.body);
        this.page.root.appendChild(this.panel);
        this.wanted = doc.defaultView.innerWidth >= OPEN_AT_START_MIN_WIDTH;
    }

    // The maps the current scene has: its group's plan, and the earth map.
    views() {
        if (!this.panel || this.currentId === null) {
            return [];
        }
        const views = [];
        if (planOfScene(this.plans, this.groups, this.currentId)) {
            views.push('plan');
        }
        if (this.earth) {
            views.push('earth');
        }
        return views;
    }

    sceneShown(sceneId) {
        if (!this.panel) {
            return;
        }
        this.currentId = sceneId;
        const plan = planOfScene(this.plans, this.groups, sceneId);
        if (!this.planView || this.planView.plan !== plan) {
            if (this.planView) {
                this.planView.remove();
            }
            this.planView = plan ? new FloorPlanView(this.doc, plan, {
                address: (path) => this.page.address(path),
                programPicture: (path) => this.page.programPictureAddress(path),
                onPick: (id) => this.pick(id),
            }) : null;
            if (this.planView) {
                this.body.appendChild(this.planView.element);
            }
        }
        if (this.planView) {
            this.planView.pan = this.pan;
            this.planView.setCurrent(sceneId);
        }
        if (this.earthView) {
            this.earthView.setCurrent(sceneId);
        }
        this.update();
    }

    // The scene shown already stays at its view.
    pick(sceneId) {
        if (sceneId !== this.currentId) {
            this.page.goToScene(sceneId);
        }
    }

    turn(pan) {
        this.pan = pan;
        if (this.planView) {
            this.planView.turn(pan);
        }
        if (this.earthView) {
            this.earthView.turn(pan);
        }
    }

    showView() {
        const views = this.views();
        for (const [view, tab] of Object.entries(this.tabs)) {
            tab.hidden = !views.includes(view) || views.length < 2;
        }
        if (views.length === 0) {
            return;
        }
        const view = views.includes(this.chosen) ? this.chosen : views[0];
        this.panel.setAttribute('data-view', view);
        for (const tab of Object.values(this.tabs)) {
            tab.classList.toggle('zlv-current', tab.getAttribute('data-view') === view);
        }
        if (view === 'plan' && this.planView) {
            this.planView.layout();
        }
        if (view === 'earth' && this.isOpen) {
            this.showEarth();
        }
    }

    showEarth() {
        if (this.earthView) {
            this.earthView.resize();
            return;
        }
        if (this.earthLoading) {
            return;
        }
        this.panel.setAttribute('data-earth', 'loading');
        const base = this.scriptUrl;
        loadStyle(this.doc, new URL(EARTH_STYLE, base).href);
        this.earthLoading = loadScript(this.doc, new URL(EARTH_SCRIPT, base).href).then(() => {
            this.earthView = this.doc.defaultView.ZLVEarthMap.createEarthMap(this.earthBox, {
                search: this.doc.defaultView.location.search,
                earth: this.earth,
                pictures: {
                    dot: this.page.programPictureAddress(PLACE_PICTURE),
                    cone: (place) => (place.icon ? this.page.address(place.icon) : this.page.programPictureAddress(CONE_PICTURE)),
                },
                onPick: (id) => this.pick(id),
            });
            this.earthView.turn(this.pan);
            this.earthView.setCurrent(this.currentId);
            this.panel.setAttribute('data-earth', 'shown');
        }).catch((error) => {
            console.error(error);
            this.panel.setAttribute('data-earth', 'error');
            this.earthBox.textContent = this.texts.failed;
        });
    }
}

export function installMaps(page, { scriptUrl } = {}) {
    page.maps = new TourMaps(page, scriptUrl);
    return page.maps;
}
