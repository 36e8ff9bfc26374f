// The tour's earth map, loaded only by tours that have one (it carries the
// world's map): assets/zlvearthmap.js defines ZLVEarthMap.createEarthMap.
// Every scene is a place on the offline world map (or a tile server's map,
// ?tiles= in the tour's address); the current scene shows its view cone,
// turned with the view; a click on a place asks for its scene.
//
// A place is a marker holding div.zlv-earth-place with data-scene, and
// data-angle on the current one: the angle its cone shows; its name
// (.zlv-earth-name) stands under its dot. The map's box says where the
// visitor is (data-here: the current scene's id, or "none" for a scene
// without a place, whose map marks no place and frames them all).

import 'leaflet/dist/leaflet.css';
import './earthmapview.css';

import { divIcon, latLngBounds, marker as leafletMarker } from 'leaflet/dist/leaflet-src.esm.js';

import { escapeHtml } from '../escapehtml.js';
import { SEA_COLOUR, makeWorldMap } from '../worldmap.js';
import { coneAngle } from './mapguideconfig.js';

// The marker is its dot; the cone stands out of it.
const SIZE = 22;
const DEFAULT_ZOOM = 8;
const FITTED_MAX_ZOOM = 15;
// A scene without a place frames the others from far enough that a single
// one does not read as where the visitor stands.
const OVERVIEW_MAX_ZOOM = DEFAULT_ZOOM;

function iconOf(place, dotSrc, coneSrc) {
    return divIcon({
        className: 'zlv-earth-marker',
        iconSize: [SIZE, SIZE],
        iconAnchor: [SIZE / 2, SIZE / 2],
        html: `<div class="zlv-earth-place" data-scene="${place.sceneId}">`
            + `<img class="zlv-earth-cone" src="${escapeHtml(coneSrc)}" alt="">`
            + `<img class="zlv-earth-dot" src="${escapeHtml(dotSrc)}" alt="">`
            + `<span class="zlv-earth-name">${escapeHtml(place.title)}</span></div>`,
    });
}

// earth: the map read from the configuration, each place's title the name
// shown; pictures.dot and pictures.cone(place) give picture addresses.
export function createEarthMap(container, { search, earth, pictures, onPick }) {
    container.style.background = SEA_COLOUR;
    const map = makeWorldMap(container, search);
    const places = new Map();
    for (const place of earth.places) {
        const marker = leafletMarker([place.lat, place.lng], {
            icon: iconOf(place, pictures.dot, pictures.cone(place)),
            keyboard: false,
        }).addTo(map);
        marker.on('click', () => onPick(place.sceneId));
        places.set(place.sceneId, { place, marker });
    }
    const allPlaces = latLngBounds(earth.places.map((p) => [p.lat, p.lng])).pad(0.2);
    if (earth.centre) {
        map.setView([earth.centre.lat, earth.centre.lng], earth.zoom ?? DEFAULT_ZOOM);
    } else {
        map.fitBounds(allPlaces, { maxZoom: FITTED_MAX_ZOOM });
    }
    let currentId = null;
    let pan = null;
    const elementOf = (id) => {
        const entry = places.get(id);
        const element = entry && entry.marker.getElement();
        return element && element.querySelector('.zlv-earth-place');
    };
    const turn = () => {
        const element = elementOf(currentId);
        if (element) {
            const angle = coneAngle(places.get(currentId).place, pan);
            element.setAttribute('data-angle', String(angle));
            element.querySelector('.zlv-earth-cone').style.transform = `rotate(${angle}deg)`;
        }
    };
    // The current scene's place in view; with none, every place. A map
    // without a size yet (its panel hidden) is framed when it is shown.
    const frame = () => {
        const size = map.getSize();
        if (size.x === 0 || size.y === 0) {
            return;
        }
        if (currentId === null) {
            map.fitBounds(allPlaces, { maxZoom: OVERVIEW_MAX_ZOOM, animate: false });
            return;
        }
        const { marker } = places.get(currentId);
        if (!map.getBounds().contains(marker.getLatLng())) {
            map.panTo(marker.getLatLng());
        }
    };
    return {
        setCurrent(sceneId) {
            const before = elementOf(currentId);
            if (before) {
                before.classList.remove('zlv-current');
                before.removeAttribute('data-angle');
                places.get(currentId).marker.setZIndexOffset(0);
            }
            currentId = places.has(sceneId) ? sceneId : null;
            container.setAttribute('data-here', currentId === null ? 'none' : String(currentId));
            const element = elementOf(currentId);
            if (element) {
                element.classList.add('zlv-current');
                places.get(currentId).marker.setZIndexOffset(1000);
                turn();
            }
            frame();
        },
        turn(viewPan) {
            pan = viewPan;
            turn();
        },
        resize() {
            map.invalidateSize();
            frame();
        },
    };
}
