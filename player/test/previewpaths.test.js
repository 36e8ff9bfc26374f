// What a previewed configuration may name: its project's files by their
// file addresses, and nothing else outside the tour.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { acceptProjectFiles, hotspotAction, pathInsideTour, pictureLayout } from '../src/tour/tourmodel.js';

const PROJECT = 'file:///home/tom/My%20tour/';

test('file addresses are refused until the preview accepts its project folder', () => {
    assert.equal(pathInsideTour(`${PROJECT}Scene/1001/preview.jpg`), null);
    assert.throws(() => acceptProjectFiles('http://127.0.0.1/tour/'));
    assert.throws(() => acceptProjectFiles('file:///home/tom/My%20tour/Config/config.txt'));
});

test('only files of the accepted project folder are let in', () => {
    acceptProjectFiles(PROJECT);
    const cases = [
        ['a scene picture', `${PROJECT}Scene/1001/preview.jpg`, `${PROJECT}Scene/1001/preview.jpg`],
        ['blanks as written by the program', 'file:///home/tom/My tour/Logo/a.png', `${PROJECT}Logo/a.png`],
        ['scheme in capitals', `FILE:///home/tom/My%20tour/Sound/a.mp3`, `${PROJECT}Sound/a.mp3`],
        ['the folder beside it', 'file:///home/tom/My%20tour2/a.jpg', null],
        ['the folder above', 'file:///home/tom/a.jpg', null],
        ['climbing out', `${PROJECT}Scene/../../a.jpg`, null],
        ['climbing out, encoded', `${PROJECT}Scene/%2e%2e/%2E%2E/a.jpg`, null],
        ['an encoded slash', `${PROJECT}..%2f..%2fa.jpg`, null],
        ['an encoded backslash', `${PROJECT}..%5c..%5ca.jpg`, null],
        ['another host', 'file://server/home/tom/My%20tour/a.jpg', null],
        ['a line end inside', `${PROJECT}Scene/\n1001/preview.jpg`, null],
        ['still relative paths inside the tour', './assets/img/qvx/btn/zlv_bt01/menu.png', 'assets/img/qvx/btn/zlv_bt01/menu.png'],
        ['no ".." step without the program\'s folder', '../HotPoint/a.png', null],
    ];
    for (const [name, path, expected] of cases) {
        assert.equal(pathInsideTour(path), expected, name);
    }
});

test('a scene without tiles is shown from its one picture', () => {
    acceptProjectFiles(PROJECT);
    const layout = pictureLayout(`${PROJECT}Scene/1001/preview.jpg`);
    assert.deepEqual([layout.dir, layout.file(0, 0), layout.single, layout.picture],
        [`${PROJECT}Scene/1001/`, 'preview.jpg', true, true]);
    assert.equal(pictureLayout('file:///etc/preview.jpg'), null);
});

test('the program\'s own pictures are let in beside the project\'s files', () => {
    const APP = 'file:///opt/zelvano/';
    acceptProjectFiles(PROJECT, APP);
    const cases = [
        ['a built-in hotspot icon', '../HotPoint/static/change_1_normal.png', `${APP}HotPoint/static/change_1_normal.png`],
        ['a built-in icon climbing out', '../HotPoint/../../etc/passwd', null],
        ['two steps up', '../../HotPoint/a.png', null],
        ['another folder of the program', '../language/English.qm', null],
        ['an imported button set', `${APP}Custom/btn/btn09/menu.png`, `${APP}Custom/btn/btn09/menu.png`],
        ['the program\'s other files', `${APP}Zelvano`, null],
        ['a user\'s custom icon', 'file:///root/.local/share/Zelvano/HotPoint/IconCustom_1.png', 'file:///root/.local/share/Zelvano/HotPoint/IconCustom_1.png'],
        ['not a picture in a HotPoint folder', 'file:///home/tom/HotPoint/notes.txt', null],
        ['deeper than a HotPoint folder', 'file:///home/tom/HotPoint/x/a.png', null],
        ['a HotPoint folder climbed out of', 'file:///home/tom/HotPoint/../secret.png', null],
        ['a button set imported into the user\'s data folder', 'file:///root/.local/share/Zelvano/VERSON_FOREIGN/Custom/btn/btn09/auto.png',
            'file:///root/.local/share/Zelvano/VERSON_FOREIGN/Custom/btn/btn09/auto.png'],
        ['not a picture in a set\'s folder', 'file:///home/tom/Custom/btn/btn09/notes.txt', null],
        ['deeper than a set\'s folder', 'file:///home/tom/Custom/btn/btn09/x/a.png', null],
        ['a folder that is no set', 'file:///home/tom/Custom/btn/a.png', null],
        ['the project still', `${PROJECT}Photo/7/a.jpg`, `${PROJECT}Photo/7/a.jpg`],
    ];
    for (const [name, path, expected] of cases) {
        assert.equal(pathInsideTour(path), expected, name);
    }
});

test('a local video the program names by its path plays from the project folder', () => {
    acceptProjectFiles(PROJECT);
    const code = (path) => `<iframe src='${path}' frameborder='0' width='100%' height='100%' allowfullscreen='true'></iframe>`;
    const cases = [
        ['in the project folder', code('/home/tom/My tour/Video/clip.mp4'), { kind: 'video', url: `${PROJECT}Video/clip.mp4` }],
        ['a name with signs of an address', code('/home/tom/My tour/Video/a#1?.mp4'),
            { kind: 'video', url: `${PROJECT}Video/a%231%3F.mp4` }],
        ['outside the project folder', code('/home/tom/other/clip.mp4'), { kind: 'code', html: code('/home/tom/other/clip.mp4') }],
        ['climbing out of it', code('/home/tom/My tour/../clip.mp4'), { kind: 'code', html: code('/home/tom/My tour/../clip.mp4') }],
        ['a published tour\'s own path still', code('./Video/clip.mp4'), { kind: 'video', url: 'Video/clip.mp4' }],
    ];
    for (const [name, value, expected] of cases) {
        assert.deepEqual(hotspotAction({ type: 'video', value, isYouTube: false }), expected, name);
    }
});
