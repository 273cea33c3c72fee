// The behaviour cases every window passes alike (tests/cases), performed on the page as a person
// does: clicks, keys and picks from the lists.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readCases, resultFields } from './cases.mjs';
import { closeBrowser, launchBrowser, openPage } from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

// What a field shows: a control's text, the checked buttons or the control with the focus.
async function field(page, name) {
  if (name === 'checked') {
    return (await page.shown()).checked.join(' ');
  }
  if (name === 'focus') {
    return (await page.focused()).id;
  }
  return page.tab.$eval(`#${name}`, (e) => {
    if (e.tagName === 'SELECT') {
      return e.options[e.selectedIndex].text;
    }
    return e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' ? e.value : e.textContent;
  });
}

// The results and the address: what "unchanged" holds still.
async function results(page) {
  const shown = { address: await page.fragment() };
  for (const name of resultFields) {
    shown[name] = await field(page, name);
  }
  return shown;
}

// Key by key; a character with no key of its own arrives as from an input method.
async function typeKeys(page, text) {
  for (const c of text) {
    if (c.charCodeAt(0) < 128) {
      await page.tab.keyboard.type(c);
    } else {
      await page.tab.keyboard.sendCharacter(c);
    }
  }
}

async function press(page, key) {
  const keys = { 'Tab': ['Tab'], 'Shift+Tab': ['Shift', 'Tab'], 'BackSpace': ['Backspace'] }[key];
  assert.ok(keys, `no key ${key}`);
  for (const k of keys) {
    await page.tab.keyboard.down(k);
  }
  for (const k of keys.reverse()) {
    await page.tab.keyboard.up(k);
  }
}

async function perform(page, { action, args }) {
  const [control, text = ''] = args;
  if (action === 'type') {
    await page.tab.click(`#${control}`);
    await page.shortcut('KeyA', 'selectAll');
    if (text === '') {
      await page.tab.keyboard.press('Backspace');
    } else {
      await typeKeys(page, text);
    }
  } else if (action === 'append') {
    await page.tab.click(`#${control}`);
    await page.tab.keyboard.press('End');
    await typeKeys(page, text);
  } else if (action === 'click') {
    await page.tab.click(`#${control}`);
  } else if (action === 'pick') {
    await page.pick(control, text);
  } else if (action === 'press') {
    await press(page, control);
  } else if (action === 'walk') {
    for (const next of text.split(' ')) {
      const from = (await page.focused()).id;
      await press(page, control);
      assert.equal((await page.focused()).id, next, `${control} from ${from}`);
    }
  }
}

for (const { name, steps } of readCases()) {
  test(name, async () => {
    const page = await openPage(browser);
    for (const step of steps) {
      const where = `line ${step.line} (${step.action})`;
      const before = step.unchanged ? await results(page) : undefined;
      await perform(page, step);
      const box = await page.errorBox();
      assert.equal(box.open ? box.message : undefined, step.error, `${where}: the error box`);
      if (box.open) {
        await page.tab.keyboard.press('Enter'); // OK has the focus
        await page.tab.waitForFunction(() => !document.getElementById('errorbox').open);
      }
      for (const [shown, text] of Object.entries(step.shown)) {
        assert.equal(await field(page, shown), text, `${where}: ${shown}`);
      }
      if (before) {
        const now = await results(page);
        for (const shown of Object.keys(step.shown)) {
          if (shown in now) {
            now[shown] = before[shown];
          }
        }
        assert.deepEqual(now, before, `${where}: unchanged`);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
