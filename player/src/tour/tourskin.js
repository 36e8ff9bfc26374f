// The tour's look as its configuration asks for it: the navigation buttons of
// each device form with their pictures, the UI layout, the menu, the
// background music, auto-rotation after idle and the right-click menu. Pure
// data: no page. Every value is checked; a missing or wrong one reads as the
// default, so an old or damaged configuration still gives a usable tour.

import { pathInsideTour, safeLink } from './tourmodel.js';

export const DEVICE_FORMS = ['pc', 'pad', 'phone'];

// The buttons each form may have, in the order of the bar.
const FORM_BUTTONS = {
    pc: ['previousScene', 'zoomin', 'zoomout', 'left', 'up', 'down', 'right', 'auto', 'reset', 'thumbnail', 'map',
        'nextScene'],
    pad: ['previousScene', 'gyroscope', 'littlePlanet', 'reset', 'thumbnail', 'map', 'nextScene'],
    phone: ['previousScene', 'VRModel', 'gyroscope', 'littlePlanet', 'reset', 'thumbnail', 'map', 'nextScene'],
};

// Bar and picture heights when "nav" does not say.
const NAV_SIZES = { pc: [60, 40], pad: [60, 40], phone: [50, 30] };

export const UI_LAYOUTS = 5;
export const MENU_STYLES = 6;
const MENU_ALIGNS = ['left', 'middle', 'right'];

// The built-in style a button falls back to when its set lacks a picture
// (custom sets hold no hover pictures, and the full-screen picture is ours).
export const FALLBACK_STYLE = './assets/img/qvx/btn/zlv_bt01/';

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const objectOr = (value) => (isObject(value) ? value : {});
const text = (value) => (typeof value === 'string' ? value : '');

function wholeIn(value, count, fallback) {
    return Number.isInteger(value) && value >= 0 && value < count ? value : fallback;
}

function positiveWhole(value, fallback, max) {
    return Number.isInteger(value) && value > 0 && value <= max ? value : fallback;
}

function wholeUpTo(value, fallback, max) {
    return Number.isInteger(value) && value >= 0 && value <= max ? value : fallback;
}

const isFileAddress = (path) => /^file:/i.test(path);

// A picture address of the configuration: a file inside the tour (in the
// program's preview also a file it lets in), or a web address. Null otherwise.
export function pictureAddress(src) {
    const path = pathInsideTour(src);
    if (path !== null) {
        return isFileAddress(path) ? path : './' + path;
    }
    const value = text(src).trim();
    return /^https?:\/\//i.test(value) && !/[\x00-\x1f"]/.test(value) ? value : null;
}

// "./Logo/<file>" in a published tour, its "file:///.../Logo/<file>" address
// in the program's preview: a menu picture is a file of the Logo folder and
// nothing else.
export function logoAddress(title) {
    const path = pathInsideTour(text(title).trim());
    if (path === null) {
        return null;
    }
    if (isFileAddress(path)) {
        return /\/Logo\/[^/]+$/.test(path) ? path : null;
    }
    return /^Logo\/[^/\\]+$/.test(path) ? './' + path : null;
}

function pictureOf(icons, key) {
    const entry = objectOr(icons[key]);
    const src = pictureAddress(entry.src);
    return { src, hover: pictureAddress(entry.hover) || src, title: text(entry.title) };
}

// The folder of the chosen button set, from one of its pictures.
function styleFolderOf(icons) {
    const src = pictureOf(icons, 'auto').src;
    return src ? src.slice(0, src.lastIndexOf('/') + 1) : FALLBACK_STYLE;
}

// A set the user imported holds its buttons alone: the pictures the
// configuration does not name (fullscreen, music) come from a built-in set,
// so the page never asks for files that are not there.
const IMPORTED_SET = /\/Custom\/btn\/btn0\d+\/$/;
export const extrasFolderOf = (styleFolder) => (IMPORTED_SET.test(styleFolder) ? FALLBACK_STYLE : styleFolder);

// { shown, height, picHeight, buttons: [{ key, src, hover, title }] } of one
// device form: the buttons "button" checks, in the bar's order.
export function navOf(config, form) {
    const nav = objectOr(objectOr(config.nav)[form]);
    const checked = objectOr(objectOr(config.button)[form]);
    const icons = objectOr(config.icons);
    const [height, picHeight] = NAV_SIZES[form];
    const buttons = FORM_BUTTONS[form].filter((key) => checked[key] === true)
        .map((key) => ({ key, ...pictureOf(icons, key) }));
    return {
        shown: nav.type !== false && buttons.length > 0,
        height: positiveWhole(nav.height, height, 200),
        picHeight: positiveWhole(nav.picHeight, picHeight, 200),
        buttons,
        styleFolder: styleFolderOf(icons),
        extrasFolder: extrasFolderOf(styleFolderOf(icons)),
        menuButton: pictureOf(icons, 'menu'),
    };
}

const LINK_SCHEMES = /^(https?:|mailto:|tel:)/i;

// The menu editor stores a telephone number as typed ("400-000-0000",
// "+49 (30) 1234 56"); it becomes a tel: address of its digits.
const PHONE_NUMBER = /^\+?[\d\s().\-/]+$/;

export function telephoneLink(value) {
    const typed = text(value).trim();
    const digits = typed.replace(/[^\d]/g, '');
    if (!PHONE_NUMBER.test(typed) || digits.length < 3) {
        return null;
    }
    return `tel:${typed.startsWith('+') ? '+' : ''}${digits}`;
}

// A web address with nothing after its scheme (an empty link field is
// written as "http://") leads nowhere.
const emptyWebAddress = (url) => /^https?:\/*$/i.test(url);

// Names reserved never to resolve (the program's stand-in addresses use
// them where no real one is configured): a link there leads nowhere.
const NOWHERE = /(^|\.)(invalid|test|example)\.?$/i;

export function leadsNowhere(url) {
    const text = typeof url === 'string' ? url.trim() : '';
    const mail = /^mailto:[^@?]*@([^?]+)/i.exec(text);
    if (mail) {
        return NOWHERE.test(mail[1]);
    }
    if (!/^https?:/i.test(text)) {
        return false;
    }
    try {
        return NOWHERE.test(new URL(text).hostname);
    } catch (e) {
        return false; // no address at all: the entry is a plain text
    }
}

// A number of seven digits or more with nothing but zeros after its first
// group, as the program's stand-in number (400-000-0000) is.
const STAND_IN_NUMBER = /^\+?\(?\d{1,4}\)?([\s.\-/]+0+)+$/;

export function isStandInNumber(value) {
    const typed = text(value).trim();
    return typed.replace(/[^\d]/g, '').length >= 7 && STAND_IN_NUMBER.test(typed);
}

export function menuLink(value) {
    if (leadsNowhere(value) || isStandInNumber(value)) {
        return null;
    }
    const phone = telephoneLink(value);
    if (phone) {
        return phone;
    }
    const link = safeLink(value);
    return link && LINK_SCHEMES.test(link) && !emptyWebAddress(link) ? link : null;
}

// The program's rule: an entry is shown when it has a title (a text, or a
// picture of the Logo folder); a link that leads nowhere leaves it without one.
function menuEntry(entry) {
    if (!isObject(entry)) {
        return null;
    }
    const url = menuLink(entry.url);
    if (entry.titleType === 'pic') {
        const picture = logoAddress(entry.title);
        return picture ? { picture, text: '', url } : null;
    }
    const title = text(entry.title).trim();
    return title ? { picture: null, text: title, url } : null;
}

// { style (0-5), align, entries: [{ text, picture, url }] }; "styleIndex" of
// the menu counts from 1.
export function menuOf(params) {
    const menu = objectOr(params.menu);
    const style = Number.isInteger(menu.styleIndex) ? menu.styleIndex - 1 : 0;
    return {
        style: wholeIn(style, MENU_STYLES, 0),
        align: MENU_ALIGNS.includes(menu.align) ? menu.align : 'left',
        entries: (Array.isArray(menu.list) ? menu.list : []).map(menuEntry).filter(Boolean),
    };
}

function musicOf(params) {
    const music = objectOr(params.bgMusic);
    return { src: pictureAddress(music.src), loop: music.loop === true };
}

const MAX_SECONDS = 24 * 3600;
export const MIN_SCENE_SECONDS = 5;

function idleRotationOf(params) {
    const lazy = objectOr(params.lazyAutoRotate);
    return {
        on: lazy.lazyType === true,
        // 0 seconds is what the publish page allows: at once.
        seconds: wholeUpTo(lazy.lazyTime, 3, MAX_SECONDS),
        levelTilt: lazy.changeTilt !== false,
        resetFov: lazy.changeFov !== false,
        nextScene: lazy.changeScene === true,
        // A shorter time would leave the visitor no time to look around.
        sceneSeconds: Math.max(MIN_SCENE_SECONDS, wholeUpTo(lazy.changeSceneTime, 40, MAX_SECONDS)),
    };
}

function rightClickOf(config) {
    const data = objectOr(objectOr(config.rightClick).data);
    const named = (key, fallback) => text(objectOr(data[key]).name).trim() || fallback;
    // An empty link field is written as "http://", which leads nowhere.
    const linked = (key) => {
        const url = safeLink(objectOr(data[key]).url);
        const name = text(objectOr(data[key]).name).trim();
        return name && url && /^https?:\/\/[^/]/i.test(url) && !leadsNowhere(url) ? { name, url } : null;
    };
    const fullScreen = objectOr(data.fullScreen);
    return {
        company: linked('companyName'),
        software: linked('softWare'),
        normal: named('normal', 'Normal Vision'),
        littlePlanet: named('littlePlanet', 'Little Planet'),
        fullScreen: text(fullScreen.normalName).trim() || 'Full Screen',
        exitFullScreen: text(fullScreen.fullName).trim() || 'Exit full screen',
    };
}

// Whether the tour has an earth map or a floor plan to show.
function hasMap(params) {
    return Array.isArray(params.sceneMap) && params.sceneMap.some(isObject);
}

// Everything above for the whole tour; nav by device form.
export function readSkin(config) {
    const root = objectOr(config);
    const params = objectOr(root.params);
    const nav = {};
    for (const form of DEVICE_FORMS) {
        nav[form] = navOf(root, form);
    }
    return {
        nav,
        layout: wholeIn(params.styleIndex, UI_LAYOUTS, 0),
        menu: menuOf(params),
        music: musicOf(params),
        idleRotation: idleRotationOf(params),
        rightClick: rightClickOf(root),
        hasMap: hasMap(params),
    };
}
