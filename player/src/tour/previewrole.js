// The tour page in the preview role (preview.html): the editing program
// opens the page, and once it has loaded hands it the configuration of the
// open project with one call:
//   window.localData.ajaxUrl = '<file address of Config/config.txt>'; load();
// The configuration names the project's own files by their file addresses,
// and the program's hotspot icons and button sets by theirs; those are let
// in, and nothing else outside the tour.
//
// The device form the page is shown as comes with the page's address
// (?stateType=phone or pad, else a computer) and is told on the body as
// data-device "phone", "pad" or "pc".

import { shownByTheProgram } from './localfiles.js';
import { acceptProjectFiles } from './tourmodel.js';
import { TourPage } from './tourpage.js';

export const isPreviewPage = (document) => document.body.getAttribute('data-role') === 'preview';

export function deviceOf(search) {
    const type = new URLSearchParams(search).get('stateType');
    return type === 'phone' || type === 'pad' ? type : 'pc';
}

// The project folder of a configuration's file address: the folder holding
// Config/config.txt, as a file address ending in "/".
export function projectFolderOf(configUrl) {
    let url;
    try {
        url = new URL(configUrl);
    } catch (e) {
        throw new Error(`the configuration's address ${JSON.stringify(String(configUrl))} is not an address`);
    }
    const match = /^(.*\/)Config\/config\.txt$/.exec(url.pathname);
    if (url.protocol !== 'file:' || !match || url.search || url.hash) {
        throw new Error(`${url.href} is not the Config/config.txt of a project on the disk`);
    }
    return new URL(match[1], url).href;
}

// The text of a file address. fetch() may not read files, an XMLHttpRequest
// of a page opened from the disk may, in the program's browser.
export function readFileText(url) {
    return new Promise((resolve, reject) => {
        const request = new XMLHttpRequest();
        request.open('GET', url);
        request.overrideMimeType('text/plain; charset=utf-8');
        request.onload = () => {
            // A file answers with status 0.
            if (request.status === 0 || request.status === 200) {
                resolve(request.responseText);
            } else {
                reject(new Error(`${url} could not be read (${request.status})`));
            }
        };
        request.onerror = () => reject(new Error(`${url} could not be read`));
        request.send();
    });
}

// The tour page reading the configuration it is handed. The program's
// browser lets a page from the disk read and draw its files, so the page is
// not held to what a tour opened from the disk in another browser may do:
// it reads the project's pictures, tiles and media where they lie, and
// never sends the author to a web server or another browser.
export class PreviewTourPage extends TourPage {
    constructor(root) {
        super(root);
        shownByTheProgram();
        this.fromDisk = false;
        this.configUrl = null;
        // The device form comes with the page's address, not from the
        // program's browser, which is no phone or tablet.
        this.device = deviceOf(root.ownerDocument.location.search);
        this.body.setAttribute('data-device', this.device);
    }

    readConfigText() {
        return readFileText(this.configUrl);
    }

    // The program's pictures lie beside its player folder, not the page.
    programPictureAddress(path) {
        return this.address(`../${path}`);
    }

    // The program's call: starts the page on the configuration, once.
    load(configUrl) {
        if (this.configUrl !== null) {
            return;
        }
        this.configUrl = String(configUrl);
        try {
            // The page lies in the program's player folder.
            acceptProjectFiles(projectFolderOf(this.configUrl), new URL('../', this.pageUrl).href);
        } catch (error) {
            this.fail(error);
            return;
        }
        this.start();
    }
}

// Offers the program's call to the page.
export function awaitConfiguration(page) {
    window.localData = { ajaxUrl: '' };
    window.load = () => page.load(window.localData.ajaxUrl);
}
