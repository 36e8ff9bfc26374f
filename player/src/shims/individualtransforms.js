// Chromium 87 does not know the CSS properties translate, rotate and scale,
// which the viewer's markers set through element.style. Where they are
// missing, element.style gets them as accessors that rewrite the element's
// inline transform: translate, then rotate, then scale, then whatever
// transform the page set itself, the order in which CSS applies them.

const ANGLE = /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?(deg|rad|grad|turn)$/i;
const NUMBER = /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i;
const PERCENT = /^([-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?)%$/i;

// Splits a value at blanks that are not inside parentheses, so that
// "calc(10px + 2%) 5px" gives two parts.
export function splitValue(value) {
    const parts = [];
    let depth = 0;
    let current = '';
    for (const ch of String(value).trim()) {
        if (ch === '(') {
            ++depth;
        } else if (ch === ')') {
            depth = Math.max(0, depth - 1);
        }
        if (/\s/.test(ch) && depth === 0) {
            if (current) {
                parts.push(current);
                current = '';
            }
        } else {
            current += ch;
        }
    }
    if (current) {
        parts.push(current);
    }
    return parts;
}

function isAngle(part) {
    return ANGLE.test(part) || part === '0' || /^calc\(/i.test(part);
}

// Each converter returns '' for "none" or an empty value, the transform
// functions for a valid value, and null for a value CSS would reject.

export function translateToTransform(value) {
    const parts = splitValue(value);
    if (parts.length === 0 || (parts.length === 1 && parts[0].toLowerCase() === 'none')) {
        return '';
    }
    if (parts.length === 1) {
        return `translate(${parts[0]})`;
    }
    if (parts.length === 2) {
        return `translate(${parts[0]}, ${parts[1]})`;
    }
    if (parts.length === 3) {
        return `translate3d(${parts[0]}, ${parts[1]}, ${parts[2]})`;
    }
    return null;
}

export function rotateToTransform(value) {
    const parts = splitValue(value);
    if (parts.length === 0 || (parts.length === 1 && parts[0].toLowerCase() === 'none')) {
        return '';
    }
    if (parts.length === 1) {
        return isAngle(parts[0]) ? `rotate(${parts[0]})` : null;
    }
    if (parts.length === 2) {
        // An axis keyword and an angle, in either order.
        const [first, second] = parts;
        const axis = /^[xyz]$/i.test(first) ? first : /^[xyz]$/i.test(second) ? second : null;
        const angle = axis === first ? second : first;
        if (!axis || !isAngle(angle)) {
            return null;
        }
        return axis.toLowerCase() === 'z' ? `rotate(${angle})` : `rotate${axis.toUpperCase()}(${angle})`;
    }
    if (parts.length === 4) {
        // A vector and an angle, in either order.
        const angleFirst = isAngle(parts[0]) && !NUMBER.test(parts[0]);
        const angle = angleFirst ? parts[0] : parts[3];
        const vector = angleFirst ? parts.slice(1) : parts.slice(0, 3);
        if (!isAngle(angle) || !vector.every((p) => NUMBER.test(p))) {
            return null;
        }
        return `rotate3d(${vector.join(', ')}, ${angle})`;
    }
    return null;
}

export function scaleToTransform(value) {
    const parts = splitValue(value);
    if (parts.length === 0 || (parts.length === 1 && parts[0].toLowerCase() === 'none')) {
        return '';
    }
    if (parts.length > 3) {
        return null;
    }
    // scale() of Chromium 87 takes numbers only: a percentage becomes one.
    const factors = [];
    for (const part of parts) {
        const percent = PERCENT.exec(part);
        if (percent) {
            factors.push(String(Number(percent[1]) / 100));
        } else if (NUMBER.test(part) || /^calc\(/i.test(part)) {
            factors.push(part);
        } else {
            return null;
        }
    }
    if (factors.length === 3) {
        return `scale3d(${factors.join(', ')})`;
    }
    return `scale(${factors.join(', ')})`;
}

const CONVERTERS = {
    translate: translateToTransform,
    rotate: rotateToTransform,
    scale: scaleToTransform,
};

function nativeSupport(win) {
    const css = win.CSS;
    return !!(css && typeof css.supports === 'function' && css.supports('translate', '1px'));
}

export function installIndividualTransforms(win) {
    const proto = win.CSSStyleDeclaration && win.CSSStyleDeclaration.prototype;
    if (!proto || nativeSupport(win) || Object.prototype.hasOwnProperty.call(proto, 'translate')) {
        return false;
    }

    // Per style declaration: the three values as set, their transform
    // functions, the page's own transform and the transform last written.
    const states = new WeakMap();
    const stateOf = (style) => {
        let state = states.get(style);
        if (!state) {
            state = {
                values: { translate: '', rotate: '', scale: '' },
                functions: { translate: '', rotate: '', scale: '' },
                own: '',
                written: null,
            };
            states.set(style, state);
        }
        return state;
    };

    for (const name of Object.keys(CONVERTERS)) {
        Object.defineProperty(proto, name, {
            configurable: true,
            enumerable: true,
            get() {
                return stateOf(this).values[name];
            },
            set(value) {
                const text = value === null || value === undefined ? '' : String(value).trim();
                const functions = CONVERTERS[name](text);
                if (functions === null) {
                    return; // CSS ignores a value it cannot parse
                }
                const state = stateOf(this);
                if (state.written === null || this.transform !== state.written) {
                    state.own = this.transform || ''; // the page's own transform
                }
                state.values[name] = text;
                state.functions[name] = functions;
                const { translate, rotate, scale } = state.functions;
                state.written = [translate, rotate, scale, state.own].filter(Boolean).join(' ');
                this.transform = state.written;
                // Read back: the browser may normalise what it stored.
                state.written = this.transform;
            },
        });
    }
    return true;
}
