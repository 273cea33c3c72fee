// Below the window, what the page tells of its fighter: the what-if line of a choice pointed at or
// focused, the What if table, the Working, Where it stands and Across Statuses, each against
// varnholt-cli and a few figures worked out by hand; and the link that keeps the open sections.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  adviceSettled, buttonOf, cli, cliFighter, closeBrowser, expectedScreen, launchBrowser,
  openPage, openSection, wide,
} from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

const slugger = { template: 'slugger', status: '15', height: '5', cut: 'normal' };
const flasher = { template: 'flasher', status: '9', height: '0', chn: 'high' };

function link(f) {
  return `#status=${f.status}&height=${f.height}&cut=${f.cut ?? 'low'}&build=normal`
    + `&template=${f.template}&bias=none&kp=none&chn=${f.chn ?? 'average'}&cnd=average`;
}

function cliArgs(f) {
  return ['--status', f.status, '--height', f.height, '--template', f.template,
    '--cut', f.cut ?? 'low', '--chn', f.chn ?? 'average'];
}

function cliWhatIf(f, extra = []) {
  return JSON.parse(cli(['what-if', ...cliArgs(f), '--format', 'json', ...extra]));
}

// The window's buttons of a what-if change, by varnholt-cli's option and value.
const radioOf = (change) => (change.option === 'template' ? change.value
  : buttonOf[change.option]?.[change.value]);

const tableRows = (page, key) => page.tab.$$eval(`#advice-${key}-table tbody tr`, (rows) =>
  rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

// The minus sign of the page's differences, as varnholt-cli's lines write it.
const signed = (d) => (d > 0 ? `+${d}` : d < 0 ? `\u2212${-d}` : '0');
const figures = ['STR', 'KP', 'SPD', 'AGL', 'CHN', 'CND', 'end', 'stun', 'end_percent', 'scoring',
  'weight'];

test('pointing at or focusing a choice shows its what-if line under the window and as its description', async () => {
  for (const f of [slugger, flasher]) {
    const page = await openPage(browser, { fragment: link(f), viewport: wide });
    const changes = cliWhatIf(f).filter(radioOf);
    assert.ok(changes.length >= 10);
    for (const change of changes) {
      await page.tab.hover(`#${radioOf(change)}`);
      const shown = await page.tab.evaluate((id) => ({
        line: document.getElementById('advice-line').textContent,
        description: document.getElementById(
          document.getElementById(id).getAttribute('aria-describedby')).textContent,
      }), radioOf(change));
      assert.deepEqual(shown, { line: change.line, description: change.line }, change.change);
    }
    if (f === flasher) {
      assert.match(changes.find((c) => c.option === 'kp').line, /no change, as a Flasher always has "A lot"/);
    }
    // The keyboard: the focus on a button shows its line as well; the window's own choice has none.
    await page.tab.focus('#cnd3');
    assert.equal(await page.tab.$eval('#advice-line', (e) => e.textContent),
      changes.find((c) => c.option === 'cnd' && c.value === 'high').line);
    await page.tab.focus('#cnd2');
    assert.equal(await page.tab.$eval('#advice-line', (e) => e.textContent), '');
    // A list's items, each a change, are told together by the list.
    for (const [list, option] of [['cmbcuts', 'cut'], ['cmbbuild', 'build']]) {
      await page.tab.focus(`#${list}`);
      const lines = cliWhatIf(f).filter((c) => c.option === option).map((c) => c.line).join('; ');
      assert.equal(await page.tab.$eval('#advice-line', (e) => e.textContent), lines);
      assert.equal(await page.tab.$eval(`#${list}`, (e) =>
        document.getElementById(e.getAttribute('aria-describedby')).textContent), lines);
    }
    await page.close();
  }
});

test('the line stands below the window, clear of every control, at any width', async () => {
  for (const viewport of [wide, { width: 360, height: 640, isMobile: true, hasTouch: true }]) {
    const page = await openPage(browser, { fragment: link(slugger), viewport });
    // Its caption points at the button as the button does.
    await page.tab.hover('label.radio:has(#chn3)');
    const { line, covered } = await page.tab.evaluate(() => {
      const box = document.getElementById('advice-line').getBoundingClientRect();
      const overlaps = (r) => Math.min(r.bottom, box.bottom) > Math.max(r.top, box.top)
        && Math.min(r.right, box.right) > Math.max(r.left, box.left);
      return {
        line: document.getElementById('advice-line').textContent,
        covered: [...document.querySelectorAll('#Form1 input, #Form1 select, #Form1 textarea')]
          .filter((c) => overlaps(c.getBoundingClientRect())).map((c) => c.id),
      };
    });
    assert.match(line, /^CHN High: /);
    assert.deepEqual(covered, []);
    await page.close();
  }
});

test('What if lists every change as varnholt-cli does, sorts by a figure and tries a change', async () => {
  const page = await openPage(browser, { fragment: link(slugger), viewport: wide });
  await openSection(page, 'whatif');
  const expected = (changes) => changes.map((c) => [c.change, ...figures.map((k) => signed(c[k]))]);
  assert.deepEqual(await tableRows(page, 'whatif'), expected(cliWhatIf(slugger)));

  // A rating sorts its gains first, a stat or the weight its losses first, as table sorts.
  for (const [figure, order] of [['weight', 'ascending'], ['scoring', 'descending']]) {
    await page.tab.click(`#advice-whatif-table [data-sort="${figure}"]`);
    await adviceSettled(page);
    assert.deepEqual(await tableRows(page, 'whatif'),
      expected(cliWhatIf(slugger, ['--sort', figure])));
    assert.deepEqual(await page.tab.$$eval('#advice-whatif-table th[aria-sort]', (cells) =>
      cells.map((c) => [c.textContent.trim(), c.getAttribute('aria-sort')])),
    [[figure === 'weight' ? 'wgt' : 'score', order]]);
  }

  // Enter on a change tries it: the window shows the fighter varnholt-cli computes for it.
  const best = cliWhatIf(slugger, ['--sort', 'scoring'])[0];
  await page.tab.focus('#advice-whatif-table tbody tr:first-child button');
  await page.tab.keyboard.press('Enter');
  await adviceSettled(page);
  const tried = { ...slugger, [best.option]: best.value };
  const { outputs, eff, per, score } = expectedScreen(cliFighter(tried));
  const shown = await page.shown();
  assert.deepEqual([shown.outputs, shown.eff, shown.per, shown.score], [outputs, eff, per, score]);
  assert.equal(await page.tab.$eval('#advice-whatif-said', (e) => e.textContent),
    `${cliWhatIf(tried).length} changes to ${best.option === 'template' ? best.change : 'Slugger'}, Status 15`);
  await page.close();
});

test('Working shows the calculator\'s steps as fighter --explain does, and follows the window', async () => {
  const page = await openPage(browser, { fragment: link(slugger), viewport: wide });
  assert.equal(await page.tab.$eval('#advice-working', (e) => e.open), false, 'collapsed at first');
  await openSection(page, 'working');
  const steps = () => page.tab.$$eval('#advice-working-steps li', (items) =>
    items.map((item) => item.textContent));
  const explained = (f) => JSON.parse(cli(['fighter', ...cliArgs(f), '--explain', '--format', 'json']))
    .working.map((step) => step.line);
  assert.deepEqual(await steps(), explained(slugger));
  // Worked by hand: T 90, CHN 10, CND 16, height 5, a normal cut's 2.
  assert.ok((await steps()).includes('free APs = T − CHN − CND − HGT − cut cost = 90 − 10 − 16 − 5 − 2 = 57'));

  await page.typeHeight('6');
  await adviceSettled(page);
  assert.deepEqual(await steps(), explained({ ...slugger, height: '6' }));
  await page.close();
});

test('Where it stands gives each figure\'s place and the nearest better fighter, one click from the window', async () => {
  const page = await openPage(browser, { fragment: link(slugger), viewport: wide });
  await openSection(page, 'standing');
  const standing = JSON.parse(cli(['standing', ...cliArgs(slugger), '--format', 'json']));
  const text = cli(['standing', ...cliArgs(slugger)]).split('\n');
  const shown = await page.tab.evaluate(() => ({
    lines: [...document.querySelectorAll('#advice-standing-lines li')].map((e) => e.textContent),
    said: document.getElementById('advice-standing-said').textContent,
  }));
  assert.deepEqual(shown.lines, standing.figures.map((s) => s.line));
  assert.ok(text.includes(shown.said), shown.said);
  // The Scoring Rating worked by hand for this fighter.
  assert.match(shown.lines[9], /^Scoring 928: higher than \d+ % of the 402,192 Status 15 fighters$/);

  await page.tab.click('#advice-standing-nearest button');
  await adviceSettled(page);
  const nearest = standing.nearest;
  const { outputs } = expectedScreen(cliFighter({ ...nearest, status: String(nearest.status),
    height: String(nearest.height) }));
  assert.deepEqual((await page.shown()).outputs, outputs);
  await page.close();
});

test('Across Statuses shows the design at every Status, the window\'s marked, and puts one into the window', async () => {
  const page = await openPage(browser, { fragment: link(slugger), viewport: wide });
  await openSection(page, 'statuses');
  const rows = JSON.parse(cli(['statuses', ...cliArgs(slugger).slice(2), '--format', 'json']));
  assert.deepEqual(await tableRows(page, 'statuses'),
    rows.map((r) => [String(r.status), ...figures.map((k) => String(r[k]))]));
  assert.deepEqual(await page.tab.$$eval('#advice-statuses-table tr.current th', (c) =>
    c.map((e) => e.textContent)), ['15']);

  await page.tab.click('#advice-statuses-table tbody tr:nth-child(21) button');
  await adviceSettled(page);
  assert.equal(await page.tab.$eval('#txtaps', (e) => e.value), '20');
  assert.deepEqual(await page.tab.$$eval('#advice-statuses-table tr.current th', (c) =>
    c.map((e) => e.textContent)), ['20']);
  // A point of the chart does the same.
  await page.tab.click('#advice-statuses-chart circle:nth-of-type(4)');
  await adviceSettled(page);
  assert.equal(await page.tab.$eval('#txtaps', (e) => e.value), '3');
  await page.close();
});

test('the link carries the open sections; a link without them opens none and reads as before', async () => {
  const page = await openPage(browser, { fragment: link(slugger), viewport: wide });
  await openSection(page, 'whatif');
  await openSection(page, 'statuses');
  const fragment = await page.fragment();
  assert.equal(fragment, `${link(slugger).slice(1)}&open=whatif.statuses`);
  await page.close();

  for (const [given, open] of [[`#${fragment}`, ['whatif', 'statuses']], [link(slugger), []],
    [`#open=working&${link(slugger).slice(1)}`, ['working']]]) {
    const again = await openPage(browser, { fragment: given, viewport: wide });
    await adviceSettled(again);
    assert.deepEqual(await again.tab.$$eval('.advice-part[open]', (p) => p.map((e) => e.dataset.section)), open);
    assert.equal(await again.tab.$eval('#txtaps', (e) => e.value), '15', given);
    await again.close();
  }
});

test('on a phone the sections are read politely, take a finger, have 16 px text and never scroll sideways', async () => {
  const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const page = await openPage(browser, {
    fragment: `${link(slugger)}&open=whatif.working.standing.statuses`, viewport: phone });
  await adviceSettled(page);
  const seen = await page.tab.evaluate(() => {
    const advice = document.getElementById('advice');
    const visible = (e) => e.getClientRects().length > 0;
    return {
      scroll: document.documentElement.scrollWidth,
      small: [...advice.querySelectorAll('summary, button')].filter(visible)
        .filter((e) => e.getBoundingClientRect().height < 44 || e.getBoundingClientRect().width < 44)
        .map((e) => e.textContent),
      text: [...advice.querySelectorAll('p, li, td, th, summary')].filter(visible)
        .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id || e.tagName),
      polite: [...advice.querySelectorAll('.advice-said')].map((e) => e.getAttribute('aria-live')),
      labelled: [...advice.querySelectorAll('table')].map((t) => document.getElementById(
        t.getAttribute('aria-labelledby')).textContent),
    };
  });
  assert.ok(seen.scroll <= 360, `${seen.scroll} px wide`);
  assert.deepEqual(seen.small, []);
  assert.deepEqual(seen.text, []);
  assert.deepEqual(seen.polite, ['polite', 'polite', 'polite', 'polite']);
  assert.deepEqual(seen.labelled, ['What if', 'Across Statuses']);
  assert.deepEqual(page.errors, []);
  await page.close();
});
