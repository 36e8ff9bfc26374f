// Encoding of a published tour's Config/config.txt.
//
// The editor writes the configuration JSON as UTF-8, swaps nibbles of every
// byte through NIBBLE_MAP, shuffles every complete block of BLOCK_SIZE bytes
// through BLOCK_PERMUTATION (a shorter tail stays as it is) and stores the
// result as Base64. Decoding undoes the steps in reverse order.

export const BLOCK_SIZE = 26;

// Output position k of a block receives input byte BLOCK_PERMUTATION[k].
export const BLOCK_PERMUTATION = Object.freeze([
    16, 0, 18, 6, 2, 19, 20, 9, 3, 17, 23, 12, 13, 22, 1, 10, 4, 5, 21, 7, 11, 14, 24, 15, 25, 8,
]);

// Applied to both nibbles of a byte. The map is its own inverse.
export const NIBBLE_MAP = Object.freeze([0, 1, 8, 12, 4, 5, 6, 13, 2, 9, 10, 11, 3, 7, 14, 15]);

function mapNibbles(bytes) {
    const out = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) {
        const b = bytes[i];
        out[i] = (NIBBLE_MAP[b >> 4] << 4) | NIBBLE_MAP[b & 0x0f];
    }
    return out;
}

function permuteBlocks(bytes, inverse) {
    const out = Uint8Array.from(bytes);
    const fullLength = bytes.length - (bytes.length % BLOCK_SIZE);
    for (let start = 0; start < fullLength; start += BLOCK_SIZE) {
        for (let k = 0; k < BLOCK_SIZE; ++k) {
            if (inverse) {
                out[start + BLOCK_PERMUTATION[k]] = bytes[start + k];
            } else {
                out[start + k] = bytes[start + BLOCK_PERMUTATION[k]];
            }
        }
    }
    return out;
}

export function scrambleBytes(bytes) {
    return permuteBlocks(mapNibbles(bytes), false);
}

// Both nibbles of every byte value mapped at once.
const BYTE_MAP = Uint8Array.from({ length: 256 }, (_, b) => (NIBBLE_MAP[b >> 4] << 4) | NIBBLE_MAP[b & 0x0f]);

// The same as mapNibbles(permuteBlocks(bytes, true)) in one pass: a
// configuration of a large tour has many megabytes.
export function unscrambleBytes(bytes) {
    const out = new Uint8Array(bytes.length);
    const fullLength = bytes.length - (bytes.length % BLOCK_SIZE);
    const permutation = Int32Array.from(BLOCK_PERMUTATION);
    for (let start = 0; start < fullLength; start += BLOCK_SIZE) {
        for (let k = 0; k < BLOCK_SIZE; ++k) {
            out[start + permutation[k]] = BYTE_MAP[bytes[start + k]];
        }
    }
    for (let i = fullLength; i < bytes.length; ++i) {
        out[i] = BYTE_MAP[bytes[i]];
    }
    return out;
}

function bytesToBase64(bytes) {
    // String.fromCharCode takes its bytes as arguments: go in chunks so that
    // a large configuration does not overflow the argument limit.
    const chunk = 0x8000;
    let binary = '';
    for (let i = 0; i < bytes.length; i += chunk) {
        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + chunk));
    }
    return btoa(binary);
}

const BASE64_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const BASE64_VALUES = (() => {
    const values = new Int8Array(128).fill(-1);
    for (let i = 0; i < BASE64_ALPHABET.length; ++i) {
        values[BASE64_ALPHABET.charCodeAt(i)] = i;
    }
    return values;
})();

const base64Value = (code) => (code < 128 ? BASE64_VALUES[code] : -1);

// Base64 as the program writes it (no white space, padded to whole groups of
// four) straight into bytes, without the detour through a binary string;
// null for any other text, which atob then judges.
function plainBase64ToBytes(text) {
    if (text.length % 4 !== 0) {
        return null;
    }
    let end = text.length;
    if (end > 0 && text.charCodeAt(end - 1) === 61) {
        end -= text.charCodeAt(end - 2) === 61 ? 2 : 1;
    }
    const rest = end % 4;
    if (rest === 1) {
        return null;
    }
    const bytes = new Uint8Array(Math.floor((end * 3) / 4));
    const whole = end - rest;
    let at = 0;
    for (let i = 0; i < whole; i += 4) {
        const a = base64Value(text.charCodeAt(i));
        const b = base64Value(text.charCodeAt(i + 1));
        const c = base64Value(text.charCodeAt(i + 2));
        const d = base64Value(text.charCodeAt(i + 3));
        if ((a | b | c | d) < 0) {
            return null;
        }
        const group = (a << 18) | (b << 12) | (c << 6) | d;
        bytes[at++] = group >> 16;
        bytes[at++] = (group >> 8) & 0xff;
        bytes[at++] = group & 0xff;
    }
    if (rest > 0) {
        const a = base64Value(text.charCodeAt(whole));
        const b = base64Value(text.charCodeAt(whole + 1));
        const c = rest === 3 ? base64Value(text.charCodeAt(whole + 2)) : 0;
        if ((a | b | c) < 0) {
            return null;
        }
        // Bits beyond the last whole byte are dropped, as atob drops them.
        const group = (a << 18) | (b << 12) | (c << 6);
        bytes[at++] = group >> 16;
        if (rest === 3) {
            bytes[at++] = (group >> 8) & 0xff;
        }
    }
    return bytes;
}

function base64ToBytes(text) {
    const plain = plainBase64ToBytes(String(text));
    if (plain) {
        return plain;
    }
    let binary;
    try {
        // atob skips ASCII white space, so line breaks in the file are harmless.
        binary = atob(String(text));
    } catch (e) {
        throw new Error('config text is not valid Base64');
    }
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) {
        bytes[i] = binary.charCodeAt(i);
    }
    return bytes;
}

export function encodeConfigText(jsonText) {
    return bytesToBase64(scrambleBytes(new TextEncoder().encode(String(jsonText))));
}

export function decodeConfigText(encoded) {
    const bytes = unscrambleBytes(base64ToBytes(encoded));
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (e) {
        throw new Error('decoded config text is not valid UTF-8');
    }
}

export function encodeConfig(value) {
    return encodeConfigText(JSON.stringify(value));
}

export function decodeConfig(encoded) {
    const text = decodeConfigText(encoded);
    try {
        return JSON.parse(text);
    } catch (e) {
        throw new Error('decoded config text is not valid JSON: ' + e.message);
    }
}
