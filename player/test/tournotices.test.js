import { test } from 'node:test';
import assert from 'node:assert/strict';

import { tourNotices } from '../src/tour/tournotices.js';

// Every notice a visitor may see exists in each language of the tour, and a
// Chinese or Japanese visitor reads none of them in English.
test('each language has every notice, in its own words', () => {
    const english = tourNotices('en');
    for (const language of ['zh', 'zh-CN', 'ja', 'JA']) {
        const words = tourNotices(language);
        for (const key of Object.keys(english)) {
            assert.equal(typeof words[key], 'string', `${language}: ${key}`);
            assert.ok(words[key].trim().length > 0, `${language}: ${key} is empty`);
            assert.ok(!/[A-Za-z]{3,}/.test(words[key].replace('PDF', '')), `${language}: ${key} is "${words[key]}"`);
        }
    }
    assert.deepEqual(tourNotices('fr'), english, 'another language reads English');
    assert.deepEqual(tourNotices(''), english);
});
