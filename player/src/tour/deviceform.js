// The device form the tour is laid out for: "pc", "pad" or "phone", on
// document.body.dataset.device. The program's preview sets it before the
// tour starts; a published tour picks it from the device it runs on.

export const FORMS = ['pc', 'pad', 'phone'];

// The shorter side of a phone's screen stays below this many CSS pixels.
const PHONE_SHORT_SIDE = 600;

// A device without a touch screen is a computer, whatever its size.
export function formOfDevice({ touch, width, height }) {
    if (!touch) {
        return 'pc';
    }
    return Math.min(width, height) < PHONE_SHORT_SIDE ? 'phone' : 'pad';
}

export function deviceForm(document) {
    const body = document.body;
    if (FORMS.includes(body.dataset.device)) {
        return body.dataset.device;
    }
    const view = document.defaultView;
    const screen = view.screen || {};
    const form = formOfDevice({
        touch: (view.navigator.maxTouchPoints || 0) > 0 && view.matchMedia('(pointer: coarse)').matches,
        width: screen.width || view.innerWidth,
        height: screen.height || view.innerHeight,
    });
    body.dataset.device = form;
    return form;
}
