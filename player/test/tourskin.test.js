import { test } from 'node:test';
import assert from 'node:assert/strict';

import { litCandidates, pictureCandidates } from '../src/tour/buttonpicture.js';
import { formOfDevice } from '../src/tour/deviceform.js';
import { FALLBACK_STYLE, extrasFolderOf, logoAddress, pictureAddress, readSkin } from '../src/tour/tourskin.js';
import { acceptProjectFiles } from '../src/tour/tourmodel.js';

const style = './assets/img/qvx/btn/zlv_bt02/';
const icons = {
    auto: { src: `${style}auto.png`, hover: `${style}auto_Selected.png`, title: 'Auto rotate' },
    zoomin: { src: `${style}zoom.png`, hover: `${style}zoom_Selected.png`, title: 'Zoom' },
    nextScene: { src: `${style}next.png`, title: 'Next scene' },
    map: { src: 'javascript:alert(1)', hover: '../../etc/passwd', title: 'Map' },
    menu: { src: `${style}menu_normal.png`, hover: `${style}menu_open.png`, title: 'Menu Button' },
};

test('a configuration without any look gives a usable tour: no buttons, layout 0, no menu, no music', () => {
    for (const config of [{}, null, { params: 'x', button: [], nav: 5, icons: 'y', rightClick: [] }]) {
        const skin = readSkin(config);
        for (const form of ['pc', 'pad', 'phone']) {
            assert.equal(skin.nav[form].shown, false, form);
            assert.deepEqual(skin.nav[form].buttons, [], form);
        }
        assert.deepEqual([skin.nav.pc.height, skin.nav.pc.picHeight, skin.nav.phone.height, skin.nav.phone.picHeight],
            [60, 40, 50, 30], 'the bar sizes the writer uses');
        assert.equal(skin.layout, 0);
        assert.deepEqual(skin.menu, { style: 0, align: 'left', entries: [] });
        assert.deepEqual(skin.music, { src: null, loop: false });
        assert.equal(skin.idleRotation.on, false);
        assert.equal(skin.hasMap, false);
        assert.deepEqual(skin.rightClick, { company: null, software: null, normal: 'Normal Vision',
            littlePlanet: 'Little Planet', fullScreen: 'Full Screen', exitFullScreen: 'Exit full screen' });
    }
});

test('the buttons of each device form, in the bar\'s order, with their pictures', () => {
    const skin = readSkin({
        button: {
            pc: { nextScene: true, zoomin: true, auto: true, map: true, left: false, VRModel: true, reset: 'yes' },
            phone: { VRModel: true, gyroscope: true },
        },
        nav: { pc: { type: true, height: 70, picHeight: 44 }, phone: { type: false }, pad: { height: -3, picHeight: 1.5 } },
        icons,
    });
    const pc = skin.nav.pc;
    assert.deepEqual(pc.buttons.map((b) => b.key), ['zoomin', 'auto', 'map', 'nextScene'],
        'only the checked keys a computer has, as true booleans');
    assert.deepEqual([pc.shown, pc.height, pc.picHeight], [true, 70, 44]);
    assert.deepEqual(pc.buttons[0], { key: 'zoomin', src: `${style}zoom.png`, hover: `${style}zoom_Selected.png`,
        title: 'Zoom' });
    assert.equal(pc.buttons[3].hover, `${style}next.png`, 'no hover picture: the resting one');
    assert.deepEqual([pc.buttons[2].src, pc.buttons[2].hover], [null, null], 'pictures outside the tour are refused');
    assert.equal(pc.styleFolder, style);
    assert.equal(pc.extrasFolder, style, 'a built-in set holds the fullscreen and music pictures too');
    assert.equal(skin.nav.phone.shown, false, '"nav" turns the phone\'s bar off');
    assert.deepEqual([skin.nav.pad.height, skin.nav.pad.picHeight], [60, 40], 'bad sizes read as the defaults');
});

test('layout, menu style and place: ids outside their range read as the first', () => {
    const cases = [
        // [styleIndex, menu, layout, style, align]
        [2, { styleIndex: 3, align: 'middle' }, 2, 2, 'middle'],
        [4, { styleIndex: 6, align: 'right' }, 4, 5, 'right'],
        [5, { styleIndex: 7, align: 'centre' }, 0, 0, 'left'],
        [-1, { styleIndex: 0 }, 0, 0, 'left'],
        ['2', { styleIndex: 2.5 }, 0, 0, 'left'],
    ];
    for (const [styleIndex, menu, layout, style, align] of cases) {
        const skin = readSkin({ params: { styleIndex, menu } });
        assert.deepEqual([skin.layout, skin.menu.style, skin.menu.align], [layout, style, align],
            JSON.stringify([styleIndex, menu]));
    }
});

test('menu entries: texts and Logo pictures leading to web, mail and telephone links, or to none', () => {
    acceptProjectFiles('file:///home/a/My%20tour/');
    const list = [
        { title: 'About us', titleType: 'text', url: 'http://example.org/about' },
        { title: './Logo/our%20logo.png', titleType: 'pic', url: 'https://example.org/' },
        { title: 'file:///home/a/My%20tour/Logo/logo.png', titleType: 'pic', url: 'mailto:team@example.org' },
        { title: 'Call', titleType: 'text', url: 'tel:+4930123' },
        { title: 'Contact Us', titleType: 'text', url: '400-000-0000' },
        { title: 'Office', titleType: 'text', url: ' +49 (30) 1234 56 ' },
        { title: 'Nowhere', titleType: 'text', url: 'javascript:alert(1)' },
        { title: 'Empty link field', titleType: 'text', url: 'http://' },
        { title: 'Two digits', titleType: 'text', url: '12' },
        { title: 'About ZLV', titleType: 'text', url: 'https://www.zelvano.invalid/product/' },
        { title: './Logo/zlv_logo.png', titleType: 'pic', url: 'https://www.zelvano.invalid/' },
        { title: 'Support', titleType: 'text', url: 'mailto:support@zelvano.invalid' },
        { title: './Photo/x.png', titleType: 'pic', url: 'http://example.org/' },
        { title: './Logo/../Config/config.txt', titleType: 'pic', url: 'http://example.org/' },
        { title: '', titleType: 'text', url: 'http://example.org/' },
        'not an entry',
    ];
    assert.deepEqual(readSkin({ params: { menu: { styleIndex: 1, list } } }).menu.entries, [
        { picture: null, text: 'About us', url: 'http://example.org/about' },
        { picture: './Logo/our%20logo.png', text: '', url: 'https://example.org/' },
        { picture: 'file:///home/a/My%20tour/Logo/logo.png', text: '', url: 'mailto:team@example.org' },
        { picture: null, text: 'Call', url: 'tel:+4930123' },
        // The program's stand-in addresses leave their entries without a link.
        { picture: null, text: 'Contact Us', url: null },
        { picture: null, text: 'Office', url: 'tel:+4930123456' },
        { picture: null, text: 'Nowhere', url: null },
        { picture: null, text: 'Empty link field', url: null },
        { picture: null, text: 'Two digits', url: null },
        { picture: null, text: 'About ZLV', url: null },
        { picture: './Logo/zlv_logo.png', text: '', url: null },
        { picture: null, text: 'Support', url: null },
    ]);
});

test('pictures stay inside the tour, or are the preview\'s own files', () => {
    acceptProjectFiles('file:///home/a/My%20tour/', 'file:///opt/zelvano/');
    const cases = [
        ['./Custom/btn/btn09/auto.png', './Custom/btn/btn09/auto.png'],
        ['file:///opt/zelvano/Custom/btn/btn09/auto.png', 'file:///opt/zelvano/Custom/btn/btn09/auto.png'],
        ['file:///opt/zelvano/Zelvano', null],
        ['file:///etc/x.png', null],
        ['https://example.org/a.png', 'https://example.org/a.png'],
        ['../Custom/btn/btn09/auto.png', null],
        ['/etc/x.png', null],
        ['data:image/png;base64,AAAA', null],
        [42, null],
    ];
    for (const [src, address] of cases) {
        assert.equal(pictureAddress(src), address, String(src));
    }
    assert.equal(logoAddress('./Logo/a/b.png'), null, 'a bare file name only');
    assert.equal(logoAddress('file:///x/Logo/../../etc/a.png'), null);
    assert.equal(logoAddress('file:///home/a/My%20tour/Logo/a.png'), 'file:///home/a/My%20tour/Logo/a.png');
    assert.equal(logoAddress('file:///home/a/Other/Logo/a.png'), null, 'another project\'s logo');
});

test('music, idle rotation, right-click menu and map', () => {
    const skin = readSkin({
        params: {
            bgMusic: { src: './Sound/song.mp3', loop: true },
            lazyAutoRotate: { lazyType: true, lazyTime: 0, changeTilt: false, changeFov: true, changeScene: true,
                changeSceneTime: 12 },
            sceneMap: [{ type: 'plan' }],
        },
        rightClick: { data: {
            companyName: { name: 'Studio', url: 'http://' },
            softWare: { name: 'About', url: 'https://example.org/p' },
            normal: { name: 'Normal' }, littlePlanet: { name: '' }, fullScreen: { normalName: 'Full', fullName: 'Leave' },
        } },
    });
    assert.deepEqual(skin.music, { src: './Sound/song.mp3', loop: true });
    assert.deepEqual(skin.idleRotation, { on: true, seconds: 0, levelTilt: false, resetFov: true, nextScene: true,
        sceneSeconds: 12 }, 'no idle time: at once, as the publish page allows');
    const bounds = (lazyTime, changeSceneTime) => {
        const rules = readSkin({ params: { lazyAutoRotate: { lazyType: true, lazyTime, changeScene: true,
            changeSceneTime } } }).idleRotation;
        return [rules.seconds, rules.sceneSeconds];
    };
    assert.deepEqual(bounds(0, 0), [0, 5], 'idle at once; a next scene below 5 seconds reads as 5');
    assert.deepEqual(bounds(0, 4), [0, 5]);
    assert.deepEqual(bounds(0, 5), [0, 5]);
    assert.deepEqual(bounds(99, 99), [99, 99], 'the publish page\'s largest values');
    assert.deepEqual(bounds(-1, 1.5), [3, 40], 'what no box gives reads as the default');
    assert.equal(skin.hasMap, true);
    assert.deepEqual(skin.rightClick, { company: null, software: { name: 'About', url: 'https://example.org/p' },
        normal: 'Normal', littlePlanet: 'Little Planet', fullScreen: 'Full', exitFullScreen: 'Leave' },
    'an empty link field ("http://") leads nowhere and is left out');
    assert.equal(readSkin({ params: { bgMusic: { src: 'javascript:play()' } } }).music.src, null);
    const nowhere = readSkin({ rightClick: { data: {
        companyName: { name: 'Studio', url: 'http://studio.test/' },
        softWare: { name: 'About Zelvano', url: 'https://www.zelvano.invalid/product/' },
    } } }).rightClick;
    assert.deepEqual([nowhere.company, nowhere.software], [null, null], 'addresses that resolve nowhere are left out');
});

test('the device form: touch and the shorter side of the screen', () => {
    const cases = [
        [{ touch: false, width: 390, height: 844 }, 'pc'],
        [{ touch: false, width: 2560, height: 1440 }, 'pc'],
        [{ touch: true, width: 390, height: 844 }, 'phone'],
        [{ touch: true, width: 844, height: 390 }, 'phone'],
        [{ touch: true, width: 820, height: 1180 }, 'pad'],
        [{ touch: true, width: 1366, height: 1024 }, 'pad'],
    ];
    for (const [device, form] of cases) {
        assert.equal(formOfDevice(device), form, JSON.stringify(device));
    }
});

test('an imported set\'s picture is looked for under every suffix, then in the first built-in set', () => {
    assert.deepEqual(pictureCandidates('./Custom/btn/btn09/auto.png', 'auto.png'), [
        './Custom/btn/btn09/auto.png', './Custom/btn/btn09/auto.jpg', './Custom/btn/btn09/auto.jpeg',
        './Custom/btn/btn09/auto.bmp', './assets/img/qvx/btn/zlv_bt01/auto.png',
    ]);
    assert.deepEqual(pictureCandidates(null, 'full.png'), ['./assets/img/qvx/btn/zlv_bt01/full.png'],
        'a picture the configuration does not name');
    assert.deepEqual(litCandidates('./Custom/btn/btn09/auto.jpg', './Custom/btn/btn09/auto_Selected.png', 'auto.png')
        .filter((c) => c.endsWith('.png')), ['./Custom/btn/btn09/auto_Selected.png', './Custom/btn/btn09/auto.png',
        './assets/img/qvx/btn/zlv_bt01/auto_Selected.png', './assets/img/qvx/btn/zlv_bt01/auto.png'],
    'no hover picture: the resting one, then the built-in set\'s');
    assert.deepEqual(litCandidates(null, null, 'menu_normal.png').slice(-1), ['./assets/img/qvx/btn/zlv_bt01/menu_normal.png'],
        'a picture without a lit form in the built-in set lights with its resting one');
    assert.deepEqual(litCandidates(null, null, 'menu_normal.png', 'menu_open.png'),
        ['./assets/img/qvx/btn/zlv_bt01/menu_open.png', './assets/img/qvx/btn/zlv_bt01/menu_normal.png'],
        'the menu button of a set without menu pictures lights as the built-in set\'s does');
    assert.deepEqual(pictureCandidates('./Custom/btn.v2/btn09/VR', null).slice(0, 2),
        ['./Custom/btn.v2/btn09/VR', './Custom/btn.v2/btn09/VR.png'], 'a dot in a folder is no suffix');
});

test('the pictures an imported set does not hold come from a built-in set', () => {
    const cases = [
        ['published', './Custom/btn/btn09/', FALLBACK_STYLE],
        ['in the preview', 'file:///root/.local/share/Zelvano/VERSON_FOREIGN//Custom/btn/btn010/', FALLBACK_STYLE],
        ['a built-in set', './assets/img/qvx/btn/zlv_bt03/', './assets/img/qvx/btn/zlv_bt03/'],
    ];
    for (const [name, folder, expected] of cases) {
        assert.equal(extrasFolderOf(folder), expected, name);
    }
});
