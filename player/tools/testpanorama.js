// The generated test panorama: eight bands of longitude, each a solid colour,
// with the band of longitude 0 (the middle of the picture, where a viewer
// looks first) centred on the picture's middle column. Light caps mark the
// poles.
export const BAND_COLOURS = [
    [40, 40, 200], [40, 160, 200], [40, 180, 60], [200, 200, 40],
    [220, 40, 40], [200, 40, 200], [120, 60, 20], [90, 90, 90],
];
export const FRONT_COLOUR = BAND_COLOURS[4];
const POLE_COLOUR = [240, 240, 240];

export function bandOf(x, width) {
    const band = width / BAND_COLOURS.length;
    return Math.floor((((x + band / 2) % width) + width) % width / band);
}

// Returns width * height * 3 bytes of RGB.
export function makeTestPanorama(width, height) {
    const rgb = new Uint8Array(width * height * 3);
    const cap = Math.round(height / 8);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const colour = y < cap || y >= height - cap ? POLE_COLOUR : BAND_COLOURS[bandOf(x, width)];
            rgb.set(colour, (y * width + x) * 3);
        }
    }
    return rgb;
}

// The part of a picture at (left, top), width * height pixels.
export function cropRgb(rgb, pictureWidth, left, top, width, height) {
    const out = new Uint8Array(width * height * 3);
    for (let y = 0; y < height; ++y) {
        const from = ((top + y) * pictureWidth + left) * 3;
        out.set(rgb.subarray(from, from + width * 3), y * width * 3);
    }
    return out;
}
