// The kept fighters, driven as a person would: kept from the window, a row of the plan and a
// pinned fighter under names typed for them, kept over a reload, renamed, opened, pinned, removed,
// exported and imported back; hostile files, a damaged stored list and a full storage refused
// without losing anything kept.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  cliFighter, closeBrowser, download, expectedScreen, launchBrowser, openPage, settled, wide,
} from './page.mjs';

const storageKey = 'varnholt.kept-fighters';
const heading = 'Varnholt kept fighters';
const slugger = 'status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd=average';
const dancer = 'status=12&height=3&cut=low&build=light&template=dancer&bias=spd&kp=none&chn=low&cnd=high';

let browser;
let folder;
before(async () => {
  browser = await launchBrowser();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'varnholt-kept-'));
});
after(async () => {
  await closeBrowser(browser);
  fs.rmSync(folder, { recursive: true, force: true });
});

// The page opened again, its plan answered: the plan's rows, drawn above the kept fighters, move
// nothing under a later click.
async function reloaded(page) {
  await page.tab.reload();
  await page.tab.waitForSelector('html[data-ready]');
  await settled(page);
}

// Every page of the test files shares one storage: each test starts with none kept.
async function freshPage(options) {
  const page = await openPage(browser, { viewport: wide, ...options });
  await page.tab.evaluate(() => localStorage.clear());
  await reloaded(page);
  return page;
}

function keptList(page) {
  return page.tab.$$eval('#kept-list li', (items) => items.map((li) => [li.querySelector('input').value,
    li.dataset.fighter]));
}

function stored(page) {
  return page.tab.evaluate((key) => localStorage.getItem(key), storageKey);
}

async function note(page, pattern) {
  await page.tab.waitForFunction((source) => new RegExp(source).test(
    document.getElementById('kept-note').textContent), { timeout: 10_000 }, pattern.source);
  return page.tab.$eval('#kept-note', (p) => p.textContent);
}

// The name typed, then the button reached and pressed from the keyboard.
async function keepUnder(page, name, button) {
  await page.retype('kept-name', name);
  await page.tab.focus(button);
  await page.tab.keyboard.press('Enter');
}

async function importFile(page, name, bytes) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, bytes);
  const [chooser] = await Promise.all([page.tab.waitForFileChooser(), page.tab.click('#kept-import')]);
  await chooser.accept([file]);
}

async function exported(page) {
  const bytes = await download(page, 'varnholt-kept-fighters.txt', () => page.tab.click('#kept-export'));
  return bytes.toString('utf8');
}

test('fighters kept from the window, a row and a pin survive a reload; open, pin, rename, remove', async () => {
  const page = await freshPage({ fragment: `#${slugger}` });
  await keepUnder(page, 'Heavy hitter', '#kept-window');
  await page.tab.click('#plan-results tbody tr:nth-child(2) button[data-action="keep"]');
  const row = await page.tab.$eval('#plan-results tbody tr:nth-child(2)', (r) => r.dataset.fighter);
  // The same name for another fighter is refused; a new name keeps it.
  assert.match(await note(page, /name/), /^Another kept fighter has this name\./);
  await keepUnder(page, 'Row two', '#plan-results tbody tr:nth-child(2) button[data-action="keep"]');
  await page.tab.click('#plan-results tbody tr:nth-child(1) button[data-action="pin"]');
  const pinned = await page.tab.$eval('#plan-compare button[data-action="keep"]', (b) => b.dataset.fighter);
  await keepUnder(page, '<b>Pinned</b> & "quoted"', '#plan-compare button[data-action="keep"]');
  const kept = [['Heavy hitter', slugger], ['Row two', row], ['<b>Pinned</b> & "quoted"', pinned]];
  assert.deepEqual(await keptList(page), kept);
  // A screen reader hears each button with the kept fighter's name.
  assert.deepEqual(await page.tab.$$eval('#kept-list li:nth-child(1) button', (b) => b.map((x) =>
    x.getAttribute('aria-label'))), ['Open Heavy hitter', 'Pin Heavy hitter', 'Remove Heavy hitter']);

  await reloaded(page);
  assert.deepEqual(await keptList(page), kept);
  assert.equal(await page.tab.$$eval('#kept-list b', (b) => b.length), 0);

  // Renamed by typing over its name; a name left empty is refused and the old one comes back.
  await page.retype('kept-list li:nth-child(2) input', 'Second');
  await page.tab.keyboard.press('Enter');
  await page.retype('kept-list li:nth-child(1) input', '');
  await page.tab.keyboard.press('Tab');
  assert.match(await note(page, /characters/), /^A name must have 1 to 60 characters/);
  kept[1][0] = 'Second';
  assert.deepEqual(await keptList(page), kept);

  await page.tab.click('#kept-list li:nth-child(2) button[data-action="open"]');
  const { checked, ...shown } = await page.shown();
  assert.deepEqual(shown, expectedScreen(cliFighter(Object.fromEntries(new URLSearchParams(row)))));
  await page.tab.click('#kept-list li:nth-child(2) button[data-action="pin"]');
  assert.ok((await page.tab.$$eval('#plan-compare [data-action="unpin"]', (b) => b.map((x) => x.dataset.fighter)))
    .includes(row));
  await page.tab.click('#kept-list li:nth-child(1) button[data-action="remove"]');
  kept.shift();
  assert.deepEqual(await keptList(page), kept);
  assert.equal(await stored(page), [heading, ...kept.map(([n, f]) => `${n}\t#${f}`), ''].join('\n'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the export is one file of links, and importing it merges without losing or doubling any', async () => {
  const page = await freshPage({ fragment: `#${slugger}` });
  await keepUnder(page, 'Slugger', '#kept-window');
  const file = await exported(page);
  const address = page.tab.url().split('#')[0];
  assert.equal(file, `${heading}\nSlugger\t${address}#${slugger}\n`);
  // Another browser's list: the same name for another fighter, and the same entry again.
  await importFile(page, 'other.txt', `\ufeff${heading}\r\nSlugger\t${address}#${dancer}\r\n\r\nSlugger\t#${slugger}\r\n`);
  assert.equal(await note(page, /^1 fighter added/), '1 fighter added to the kept fighters.');
  await importFile(page, 'mine.txt', file);
  assert.equal(await note(page, /^0 fighters added/), '0 fighters added to the kept fighters.');
  assert.deepEqual(await keptList(page), [['Slugger', slugger], ['Slugger (2)', dancer]]);
  await page.close();
});

test('a hostile or damaged file is refused with a message, and nothing kept changes', async () => {
  const page = await freshPage({ fragment: `#${slugger}` });
  await keepUnder(page, 'Mine', '#kept-window');
  const before = await stored(page);
  const files = [
    ['empty.txt', '', /first line must be/],
    ['picture.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0xff, 0x00]), /not UTF-8/],
    ['nul.txt', `${heading}\nA\t#${dancer}\u0000\nB\t#${slugger}\n`, /^Line 2: /],
    ['huge.txt', `${heading}\n${'x'.repeat(1024 * 1024)}`, /too large/],
    ['script.txt', `${heading}\n<script>window.hacked=1</script>\t#status=15&height=5\n`, /^Line 2: the link/],
    ['tab.txt', `${heading}\nno tab here\n`, /^Line 2: this line is damaged/],
    ['many.txt', [heading, ...Array.from({ length: 501 }, (_, i) => `F${i}\t#${dancer}`), ''].join('\n'),
      /more than 500/],
  ];
  for (const [name, bytes, message] of files) {
    await importFile(page, name, bytes);
    assert.match(await note(page, message), /Nothing kept was changed\.$/, name);
    assert.deepEqual(await keptList(page), [['Mine', slugger]], name);
    assert.equal(await stored(page), before, name);
  }
  assert.equal(await page.tab.evaluate(() => typeof window.hacked), 'undefined');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a damaged stored list is shown as such and never overwritten; a full storage is said', async () => {
  const page = await freshPage({ fragment: `#${slugger}` });
  const damaged = `${heading}\nHalf a line`;
  await page.tab.evaluate((key, value) => localStorage.setItem(key, value), storageKey, damaged);
  await reloaded(page);
  assert.match(await note(page, /cannot be read/), /Line 2: this line is damaged/);
  await keepUnder(page, 'New', '#kept-window');
  assert.deepEqual(await keptList(page), [['New', slugger]]);
  assert.equal(await stored(page), damaged);

  // A storage filled to the browser's limit: what is kept stays on the page, and the stored list
  // stays as it was.
  await page.tab.evaluate((key) => localStorage.setItem(key, ''), storageKey);
  await reloaded(page);
  await keepUnder(page, 'First', '#kept-window');
  const before = await stored(page);
  await page.tab.evaluate(() => {
    for (let size = 1 << 20, i = 0; size > 0; size >>= 1) {
      try {
        for (;; ++i) {
          localStorage.setItem(`fill-${i}`, 'x'.repeat(size));
        }
      } catch {
        // Full at this size: smaller pieces fill the rest.
      }
    }
  });
  await page.retype('kept-list li:nth-child(1) input', 'Renamed');
  await page.tab.keyboard.press('Enter');
  assert.match(await note(page, /storage is full/), /not saved for the next visit/);
  assert.deepEqual(await keptList(page), [['Renamed', slugger]]);
  assert.equal(await stored(page), before);
  await page.tab.evaluate(() => localStorage.clear());
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('two tabs of the page keep into one list', async () => {
  const first = await freshPage({ fragment: `#${slugger}` });
  const second = await openPage(browser, { viewport: wide, fragment: `#${dancer}` });
  await settled(second);
  const listed = (page, length) => page.tab.waitForFunction((n) =>
    document.querySelectorAll('#kept-list li').length === n, { polling: 'mutation', timeout: 10_000 }, length);
  await first.tab.bringToFront();
  await keepUnder(first, 'From the first', '#kept-window');
  await listed(second, 1);
  await second.tab.bringToFront();
  await keepUnder(second, 'From the second', '#kept-window');
  await listed(first, 2);
  const both = [['From the first', slugger], ['From the second', dancer]];
  assert.deepEqual(await keptList(first), both);
  assert.deepEqual(await keptList(second), both);
  await first.close();
  await second.close();
});
