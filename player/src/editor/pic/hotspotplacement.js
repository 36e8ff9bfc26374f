// Where a hotspot added by the program goes on the screen: at the point
// asked for when its icon and title are clear of those already shown there,
// else at the nearest point that is. Pure: boxes in screen pixels.

const GAP = 8; // pixels between two hotspots' boxes
const TITLE_HEIGHT = 20; // the title's line under the icon
const TITLE_CHAR_WIDTH = 7.5; // an estimate at the title's 13 px
const TITLE_PADDING = 12;
const RINGS = 12;
const WIDE_CHAR_WIDTH = 13; // Chinese, Japanese and Korean signs take a whole em
const WIDE = /[\u1100-\u115F\u2E80-\uA4CF\uAC00-\uD7A3\uF900-\uFAFF\uFE30-\uFE4F\uFF00-\uFF60\uFFE0-\uFFE6]/u;

const textWidth = (text) => [...text].reduce((sum, c) => sum + (WIDE.test(c) ? WIDE_CHAR_WIDTH : TITLE_CHAR_WIDTH), 0);

// The screen box that a hotspot of the given icon size and title covers
// with its centre at (x, y): the icon around the centre, the title below.
export function hotspotBox(x, y, size, title, noPic = false) {
    const text = String(title ?? '').trim();
    const titleWidth = text === '' ? 0 : textWidth(text) + TITLE_PADDING;
    if (noPic) {
        // A text-only hotspot shows its title on its centre.
        return { left: x - titleWidth / 2, top: y - TITLE_HEIGHT / 2, right: x + titleWidth / 2, bottom: y + TITLE_HEIGHT / 2 };
    }
    const half = Math.max(size / 2, titleWidth / 2);
    return {
        left: x - half,
        top: y - size / 2,
        right: x + half,
        bottom: y + size / 2 + (text === '' ? 0 : TITLE_HEIGHT),
    };
}

const overlap = (a, b) => a.left < b.right + GAP && b.left < a.right + GAP && a.top < b.bottom + GAP
    && b.top < a.bottom + GAP;

const moved = (box, dx, dy) => ({ left: box.left + dx, top: box.top + dy, right: box.right + dx, bottom: box.bottom + dy });

const inside = (box, bounds) => !bounds || (box.left >= 0 && box.top >= 0 && box.right <= bounds.width
    && box.bottom <= bounds.height);

// The point for a new hotspot whose box at the wanted point is box, with the
// boxes of the hotspots shown in occupied, inside bounds ({ width, height },
// optional). Tries steps of one box outward, ring after ring, nearest first.
export function clearPointFor(wanted, box, occupied, bounds) {
    const free = (candidate) => !occupied.some((other) => overlap(candidate, other));
    if (free(box)) {
        return { x: wanted.x, y: wanted.y };
    }
    const stepX = box.right - box.left + GAP;
    const stepY = box.bottom - box.top + GAP;
    for (let ring = 1; ring <= RINGS; ring += 1) {
        const offsets = [];
        for (let i = -ring; i <= ring; i += 1) {
            for (let j = -ring; j <= ring; j += 1) {
                if (Math.max(Math.abs(i), Math.abs(j)) === ring) {
                    offsets.push({ dx: i * stepX, dy: j * stepY });
                }
            }
        }
        offsets.sort((a, b) => Math.hypot(a.dx, a.dy) - Math.hypot(b.dx, b.dy));
        for (const { dx, dy } of offsets) {
            const candidate = moved(box, dx, dy);
            if (inside(candidate, bounds) && free(candidate)) {
                return { x: wanted.x + dx, y: wanted.y + dy };
            }
        }
    }
    return { x: wanted.x, y: wanted.y };
}
