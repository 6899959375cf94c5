// Debian's Chromium, headless, driven by Playwright (no browser of Playwright's own), and the
// page's folder served on 127.0.0.1 by Python's http.server.

import { chromium } from 'playwright-core';
import { before, after } from 'node:test';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import net from 'node:net';

export const ChromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function freePort() {
    return new Promise((resolve) => {
        const server = net.createServer();
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Serves folder until stop(); resolves once the server answers.
export async function serve(folder) {
    const port = await freePort();
    const server = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
        '--directory', folder], { stdio: 'ignore' });
    const origin = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 100; ++i) {
        try {
            const response = await fetch(`${origin}/`);
            if (response.ok) break;
        } catch {
            await new Promise((r) => setTimeout(r, 50));
        }
    }
    return { origin, stop: () => server.kill() };
}

// A browser with a new empty profile; close() removes the profile too.
export async function launch(options = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'zelmora-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: '/usr/bin/chromium',
        args: ChromiumArgs,
        headless: true,
        viewport: options.viewport ?? { width: 800, height: 600 },
        deviceScaleFactor: options.deviceScaleFactor ?? 1,
        acceptDownloads: true,
        serviceWorkers: options.serviceWorkers ?? 'allow',
    });
    return {
        context,
        close: async () => {
            await context.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A page of the app, loaded and started; errors holds every console error and page error,
// foreign every request that left the origin.
export async function openPage(context, origin, path = '/') {
    const page = await context.newPage();
    const errors = [];
    const foreign = [];
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('request', (request) => {
        const url = new URL(request.url());
        if (url.origin !== origin && url.protocol !== 'blob:' && url.protocol !== 'data:') foreign.push(request.url());
    });
    await page.goto(origin + path);
    await page.waitForSelector('body.ready');
    return { page, errors, foreign };
}

// The page's folder served and one browser for all the tests of a file, started before the
// first and closed after the last; options go to launch, service workers blocked unless
// they say otherwise. The session's origin and context are set once the tests start, and
// started(session) runs then: a file's own before hooks start at once, without waiting.
export function pageSession(options = {}, started = async () => {}) {
    const session = { origin: null, context: null };
    let server;
    let browser;
    before(async () => {
        server = await serve(process.env.ZELMORA_PAGE_DIR);
        browser = await launch({ serviceWorkers: 'block', ...options });
        session.origin = server.origin;
        session.context = browser.context;
        await started(session);
    });
    after(async () => {
        await browser?.close();
        server?.stop();
    });
    return session;
}

// Types value into an edit box and presses Enter, as a user would.
export async function enter(page, box, value) {
    await page.click(`#${box}`);
    await page.fill(`#${box}`, value);
    await page.press(`#${box}`, 'Enter');
}

// The table file packed into folder as kalbor.klb from data/profiles.csv, with the row that
// starts with each key of rows replaced by its value; its path.
export function packTable(folder, rows) {
    const source = readFileSync(new URL('../../data/profiles.csv', import.meta.url), 'utf8').split('\n');
    for (const [prefix, row] of Object.entries(rows)) source[source.findIndex((line) => line.startsWith(prefix))] = row;
    const csv = join(folder, 'profiles.csv');
    writeFileSync(csv, source.join('\n'));
    const table = join(folder, 'kalbor.klb');
    execFileSync('node', [join(process.env.ZELMORA_WEB_BUILD, 'tools', 'klb_tool.js'), 'pack', csv, table]);
    return table;
}
