// What a published tour shows, read from its decoded configuration: the
// title, the scenes in the order of "scenesArr" with their tiles,
// their first view and their hotspots. Pure data: no page, no viewer.

import { MAX_FOV, MIN_FOV, clampFov, zoomOfFov } from '../angles.js';
import { finiteOr, readHotspot as readHotspotJson } from '../hotspotjson.js';
import { defaultCorners } from '../hotspotshapes.js';
import { TILE_HEIGHT, TILE_WIDTH } from '../panoramasource.js';

export { MAX_FOV, MIN_FOV };

const isPowerOfTwo = (n) => Number.isInteger(n) && n > 0 && (n & (n - 1)) === 0;

// Largest tile grid the viewer's sphere can carry.
const MAX_GRID_COLS = 64;
const MAX_GRID_ROWS = 32;

// What a previewed configuration may name by file address, beside the
// tour's own relative paths; null for a published tour.
//   project:  the project folder (a file address ending in "/");
//   app:      the program's folder, whose HotPoint and Custom/btn pictures
//             the preview names ("../HotPoint/..." from the player's page);
let previewFolders = null;

// The preview names the user's own hotspot icons in a HotPoint folder the
// page cannot know: only a picture straight inside a folder of that name.
const USER_HOTSPOT_ICON = /\/HotPoint\/[^/]+\.(png|gif|jpe?g)$/i;
// Likewise the button set the user imported, which lies in the user's data
// folder: only a picture straight inside a set's folder.
const USER_BUTTON_PICTURE = /\/Custom\/btn\/btn0\d+\/[^/]+\.(png|gif|jpe?g|bmp)$/i;

function diskFolder(folderUrl) {
    const folder = new URL(folderUrl);
    if (folder.protocol !== 'file:' || !folder.pathname.endsWith('/')) {
        throw new Error(`${folderUrl} is not a folder on the disk`);
    }
    return folder.href;
}

// Lets the preview's configuration name files of its project folder and
// the program's own pictures (appFolderUrl: the folder holding the
// player's folder), and nothing else outside the tour.
export function acceptProjectFiles(folderUrl, appFolderUrl = null) {
    const project = diskFolder(folderUrl);
    const app = appFolderUrl === null ? null : diskFolder(appFolderUrl);
    previewFolders = { project, app };
}

function parsedFileAddress(address) {
    // The address parser resolves "." and ".." steps, "%2e" included; an
    // encoded slash or backslash could still make a step of its own when the
    // address becomes a path, so those are refused.
    if (/%(2f|5c)/i.test(address) || address.includes('\\')) {
        return null;
    }
    try {
        const url = new URL(address);
        return url.protocol === 'file:' && url.search === '' && url.hash === '' ? url : null;
    } catch (e) {
        return null;
    }
}

// A file address the preview lets in, normalised, or null.
function fileInsidePreview(address) {
    const url = previewFolders && parsedFileAddress(address);
    if (!url) {
        return null;
    }
    const { project, app } = previewFolders;
    const inside = (folder) => folder !== null && url.href.startsWith(folder);
    if (inside(project) || inside(app && `${app}HotPoint/`) || inside(app && `${app}Custom/btn/`)
        || (url.host === '' && (USER_HOTSPOT_ICON.test(url.pathname) || USER_BUTTON_PICTURE.test(url.pathname)))) {
        return url.href;
    }
    return null;
}

// "../HotPoint/<picture>" as the preview names the program's hotspot icons.
function programPicture(path) {
    if (!previewFolders || previewFolders.app === null || !/^\.\.\/HotPoint\//.test(path)) {
        return null;
    }
    return fileInsidePreview(`${previewFolders.app}${path.slice(3)}`);
}

// A path the configuration names must stay inside the tour: relative, with no
// scheme, no leading slash and no ".." step. Returns it without "./", or null.
// Browsers drop blanks around an address and tabs and line ends inside it,
// so those cannot hide a scheme either. A previewed tour may also name files
// of its project folder and the program's pictures (acceptProjectFiles).
export function pathInsideTour(path) {
    if (typeof path !== 'string' || /[\x00-\x1f]/.test(path)) {
        return null;
    }
    const trimmed = path.trim();
    if (/^file:/i.test(trimmed)) {
        return fileInsidePreview(trimmed);
    }
    if (trimmed.startsWith('../')) {
        return programPicture(trimmed);
    }
    if (trimmed === '' || /^[a-z][a-z0-9+.-]*:/i.test(trimmed) || trimmed.startsWith('/') || trimmed.startsWith('\\')) {
        return null;
    }
    const steps = trimmed.split(/[\\/]/);
    // "%2e" is a dot to the address parser.
    if (steps.some((step) => /^(\.|%2e){2}$/i.test(step))) {
        return null;
    }
    return steps.filter((step) => step !== '.').join('/');
}

// Addresses a hotspot may open: the web's own, mail and telephone links, and
// files inside the tour. Anything else (script, data, file URLs) is refused.
export function safeLink(link) {
    const text = typeof link === 'string' ? link.trim() : '';
    if (/^(https?:\/\/|mailto:|tel:)/i.test(text) && !/[\x00-\x1f]/.test(text)) {
        return text;
    }
    return pathInsideTour(text);
}

// The sandbox of the frame that shows a hotspot's page at url (the page's
// own address: pageUrl). A page of another site keeps its own origin, and
// with it its cookies and storage; it cannot reach the tour either way.
// Anything else (a file of the tour, a file of the project in the preview)
// runs in an origin of its own, so that its scripts never reach the page
// of the tour, nor do the windows it opens.
export function frameSandbox(url, pageUrl) {
    const own = 'allow-scripts allow-forms allow-popups';
    let frame;
    let page;
    try {
        page = new URL(pageUrl);
        frame = new URL(url, page);
    } catch (e) {
        return own;
    }
    if (/^https?:$/.test(frame.protocol) && frame.origin !== page.origin) {
        return `${own} allow-same-origin allow-popups-to-escape-sandbox`;
    }
    return own;
}

// Whether the bytes (an ArrayBuffer or a typed array) begin as a PDF does.
export function startsAsPdf(bytes) {
    const start = new Uint8Array(bytes instanceof ArrayBuffer ? bytes : bytes.buffer, 0, Math.min(5, bytes.byteLength));
    return String.fromCharCode(...start) === '%PDF-';
}

// One level of a scene's tiles: files <row>_<col>.jpg of tileWidth x
// tileHeight pixels in its folder, the last row and column taking what is
// left, or one picture "1_1.jpg" for a panorama narrower than two tiles.
//   { dir, width, height, cols, rows, single, grid, tileWidth, tileHeight, file(col, row) }
// grid is true when the viewer can load the tiles one by one (a 2:1 picture
// cut into a power-of-two grid of whole tiles). null when unusable.
function levelLayout(level, tileWidth, tileHeight) {
    const dir = pathInsideTour(level.fileBlockDir);
    const width = level.sceneWidth;
    const height = level.sceneHeight;
    if (dir === null || !Number.isInteger(width) || !Number.isInteger(height) || width <= 0 || height <= 0) {
        return null;
    }
    const folder = dir.endsWith('/') || dir === '' ? dir : dir + '/';
    if (width < 2 * tileWidth) {
        return { dir: folder, width, height, cols: 1, rows: 1, single: true, grid: false, tileWidth, tileHeight,
            file: () => '1_1.jpg' };
    }
    const cols = Math.ceil(width / tileWidth);
    const rows = Math.ceil(height / tileHeight);
    const grid = width === cols * tileWidth && height === rows * tileHeight && width === 2 * height
        && isPowerOfTwo(cols) && isPowerOfTwo(rows) && cols <= MAX_GRID_COLS && rows <= MAX_GRID_ROWS;
    return {
        dir: folder, width, height, cols, rows, single: false, grid,
        tileWidth, tileHeight,
        file: (col, row) => `${row}_${col}.jpg`,
    };
}

// A scene's tiles ("sceneBlockModel"): level 1 (its own fields) as
// levelLayout describes it, with
//   preview: the scene's small whole picture ("sceneFilePath"), or null;
//   upper:   the levels above level 1 ("levels", level 1 first), each a
//            levelLayout with its number; empty for a panorama of one level.
// A panorama that is not a grid the viewer understands is put together by
// the page. Returns null when level 1 is unusable; an unusable upper level
// is left out with those above it.
export function tileLayout(blockModel, previewPath) {
    if (!blockModel || typeof blockModel !== 'object') {
        return null;
    }
    const tileWidth = finiteOr(blockModel.fileBlockWidth, TILE_WIDTH);
    const tileHeight = finiteOr(blockModel.fileBlockHeight, TILE_HEIGHT);
    if (!Number.isInteger(tileWidth) || !Number.isInteger(tileHeight) || tileWidth <= 0 || tileHeight <= 0) {
        return null;
    }
    const first = levelLayout(blockModel, tileWidth, tileHeight);
    if (!first) {
        return null;
    }
    const upper = [];
    const levels = Array.isArray(blockModel.levels) ? blockModel.levels : [];
    for (const [index, level] of levels.entries()) {
        if (index === 0) {
            continue; // level 1, described by the fields above
        }
        const layout = level && typeof level === 'object' ? levelLayout(level, tileWidth, tileHeight) : null;
        if (!layout || layout.single) {
            break;
        }
        upper.push({ ...layout, number: index + 1 });
    }
    return { ...first, preview: pathInsideTour(previewPath), upper };
}

// A scene not cut into tiles yet (the preview of an unpublished project) is
// shown from its one picture ("sceneFilePath"); the page learns its size
// when it loads it.
export function pictureLayout(path) {
    const file = pathInsideTour(path);
    if (!file) {
        return null;
    }
    const cut = file.lastIndexOf('/') + 1;
    const name = file.slice(cut);
    return {
        dir: file.slice(0, cut), width: 0, height: 0, cols: 1, rows: 1, single: true, grid: false, picture: true,
        file: () => name,
    };
}

// The editor measures pan from the left edge of the panorama (0 to 360, the
// middle at 180) and tilt upwards; the viewer turns around the middle.
export function viewOf(pan, tilt, fov) {
    const degrees = degreesOf(pan, tilt, fov);
    return {
        yaw: `${degrees.pan - 180}deg`,
        pitch: `${degrees.tilt}deg`,
        zoom: Math.round(zoomOfFov(degrees.fov)),
    };
}

// A view of the configuration in degrees, { pan, tilt, fov }, with the
// defaults of a new scene and within what the viewer can show.
export function degreesOf(pan, tilt, fov) {
    return {
        pan: finiteOr(pan, 180),
        tilt: Math.max(-90, Math.min(90, finiteOr(tilt, 0))),
        fov: clampFov(fov),
    };
}

const LINK_KINDS = new Set(['custom', 'streetView', 'url', 'pdf']);

// The pictures of an album, object or door ("value" or "data": [{ src }]),
// each kept inside the tour.
export function picturesOf(list) {
    return (Array.isArray(list) ? list : [])
        .map((item) => (item && typeof item === 'object' ? pathInsideTour(item.src) : null))
        .filter(Boolean);
}

// The file address of a path on the disk ("/home/..." or "C:/..."), which
// is how the program names a local video in the code it keeps until a
// publish copies the video into the tour; null for any other text.
function diskPathAddress(path) {
    const drive = /^[a-z]:\//i.exec(path);
    if (!drive && !path.startsWith('/')) {
        return null;
    }
    const rest = drive ? path.slice(drive[0].length) : path.slice(1);
    const steps = rest.split('/').map((step) => encodeURIComponent(step));
    return `file:///${drive ? drive[0] : ''}${steps.join('/')}`;
}

// The address named by the "src" of a video's stored element, when it is a
// file inside the tour, or in the preview a file of the project folder
// named by its path.
function sourceInCode(html) {
    const match = /\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+))/i.exec(html);
    if (!match) {
        return null;
    }
    const src = (match[1] ?? match[2] ?? match[3]).trim();
    if (/^https?:/i.test(src)) {
        return null;
    }
    const onDisk = previewFolders && !/[\x00-\x1f]/.test(src) ? diskPathAddress(src) : null;
    return onDisk ? fileInsidePreview(onDisk) : pathInsideTour(src);
}

const VIDEO_FILE = /\.(mp4|m4v|webm|ogv|ogg|mov)(\?.*)?$/i;

// An internet video's id is shown in its service's own player.
const VIDEO_SERVICES = {
    isYouku: (id) => `https://player.youku.com/embed/${encodeURIComponent(id)}`,
    isYouTube: (id) => `https://www.youtube.com/embed/${encodeURIComponent(id)}`,
};

// A video address, or the name of a video file (the end of an address cut
// off as an id), is no id of a service: its player would show an error.
const NOT_AN_ID = /^([a-z][a-z0-9+.-]*:|\/\/)/i;

function videoAction(hot) {
    const value = String(hot.value ?? '').trim();
    if (value === '') {
        return null;
    }
    for (const [flag, embed] of Object.entries(VIDEO_SERVICES)) {
        if (hot[flag] !== true) {
            continue;
        }
        if (NOT_AN_ID.test(value)) {
            return addressAction(value);
        }
        return VIDEO_FILE.test(value) ? null : { kind: 'link', url: embed(value), newWindow: false };
    }
    if (hot.isPanoVideo === true) {
        const url = safeLink(value);
        return url && !/^(mailto|tel):/i.test(url) ? { kind: 'panoVideo', url } : null;
    }
    if (value.startsWith('<')) {
        const local = sourceInCode(value);
        return local && VIDEO_FILE.test(local) ? { kind: 'video', url: local } : { kind: 'code', html: value };
    }
    return addressAction(value);
}

// A video file plays in the tour's own player; any other page opens as a page.
function addressAction(value) {
    const url = safeLink(value);
    if (!url || /^(mailto|tel):/i.test(url)) {
        return null;
    }
    return VIDEO_FILE.test(url) ? { kind: 'video', url } : { kind: 'link', url, newWindow: false };
}

// What a click on a hotspot does:
//   { kind: 'scene', sceneId, view,        switch to another scene, opening
//     littlePlanet }                       it as a little planet that turns
//                                          into view when littlePlanet
//   { kind: 'text', title, text }          show a text
//   { kind: 'link', url, newWindow }       open an address
//   { kind: 'document', url, newWindow }   show a PDF
//   { kind: 'code', html }                 show embedded code
//   { kind: 'album', pictures }            a gallery of pictures (an album's,
//                                          or a picture map's seen up close)
//   { kind: 'object', pictures }           an object turned by dragging
//   { kind: 'video', url }                 a video file
//   { kind: 'panoVideo', url }             a panoramic video
//   { kind: 'door', pictures, cyclic }     the next picture of a sliding door
//                                          (a door of one picture slides open)
//   null                                   nothing (broken entries)
export function hotspotAction(hot) {
    if (!hot || typeof hot !== 'object') {
        return null;
    }
    if (hot.type === 'changeScene') {
        const target = hot.target;
        if (!target || !Number.isInteger(target.sceneId)) {
            return null;
        }
        return { kind: 'scene', sceneId: target.sceneId, view: degreesOf(target.pan, target.tilt, target.fov),
            littlePlanet: target.littlePlanet === true };
    }
    if (hot.type === 'text') {
        if (hot.NoAlert === true) {
            return null; // the text is shown as the hotspot's tooltip instead
        }
        return { kind: 'text', title: String(hot.title ?? ''), text: String(hot.value ?? '') };
    }
    if (LINK_KINDS.has(hot.type)) {
        if (hot.isUrl === false) {
            const html = String(hot.value ?? '');
            return html ? { kind: 'code', html } : null;
        }
        const url = safeLink(hot.value);
        if (url && hot.type === 'pdf' && !/^(mailto|tel):/i.test(url)) {
            return { kind: 'document', url, newWindow: hot.url_target === true };
        }
        return url ? { kind: 'link', url, newWindow: hot.url_target === true } : null;
    }
    if (hot.type === 'pictureMap') {
        // The picture lies on the panorama, slanted as the wall it covers;
        // a click shows it whole and straight, as its hint promises.
        const pictures = picturesOf(hot.data);
        return pictures.length > 0 ? { kind: 'album', pictures } : null;
    }
    if (hot.type === 'pic' || hot.type === 'model') {
        const pictures = picturesOf(hot.value);
        return pictures.length > 0 ? { kind: hot.type === 'pic' ? 'album' : 'object', pictures } : null;
    }
    if (hot.type === 'video') {
        return videoAction(hot);
    }
    if (hot.type === 'slideDoor') {
        const pictures = picturesOf(hot.data);
        // The project file spells the key "cylic".
        return pictures.length > 0 ? { kind: 'door', pictures, cyclic: hot.cyclic === true || hot.cylic === true }
            : null;
    }
    return null;
}

// A hotspot as the tour shows it: the shared reading of the configuration
// (title, place, area, indicator, door corners) with every picture path
// checked to stay inside the tour, and what a click does.
function readHotspot(hot) {
    if (!hot || typeof hot !== 'object' || !Number.isFinite(hot.pan) || !Number.isFinite(hot.tilt)) {
        return null;
    }
    const h = readHotspotJson(hot);
    if (!h) {
        return null;
    }
    const view = viewOf(hot.pan, hot.tilt);
    const icon = pathInsideTour(hot.pic);
    const height = Number.isInteger(hot.normalHeight) && hot.normalHeight > 0 ? hot.normalHeight : h.size;
    const door = h.door && {
        corners: h.door.corners || defaultCorners(h),
        picture: h.door.picture ? pathInsideTour(h.door.picture) : null,
        pictures: picturesOf(hot.data),
    };
    return {
        ...h,
        icon,
        activeIcon: pathInsideTour(hot.active) || icon,
        size: { width: h.size, height },
        // The title stands under the icon; a text that does not pop up is
        // shown when the pointer rests on it.
        tooltip: hot.type === 'text' && hot.NoAlert === true ? String(hot.value ?? '') : '',
        position: { yaw: view.yaw, pitch: view.pitch },
        door,
        action: hotspotAction(hot),
    };
}

// The part of the panorama a scene may be turned to ("miPan" to "maPan",
// "miTilt" to "maTilt"); the full circle when absent.
function limitsOf(entry) {
    return {
        minPan: finiteOr(entry.miPan, 0),
        maxPan: finiteOr(entry.maPan, 360),
        minTilt: finiteOr(entry.miTilt, -90),
        maxTilt: finiteOr(entry.maTilt, 90),
    };
}

// The tiles of a scene or a sister picture, or its one picture
// while it is not cut into tiles (the preview of an unpublished project).
function tilesOf(scene) {
    return scene.sceneBlockModel === undefined ? pictureLayout(scene.sceneFilePath)
        : tileLayout(scene.sceneBlockModel, scene.sceneFilePath);
}

// The other pictures of the same place ("sisters"): each is shown in the
// scene's stead with the scene's hotspots, limits and view.
//   { label, normalName, list: [{ id, name, thumbnail, tiles }] } or null
function sistersOf(entry) {
    const sisters = entry.sisters;
    if (!sisters || typeof sisters !== 'object' || !Array.isArray(sisters.list)) {
        return null;
    }
    const list = [];
    for (const item of sisters.list) {
        const scene = item && typeof item === 'object' ? item.scene : null;
        if (!scene || typeof scene !== 'object' || !Number.isInteger(scene.sceneId) || scene.sceneId === entry.sceneId
            || list.some((s) => s.id === scene.sceneId)) {
            continue;
        }
        list.push({
            id: scene.sceneId,
            name: String(item.sceneName || scene.sceneName || ''),
            thumbnail: pathInsideTour(scene.thumbnail),
            tiles: tilesOf(scene),
        });
    }
    return list.length > 0
        ? { label: String(sisters.listName ?? ''), normalName: String(sisters.normalName ?? ''), list } : null;
}

function readScene(entry) {
    if (!entry || typeof entry !== 'object' || !Number.isInteger(entry.sceneId)) {
        return null;
    }
    return {
        id: entry.sceneId,
        name: String(entry.sceneName ?? ''),
        group: Number.isInteger(entry.group) ? entry.group : null,
        thumbnail: pathInsideTour(entry.thumbnail),
        tiles: tilesOf(entry),
        view: degreesOf(entry.initPan, entry.initTilt, entry.initFov),
        limits: limitsOf(entry),
        littlePlanet: entry.isLittlePlanetEffect === true,
        // The scene does not turn by itself when it opens (its own, its
        // group's or the project's flag, merged by the program).
        notRotate: entry.initNotRotate === true,
        // The scene's own music (its own or its group's), played in place of
        // the tour's while the scene is shown; null when it has none.
        music: entry.bgMusic && typeof entry.bgMusic === 'object' && entry.bgMusic.audioFilePath
            ? pathInsideTour(entry.bgMusic.audioFilePath) : null,
        hotspots: (Array.isArray(entry.hots) ? entry.hots : []).map(readHotspot).filter(Boolean),
        sisters: sistersOf(entry),
        // The scene's own introduction; readTour puts its group's in its
        // place when the group shares one.
        introduction: typeof entry.text === 'string' && entry.text.trim() !== ''
            ? { text: entry.text.trim(), group: null } : null,
    };
}

// The scene a sister picture stands for: the main scene with the sister's
// id, name and tiles; sisterOf names the main scene.
export function sisterScene(scene, sister) {
    return { ...scene, id: sister.id, name: sister.name, thumbnail: sister.thumbnail, tiles: sister.tiles,
        littlePlanet: false, sisters: null, sisterOf: scene.id };
}

// The scene groups that hold scenes, in the order of "groups": { id, name }.
function groupsOf(params, scenes) {
    const used = new Set(scenes.map((s) => s.group));
    const groups = [];
    for (const g of Array.isArray(params.groups) ? params.groups : []) {
        if (g && typeof g === 'object' && Number.isInteger(g.groupId) && used.has(g.groupId)
            && !groups.some((known) => known.id === g.groupId)) {
            groups.push({ id: g.groupId, name: String(g.groupName ?? '') });
        }
    }
    return groups;
}

// The introductions groups share among their scenes, by group id.
function sharedIntroductions(params) {
    const shared = new Map();
    for (const g of Array.isArray(params.groups) ? params.groups : []) {
        if (g && typeof g === 'object' && Number.isInteger(g.groupId) && g.isGlobalIntroduction === true
            && typeof g.introduction === 'string' && g.introduction.trim() !== '' && !shared.has(g.groupId)) {
            shared.set(g.groupId, g.introduction.trim());
        }
    }
    return shared;
}

// A sister picture is reached through its head scene's switch, as the
// scene list shows the author only the head: the program also writes a
// grouped sister as a scene of its group, and that entry is left out. A
// scene with sisters of its own is a head, never another scene's sister.
function withoutListedSisters(scenes) {
    const heads = new Set(scenes.filter((s) => s.sisters).map((s) => s.id));
    for (const scene of scenes) {
        if (scene.sisters) {
            scene.sisters.list = scene.sisters.list.filter((sister) => !heads.has(sister.id));
            scene.sisters = scene.sisters.list.length > 0 ? scene.sisters : null;
        }
    }
    const sisters = new Set(scenes.flatMap((s) => (s.sisters ? s.sisters.list.map((sister) => sister.id) : [])));
    return scenes.filter((s) => !sisters.has(s.id));
}

// { title, scenes, groups } of a decoded configuration; scenes keep the
// order of "scenesArr", entries that are not scenes, and sister pictures,
// are left out.
export function readTour(config) {
    const params = config && typeof config.params === 'object' && config.params ? config.params : {};
    const entries = Array.isArray(params.scenesArr) ? params.scenesArr : [];
    const read = [];
    const seen = new Set();
    for (const entry of entries) {
        const scene = readScene(entry);
        if (scene && !seen.has(scene.id)) {
            seen.add(scene.id);
            read.push(scene);
        }
    }
    const scenes = withoutListedSisters(read);
    const shared = sharedIntroductions(params);
    for (const scene of scenes) {
        if (shared.has(scene.group)) {
            scene.introduction = { text: shared.get(scene.group), group: scene.group };
        }
    }
    return { title: typeof config?.title === 'string' ? config.title : '', scenes, groups: groupsOf(params, scenes) };
}
