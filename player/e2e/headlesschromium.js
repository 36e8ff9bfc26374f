// Opens a page in Debian's chromium without a display: returns the page's
// DOM after it settled and a screenshot of it.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, isAbsolute, join } from 'node:path';

// ZLV_CHROMIUM may name the program; otherwise it is looked up on PATH.
export function findChromium() {
    const names = [process.env.ZLV_CHROMIUM, 'chromium', 'chromium-browser'].filter(Boolean);
    for (const name of names) {
        const candidates = isAbsolute(name) ? [name]
            : (process.env.PATH || '').split(delimiter).filter(Boolean).map((dir) => join(dir, name));
        for (const candidate of candidates) {
            try {
                accessSync(candidate, constants.X_OK);
                return candidate;
            } catch (e) {
                // not here
            }
        }
    }
    return null;
}

const FLAGS = [
    '--headless', '--no-sandbox', '--disable-gpu',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--mute-audio',
    // WebGL on the software rasteriser, as the editor's engine has it.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--window-size=800,600',
];

// Resolves with { dom, screenshot (PNG bytes) }.
export function openPage(chromium, url, { extraFlags = [], settleMs = 10000, timeoutMs = 90000 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'zlv-chromium-'));
    const shot = join(profile, 'shot.png');
    const args = [...FLAGS, ...extraFlags, `--user-data-dir=${profile}`,
        `--virtual-time-budget=${settleMs}`, '--dump-dom', `--screenshot=${shot}`, url];
    return new Promise((resolve, reject) => {
        const child = spawn(chromium, args, { stdio: ['ignore', 'pipe', 'pipe'] });
        let dom = '';
        let log = '';
        child.stdout.on('data', (d) => { dom += d; });
        child.stderr.on('data', (d) => { log += d; });
        const timer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
        child.on('close', (code) => {
            clearTimeout(timer);
            try {
                if (code !== 0) {
                    reject(new Error(`chromium ended with ${code}:\n${log.slice(-2000)}`));
                    return;
                }
                resolve({ dom, screenshot: readFileSync(shot) });
            } catch (e) {
                reject(new Error(`no screenshot from chromium: ${e.message}\n${log.slice(-2000)}`));
            } finally {
                rmSync(profile, { recursive: true, force: true });
            }
        });
    });
}
