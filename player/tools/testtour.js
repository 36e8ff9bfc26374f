// A small published tour for the page's browser tests, written into a folder
// beside a copy of the built tour page: pictures are PNG data under the
// names publishing gives its JPEG tiles (browsers go by the data).
import { cpSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

import { encodeConfigText } from '../src/configcodec.js';
import { encodePng } from './png.js';

export const SINGLE_COLOUR = [220, 40, 40];

export function solid(width, height, colour) {
    const rgb = new Uint8Array(width * height * 3);
    for (let i = 0; i < width * height; ++i) {
        rgb.set(colour, i * 3);
    }
    return encodePng(width, height, rgb);
}

export function write(folder, path, data) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), data);
}

// One scene narrower than two tiles (a single 1_1.jpg) with a text hotspot
// (id 10001, pan 160) and a link hotspot opening PDF/info.html in the pop-up
// (id 10002, pan 200). configText replaces the encoded configuration.
export function writeTestTour(folder, playerDir, { configText } = {}) {
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    write(folder, 'Scene/1001/1/1_1.jpg', solid(1600, 800, SINGLE_COLOUR));
    write(folder, 'HotPoint/icon.png', solid(8, 8, [255, 255, 255]));
    write(folder, 'PDF/info.html', '<!DOCTYPE html><p id="info">Opening hours</p>');
    const hotspot = { pic: './HotPoint/icon.png', active: './HotPoint/icon.png', tilt: 0, normalWidth: 48, normalHeight: 48 };
    const config = {
        title: 'Small tour',
        params: {
            scenesArr: [{
                sceneId: 1001, sceneName: 'Hall', initPan: 180, initTilt: 0, initFov: 120,
                sceneBlockModel: {
                    fileBlockDir: './Scene/1001/1/', sceneWidth: 1600, sceneHeight: 800, fileBlockWidth: 1024, fileBlockHeight: 512,
                },
                hots: [
                    { ...hotspot, id: 10001, type: 'text', pan: 160, title: 'Note', value: 'Line <i>one</i>', NoAlert: false },
                    { ...hotspot, id: 10002, type: 'custom', pan: 200, title: 'Info', isUrl: true, url_target: false,
                        value: './PDF/info.html' },
                ],
            }],
            groups: [],
        },
    };
    write(folder, 'Config/config.txt', configText ?? encodeConfigText(JSON.stringify(config, null, 3)));
}
