// The offline earth map shared by the scene editor's map page and the
// published tour: land and country borders of Natural Earth (the world-atlas
// package, 1:50m) drawn as vectors, over a sea-coloured page. Where a tile
// server is named (?tiles=<address template with {z}, {x}, {y}>), its tiles
// lie on top (the vector map stays beneath, so an unreachable server still
// leaves a map).

import { geoJSON, map as leafletMap, tileLayer } from 'leaflet/dist/leaflet-src.esm.js';
import { feature, mesh } from 'topojson-client';
import world from 'world-atlas/countries-50m.json';

export const LAND_COLOUR = '#f2efe9';
export const BORDER_COLOUR = '#b9aea5';
export const SEA_COLOUR = '#aad3df';

export function addWorld(map) {
    const land = feature(world, world.objects.land);
    const borders = mesh(world, world.objects.countries, (a, b) => a !== b);
    geoJSON(land, {
        interactive: false,
        style: { stroke: true, color: '#9fb7c2', weight: 1, fillColor: LAND_COLOUR, fillOpacity: 1 },
    }).addTo(map);
    geoJSON(borders, { interactive: false, style: { color: BORDER_COLOUR, weight: 1, fill: false } }).addTo(map);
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
    addWorld(map);
    const tiles = tileTemplateOf(search);
    if (tiles) {
        addTiles(map, tiles);
    }
    return map;
}
