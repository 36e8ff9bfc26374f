// Fits the navigation bar into the window: along the bottom (layouts 0, 3,
// 4) its buttons shrink, and then wrap into a second row, rather than run
// out of the window; down a side (layouts 1, 2) they stand between the top
// controls and the strip, shrinking and then taking a second column. The
// room the bar and the strip take is told to the style sheet as custom
// properties on the tour's root, so that the other panels keep clear of it:
//   --zlv-nav-space  the bar's height (bottom layouts), 0 when hidden
//   --zlv-nav-width  the bar's width (side layouts), 0 when hidden
//   --zlv-strip-space the strip's height, 0 when folded

// A button is never drawn smaller than this (a finger's width).
const MIN_BUTTON = 28;
const GAP = 4;
const PADDING = 8;
// What the side column leaves free above it: the title, the menu button and
// the music button.
const SIDE_TOP = 96;
const MARGIN = 8;

const SIDE_LAYOUTS = new Set([1, 2]);

// How many buttons of size (up to wanted, at least MIN_BUTTON) fit in one
// line of length room, and their size: { size, perLine }.
export function lineFit(count, wanted, room) {
    const sizeFor = (perLine) => Math.floor((room - 2 * PADDING - (perLine - 1) * GAP) / perLine);
    for (let lines = 1; lines <= count; ++lines) {
        const perLine = Math.ceil(count / lines);
        const size = Math.min(wanted, sizeFor(perLine));
        if (size >= MIN_BUTTON || perLine === 1) {
            return { size: Math.max(1, size), perLine, lines };
        }
    }
    return { size: MIN_BUTTON, perLine: 1, lines: count };
}

export class NavFit {
    constructor(page, bar) {
        this.page = page;
        this.bar = bar;
        this.wanted = 40;
        this.layout = 0;
        this.frame = 0;
        const view = page.root.ownerDocument.defaultView;
        view.addEventListener('resize', () => this.schedule());
        if (typeof ResizeObserver === 'function') {
            new ResizeObserver(() => this.schedule()).observe(page.strip);
        }
        new MutationObserver(() => this.schedule()).observe(page.body, { attributes: true,
            attributeFilter: ['data-strip-folded'] });
    }

    start(layout, pictureHeight) {
        this.layout = layout;
        this.wanted = pictureHeight;
        this.fit();
    }

    schedule() {
        if (!this.frame) {
            this.frame = requestAnimationFrame(() => {
                this.frame = 0;
                this.fit();
            });
        }
    }

    fit() {
        const root = this.page.root;
        const view = root.ownerDocument.defaultView;
        const strip = this.page.strip.getBoundingClientRect();
        root.style.setProperty('--zlv-strip-space', `${Math.round(strip.height)}px`);
        const buttons = [...this.bar.querySelectorAll('.zlv-nav-button')].filter((b) => !b.hidden);
        if (this.bar.hidden || buttons.length === 0) {
            root.style.setProperty('--zlv-nav-space', '0px');
            root.style.setProperty('--zlv-nav-width', '0px');
            return;
        }
        const side = SIDE_LAYOUTS.has(this.layout);
        // A side column runs from below the top controls to above the strip.
        const stripHeight = strip.height > 0 && strip.bottom >= view.innerHeight - 1 ? strip.height : 0;
        const room = side ? view.innerHeight - SIDE_TOP - stripHeight - 2 * MARGIN : view.innerWidth - 2 * MARGIN;
        const { size, perLine, lines } = lineFit(buttons.length, this.wanted, room);
        this.bar.style.setProperty('--zlv-nav-picture', `${size}px`);
        this.bar.style.setProperty('--zlv-nav-lines', String(lines));
        this.bar.style.setProperty('--zlv-nav-per-line', String(perLine));
        this.bar.toggleAttribute('data-wrapped', lines > 1);
        if (side) {
            const height = perLine * size + (perLine - 1) * GAP + 2 * PADDING;
            const top = SIDE_TOP + MARGIN + Math.max(0, (room - height) / 2);
            this.bar.style.top = `${Math.round(top)}px`;
        } else {
            this.bar.style.top = '';
        }
        const box = this.bar.getBoundingClientRect();
        root.style.setProperty('--zlv-nav-space', side ? '0px' : `${Math.round(box.height)}px`);
        root.style.setProperty('--zlv-nav-width', side ? `${Math.round(box.width)}px` : '0px');
    }
}
