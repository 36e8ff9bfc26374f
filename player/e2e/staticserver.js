// A small static file server on 127.0.0.1 for the browser tests.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, resolve, sep } from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.map': 'application/json',
    '.json': 'application/json',
    '.txt': 'text/plain; charset=utf-8',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
};

// Resolves with { url, requests, close() }; url ends with '/', requests
// lists every request answered as { path, status } in order.
export function serveFolder(root) {
    const base = resolve(root);
    const requests = [];
    const server = createServer(async (request, response) => {
        response.on('finish', () => requests.push({ path: request.url, status: response.statusCode }));
        let path;
        try {
            path = resolve(base, '.' + decodeURIComponent(new URL(request.url, 'http://host').pathname));
        } catch (e) {
            path = null;
        }
        if (request.method !== 'GET' || !path || (path !== base && !path.startsWith(base + sep))) {
            response.writeHead(404).end();
            return;
        }
        try {
            const body = await readFile(path);
            response.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream' });
            response.end(body);
        } catch (e) {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolveServer, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            resolveServer({
                url: `http://127.0.0.1:${server.address().port}/`,
                requests,
                close: () => new Promise((done) => server.close(done)),
            });
        });
    });
}
