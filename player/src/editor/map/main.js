// The earth-map page (map.html, and googlemap.html for the other edition):
// the scenes of the current group as turnable markers on an offline world
// map, or on a tile server's map when the program names one
// (?tiles=<address template with {z}, {x}, {y}>).

import '../../shims/install.js';
import 'leaflet/dist/leaflet.css';
import './map.css';

import { callProgram, definePageFunctions, flagOf, numberOf } from '../bridge.js';
import { SceneMarkers, roundedDegrees } from './scenemarkers.js';
import { makeWorldMap } from '../../worldmap.js';

const TEXTS = { en: 'Delete', cn: '删除', jp: '削除' };

const map = makeWorldMap(document.getElementById('map'), window.location.search).setView([20, 0], 2);
const scenes = new SceneMarkers(map);
document.body.setAttribute('data-state', 'shown');

map.on('moveend', () => {
    const centre = map.getCenter();
    callProgram('api_changeMapCenterCallback', roundedDegrees(centre.lng), roundedDegrees(centre.lat), map.getZoom());
});
// A click on the map itself lets go of the picked marker.
map.on('click', () => scenes.pick(null));

function created(id, latLng, angle) {
    scenes.place(id, latLng, angle);
    scenes.pick(id);
    callProgram('api_addMarkerCallback', scenes.report(String(id)));
}

definePageFunctions({
    setLanguage: (code) => scenes.setDeleteText(TEXTS[code] || TEXTS.en),
    addMarkerByArr: (text) => {
        let points;
        try {
            points = typeof text === 'string' ? JSON.parse(text) : text;
        } catch (error) {
            console.error('the scenes on the map could not be read', error);
            return;
        }
        for (const p of Array.isArray(points) ? points : []) {
            if (p && p.id !== undefined && Number.isFinite(p.lat) && Number.isFinite(p.lng)) {
                scenes.place(p.id, [p.lat, p.lng], numberOf(p.angle));
            }
        }
    },
    changeMapCenter: (lng, lat, zoom) => {
        map.setView([numberOf(lat), numberOf(lng)], Math.round(numberOf(zoom, map.getZoom())));
    },
    changeFocusById: (id, recentre) => {
        scenes.pick(scenes.has(id) ? id : null);
        if (flagOf(recentre) && scenes.has(id)) {
            map.panTo(scenes.latLngOf(id));
        }
    },
    createMarker: (id, x, y, angle) => {
        created(id, map.containerPointToLatLng([numberOf(x), numberOf(y)]), numberOf(angle));
    },
    createMarkerByGPS: (id, lng, lat, angle) => {
        created(id, [numberOf(lat), numberOf(lng)], numberOf(angle));
    },
});
