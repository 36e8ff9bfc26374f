// The pop-up layer of the tour: a text, a web page, embedded code, a video,
// a panoramic video or an object over the panorama, closed by its button, by
// Escape or by a click beside it.
//
// Texts are set as text, never as markup; embedded code and pages run in
// sandboxed frames, in an origin other than the tour's, so they cannot reach
// the tour's page; a PDF is shown only as a PDF.

import { ObjectView } from './objectview.js';
import { playPanoramicVideo } from './panovideo.js';
import { tourNotices } from './tournotices.js';

function paragraphOf(text, className) {
    const paragraph = document.createElement('p');
    paragraph.className = className;
    paragraph.textContent = text;
    return paragraph;
}

export class TourOverlay {
    constructor(element) {
        this.element = element;
        this.heading = element.querySelector('.zlv-overlay-title');
        this.content = element.querySelector('.zlv-overlay-content');
        element.querySelector('.zlv-overlay-close').addEventListener('click', () => this.close());
        element.addEventListener('click', (event) => {
            if (event.target === element) {
                this.close();
            }
        });
        element.ownerDocument.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' && !this.element.hidden) {
                this.close();
            }
        });
        this.ending = null;
        this.close();
    }

    open(title, kind, node) {
        this.end();
        this.heading.textContent = title;
        this.content.textContent = '';
        this.content.appendChild(node);
        this.element.setAttribute('data-kind', kind);
        this.element.hidden = false;
    }

    // Stops what the shown content still plays.
    end() {
        if (this.ending) {
            this.ending();
            this.ending = null;
        }
    }

    close() {
        this.end();
        this.element.hidden = true;
        this.element.removeAttribute('data-kind');
        this.content.textContent = '';
    }

    showText(title, text) {
        this.open(title, 'text', paragraphOf(text, 'zlv-overlay-text'));
    }

    // sandbox: the frame's tokens (frameSandbox()); a page is never shown
    // without one.
    showPage(title, url, sandbox) {
        const frame = document.createElement('iframe');
        frame.setAttribute('sandbox', sandbox);
        frame.src = url;
        this.open(title, 'page', frame);
    }

    // A PDF's bytes, shown by the browser's viewer from an address of the
    // page's own typed as a PDF: whatever the bytes hold, nothing of them
    // runs as a page. A sandboxed frame would show no PDF at all.
    showDocument(title, bytes) {
        const address = URL.createObjectURL(new Blob([bytes], { type: 'application/pdf' }));
        const frame = document.createElement('iframe');
        frame.src = address;
        this.open(title, 'document', frame);
        this.ending = () => URL.revokeObjectURL(address);
    }

    // A document the page cannot read (a tour opened from the disk): a link
    // that opens it in a window of its own.
    showDocumentLink(title, url) {
        const words = tourNotices(this.element.ownerDocument.documentElement.lang);
        const paragraph = paragraphOf(words.documentElsewhere, 'zlv-overlay-text');
        const link = document.createElement('a');
        link.href = url;
        link.target = '_blank';
        link.rel = 'noopener noreferrer';
        link.textContent = words.openDocument;
        paragraph.appendChild(link);
        this.open(title, 'documentLink', paragraph);
    }

    showCode(title, html) {
        const frame = document.createElement('iframe');
        frame.setAttribute('sandbox', 'allow-scripts allow-popups');
        frame.srcdoc = html;
        this.open(title, 'code', frame);
    }

    // A message in place of content that cannot be shown.
    showNotice(title, text) {
        this.open(title, 'notice', paragraphOf(text, 'zlv-overlay-text zlv-overlay-notice'));
    }

    showVideo(title, url) {
        const video = document.createElement('video');
        video.controls = true;
        video.autoplay = true;
        video.src = url;
        this.open(title, 'video', video);
        this.ending = () => video.pause();
    }

    showPanoramicVideo(title, url) {
        const box = document.createElement('div');
        box.className = 'zlv-pano-video';
        this.open(title, 'panoVideo', box);
        this.ending = playPanoramicVideo(box, url);
    }

    showObject(title, urls) {
        this.open(title, 'object', new ObjectView(urls).element);
    }
}
