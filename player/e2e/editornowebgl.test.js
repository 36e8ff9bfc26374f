// The editor pages in a chromium without WebGL: the one message about it is
// in the program's language, which the program puts in the page's address,
// from the moment the page starts.
//   node e2e/editornowebgl.test.js --root <application folder>/player
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { noWebGLMessage } from '../src/editor/nowebgl.js';
import { VIEWPORT } from './editorpages.js';
import { editorPageSession } from './testsetup.js';

const session = editorPageSession('pic.html');

// The texts the page shows, leaf elements only.
const shownTexts = (page) => page.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((e) => e.checkVisibility() && e.children.length === 0 && e.textContent.trim() !== '')
    .map((e) => e.textContent.trim()));

test('without WebGL each editor page says so once, in the language of its address', async () => {
    // [page, the program's language code in the address (null: none)]
    const cases = [
        ['pic.html', 'jp'], ['pic.html', 'cn'], ['pic.html', 'en'], ['pic.html', null],
        ['angle.html?tgt=true', 'jp'], ['guide.html', 'cn'], ['test/pano.html', 'jp'],
    ];
    for (const [file, code] of cases) {
        const context = await session.browser.newContext({ viewport: VIEWPORT });
        const page = await context.newPage();
        try {
            await page.addInitScript(() => {
                const getContext = HTMLCanvasElement.prototype.getContext;
                HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
                    return /webgl/i.test(kind) ? null : getContext.call(this, kind, ...rest);
                };
            });
            const separator = file.includes('?') ? '&' : '?';
            const url = `${session.app.url}player/${file}${code ? `${separator}lang=${code}` : ''}`;
            await page.goto(url);
            await page.waitForFunction(() => [...document.querySelectorAll('body *')]
                .some((e) => e.children.length === 0 && e.textContent.includes('WebGL')));
            const shown = await shownTexts(page);
            assert.deepEqual(shown.filter((text) => text.includes('WebGL')), [noWebGLMessage(code)], `${file}, ${code}`);
        } finally {
            await context.close();
        }
    }
});
