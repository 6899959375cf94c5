// A long random walk through the page's controls: after every action what the page shows is
// what the engine holds (texts, enabled and checked states, lists, zoom bar, results), and no
// console error comes up. ZELMORA_WEB_WALK_SEED and ZELMORA_WEB_WALK_ACTIONS choose the walk.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openPage } from './browser.mjs';

const PageDir = process.env.ZELMORA_PAGE_DIR;
const Seed = Number(process.env.ZELMORA_WEB_WALK_SEED ?? 20260615);
const Actions = Number(process.env.ZELMORA_WEB_WALK_ACTIONS ?? 150);
const Boxes = ['DistEditBox', 'HorBBox', 'HorTBox', 'HorDBox', 'VerHBox', 'VerTBox', 'VerDBox'];
const Options = ['HorPlates', 'HorPlatesTop', 'HorPlatesBot', 'VerPlates'];
const Numbers = ['0', '1', '1.5', '12', '30', '0.75', '250', '-3', 'abc', '', '1e3', '7.25'];

let server;
let browser;

before(async () => {
    server = await serve(PageDir);
    browser = await launch({ serviceWorkers: 'block' });
});

after(async () => {
    await browser?.close();
    server?.stop();
});

// A small linear congruential generator, so that a seed replays its walk.
function dice(seed) {
    let state = BigInt(seed);
    return (below) => {
        state = (state * 6364136223846793005n + 1442695040888963407n) & ((1n << 64n) - 1n);
        return Number((state >> 33n) % BigInt(below));
    };
}

// What the page shows against what the engine holds; the names of the controls that differ.
const mismatches = (page) => page.evaluate(({ boxes, options }) => {
    const { module: M } = window.Zelmora;
    const text = (ptr) => M.UTF8ToString(ptr);
    const wrong = [];
    const count = M._zp_control_count();
    for (let c = 0; c < count; ++c) {
        const name = text(M._zp_control_name(c));
        const element = document.getElementById(name);
        const shown = element.classList.contains('label') ? element.getAttribute('aria-disabled') !== 'true' : !element.disabled;
        if (shown !== (M._zp_enabled(c) !== 0)) wrong.push(`${name} enabled`);
    }
    boxes.forEach((name, i) => {
        if (document.activeElement.id !== name && document.getElementById(name).value !== text(M._zp_box_text(i)))
            wrong.push(`${name} text`);
    });
    options.forEach((name, i) => {
        if (document.getElementById(name).checked !== (M._zp_checked(i) !== 0)) wrong.push(`${name} checked`);
    });
    if (document.getElementById('DoubleButton').checked !== (M._zp_is_double() !== 0)) wrong.push('DoubleButton checked');
    if (document.getElementById('ProfilType').selectedIndex !== M._zp_series_position()) wrong.push('ProfilType');
    const sizes = document.getElementById('ProfilNumber');
    if (sizes.selectedIndex !== M._zp_size_position() || sizes.options.length !== M._zp_size_count()) wrong.push('ProfilNumber');
    const zoom = document.getElementById('Zoom');
    if ([zoom.min, zoom.max, zoom.value].map(Number).join() !== [0, 1, 2].map((i) => M._zp_zoom(i)).join()) wrong.push('Zoom');
    ['ProfilH', 'ProfilB', 'ProfilA', 'ProfilIx', 'ProfilIy', 'ProfilWx', 'ProfilWy'].forEach((name, i) => {
        if (document.getElementById(name).textContent !== text(M._zp_result(i))) wrong.push(name);
    });
    return wrong;
}, { boxes: Boxes, options: Options });

test('a random walk keeps the page showing the engine, with no console error', async () => {
    const roll = dice(Seed);
    const { page, errors, foreign } = await openPage(browser.context, server.origin);
    const done = [];
    const enabled = (id) => page.$eval(`#${id}`, (e) => !e.disabled);
    for (let i = 0; i < Actions; ++i) {
        // A message box waits for the user: Enter closes it.
        if (await page.$eval('#MessageDialog', (d) => d.open)) {
            await page.keyboard.press('Enter');
            done.push('Enter on the message');
            continue;
        }
        const kind = roll(8);
        let action;
        if (kind === 0) {
            const series = ['INP', 'IPE', 'IPB', 'HEA', 'HEM'][roll(5)];
            if (await enabled('ProfilType')) await page.selectOption('#ProfilType', series);
            action = `series ${series}`;
        } else if (kind === 1) {
            const count = await page.$eval('#ProfilNumber', (l) => l.options.length);
            const index = roll(Math.max(count, 1));
            if (count && await enabled('ProfilNumber')) await page.selectOption('#ProfilNumber', { index });
            action = `size #${index}`;
        } else if (kind === 2) {
            const button = roll(2) ? 'DoubleButton' : 'SingleButton';
            if (await enabled(button)) await page.click(`#${button}`);
            action = `click ${button}`;
        } else if (kind === 3) {
            const option = Options[roll(Options.length)];
            if (await enabled(option)) await page.click(`#${option}`);
            action = `click ${option}`;
        } else if (kind <= 5) {
            const box = Boxes[roll(Boxes.length)];
            const value = Numbers[roll(Numbers.length)];
            const how = ['Enter', 'Tab', 'NumpadEnter', 'Shift+Tab'][roll(4)];
            if (await enabled(box)) {
                await page.click(`#${box}`);
                if (!(await page.$eval('#MessageDialog', (d) => d.open))) {
                    await page.fill(`#${box}`, value);
                    await page.keyboard.press(how);
                }
            }
            action = `${box} '${value}' ${how}`;
        } else if (kind === 6) {
            const key = ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp'][roll(5)];
            if (await enabled('Zoom')) {
                await page.focus('#Zoom');
                await page.keyboard.press(key);
            }
            action = `zoom ${key}`;
        } else {
            await page.keyboard.press(roll(2) ? 'Tab' : 'Shift+Tab');
            action = 'Tab';
        }
        done.push(action);
        const wrong = await mismatches(page);
        assert.deepEqual(wrong, [], `seed ${Seed}, action ${i}: ${done.slice(-10).join(' / ')}`);
    }
    assert.deepEqual(errors, []);
    assert.deepEqual(foreign, []);
    await page.close();
});
