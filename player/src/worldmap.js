// The offline earth map shared by the scene editor's map page and the
// published tour: land and country borders of Natural Earth (the world-atlas
// package) drawn as vectors, over a sea-coloured page. Where a tile server is
// named (?tiles=<address template with {z}, {x}, {y}>), its tiles lie on top
// (the vector map stays beneath, so an unreachable server still leaves a
// map).
//
// The 1:50m world in the bundle draws at once. Close in, where a scene is
// placed at a town, the 1:10m world takes over: four times the bundle, so it
// is a script of its own (WORLD_DETAIL_SCRIPT, beside the bundle's script,
// published with the tour), loaded by a script tag, which works over http
// and from the disk alike, the first time the map comes close. The map's
// container tells how far it got: data-detail "loading", "shown", "error".

import { geoJSON, map as leafletMap, tileLayer } from 'leaflet/dist/leaflet-src.esm.js';
import { feature, mesh } from 'topojson-client';
import world from 'world-atlas/countries-50m.json';
import { loadScript } from './loadscript.js';

export const LAND_COLOUR = '#f2efe9';
export const BORDER_COLOUR = '#b9aea5';
export const SEA_COLOUR = '#aad3df';

export const WORLD_DETAIL_SCRIPT = 'zlvworld10m.js';
export const WORLD_DETAIL_GLOBAL = 'zlvWorldDetail';
// From this zoom on, 1:50m coasts are several pixels off.
export const DETAIL_MIN_ZOOM = 5;

// Read while the bundle runs, when its own script tag is the current one.
const BUNDLE_URL = typeof document !== 'undefined' && document.currentScript ? document.currentScript.src : null;

// Natural Earth's rings that cross the antimeridian jump from 180 to -180
// degrees, and drawn as they are their edges run across the whole map. Each
// line is made continuous (beyond 180 degrees where it crosses), so that it
// is drawn where it lies.
function continuousLine(line) {
    let shift = 0;
    let previous = null;
    return line.map(([lng, lat]) => {
        if (previous !== null) {
            const step = lng + shift - previous;
            shift += step > 180 ? -360 : step < -180 ? 360 : 0;
        }
        previous = lng + shift;
        return [previous, lat];
    });
}

function continuousGeometry(geometry) {
    switch (geometry.type) {
    case 'LineString':
        return { ...geometry, coordinates: continuousLine(geometry.coordinates) };
    case 'Polygon':
    case 'MultiLineString':
        return { ...geometry, coordinates: geometry.coordinates.map(continuousLine) };
    case 'MultiPolygon':
        return { ...geometry, coordinates: geometry.coordinates.map((polygon) => polygon.map(continuousLine)) };
    case 'GeometryCollection':
        return { ...geometry, geometries: geometry.geometries.map(continuousGeometry) };
    default:
        return geometry;
    }
}

function continuous(geoJson) {
    if (geoJson.type === 'FeatureCollection') {
        return { ...geoJson, features: geoJson.features.map(continuous) };
    }
    if (geoJson.type === 'Feature') {
        return { ...geoJson, geometry: geoJson.geometry && continuousGeometry(geoJson.geometry) };
    }
    return continuousGeometry(geoJson);
}

function worldLayers(topology) {
    const land = continuous(feature(topology, topology.objects.land));
    const borders = continuous(mesh(topology, topology.objects.countries, (a, b) => a !== b));
    return [
        geoJSON(land, {
            interactive: false,
            style: { stroke: true, color: '#9fb7c2', weight: 1, fillColor: LAND_COLOUR, fillOpacity: 1 },
        }),
        geoJSON(borders, { interactive: false, style: { color: BORDER_COLOUR, weight: 1, fill: false } }),
    ];
}

// The detailed world, loaded the first time the map is close in, then shown
// in place of the coarse one whenever it is.
function addDetailedWorld(map, coarse) {
    const container = map.getContainer();
    const doc = container.ownerDocument;
    let detailed = null;
    let asked = false;
    const showFitting = () => {
        const close = map.getZoom() >= DETAIL_MIN_ZOOM;
        const [shown, hidden] = close ? [detailed, coarse] : [coarse, detailed];
        for (const layer of hidden) {
            layer.remove();
        }
        for (const layer of shown) {
            if (!map.hasLayer(layer)) {
                layer.addTo(map);
            }
        }
    };
    const load = () => {
        if (asked || map.getZoom() < DETAIL_MIN_ZOOM) {
            return;
        }
        asked = true;
        map.off('zoomend', load);
        container.setAttribute('data-detail', 'loading');
        const base = BUNDLE_URL || doc.baseURI;
        loadScript(doc, new URL(WORLD_DETAIL_SCRIPT, base).href).then(() => {
            const topology = doc.defaultView[WORLD_DETAIL_GLOBAL];
            if (!topology || !topology.objects) {
                throw new Error(`${WORLD_DETAIL_SCRIPT} holds no world`);
            }
            detailed = worldLayers(topology);
            showFitting();
            map.on('zoomend', showFitting);
            container.setAttribute('data-detail', 'shown');
        }).catch((error) => {
            // The coarse world stays: a map still, only less exact close in.
            console.error('the detailed world map could not be loaded', error);
            container.setAttribute('data-detail', 'error');
        });
    };
    map.on('zoomend', load);
    map.whenReady(load);
}

// Tile addresses are taken from the web or from files only.
export function tileTemplateOf(search) {
    const template = new URLSearchParams(search).get('tiles');
    return template && /^(https?|file):\/\//i.test(template) ? template : null;
}

export function addTiles(map, template) {
    tileLayer(template, { maxZoom: 19, crossOrigin: false }).addTo(map);
}

// A map in the container with the world drawn, and the tile server's map
// over it when the page's address names one.
export function makeWorldMap(container, search, options = {}) {
    const map = leafletMap(container, {
        preferCanvas: true,
        minZoom: 1,
        maxZoom: 18,
        attributionControl: false,
        ...options,
    });
    const coarse = worldLayers(world);
    for (const layer of coarse) {
        layer.addTo(map);
    }
    addDetailedWorld(map, coarse);
    const tiles = tileTemplateOf(search);
    if (tiles) {
        addTiles(map, tiles);
    }
    return map;
}
