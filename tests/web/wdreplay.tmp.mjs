import { serve, launch, openPage } from './browser.mjs';
import { readFileSync } from 'node:fs';
const [dir, pageDir, upto] = process.argv.slice(2);
const script = readFileSync(`${dir}/walk.txt`, 'utf8').trim().split('\n');
const Keys = { Enter: 'Enter', KeypadEnter: 'NumpadEnter', Tab: 'Tab', Backtab: 'Shift+Tab', Space: 'Space',
    Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown' };
const server = await serve(pageDir);
const browser = await launch({ serviceWorkers: 'block' });
const { page } = await openPage(browser.context, server.origin);
page.on('console', (m) => console.log('page:', m.text()));
async function perform(action) {
    const [verb, ...words] = action.split(' ');
    const rest = words.join(' ');
    if (verb === 'series' || verb === 'size') {
        const list = verb === 'series' ? '#ProfilType' : '#ProfilNumber';
        await page.focus(list);
        if (!(await page.$eval('#MessageDialog', (d) => d.open))) await page.selectOption(list, { index: Number(rest) });
    } else if (verb === 'click' || verb === 'box') await page.click(`#${rest}`, { timeout: 5000 });
    else if (verb === 'type') await page.keyboard.type(rest);
    else if (verb === 'key') await page.keyboard.press(Keys[rest]);
    else if (verb === 'close') await page.keyboard.press('Enter');
}
for (let i = 0; i < Number(upto); ++i) {
    if (i === Number(upto) - 1) await page.evaluate(() => {
        for (const e of document.querySelectorAll('input, button'))
            for (const t of ["focus","blur"]) e.addEventListener(t, () => console.log(e.id, t, e.selectionStart, e.selectionEnd, e.value));
    });
    await perform(script[i]);
    if (i >= Number(upto) - 3) console.log(i + 1, script[i], await page.evaluate(() => { const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd, e.value]; }));
}
await browser.close(); server.stop();
