// Tab follows the window's tab order: the four inputs, then each group's tab stops, round again;
// a radio button that becomes checked becomes a stop, and the one it unchecks stops being one.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeBrowser, launchBrowser, openPage } from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

// Where Tab (or Shift+Tab) takes the focus, key by key, until it is back in Status.
async function tabRound(page, key = 'Tab') {
  const visited = [];
  do {
    await page.tab.keyboard.press(key);
    visited.push((await page.focused()).id);
  } while (visited.at(-1) !== 'txtaps' && visited.length < 30);
  return visited;
}

test('Tab goes round the window\'s tab stops from Status, selecting an entry\'s text', async () => {
  const page = await openPage(browser);
  assert.deepEqual(await tabRound(page), ['txtheight', 'cmbcuts', 'cmbbuild', 'clincher', 'ropist',
    'dancer', 'sissy', 'flasher', 'bias2', 'bias3', 'bias4', 'kp1', 'kp2', 'kp3', 'chn2', 'chn3',
    'cnd2', 'cnd3', 'txtaps']);
  assert.deepEqual(await page.focused(), { id: 'txtaps', wholeTextSelected: true });
  await page.tab.keyboard.press('Tab');
  assert.deepEqual(await page.focused(), { id: 'txtheight', wholeTextSelected: true });
  await page.tab.keyboard.down('Shift');
  await page.tab.keyboard.press('Tab');
  await page.tab.keyboard.press('Tab');
  await page.tab.keyboard.up('Shift');
  assert.equal((await page.focused()).id, 'cnd3', 'Shift+Tab goes round the other way');
  await page.close();
});

test('checked buttons become tab stops and the buttons they uncheck stop being ones', async () => {
  const page = await openPage(browser);
  for (const button of ['slugger', 'bias1', 'chn1', 'balanced']) {
    await page.click(button);
  }
  await page.tab.click('#txtaps');
  assert.deepEqual(await tabRound(page), ['txtheight', 'cmbcuts', 'cmbbuild', 'clincher', 'ropist',
    'dancer', 'sissy', 'flasher', 'balanced', 'bias1', 'bias2', 'bias3', 'kp1', 'kp2', 'kp3',
    'chn1', 'chn3', 'cnd2', 'cnd3', 'txtaps']);

  // The Flasher checks "A lot" itself: "None" leaves the round.
  await page.click('flasher');
  await page.tab.click('#txtaps');
  const round = await tabRound(page);
  assert.ok(round.includes('kp3') && !round.includes('kp1') && !round.includes('balanced'), round.join());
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
