// The page on a phone: on a 360 × 640 touch screen every control is big enough for a finger and
// clear of the others, no text is under 16 px, nothing scrolls sideways, the figures stay in
// sight, and a tap does what a click does.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  buttonOf, cliFighter, closeBrowser, expectedScreen, launchBrowser, openPage, outputs,
} from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const slugger = { template: 'slugger', status: '15', height: '5' };
const sluggerLink = '#status=15&height=5&cut=low&build=normal&template=slugger&bias=none&kp=none'
  + '&chn=average&cnd=average';
const figureIds = [...outputs, 'lbleff', 'lblper', 'lblscore'];

// Boxes in page coordinates: what a finger can touch (entries, lists, each radio button's row)
// and the captions that must stay clear of them (labels, group captions, rating lines).
function boxesOnPage(tab) {
  return tab.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { id: element.id || element.textContent, left: r.left + scrollX, top: r.top + scrollY,
        right: r.right + scrollX, bottom: r.bottom + scrollY };
    };
    const form = document.getElementById('Form1');
    const visible = (element) => element.getClientRects().length > 0;
    return {
      targets: [...form.querySelectorAll('input[type=text]:not([readonly]), select')].map(box)
        .concat([...form.querySelectorAll('.radio')].map((row) => ({ ...box(row),
          id: row.querySelector('input').id }))),
      captions: [...form.querySelectorAll('.label, legend')].filter(visible).map(box),
    };
  });
}

const overlap = (a, b) => Math.min(a.right, b.right) > Math.max(a.left, b.left)
  && Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);

// Every element that shows text, with its computed size.
function textSizes(tab) {
  return tab.evaluate(() => {
    const sizes = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      // The chart's labels are drawn to its scale, as a picture's are.
      if (node.textContent.trim() && element.getClientRects().length > 0
        && !['SCRIPT', 'STYLE', 'OPTION'].includes(element.tagName) && !element.closest('svg')) {
        sizes.push([element.id || element.tagName, parseFloat(getComputedStyle(element).fontSize)]);
      }
    }
    for (const control of document.querySelectorAll('input[type=text], select, textarea, button')) {
      if (control.getClientRects().length > 0) {
        sizes.push([control.id || control.tagName, parseFloat(getComputedStyle(control).fontSize)]);
      }
    }
    return sizes;
  });
}

test('on a touch screen every control takes a finger, apart from the rest, in 16 px text', async () => {
  const page = await openPage(browser, { viewport: phone, fragment: sluggerLink });
  const { tab } = page;
  assert.ok(await tab.evaluate(() => matchMedia('(pointer: coarse)').matches), 'touch emulated');

  const { targets, captions } = await boxesOnPage(tab);
  assert.equal(targets.length, 24, 'Status, Height, Cut, Build and 20 radio buttons');
  for (const t of targets) {
    assert.ok(t.right - t.left >= 44 && t.bottom - t.top >= 44,
      `${t.id} is too small: ${JSON.stringify(t)}`);
    assert.ok(t.left >= 0 && t.right <= phone.width, `${t.id} is off the screen`);
    for (const other of [...targets, ...captions]) {
      assert.ok(other === t || !overlap(t, other), `${t.id} overlaps ${other.id}`);
    }
  }
  // A finger lands on the control itself, not on something drawn over it.
  const missed = await tab.evaluate((ids) => ids.filter((id) => {
    const control = document.getElementById(id);
    const target = control.type === 'radio' ? control.closest('label') : control;
    target.scrollIntoView({ block: 'center' });
    const r = target.getBoundingClientRect();
    return [r.left + 2, r.left + r.width / 2, r.right - 2].some((x) => {
      const hit = document.elementFromPoint(x, r.top + r.height / 2);
      return hit !== control && hit?.closest('label') !== target;
    });
  }), targets.map((t) => t.id));
  await tab.evaluate(() => scrollTo(0, 0));
  assert.deepEqual(missed, [], 'covered controls');
  const small = (await textSizes(tab)).filter(([, size]) => size < 16);
  assert.deepEqual(small, [], 'text under 16 px');
  assert.ok(await tab.evaluate(() => document.documentElement.scrollWidth) <= phone.width);
  // Status and Height bring up a pad of digits that has "-".
  assert.deepEqual(await tab.evaluate(() => [txtaps.inputMode, txtheight.inputMode]), ['tel', 'tel']);

  // The error box too, with its button.
  await page.typeHeight('5.');
  assert.equal((await page.errorBox()).open, true);
  assert.deepEqual((await textSizes(tab)).filter(([, size]) => size < 16), []);
  const button = await tab.$eval('#errorbox button', (b) => [b.offsetWidth, b.offsetHeight]);
  assert.ok(button[0] >= 44 && button[1] >= 44, `the error box's button is ${button}`);
  await page.close();
});

test('the figures show above the inputs, and stay in sight down to the description', async () => {
  const page = await openPage(browser, { viewport: phone, fragment: sluggerLink });
  const { tab } = page;
  const figureBoxes = () => tab.evaluate((ids) => ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { id, top: r.top, bottom: r.bottom };
  }), figureIds);
  for (const f of await figureBoxes()) {
    assert.ok(f.top >= 0 && f.bottom <= phone.height, `${f.id} is out of sight: ${JSON.stringify(f)}`);
  }
  const top = await tab.$eval('#txtheight', (e) => e.getBoundingClientRect().top);
  assert.ok((await figureBoxes()).every((f) => f.bottom <= top), 'the figures stand above Height');

  await tab.$eval('#Memo1', (memo) => memo.scrollIntoView({ block: 'end' }));
  assert.ok(await tab.evaluate(() => scrollY) > 0, 'the page scrolled');
  const memoTop = await tab.$eval('#Memo1', (e) => e.getBoundingClientRect().top);
  for (const f of await figureBoxes()) {
    assert.ok(f.top >= 0 && f.bottom <= memoTop, `${f.id} scrolled away: ${JSON.stringify(f)}`);
  }
  await page.close();
});

test('a tap anywhere on a button\'s row checks it and recalculates', async () => {
  const page = await openPage(browser, { viewport: phone, fragment: sluggerLink });
  const { tab } = page;
  const fighter = { ...slugger };
  for (const [group, choice] of [['cnd', 'high'], ['kp', 'lot'], ['bias', 'agl']]) {
    const id = buttonOf[group][choice];
    // Near the row's right end, beyond its circle and caption.
    await tab.$eval(`#${id}`, (radio) => radio.closest('label').scrollIntoView({ block: 'center' }));
    const point = await tab.$eval(`#${id}`, (radio) => {
      const r = radio.closest('label').getBoundingClientRect();
      return { x: r.right - 4, y: r.top + r.height / 2 };
    });
    await tab.touchscreen.tap(point.x, point.y);
    fighter[group] = choice;
    const { checked, ...shown } = await page.shown();
    assert.ok(checked.includes(id), `${id} is checked`);
    assert.deepEqual(shown, expectedScreen(cliFighter(fighter)), `after ${id}`);
  }
  await page.close();
});

test('Tab walks the window\'s chain, each stop shown below the pinned figures', async () => {
  const walk = async (viewport) => {
    const page = await openPage(browser, { viewport, fragment: sluggerLink });
    const stops = [];
    for (let i = 0; i < 24; ++i) {
      await page.tab.keyboard.press('Tab');
      stops.push(await page.tab.evaluate(() => {
        const r = document.activeElement.getBoundingClientRect();
        return { id: document.activeElement.id, top: r.top, bottom: r.bottom,
          pinned: document.getElementById('lblscore').getBoundingClientRect().bottom };
      }));
    }
    await page.close();
    return stops;
  };
  const onPhone = await walk(phone);
  assert.deepEqual(onPhone.map((stop) => stop.id), (await walk(undefined)).map((stop) => stop.id));
  for (const stop of onPhone) {
    assert.ok(stop.top >= stop.pinned && stop.bottom <= phone.height, JSON.stringify(stop));
  }
});

test('a screen narrower than the window gets the touch layout without a touch screen', async () => {
  const page = await openPage(browser, { viewport: { width: 320, height: 568 }, fragment: sluggerLink });
  const { tab } = page;
  assert.equal(await tab.evaluate(() => getComputedStyle(Form1).display), 'grid');
  await page.click('clincher');
  await page.typeStatus('999');
  assert.ok(await tab.evaluate(() => document.documentElement.scrollWidth) <= 320);
  await page.close();
});
