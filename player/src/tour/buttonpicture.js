// A button of the tour's own controls drawn with a picture of the chosen
// button set: its hover picture while the pointer is on it or while it is
// switched on. An imported set may hold a picture under another suffix and
// holds no hover pictures; what is missing is taken from the first built-in
// set, so no button goes blank.

import { FALLBACK_STYLE } from './tourskin.js';

const SUFFIXES = ['.png', '.jpg', '.jpeg', '.bmp'];

// The addresses to try for a picture, best first.
export function pictureCandidates(src, fallbackName) {
    const out = [];
    if (src) {
        const dot = src.lastIndexOf('.');
        const stem = dot > src.lastIndexOf('/') ? src.slice(0, dot) : src;
        out.push(src, ...SUFFIXES.map((suffix) => stem + suffix).filter((candidate) => candidate !== src));
    }
    if (fallbackName) {
        out.push(FALLBACK_STYLE + fallbackName);
    }
    return out;
}

// The lit picture: the set's hover picture, else its resting one (imported
// sets have none), else the first built-in set's.
// litName: the built-in set's lit picture, when it is not named as the
// others are ("menu_open.png" beside "menu_normal.png").
export function litCandidates(src, hover, fallbackName, litName = null) {
    const builtInLit = litName || (fallbackName && fallbackName.replace(/\.png$/, '_Selected.png'));
    const builtIn = fallbackName ? [FALLBACK_STYLE + builtInLit, FALLBACK_STYLE + fallbackName] : [];
    return [...pictureCandidates(hover && hover !== src ? hover : null, null), ...pictureCandidates(src, null),
        ...builtIn];
}

function tryInTurn(image, candidates) {
    let next = 0;
    image.onerror = () => {
        if (next < candidates.length) {
            image.src = candidates[next++];
        } else {
            image.onerror = null;
        }
    };
    image.onerror();
}

// { src, hover, title } as the skin reads them; fallbackName the picture's
// file name in a built-in set ("zoom.png"), litName its lit one where that
// is not fallbackName's "_Selected" picture.
export function pictureButton({ src, hover, title }, fallbackName, label, litName = null) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'zlv-picture-button';
    button.title = title || label;
    button.setAttribute('aria-label', title || label);
    const rest = document.createElement('img');
    rest.className = 'zlv-picture-rest';
    rest.alt = '';
    tryInTurn(rest, pictureCandidates(src, fallbackName));
    const lit = document.createElement('img');
    lit.className = 'zlv-picture-lit';
    lit.alt = '';
    tryInTurn(lit, litCandidates(src, hover, fallbackName, litName));
    button.append(rest, lit);
    return button;
}
