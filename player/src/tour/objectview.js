// A 360-degree object view: the object's pictures, taken around it in turning
// order, shown one at a time; dragging sideways turns the object, a full
// turn over the width of the view.

export class ObjectView {
    constructor(urls) {
        this.urls = urls;
        this.frame = 0;
        this.element = document.createElement('div');
        this.element.className = 'zlv-object';
        this.picture = document.createElement('img');
        this.picture.alt = '';
        this.picture.draggable = false;
        this.element.appendChild(this.picture);
        // The pictures are loaded at once so that turning does not flicker.
        this.preloaded = urls.map((url) => Object.assign(new Image(), { src: url }));
        this.show(0);
        this.element.addEventListener('pointerdown', (event) => this.startDrag(event));
    }

    show(frame) {
        const count = this.urls.length;
        this.frame = ((frame % count) + count) % count;
        this.picture.src = this.urls[this.frame];
        this.element.setAttribute('data-frame', String(this.frame));
    }

    startDrag(event) {
        event.preventDefault();
        const startX = event.clientX;
        const startFrame = this.frame;
        const pixelsPerFrame = Math.max(1, this.element.clientWidth / this.urls.length);
        this.element.setPointerCapture(event.pointerId);
        const move = (e) => this.show(startFrame + Math.round((e.clientX - startX) / pixelsPerFrame));
        const end = () => {
            this.element.removeEventListener('pointermove', move);
            this.element.removeEventListener('pointerup', end);
            this.element.removeEventListener('pointercancel', end);
        };
        this.element.addEventListener('pointermove', move);
        this.element.addEventListener('pointerup', end);
        this.element.addEventListener('pointercancel', end);
    }
}
