import { test } from 'node:test';
import assert from 'node:assert/strict';

import { installFileFetch } from '../src/shims/filefetch.js';

// Stands in for the browser's XMLHttpRequest on a file:// page: files maps
// URLs to their bytes; a missing file ends in an error, as in Chromium.
function fakeXhrClass(files) {
    return class FakeXhr {
        static sent = [];

        open(method, url) {
            this.method = method;
            this.url = url;
            this.status = 0;
            this.response = null;
        }

        send() {
            FakeXhr.sent.push(this);
            setTimeout(() => {
                if (this.aborted) {
                    return;
                }
                if (files.has(this.url)) {
                    this.response = Uint8Array.from(files.get(this.url)).buffer;
                    this.onload();
                } else {
                    this.onerror();
                }
            }, 5);
        }

        abort() {
            this.aborted = true;
            this.onabort();
        }
    };
}

function fakeWindow(files = new Map()) {
    const nativeCalls = [];
    const win = {
        location: { href: 'file:///app/player/test/pano.html?mode=tiles' },
        XMLHttpRequest: fakeXhrClass(files),
        Response,
        fetch(...args) {
            nativeCalls.push(args);
            return Promise.resolve(new Response('from the network'));
        },
    };
    installFileFetch(win);
    return { win, nativeCalls };
}

test('file URLs are read with XMLHttpRequest, in every form the viewer asks', async () => {
    const files = new Map([['file:///app/player/test/pano.png', [0x89, 0x50, 0x4e, 0x47]]]);
    const { win, nativeCalls } = fakeWindow(files);
    const requests = [
        ['a relative path', () => win.fetch('pano.png')],
        ['an absolute URL', () => win.fetch('file:///app/player/test/pano.png')],
        ['a Request with a signal beside it', () =>
            win.fetch(new Request('file:///app/player/test/pano.png', { headers: { Accept: '*/*' } }),
                { signal: new AbortController().signal })],
    ];
    for (const [name, request] of requests) {
        const response = await request();
        assert.equal(response.status, 200, name);
        assert.equal(response.headers.get('Content-Type'), 'image/png', name);
        assert.equal(response.headers.get('Content-Length'), '4', name);
        assert.deepEqual([...new Uint8Array(await response.arrayBuffer())], [0x89, 0x50, 0x4e, 0x47], name);
    }
    assert.equal(win.XMLHttpRequest.sent.length, 3);
    assert.ok(win.XMLHttpRequest.sent.every((x) => x.method === 'GET' && x.url === 'file:///app/player/test/pano.png'));
    assert.equal(nativeCalls.length, 0);
});

test('other requests go to the browser\'s fetch unchanged', async () => {
    const { win, nativeCalls } = fakeWindow();
    const init = { method: 'POST', body: 'x' };
    await win.fetch('http://127.0.0.1:8080/tour/Config/config.txt');
    await win.fetch('file:///app/upload', init);
    assert.equal(nativeCalls.length, 2);
    assert.equal(nativeCalls[0][0], 'http://127.0.0.1:8080/tour/Config/config.txt');
    assert.equal(nativeCalls[1][1], init);
    assert.equal(win.XMLHttpRequest.sent.length, 0);
});

test('a missing file rejects like a failed fetch', async () => {
    const { win } = fakeWindow();
    await assert.rejects(win.fetch('missing.jpg'), (err) =>
        err instanceof TypeError && err.message.includes('file:///app/player/test/missing.jpg'));
});

test('aborting rejects with an AbortError and stops the read', async () => {
    const files = new Map([['file:///app/player/test/pano.png', [1, 2, 3]]]);
    const { win } = fakeWindow(files);
    const isAbort = (err) => err.name === 'AbortError';

    const early = new AbortController();
    early.abort();
    await assert.rejects(win.fetch('pano.png', { signal: early.signal }), isAbort);
    assert.equal(win.XMLHttpRequest.sent.length, 0, 'nothing read for an aborted signal');

    const late = new AbortController();
    const pending = win.fetch(new Request('file:///app/player/test/pano.png', { signal: late.signal }));
    late.abort();
    await assert.rejects(pending, isAbort);
    assert.equal(win.XMLHttpRequest.sent[0].aborted, true);
});

test('installing twice keeps one layer over the browser\'s fetch', async () => {
    const { win, nativeCalls } = fakeWindow();
    const installed = win.fetch;
    installFileFetch(win);
    assert.equal(win.fetch, installed);
    await win.fetch('https://example.invalid/x');
    assert.equal(nativeCalls.length, 1);
});
