// Dragging elements that lie on the panorama (markers, corner handles): a
// press on an element marked data-drag is taken from the viewer (which would
// otherwise turn the panorama) and becomes either a click or a drag.

export const CLICK_SLOP = 3;

// start(element, event) returns { move(event), end(event, moved) } for the
// pressed element, or null to leave the press to the viewer.
export function pointerDragging(container, start) {
    container.addEventListener('mousedown', (event) => {
        const element = event.button === 0 && event.target instanceof Element
            ? event.target.closest('[data-drag]') : null;
        if (!element || !container.contains(element)) {
            return;
        }
        const drag = start(element, event);
        if (!drag) {
            return;
        }
        event.stopPropagation();
        event.preventDefault();
        const from = { x: event.clientX, y: event.clientY };
        let moved = false;
        const onMove = (e) => {
            if (!moved && Math.hypot(e.clientX - from.x, e.clientY - from.y) < CLICK_SLOP) {
                return;
            }
            moved = true;
            drag.move(e);
        };
        const onUp = (e) => {
            window.removeEventListener('mousemove', onMove, true);
            window.removeEventListener('mouseup', onUp, true);
            drag.end(e, moved);
        };
        window.addEventListener('mousemove', onMove, true);
        window.addEventListener('mouseup', onUp, true);
    }, true);
}
