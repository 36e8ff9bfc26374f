// Chromium 87 refuses fetch() of file:// URLs, yet the editor shows the
// player pages from files and the viewer loads pictures with fetch(). File
// URLs are therefore read with XMLHttpRequest, which may read files; every
// other request goes to the browser's own fetch.

const CONTENT_TYPES = {
    jpg: 'image/jpeg',
    jpeg: 'image/jpeg',
    png: 'image/png',
    webp: 'image/webp',
    gif: 'image/gif',
    bmp: 'image/bmp',
    json: 'application/json',
    txt: 'text/plain',
};

function contentTypeOf(url) {
    const match = /\.([a-z0-9]+)$/i.exec(url.pathname);
    return (match && CONTENT_TYPES[match[1].toLowerCase()]) || 'application/octet-stream';
}

function abortError() {
    return new DOMException('The operation was aborted.', 'AbortError');
}

export function createFileFetch(win) {
    const nativeFetch = typeof win.fetch === 'function' ? win.fetch.bind(win) : null;

    function baseUrl() {
        if (win.document && win.document.baseURI) {
            return win.document.baseURI;
        }
        return win.location ? win.location.href : undefined;
    }

    return function fileFetch(input, init) {
        const isRequest = typeof input === 'object' && input !== null && typeof input.url === 'string';
        const method = String((init && init.method) || (isRequest && input.method) || 'GET').toUpperCase();
        let url;
        try {
            url = new URL(isRequest ? input.url : String(input), baseUrl());
        } catch (e) {
            url = null;
        }
        if (!url || url.protocol !== 'file:' || method !== 'GET') {
            return nativeFetch ? nativeFetch(input, init) : Promise.reject(new TypeError('fetch is not available'));
        }

        const signal = (init && init.signal) || (isRequest ? input.signal : null);
        return new Promise((resolve, reject) => {
            if (signal && signal.aborted) {
                reject(abortError());
                return;
            }
            const xhr = new win.XMLHttpRequest();
            const onAbortSignal = () => xhr.abort();
            const finish = () => {
                if (signal) {
                    signal.removeEventListener('abort', onAbortSignal);
                }
            };
            xhr.open('GET', url.href, true);
            xhr.responseType = 'arraybuffer';
            xhr.onload = () => {
                finish();
                // A file read ends with status 0; anything else is not a file.
                if ((xhr.status !== 0 && xhr.status !== 200) || !xhr.response) {
                    reject(new TypeError(`Failed to fetch ${url.href}`));
                    return;
                }
                resolve(new win.Response(xhr.response, {
                    status: 200,
                    statusText: 'OK',
                    headers: {
                        'Content-Type': contentTypeOf(url),
                        'Content-Length': String(xhr.response.byteLength),
                    },
                }));
            };
            xhr.onerror = () => {
                finish();
                reject(new TypeError(`Failed to fetch ${url.href}`));
            };
            xhr.onabort = () => {
                finish();
                reject(abortError());
            };
            if (signal) {
                signal.addEventListener('abort', onAbortSignal);
            }
            xhr.send();
        });
    };
}

export function installFileFetch(win) {
    if (win.fetch && win.fetch.zlvReadsFiles) {
        return;
    }
    const fileFetch = createFileFetch(win);
    fileFetch.zlvReadsFiles = true;
    win.fetch = fileFetch;
}
