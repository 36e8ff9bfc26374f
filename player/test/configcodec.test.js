import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import {
    BLOCK_PERMUTATION,
    BLOCK_SIZE,
    NIBBLE_MAP,
    decodeConfig,
    decodeConfigText,
    encodeConfig,
    encodeConfigText,
    scrambleBytes,
    unscrambleBytes,
} from '../src/configcodec.js';

const { vectors } = JSON.parse(readFileSync(new URL('./vectors.json', import.meta.url), 'utf8'));

function pseudoRandomBytes(length, seed) {
    const bytes = new Uint8Array(length);
    let state = seed >>> 0;
    for (let i = 0; i < length; ++i) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        bytes[i] = state >>> 24;
    }
    return bytes;
}

test('shared vectors encode and decode both ways', () => {
    // The vector file is also read by the editor's tests: make sure each
    // vector is what its description says before trusting it.
    const lengths = vectors.map((v) => v.utf8Length);
    for (const needed of [0, 25, 26, 27, 52, 53]) {
        assert.ok(lengths.includes(needed), `a vector of ${needed} bytes`);
    }
    assert.ok(vectors.some((v) => /[^\x00-\x7f]/.test(v.text)), 'a non-ASCII vector');

    for (const v of vectors) {
        assert.equal(new TextEncoder().encode(v.text).length, v.utf8Length, v.description);
        assert.equal(encodeConfigText(v.text), v.encoded, `encode: ${v.description}`);
        assert.equal(decodeConfigText(v.encoded), v.text, `decode: ${v.description}`);
    }
    assert.equal(encodeConfigText('abc'), 'YWhs');
});

test('the fixed tables are a permutation and a self-inverse nibble map', () => {
    assert.equal(BLOCK_PERMUTATION.length, BLOCK_SIZE);
    assert.deepEqual([...BLOCK_PERMUTATION].sort((a, b) => a - b), [...Array(BLOCK_SIZE).keys()]);
    for (let n = 0; n < 16; ++n) {
        assert.equal(NIBBLE_MAP[NIBBLE_MAP[n]], n);
    }
});

test('only complete blocks are shuffled, the tail keeps its place', () => {
    // Bytes 0x00..0x1a: nibble map leaves 0x00, 0x01, 0x04..0x06, 0x09..0x0b,
    // 0x0e, 0x0f, 0x10, 0x11, 0x14..0x16, 0x19, 0x1a unchanged, so positions
    // show the shuffle directly.
    const input = Uint8Array.from({ length: 27 }, (_, i) => i);
    const mapped = (b) => (NIBBLE_MAP[b >> 4] << 4) | NIBBLE_MAP[b & 0x0f];

    const scrambled = scrambleBytes(input);
    for (let k = 0; k < BLOCK_SIZE; ++k) {
        assert.equal(scrambled[k], mapped(input[BLOCK_PERMUTATION[k]]), `block position ${k}`);
    }
    assert.equal(scrambled[26], mapped(26), 'tail byte');

    const short = scrambleBytes(input.subarray(0, 25));
    assert.deepEqual([...short], [...input.subarray(0, 25)].map(mapped), 'no block in 25 bytes');
});

test('scrambling round-trips every length around the block size', () => {
    for (let length = 0; length <= 3 * BLOCK_SIZE + 1; ++length) {
        const bytes = pseudoRandomBytes(length, length + 7);
        assert.deepEqual(unscrambleBytes(scrambleBytes(bytes)), bytes, `length ${length}`);
    }
});

test('configuration objects round-trip, non-ASCII and large ones too', () => {
    const config = {
        title: '展厅之旅 – Café',
        scenes: [{ id: 1001, name: 'Été', pan: -12.5 }, { id: 1002, name: '😀', pan: 0 }],
        empty: {},
    };
    assert.deepEqual(decodeConfig(encodeConfig(config)), config);

    // Large enough that building the Base64 text in one call would overflow.
    const big = { text: 'ü'.repeat(600000) };
    assert.deepEqual(decodeConfig(encodeConfig(big)), big);
});

test('line breaks and surrounding blanks in the file are ignored', () => {
    const encoded = encodeConfigText('{"name":"Café 展厅 A","scenes":[1001,1002]}');
    const wrapped = encoded.replace(/(.{20})/g, '$1\r\n') + '\n';
    assert.equal(decodeConfigText(`  ${wrapped}`), '{"name":"Café 展厅 A","scenes":[1001,1002]}');
});

test('broken input is reported, not returned as data', (t) => {
    const notUtf8 = Buffer.from(scrambleBytes(Uint8Array.of(0x7b, 0xff, 0xfe, 0x7d))).toString('base64');
    const notJson = encodeConfigText('{"title": ');
    const cases = [
        ['characters outside Base64', '@@not base64@@', /Base64/],
        ['Base64 cut inside a group', 'YWhsY', /Base64/],
        ['bytes that are not UTF-8', notUtf8, /UTF-8/],
        ['text that is not JSON', notJson, /JSON/],
        ['an empty file', '', /JSON/],
    ];
    for (const [name, input, message] of cases) {
        assert.throws(() => decodeConfig(input), message, name);
    }
});
