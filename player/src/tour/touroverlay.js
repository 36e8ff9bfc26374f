// The pop-up layer of the tour: a text, a web page or embedded code over the
// panorama, closed by its button or by a click beside it.
//
// Texts are set as text, never as markup; embedded code runs in a sandboxed
// frame of its own origin, so it cannot reach the tour's page.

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
        this.close();
    }

    open(title, kind, node) {
        this.heading.textContent = title;
        this.content.textContent = '';
        this.content.appendChild(node);
        this.element.setAttribute('data-kind', kind);
        this.element.hidden = false;
    }

    close() {
        this.element.hidden = true;
        this.element.removeAttribute('data-kind');
        this.content.textContent = '';
    }

    showText(title, text) {
        const paragraph = document.createElement('p');
        paragraph.className = 'zlv-overlay-text';
        paragraph.textContent = text;
        this.open(title, 'text', paragraph);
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
}
