// The address fragment carries the fighter: rewritten in place after every complete
// recalculation, and read when the page opens; anything else in it is ignored.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cliFighter, closeBrowser, enterFighter, expectedScreen, launchBrowser, openPage, outputs, pageUrl } from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

const fragmentOf = (f) => `status=${f.status}&height=${f.height}&cut=${f.cut}&build=${f.build}`
  + `&template=${f.template}&bias=${f.bias}&kp=${f.kp}&chn=${f.chn}&cnd=${f.cnd}`;

const clincher = { status: '28', height: '-2', cut: 'high', build: 'very-heavy', template: 'clincher',
  bias: 'str', kp: 'little', chn: 'low', cnd: 'high' };

test('every complete recalculation writes the inputs into the address, in place', async () => {
  const page = await openPage(browser);
  const entries = await page.tab.evaluate(() => history.length);
  await enterFighter(page, clincher);
  assert.equal(await page.fragment(), fragmentOf(clincher));
  await page.typeHeight('-3');
  assert.equal(await page.fragment(), fragmentOf(clincher), 'a refusal is no complete recalculation');
  await page.typeHeight('4');
  assert.equal(await page.fragment(), fragmentOf({ ...clincher, height: '4' }));
  assert.equal(await page.tab.evaluate(() => history.length), entries, 'no new history entries');
  await page.close();
});

test('opening a shared address shows that fighter as if it had been entered', async () => {
  const page = await openPage(browser, { fragment: `#${fragmentOf(clincher)}` });
  assert.deepEqual(await page.tab.evaluate(() => [txtaps.value, txtheight.value,
    cmbcuts.selectedIndex, cmbbuild.selectedIndex]), ['28', '-2', 2, 6]);
  const { checked, ...figures } = await page.shown();
  assert.deepEqual(checked, ['clincher', 'bias1', 'kp2', 'chn1', 'cnd3']);
  assert.deepEqual(figures, expectedScreen(cliFighter(clincher)));
  assert.deepEqual(await page.focused(), { id: 'txtaps', wholeTextSelected: true });
  assert.equal((await page.errorBox()).open, false);
  await page.close();
});

test('a shared Flasher with little KP opens with a lot of it, and says so in the address', async () => {
  const flasher = { ...clincher, template: 'flasher', kp: 'none', status: '007' };
  const page = await openPage(browser, { fragment: `#${fragmentOf(flasher)}` });
  const { checked, ...figures } = await page.shown();
  assert.deepEqual(checked, ['flasher', 'bias1', 'kp3', 'chn1', 'cnd3']);
  assert.deepEqual(figures, expectedScreen(cliFighter({ ...flasher, kp: 'lot' })));
  assert.equal(await page.fragment(), fragmentOf({ ...flasher, kp: 'lot' }));
  await page.close();
});

const ignored = {
  partial: 'status=15&height=5&template=slugger',
  malformed: `${fragmentOf(clincher)}&`,
  'unknown spelling': fragmentOf({ ...clincher, template: 'Slugger' }),
  'too tall': fragmentOf({ ...clincher, height: '26' }),
  'negative Status': fragmentOf({ ...clincher, status: '-1' }),
  'no integer': fragmentOf({ ...clincher, status: '5.' }),
  'longer than Status takes': fragmentOf({ ...clincher, status: '0015' }),
  'script text': fragmentOf({ ...clincher, template: '<script>window.hacked=1</script>' }),
  'markup': `<img src=x onerror="window.hacked=1">`,
  'Unicode digits': fragmentOf({ ...clincher, status: '\u0661\u0665' }),
  'overlong': fragmentOf(clincher) + 'x'.repeat(100_000),
};

for (const [name, fragment] of Object.entries(ignored)) {
  test(`an address with a fragment that names no fighter opens as usual: ${name}`, async () => {
    const page = await openPage(browser, { fragment: `#${fragment}` });
    const shown = await page.shown();
    assert.deepEqual(shown.outputs, outputs.map(() => ''));
    assert.match(shown.memo, /^These descriptions are only small/);
    assert.deepEqual(shown.checked, ['bias4', 'kp1', 'chn2', 'cnd2']);
    assert.deepEqual(await page.tab.evaluate(() => [txtaps.value, txtheight.value, typeof window.hacked]),
      ['0', '0', 'undefined']);
    assert.deepEqual(await page.focused(), { id: 'txtaps', wholeTextSelected: true });
    assert.equal((await page.errorBox()).open, false);
    assert.deepEqual(page.errors, []);
    assert.ok(page.requests.every((url) => url.startsWith(pageUrl)), page.requests.join());
    await page.close();
  });
}
