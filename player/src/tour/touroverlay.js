// The pop-up layer of the tour: a text, a web page, embedded code, a video,
// a panoramic video or an object over the panorama, closed by its button, by
// Escape or by a click beside it.
//
// Texts are set as text, never as markup; embedded code runs in a sandboxed
// frame of its own origin, so it cannot reach the tour's page.

import { ObjectView } from './objectview.js';
import { playPanoramicVideo } from './panovideo.js';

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

    showPage(title, url) {
        const frame = document.createElement('iframe');
        frame.src = url;
        this.open(title, 'page', frame);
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
