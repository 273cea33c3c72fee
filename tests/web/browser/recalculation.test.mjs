// What only the page does of its recalculations: editing commands, the error box itself, and which
// events recalculate. The cases every window passes alike are tests/cases (cases.test.mjs).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { applicationTitle, cliFighter, closeBrowser, enterFighter, expectedScreen, launchBrowser, openPage } from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

// The screen without the radio buttons, to hold against varnholt-cli.
async function figures(page) {
  const { checked, ...rest } = await page.shown();
  return rest;
}

async function pageWithSlugger() {
  const page = await openPage(browser);
  await enterFighter(page, { template: 'slugger', status: '15', height: '5' });
  assert.deepEqual(await figures(page), expectedScreen(cliFighter({ template: 'slugger', status: '15', height: '5' })));
  return page;
}

test('typing, pasting, cutting and undoing in Status each recalculate', async () => {
  const page = await pageWithSlugger();
  const showsStatus = async (status, what) => assert.deepEqual(await figures(page),
    expectedScreen(cliFighter({ template: 'slugger', status, height: '5' })), what);

  await page.tab.click('#txtheight');
  await page.shortcut('KeyA', 'selectAll');
  await page.shortcut('KeyC', 'copy');
  await page.tab.click('#txtaps');
  await page.shortcut('KeyA', 'selectAll');
  await page.shortcut('KeyV', 'paste');
  await showsStatus('5', 'pasted over');
  await page.shortcut('KeyZ', 'undo');
  await showsStatus('15', 'undone');
  await page.tab.keyboard.press('End');
  await page.tab.keyboard.type('0');
  await showsStatus('150', 'typed');
  await page.tab.keyboard.down('Shift');
  await page.tab.keyboard.press('ArrowLeft');
  await page.tab.keyboard.up('Shift');
  await page.shortcut('KeyX', 'cut');
  await showsStatus('15', 'cut');
  await page.shortcut('KeyV', 'paste');
  await showsStatus('150', 'pasted in');
  await page.close();
});

// The messages, figures and what goes on after OK are tests/cases (cases.test.mjs); here the
// box itself.
test('the error box is modal, with the title and OK focused; Enter closes it', async () => {
  const page = await pageWithSlugger();
  await page.tab.keyboard.type('.');
  assert.deepEqual(await page.errorBox(), { open: true, modal: true, title: applicationTitle,
    message: "'15.' is not a valid integer value." });
  assert.equal(await page.tab.evaluate(() => document.activeElement.textContent), 'OK');
  await page.tab.keyboard.press('Enter');
  assert.equal((await page.errorBox()).open, false);
  assert.equal((await page.focused()).id, 'txtaps');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A quick hand closes the box and clicks into the other entry at once, before the page has had a
// moment of its own in between: the keys that follow go where the click put the focus.
test('a click at once after the error box closes keeps the focus it gives', async () => {
  const page = await pageWithSlugger();
  await page.tab.keyboard.type('.');
  assert.equal((await page.errorBox()).open, true);
  const height = await page.tab.$eval('#txtheight', (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  const cdp = await page.tab.createCDPSession();
  // Keys go to the page as sent, a mouse event after it has found its target: the mouse comes
  // second either way, and the keys after it wait for its answer.
  const sent = [
    cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Escape', code: 'Escape',
      windowsVirtualKeyCode: 27 }),
    cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Escape', code: 'Escape',
      windowsVirtualKeyCode: 27 }),
    cdp.send('Input.dispatchMouseEvent',
      { type: 'mousePressed', ...height, button: 'left', buttons: 1, clickCount: 1 }),
    cdp.send('Input.dispatchMouseEvent',
      { type: 'mouseReleased', ...height, button: 'left', buttons: 0, clickCount: 1 }),
  ];
  await Promise.all(sent);
  await page.tab.keyboard.press('End');
  await page.tab.keyboard.type('7');
  // Height took the keys, and its edit ran the recalculation, which finds Status's point again.
  assert.deepEqual(await page.tab.evaluate(() => ['txtaps', 'txtheight'].map((id) => document.getElementById(id).value)), ['15.', '57']);
  assert.equal((await page.errorBox()).message, "'15.' is not a valid integer value.");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a radio button recalculates only when it becomes checked, a list when an item is picked', async () => {
  const page = await pageWithSlugger();
  await page.typeStatus('15.');
  const raised = async () => {
    const { open } = await page.errorBox();
    if (open) {
      await page.tab.keyboard.press('Escape');
    }
    return open;
  };
  assert.equal(await raised(), true);
  for (const checked of ['slugger', 'bias4', 'kp1', 'chn2', 'cnd2']) {
    await page.click(checked);
    assert.equal(await raised(), false, `${checked} was checked already`);
  }
  await page.click('kp2');
  assert.equal(await raised(), true, 'kp2 became checked');
  await page.tab.click('label:has(#cnd3)'); // its caption
  assert.equal(await raised(), true, 'cnd3 became checked');
  await page.pick('cmbbuild', 'heavy');
  assert.equal(await raised(), true, 'a build was picked');
  await page.close();
});

test('an edit that leaves the text as it was recalculates nothing', async () => {
  const page = await pageWithSlugger();
  await page.tab.click('#txtaps');
  await page.shortcut('KeyA', 'selectAll');
  await page.shortcut('KeyC', 'copy');
  await page.tab.click('#txtheight');
  await page.shortcut('KeyA', 'selectAll');
  await page.tab.keyboard.type('1.');
  assert.equal((await page.errorBox()).open, true, 'a new text that is no integer');
  await page.tab.keyboard.press('Escape');

  await page.tab.keyboard.press('End');
  await page.shortcut('KeyV', 'paste');
  assert.equal(await page.tab.$eval('#txtheight', (e) => e.value), '1.');
  assert.equal((await page.errorBox()).open, false, 'a paste at the typing limit inserts nothing');
  await page.tab.keyboard.down('Shift');
  await page.tab.keyboard.press('ArrowLeft');
  await page.tab.keyboard.up('Shift');
  await page.tab.keyboard.type('.');
  assert.equal((await page.errorBox()).open, false, 'a character typed over the same one');
  await page.tab.keyboard.press('Backspace');
  await page.tab.keyboard.type('.');
  assert.equal((await page.errorBox()).open, true, 'the same text typed anew after a change');
  assert.deepEqual(page.errors, []);
  await page.close();
});
