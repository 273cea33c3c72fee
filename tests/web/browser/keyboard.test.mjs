// The page's own keys: Tab selecting an entry's text, the arrow keys in a group, Space.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeBrowser, launchBrowser, openPage } from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

// Where Tab goes is tests/cases/tab_walk.tsv (cases.test.mjs); here what the page's keys do.
test('Tab into an entry selects its whole text', async () => {
  const page = await openPage(browser);
  for (const entry of ['txtheight', 'cmbcuts']) {
    await page.tab.keyboard.press('Tab');
    assert.equal((await page.focused()).id, entry);
  }
  await page.tab.keyboard.down('Shift');
  await page.tab.keyboard.press('Tab');
  await page.tab.keyboard.up('Shift');
  assert.deepEqual(await page.focused(), { id: 'txtheight', wholeTextSelected: true });
  await page.tab.keyboard.down('Shift');
  await page.tab.keyboard.press('Tab');
  await page.tab.keyboard.up('Shift');
  assert.deepEqual(await page.focused(), { id: 'txtaps', wholeTextSelected: true });
  await page.close();
});

test('the arrow keys move through a group, checking each button, round again', async () => {
  const page = await openPage(browser);
  await page.tab.click('#txtaps');
  for (let i = 0; i < 11; ++i) {
    await page.tab.keyboard.press('Tab');
  }
  assert.equal((await page.focused()).id, 'bias4');
  await page.tab.keyboard.press('ArrowDown');
  assert.equal((await page.focused()).id, 'bias1');
  await page.tab.keyboard.press('ArrowDown');
  assert.equal((await page.focused()).id, 'bias2');
  await page.tab.keyboard.press('ArrowUp');
  await page.tab.keyboard.press('ArrowUp');
  await page.tab.keyboard.press('ArrowUp');
  assert.equal((await page.focused()).id, 'bias3');
  const shown = await page.shown();
  assert.deepEqual(shown.checked, ['bias3', 'kp1', 'chn2', 'cnd2']);
  assert.equal(shown.memo, 'Please select a fighter type!', 'each check recalculated');
  await page.close();
});

test('Space checks the focused button, which recalculates', async () => {
  const page = await openPage(browser);
  for (let i = 0; i < 4; ++i) {
    await page.tab.keyboard.press('Tab');
  }
  assert.equal((await page.focused()).id, 'clincher');
  await page.tab.keyboard.press('Space');
  const shown = await page.shown();
  assert.deepEqual(shown.checked, ['clincher', 'bias4', 'kp1', 'chn2', 'cnd2']);
  assert.match(shown.memo, /^CLINCHER: /);
  await page.close();
});
