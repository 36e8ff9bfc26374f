// A tour opened from the disk (its page double-clicked, a file:// address):
// browsers give such a page no right to read its own files with fetch() or
// XMLHttpRequest, and pictures read from files may not be drawn by WebGL.
// Publishing therefore writes scripts beside the files, which a page may
// load from the disk: Config/config.js with the configuration's text, and
// tiles.js in each scene's tile folder with its tiles as data addresses.

// The reason a tour opened from the disk fails with when its files cannot
// be had that way; the page then says what to do in the tour's language.
export class LocalFilesError extends Error {
    constructor(what) {
        super(`${what} cannot be read from the disk`);
        this.name = 'LocalFilesError';
    }
}

const ADVICE = {
    en: 'This browser does not let a tour opened from the disk read its own files. '
        + 'Put the tour on a web server and open its address, or open the page in another browser.',
    zh: '此浏览器不允许从磁盘打开的全景漫游读取它自己的文件。请把漫游放到网页服务器上再打开它的网址，或换用其他浏览器打开此页面。',
    ja: 'このブラウザーでは、ディスクから開いたツアーが自分のファイルを読み込めません。'
        + 'ツアーをウェブサーバーに置いてそのアドレスを開くか、別のブラウザーでこのページを開いてください。',
};

// A panoramic video is drawn by WebGL, which may not draw a video read from
// a file either.
const PANORAMIC_VIDEO_ADVICE = {
    en: 'A panoramic video cannot be played in a tour opened from the disk. '
        + 'Put the tour on a web server and open its address.',
    zh: '从磁盘打开的全景漫游无法播放全景视频。请把漫游放到网页服务器上再打开它的网址。',
    ja: 'ディスクから開いたツアーではパノラマ動画を再生できません。ツアーをウェブサーバーに置いてそのアドレスを開いてください。',
};

// The entry of a table (by two-letter language, "en" the fallback) for a page language.
export const inLanguage = (table, language) => table[String(language || '').toLowerCase().slice(0, 2)] || table.en;

// What to do, in the language of the page (its html lang attribute).
export const localFilesAdvice = (language) => inLanguage(ADVICE, language);
export const panoramicVideoAdvice = (language) => inLanguage(PANORAMIC_VIDEO_ADVICE, language);

// The editing program's own browser lets its pages on the disk read and
// draw their files; its preview page says so (previewrole.js), and is then
// held to none of the above.
let programsBrowser = false;

export function shownByTheProgram() {
    programsBrowser = true;
}

// Whether the page is held to what a browser lets a page opened from the
// disk do.
export function isOpenedFromDisk(pageUrl) {
    return !programsBrowser && new URL(pageUrl).protocol === 'file:';
}

function loadScript(url) {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = url;
        script.onload = () => {
            script.remove();
            resolve();
        };
        script.onerror = () => {
            script.remove();
            reject(new Error(`${url} could not be loaded`));
        };
        document.head.appendChild(script);
    });
}

// The configuration's text, from Config/config.js beside Config/config.txt.
export async function localConfigText(pageUrl) {
    try {
        await loadScript(new URL('Config/config.js', pageUrl).href);
    } catch (error) {
        throw new LocalFilesError('Config/config.txt');
    }
    if (typeof window.zlvTourConfig !== 'string') {
        throw new LocalFilesError('Config/config.txt');
    }
    return window.zlvTourConfig;
}

const tileTables = new Map();

// The tiles of a folder as { "<row>_<col>.jpg": data address }, from its
// tiles.js, which files its table under its own address.
export function localTiles(folderUrl) {
    const scriptUrl = new URL('tiles.js', folderUrl).href;
    if (!tileTables.has(scriptUrl)) {
        tileTables.set(scriptUrl, loadScript(scriptUrl).then(() => {
            const table = window.zlvTourTiles && window.zlvTourTiles[scriptUrl];
            if (!table) {
                throw new LocalFilesError(`the tiles of ${folderUrl}`);
            }
            return table;
        }).catch((error) => {
            tileTables.delete(scriptUrl);
            throw error instanceof LocalFilesError ? error : new LocalFilesError(`the tiles of ${folderUrl}`);
        }));
    }
    return tileTables.get(scriptUrl);
}
