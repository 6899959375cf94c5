// The page's speed in headless Chromium from 127.0.0.1: an empty-cache load to the first paint
// with results and drawing (and on to the engine taking input), in turn with a yardstick page
// that shows one Persian caption in the same bundled face; what the page loads,
// gzip-compressed; one user action; a batch of 100,000 rows (the median of three runs). Usage
// (from tests/web, for its node_modules):
//   NODE_PATH=/usr/share/nodejs node ../../bench/web/web_bench.mjs build-web/page [ROUNDS]

import { cpSync, mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, launch } from '../../tests/web/browser.mjs';

const pageDir = resolve(process.argv[2] ?? 'build-web/page');
const rounds = Number(process.argv[3] ?? 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page and the yardstick served from one folder, so both pay for the same server.
const root = mkdtempSync(join(tmpdir(), 'zelmora-bench-'));
cpSync(pageDir, root, { recursive: true });
for (const name of ['yardstick.html', 'yardstick.css', 'yardstick.js'])
    cpSync(new URL(name, import.meta.url), join(root, name));
const server = await serve(root);

// The time of each mark named, once all are there.
async function marksOf(path, names) {
    const browser = await launch({ serviceWorkers: 'block' });
    try {
        const page = await browser.context.newPage();
        await page.goto(server.origin + path);
        await page.waitForFunction((all) => all.every((name) => performance.getEntriesByName(name).length > 0), names);
        return await page.evaluate((all) => all.map((name) => performance.getEntriesByName(name)[0].startTime), names);
    } finally {
        await browser.close();
    }
}

const pageTimes = [];
const readyTimes = [];
const yardTimes = [];
for (let i = 0; i < rounds; ++i) {
    const [paint, ready] = await marksOf('/', ['zelmora-first-paint', 'zelmora-ready']);
    pageTimes.push(paint);
    readyTimes.push(ready);
    yardTimes.push((await marksOf('/yardstick.html', ['zelmora-first-paint']))[0]);
}
const pageMedian = median(pageTimes);
const yardMedian = median(yardTimes);
console.log(`first paint: page ${pageMedian.toFixed(1)} ms, yardstick ${yardMedian.toFixed(1)} ms: `
    + `${(pageMedian / yardMedian).toFixed(2)} x (median of ${rounds}, in turn); `
    + `the engine ready for input at ${median(readyTimes).toFixed(1)} ms`);

let total = 0;
for (const name of readdirSync(pageDir, { recursive: true })) {
    const path = join(pageDir, name);
    if (statSync(path).isFile()) total += gzipSync(readFileSync(path), { level: 9 }).length;
}
console.log(`everything, gzip -9: ${(total / 1024).toFixed(1)} KiB; zelmora.wasm ${(statSync(join(pageDir, 'zelmora.wasm')).size / 1024).toFixed(1)} KiB`);

const browser = await launch({ serviceWorkers: 'block' });
try {
    const page = await browser.context.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('body.ready');
    // One user action, engine and view: the horizontal plates box clicked, then a size chosen.
    const actions = await page.evaluate(() => {
        const { module: M, runAction } = window.Zelmora;
        const times = { click: [], size: [] };
        for (let i = 0; i < 400; ++i) {
            let start = performance.now();
            runAction(() => M._zp_click_option(0));
            times.click.push(performance.now() - start);
            start = performance.now();
            runAction(() => M._zp_choose_size(i % 10));
            times.size.push(performance.now() - start);
        }
        const med = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];
        return { click: med(times.click), size: med(times.size) };
    });
    console.log(`one action (median of 400): plates box ${actions.click.toFixed(3)} ms, size chosen ${actions.size.toFixed(3)} ms`);

    for (const rows of [10000, 100000]) {
        const sizes = ['100', '120', '140', '160', '180', '200', '220', '240', '300', '400'];
        const lines = ['series,size,double,plates,sides'];
        for (let i = 0; i < rows; ++i)
            lines.push(`IPE,${sizes[i % sizes.length]},${i % 2 ? 'yes' : ''},${i % 3 ? '30x1.2' : ''},${i % 5 ? '' : '28x1'}`);
        const input = join(root, `batch-${rows}.csv`);
        writeFileSync(input, lines.join('\n') + '\n');
        // One run is at the mercy of whatever else the machine does: the median of three.
        const times = [];
        for (let run = 0; run < 3; ++run) {
            const start = Date.now();
            const chooser = page.waitForEvent('filechooser');
            await page.click('#ProfilH', { button: 'right' });
            await page.click('#Menu-batchJson');
            const [download] = await Promise.all([page.waitForEvent('download'), (await chooser).setFiles(input)]);
            await download.path();
            times.push((Date.now() - start) / 1000);
            await download.delete();
        }
        const heap = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
        console.log(`batch of ${rows} rows, JSON Lines, choice to download: ${median(times).toFixed(2)} s `
            + `(median of ${times.map((t) => t.toFixed(2)).join(', ')}); page's JS heap after: ${(heap / 1048576).toFixed(1)} MiB`);
    }
} finally {
    await browser.close();
    server.stop();
}
