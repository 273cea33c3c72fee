// Every input recalculates through the shared rules: the same figures, captions and descriptions
// as varnholt-cli, the Flasher's "A lot", the messages, the error box and the silent stops.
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

const fighters = {
  'slugger, cut normal': { template: 'slugger', status: '15', height: '5', cut: 'normal' },
  'freak clincher with a little KP and low chin': { template: 'clincher', status: '28', height: '-2',
    bias: 'str', kp: 'little', chn: 'low', build: 'very-heavy' },
  'ropist with a lot of KP, tallest': { template: 'ropist', status: '0', height: '25', kp: 'lot',
    cnd: 'high', cut: 'high' },
  'agile dancer': { template: 'dancer', status: '7', height: '12', bias: 'agl', chn: 'high',
    cnd: 'low', build: 'very-light' },
  'sissy with the longest description': { template: 'sissy', status: '20', height: '10',
    kp: 'little', chn: 'high', cnd: 'high' },
  'KP balanced at Status 999': { template: 'balanced', status: '999', height: '3', bias: 'spd',
    kp: 'lot', chn: 'high', cnd: 'high', cut: 'normal', build: 'heavy' },
};

for (const [name, fighter] of Object.entries(fighters)) {
  test(`shows what varnholt-cli shows: ${name}`, async () => {
    const page = await openPage(browser);
    await enterFighter(page, fighter);
    assert.deepEqual(await figures(page), expectedScreen(cliFighter(fighter)));
    await page.close();
  });
}

test('a Flasher always has a lot of KP, and keeps it for the next template', async () => {
  const page = await openPage(browser);
  const flasher = { template: 'flasher', status: '12', height: '8', bias: 'spd' };
  await enterFighter(page, flasher);
  const shown = await page.shown();
  assert.deepEqual(shown.checked, ['flasher', 'bias2', 'kp3', 'chn2', 'cnd2']);
  const expected = expectedScreen(cliFighter({ ...flasher, kp: 'lot' }));
  assert.deepEqual(await figures(page), expected);
  for (const level of ['kp2', 'kp1']) {
    await page.click(level);
    assert.deepEqual(await page.shown(), shown, `after ${level}`);
  }
  await page.click('slugger');
  assert.deepEqual(await figures(page), expectedScreen(cliFighter({ ...flasher, template: 'slugger', kp: 'lot' })));
  await page.close();
});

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

test('typing stops at three characters in Status and two in Height', async () => {
  const page = await pageWithSlugger();
  await page.typeStatus('1234');
  await page.typeHeight('123');
  assert.deepEqual(await page.tab.evaluate(() => [txtaps.value, txtheight.value]), ['123', '12']);
  assert.deepEqual(await figures(page), expectedScreen(cliFighter({ template: 'slugger', status: '123', height: '12' })));
  await page.close();
});

test('until a template is picked, any change asks for one', async () => {
  const page = await openPage(browser);
  await page.typeStatus('15');
  const shown = await page.shown();
  assert.equal(shown.memo, 'Please select a fighter type!');
  assert.deepEqual(shown.outputs, ['', '', '', '', '', '', '']);
  await page.close();
});

const refusals = [
  { status: '-1', height: '5', message: 'Not enough APs' },
  { status: '-1', height: '30', message: 'Not enough APs' },
  { status: '15', height: '26', message: 'Too Tall' },
  { status: '15', height: '-3', message: 'Too Short' },
];

test('entries out of range show their message and keep the figures', async () => {
  const page = await pageWithSlugger();
  const before = await page.shown();
  for (const { status, height, message } of refusals) {
    await page.typeHeight(height);
    await page.typeStatus(status);
    assert.deepEqual(await page.shown(), { ...before, memo: message }, `${status}, ${height}`);
  }
  await page.typeStatus('15');
  for (const height of ['25', '-2']) {
    await page.typeHeight(height);
    assert.deepEqual(await figures(page),
      expectedScreen(cliFighter({ template: 'slugger', status: '15', height })), height);
  }
  await page.close();
});

test('a text that is no integer opens the error box; the page goes on after OK', async () => {
  const page = await pageWithSlugger();
  const before = await page.shown();
  await page.tab.keyboard.type('.');
  assert.deepEqual(await page.errorBox(), { open: true, modal: true, title: applicationTitle,
    message: "'15.' is not a valid integer value." });
  assert.deepEqual(await page.shown(), before, 'what was written before stays');
  assert.equal(await page.tab.evaluate(() => document.activeElement.textContent), 'OK');
  await page.tab.keyboard.press('Enter');
  assert.equal((await page.errorBox()).open, false);
  assert.equal((await page.focused()).id, 'txtaps');
  await page.tab.keyboard.press('Backspace');
  await page.typeHeight('1.');
  assert.equal((await page.errorBox()).message, "'1.' is not a valid integer value.");
  await page.tab.click('#errorbox button');
  await page.typeHeight('7');
  assert.deepEqual(await figures(page), expectedScreen(cliFighter({ template: 'slugger', status: '15', height: '7' })));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('texts that are not yet numbers change nothing, not even the address', async () => {
  const page = await pageWithSlugger();
  // The last key makes the text one that is not yet a number; what the keys before it did stays.
  const stops = [['txtaps', ''], ['txtaps', '-'], ['txtaps', '.'], ['txtaps', '1-'],
    ['txtaps', ' 5'], ['txtaps', '+5'], ['txtheight', ''], ['txtheight', '-'], ['txtheight', '2a'],
    // Digits of other scripts, as a keyboard of that script or an input method enters them.
    ['txtaps', '1\u0663'], ['txtaps', '\uff15'], ['txtheight', '\u0967']];
  for (const [entry, text] of stops) {
    await page.retype(entry === 'txtaps' ? 'txtheight' : 'txtaps', '5');
    const prefix = [...text].slice(0, -1).join('');
    await page.retype(entry, prefix || '5');
    if (prefix === '') {
      await page.shortcut('KeyA', 'selectAll'); // the last key replaces the whole text
    }
    const before = { screen: await page.shown(), address: await page.fragment() };
    const last = [...text].at(-1);
    if (last === undefined) {
      await page.tab.keyboard.press('Backspace');
    } else if (last.charCodeAt(0) < 128) {
      await page.tab.keyboard.type(last);
    } else {
      await page.tab.keyboard.sendCharacter(last);
    }
    assert.equal(await page.tab.$eval(`#${entry}`, (e) => e.value), text);
    assert.deepEqual({ screen: await page.shown(), address: await page.fragment() }, before,
      `${entry} "${text}"`);
  }
  assert.equal((await page.errorBox()).open, false);
  await page.retype('txtheight', '');
  await page.retype('txtaps', '5.');
  assert.equal((await page.errorBox()).open, false, 'an empty Height stops before Status converts');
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
