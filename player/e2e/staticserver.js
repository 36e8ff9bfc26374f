// A small static file server on 127.0.0.1 for the browser tests.
import { EventEmitter } from 'node:events';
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
    '.pdf': 'application/pdf',
};

// Every request answered, in order, and a wait for one that matches:
// answered resolves true once a matching entry is recorded (or already was),
// or false when none is within waitMs.
export function requestLog() {
    const requests = [];
    const events = new EventEmitter();
    const record = (entry) => {
        requests.push(entry);
        events.emit('answered', entry);
    };
    const answered = (matches, waitMs) => new Promise((done) => {
        if (requests.some(matches)) {
            done(true);
            return;
        }
        const check = (entry) => {
            if (matches(entry)) {
                finish(true);
            }
        };
        const timer = setTimeout(() => finish(false), waitMs);
        const finish = (result) => {
            clearTimeout(timer);
            events.off('answered', check);
            done(result);
        };
        events.on('answered', check);
    });
    return { requests, record, answered };
}

// Resolves with { url, requests, answered(matches, waitMs), close() }; url
// ends with '/', requests lists every request answered as { path, status } in
// order; answered resolves true once a request that matches has been answered,
// or false when none has within waitMs.
export function serveFolder(root) {
    const base = resolve(root);
    const { requests, record, answered } = requestLog();
    const server = createServer(async (request, response) => {
        response.on('finish', () => {
            const entry = { path: request.url, status: response.statusCode };
            record(entry);
        });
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
            // As web servers map them: the extension in any case.
            response.writeHead(200, { 'Content-Type': TYPES[extname(path).toLowerCase()] || 'application/octet-stream' });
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
                answered,
                close: () => new Promise((done) => server.close(done)),
            });
        });
    });
}
