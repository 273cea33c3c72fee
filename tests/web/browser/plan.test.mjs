// The Plan view beside the window, driven as a person would: its fields typed and ticked, its rows,
// headings, chart and buttons clicked, its CSV downloaded. What it shows is held against
// varnholt-cli table and fighter for the same query.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  cli, cliArgs, cliFighter, closeBrowser, download, expectedScreen, figures, launchBrowser, openPage, outputs,
  retypePlan, settled, wide,
} from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

// Fills the plan as a person would: the sets' boxes ticked, the bounds typed once the Bounds are
// open, the entries typed over, the lists picked.
async function enterPlan(page, plan) {
  for (const [key, items] of Object.entries(plan.sets ?? {})) {
    for (const item of items) {
      await page.tab.click(`fieldset[data-key="${key}"] input[value="${item}"]`);
    }
  }
  if (plan.min || plan.max) {
    if (!(await page.tab.$eval('.plan-bounds', (d) => d.open))) {
      await page.tab.click('.plan-bounds summary');
    }
    for (const end of ['min', 'max']) {
      for (const [field, value] of Object.entries(plan[end] ?? {})) {
        await retypePlan(page, `input[data-key="${end}"][data-field="${field}"]`, value);
      }
    }
  }
  for (const key of ['status', 'height', 'top']) {
    if (plan[key] !== undefined) {
      await retypePlan(page, `#plan-${key}`, plan[key]);
    }
  }
  if (plan.sort !== undefined) {
    await page.tab.select('#plan-sort', plan.sort);
  }
  await settled(page);
}

// What the text table says: its first line, its headings and its cells, or its note.
function cliTable(plan) {
  const out = cli(['table', ...cliArgs(plan)]);
  const [line, ...rest] = out.trimEnd().split('\n');
  if (rest[0] === 'No fighter matches this search.') {
    return { line: `${line} ${rest[0]}`, headings: [], rows: [] };
  }
  const [headings, ...rows] = rest.map((l) => l.trim().split(/\s+/));
  return { line, headings, rows };
}

function shownTable(page) {
  return page.tab.evaluate(() => {
    const table = document.getElementById('plan-results');
    const headings = [...table.tHead.querySelectorAll('th')].map((th) => th.textContent);
    const rows = [...table.tBodies[0].rows].map((tr) =>
      [...tr.cells].slice(0, headings.length).map((td) => td.textContent));
    return { line: document.getElementById('plan-line').textContent, headings, rows };
  });
}

function fighterOf(fragment) {
  return Object.fromEntries(new URLSearchParams(fragment));
}

const queries = {
  'a whole Status under a bound, sorted': { status: '15', max: { weight: '150' }, sort: 'scoring' },
  'every choice set, a height list, bounds at both ends': {
    status: '15', height: '0..3,7', top: '40', sort: 'weight',
    sets: { cut: ['normal', 'high'], build: ['light', 'heavy'], template: ['sissy', 'dancer'],
      bias: ['spd'], kp: ['none', 'lot'], chn: ['low'], cnd: ['average', 'high'] },
    min: { CND: '12' }, max: { STR: '10' },
  },
  'a height range in listing order, every row': {
    status: '3', height: '-2..0', top: 'all', sort: '',
    sets: { template: ['flasher'], cut: ['low'], build: ['normal'] },
  },
  'an empty result': { status: '15', height: '5', min: { scoring: '99999' } },
};

for (const [name, plan] of Object.entries(queries)) {
  test(`the plan lists what varnholt-cli table lists: ${name}`, async () => {
    const page = await openPage(browser, { viewport: wide });
    await enterPlan(page, plan);
    assert.deepEqual(await shownTable(page), cliTable(plan));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('a long list comes a part at a time; "Show more rows" brings the rest, by click or key', async () => {
  const plan = { status: '15', height: '5', top: 'all', sets: { cut: ['low'], build: ['normal'] } };
  const expected = cliTable(plan);
  assert.ok(expected.rows.length > 400, 'the query finds more than two parts');
  const page = await openPage(browser, { viewport: wide });
  await enterPlan(page, plan);
  const more = '#plan-more';
  const visible = () => page.tab.$eval(more, (b) => !b.hidden);
  assert.deepEqual(await shownTable(page), { ...expected, rows: expected.rows.slice(0, 200) });
  assert.ok(await visible());
  await page.tab.click(more);
  assert.deepEqual((await shownTable(page)).rows, expected.rows.slice(0, 400));
  while (await visible()) {
    await page.tab.focus(more);
    await page.tab.keyboard.press('Enter');
  }
  assert.deepEqual(await shownTable(page), expected);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a refused value is shown by its field in a player\'s words; the results stay', async () => {
  const page = await openPage(browser, { viewport: wide });
  const good = { status: '15', height: '5', sort: 'scoring' };
  await enterPlan(page, good);
  const before = await shownTable(page);
  for (const [plan, key, words] of [
    [{ height: '26' }, 'height', 'Too Tall'],
    [{ height: '5', max: { weight: 'abc' } }, 'max', 'Bounds, weight at most: \'abc\' is not a whole number.'],
    [{ max: { weight: '' }, top: '0' }, 'top', 'Rows takes a whole number of 1 or more, or all, not \'0\'.'],
  ]) {
    await enterPlan(page, plan);
    const shown = await page.tab.evaluate((k) => ({
      message: document.getElementById(`plan-error-${k}`).textContent,
      invalid: [...document.querySelectorAll('[aria-invalid=true]')].map((f) => f.id || f.dataset.field),
    }), key);
    assert.equal(shown.message, words);
    assert.equal(shown.invalid.length, 1);
    assert.deepEqual(await shownTable(page), before);
  }
  await page.close();
});

test('a refusal goes once its field\'s text is valid again, in every field', async () => {
  const page = await openPage(browser, { viewport: wide });
  await enterPlan(page, { status: '15', height: '5' });
  await page.tab.click('.plan-bounds summary');
  const refusal = () => page.tab.evaluate(() => ({
    messages: [...document.querySelectorAll('.plan-error')].map((e) => e.textContent).join(''),
    invalid: document.querySelectorAll('[aria-invalid]').length,
  }));
  const fields = [['#plan-status', 'x', '15'], ['#plan-height', '26', '5'], ['#plan-top', '0', '20']];
  for (const end of ['min', 'max']) {
    for (const figure of figures) {
      fields.push([`input[data-key="${end}"][data-field="${figure}"]`, 'abc', '']);
    }
  }
  for (const [selector, refused, valid] of fields) {
    await retypePlan(page, selector, refused);
    await settled(page);
    const shown = await refusal();
    assert.ok(shown.messages !== '' && shown.invalid === 1, `${selector}: ${JSON.stringify(shown)}`);
    await retypePlan(page, selector, valid);
    await settled(page);
    assert.deepEqual(await refusal(), { messages: '', invalid: 0 }, selector);
  }
  await page.close();
});

test('the sorted heading says which way it sorts', async () => {
  const page = await openPage(browser, { viewport: wide });
  for (const [sort, order] of [['scoring', 'descending'], ['weight', 'ascending'], ['', null]]) {
    await enterPlan(page, { status: '12', height: '3', sort });
    const sorted = await page.tab.$$eval('#plan-results th[aria-sort]',
      (cells) => cells.map((th) => [th.querySelector('button').dataset.sort, th.getAttribute('aria-sort')]));
    assert.deepEqual(sorted, order ? [[sort, order]] : [], sort);
  }
  await page.close();
});

test('the plan answers at the largest Status and goes on answering', async () => {
  const page = await openPage(browser, { viewport: wide });
  await enterPlan(page, { status: '2147483647', height: '5', top: '3' });
  await enterPlan(page, { status: '15', height: '5', top: '3' });
  assert.deepEqual(await shownTable(page), cliTable({ status: '15', height: '5', top: '3' }));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('choosing a row, or a point of the chart, shows that fighter in the window', async () => {
  const page = await openPage(browser, { viewport: wide });
  await enterPlan(page, { status: '20', height: '4..6', sort: 'end', top: '5' });
  const fighters = await page.tab.$$eval('#plan-results tbody tr', (rows) => rows.map((r) => r.dataset.fighter));
  await page.tab.click('#plan-results tbody tr:nth-child(3) button[data-action="show"]');
  const { checked, ...figures } = await page.shown();
  assert.deepEqual(figures, expectedScreen(cliFighter(fighterOf(fighters[2]))));
  assert.equal(await page.tab.$eval('#plan-results tr.chosen', (r) => r.dataset.fighter), fighters[2]);
  // The front's last point, chosen from the keyboard: the arrows walk the line, Enter shows.
  await page.tab.focus('#plan-y');
  await page.tab.keyboard.press('Tab');
  const front = await page.tab.$$eval('#plan-chart .on-front', (p) => p.map((c) => c.dataset.fighter));
  for (let i = 0; i < front.length; ++i) {
    await page.tab.keyboard.press('ArrowRight');
  }
  await page.tab.keyboard.press('Enter');
  const shown = await page.shown();
  delete shown.checked;
  assert.deepEqual(shown, expectedScreen(cliFighter(fighterOf(front.at(-1)))));
  const said = await page.tab.$eval('#plan-chart-note', (n) => n.textContent);
  assert.match(said, /: Status 20, height /);
  // A point of the front says how many fighters it stands for, as any other point does.
  const count = Number(await page.tab.$$eval('#plan-chart .on-front', (c) => c.at(-1).dataset.count));
  assert.ok(count >= 1);
  assert.equal(said.endsWith(` (${count})`), count > 1, said);
  // The front's first point under the finger.
  await (await page.tab.$('#plan-chart .on-front')).tap();
  const tapped = await page.shown();
  delete tapped.checked;
  assert.deepEqual(tapped, expectedScreen(cliFighter(fighterOf(front[0]))));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Dots with no other dot within 6 of their drawn place and no front point within 8: where the
// screen shows the spot 2 to the right of each, nearer to it than to any other, and its point.
function lonelyDots(page, count) {
  return page.tab.evaluate((wanted) => {
    const chart = document.getElementById('plan-chart');
    chart.scrollIntoView();
    const front = [...chart.querySelectorAll('.on-front')].map((c) => [Number(c.getAttribute('cx')),
      Number(c.getAttribute('cy'))]);
    const dots = [...chart.querySelector('.points').getAttribute('d').matchAll(/M([-\d.]+) ([-\d.]+)h0/g)]
      .map((m) => [Number(m[1]), Number(m[2])]);
    const apart = (a, b, far) => Math.hypot(a[0] - b[0], a[1] - b[1]) >= far;
    const found = [];
    dots.forEach((d, i) => {
      if (found.length < wanted && front.every((f) => apart(d, f, 8))
        && dots.every((e, j) => j === i || apart(d, e, 6))) {
        const spot = new DOMPoint(d[0] + 2, d[1]).matrixTransform(chart.getScreenCTM());
        found.push({ x: spot.x, y: spot.y, point: chart.varnholtPoints[i] });
      }
    });
    return found;
  }, count);
}

test('pointing at or tapping a dot off the front names its fighter; choosing it shows that fighter', async () => {
  const plan = { status: '15', height: '5', sets: { cut: ['normal'], template: ['slugger'] }, top: '3', sort: '' };
  const page = await openPage(browser, { viewport: wide,
    fragment: '#plan.status=15&plan.height=5&plan.cut=normal&plan.build=any&plan.template=slugger&plan.top=3' });
  await settled(page);
  const [header, ...lines] = cli(['table', ...cliArgs({ ...plan, top: 'all' }), '--format', 'csv'])
    .trimEnd().split('\n');
  const columns = header.split(',');
  const rows = lines.map((l) => Object.fromEntries(l.split(',').map((v, i) => [columns[i], v])));
  const dots = await lonelyDots(page, 2);
  assert.equal(dots.length, 2);
  const inputs = ['status', 'height', 'cut', 'build', 'template', 'bias', 'kp', 'chn', 'cnd'];
  // A point off the front is named and shown once the search's worker has answered.
  const note = async (named) => {
    await page.tab.waitForFunction((n) =>
      document.getElementById('plan-chart-note').textContent.toLowerCase() === n, {}, named)
      .catch(() => {});
    return page.tab.$eval('#plan-chart-note', (p) => p.textContent.toLowerCase());
  };
  // The mouse first points, then clicks; the finger taps at once.
  const choose = [
    async ({ x, y }, named) => {
      await page.tab.mouse.move(x, y);
      assert.equal(await note(named), named);
      await page.tab.mouse.click(x, y);
    },
    ({ x, y }) => page.tab.touchscreen.tap(x, y),
  ];
  for (const n of dots.keys()) {
    // Showing a fighter brings the window into view: the chart is scrolled back to each time.
    const dot = (await lonelyDots(page, n + 1))[n];
    const [across, up, count] = dot.point;
    // The first fighter at that point in listing order, as varnholt-cli names and computes it.
    const at = rows.filter((r) => r.weight === String(across) && r.scoring === String(up));
    assert.equal(at.length, count);
    const [line] = cli(['fighter', ...inputs.flatMap((k) => [`--${k}`, at[0][k]])]).split('\n');
    const named = `${across}, ${up}: ${line}${count > 1 ? ` (${count})` : ''}`.toLowerCase();
    await page.tab.mouse.move(0, 0);
    await choose[n](dot, named);
    assert.equal(await note(named), named);
    // The pointing named the fighter already; the choice shows it once the worker answers it too.
    await page.tab.waitForFunction((weight) => document.getElementById('txtwgt').value === weight,
      {}, String(across)).catch(() => {});
    const { checked, ...figures } = await page.shown();
    assert.deepEqual(figures, expectedScreen(cliFighter(at[0])));
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the chart holds every fighter of the query, and its front is the best at each weight', async () => {
  const page = await openPage(browser, { viewport: wide });
  const plan = { status: '15', height: '5', sets: { cut: ['normal'] }, top: '3' };
  await enterPlan(page, plan);
  const points = await page.tab.$eval('#plan-chart', (chart) => chart.varnholtPoints);
  const front = await page.tab.$$eval('#plan-chart .on-front', (p) => p.map((c) => c.dataset.fighter));
  // Every matching fighter from the CSV, merged by weight and scoring in listing order.
  const [header, ...lines] = cli(['table', ...cliArgs({ ...plan, top: 'all' }), '--format', 'csv'])
    .trimEnd().split('\n');
  const columns = header.split(',');
  const merged = new Map();
  for (const l of lines) {
    const row = Object.fromEntries(l.split(',').map((v, i) => [columns[i], v]));
    const key = `${row.weight},${row.scoring}`;
    const fragment = ['status', 'height', 'cut', 'build', 'template', 'bias', 'kp', 'chn', 'cnd']
      .map((k) => `${k}=${row[k]}`).join('&');
    const seen = merged.get(key) ?? { x: Number(row.weight), y: Number(row.scoring), count: 0, fragment };
    seen.count += 1;
    merged.set(key, seen);
  }
  assert.equal(points.reduce((sum, p) => sum + p[2], 0), lines.length);
  assert.deepEqual(new Set(points.map((p) => `${p[0]},${p[1]},${p[2]}`)),
    new Set([...merged.values()].map((p) => `${p.x},${p.y},${p.count}`)));
  const best = [];
  for (const p of [...merged.values()].sort((a, b) => a.x - b.x || b.y - a.y)) {
    if (best.every((q) => q.y < p.y) && !best.some((q) => q.x === p.x)) {
      best.push(p);
    }
  }
  assert.deepEqual(front, best.map((p) => p.fragment));
  await page.close();
});

test('a heading sorts by its figure, by click and by key, and says so', async () => {
  const page = await openPage(browser, { viewport: wide });
  await enterPlan(page, { status: '12', height: '3' });
  await page.tab.click('#plan-results th button[data-sort="AGL"]');
  await settled(page);
  assert.deepEqual(await shownTable(page), cliTable({ status: '12', height: '3', sort: 'AGL' }));
  assert.equal(await page.tab.$eval('#plan-results th[aria-sort]', (th) => th.textContent), 'AGL');
  await page.tab.focus('#plan-results th button[data-sort="STR"]');
  await page.tab.keyboard.press('Enter');
  await settled(page);
  assert.deepEqual(await shownTable(page), cliTable({ status: '12', height: '3', sort: 'STR' }));
  assert.equal(await page.tab.evaluate(() => document.activeElement.dataset.sort), 'STR');
  assert.equal(await page.tab.$eval('#plan-line', (p) => p.getAttribute('aria-live')), 'polite');
  await page.close();
});

test('Download CSV gives the bytes of varnholt-cli table --format csv', async () => {
  const page = await openPage(browser, { viewport: wide });
  const plan = { status: '15', height: '-2..1', sets: { template: ['ropist'] }, min: { CND: '12' }, sort: 'stun', top: '7' };
  await enterPlan(page, plan);
  const csv = await download(page, 'varnholt-plan.csv', async () => {
    await page.tab.focus('#plan-csv');
    await page.tab.keyboard.press('Enter');
  });
  assert.deepEqual(csv, Buffer.from(cli(['table', ...cliArgs(plan), '--format', 'csv'])));
  await page.close();
});

test('pinned fighters stand side by side with each figure\'s difference from the first', async () => {
  const first = { status: '15', height: '5', cut: 'normal', build: 'normal', template: 'slugger',
    bias: 'none', kp: 'none', chn: 'average', cnd: 'average' };
  const page = await openPage(browser, { viewport: wide, fragment: `#${new URLSearchParams(first)}` });
  await enterPlan(page, { height: '5', sort: 'scoring', top: '5' });
  await page.tab.click('#plan-pin-window');
  const rows = await page.tab.$$eval('#plan-results tbody tr', (r) => r.map((tr) => tr.dataset.fighter));
  for (const n of [1, 2]) {
    await page.tab.click(`#plan-results tbody tr:nth-child(${n}) button[data-action="pin"]`);
  }
  const sheets = [first, fighterOf(rows[0]), fighterOf(rows[1])].map(cliFighter);
  const shown = await page.tab.evaluate(() => Object.fromEntries([...document.querySelectorAll(
    '#plan-compare tbody tr')].map((tr) => [tr.cells[0].textContent, [...tr.cells].slice(1).map((td) =>
    [td.firstChild.textContent, td.querySelector('.difference')?.textContent ?? ''])])));
  for (const figure of figures) {
    const values = sheets.map((s) => s[figure]);
    const expected = values.map((v, i) => [String(v),
      i === 0 ? '' : `${v - values[0] > 0 ? '+' : ''}${v - values[0]}`]);
    assert.deepEqual(shown[figure], expected, figure);
  }
  assert.deepEqual(shown.template, sheets.map((s) => [s.template, '']));
  // Each pinned fighter's heading: its number, and buttons a screen reader hears with its name.
  const headings = await page.tab.$$eval('#plan-compare thead th', (h) => h.map((th) =>
    [th.title, th.firstChild.textContent, ...[...th.querySelectorAll('button')].map((b) => b.getAttribute('aria-label'))]));
  assert.deepEqual(headings, headings.map(([name], i) => [name, `${i + 1} `, `Remove ${name}`, `Keep ${name}`]));
  assert.match(headings[0][0], /^Slugger: Status 15, height 5, /);
  // Up to four: a fifth is refused until one is removed.
  for (const n of [3, 4]) {
    await page.tab.click(`#plan-results tbody tr:nth-child(${n}) button[data-action="pin"]`);
  }
  assert.equal(await page.tab.$$eval('#plan-compare thead th', (h) => h.length), 4);
  assert.equal(await page.tab.$eval('#plan-compare-full', (p) => p.hidden), false);
  await page.tab.click('#plan-compare thead th:nth-child(2) button');
  assert.equal(await page.tab.$$eval('#plan-compare thead th', (h) => h.length), 3);
  await page.close();
});

test('the link carries the plan both ways; a bad plan in it is passed over', async () => {
  const page = await openPage(browser, { viewport: wide });
  const plan = { status: '9', height: '2..4', sets: { bias: ['agl', 'none'] }, max: { weight: '120' }, sort: 'CND', top: '12' };
  await enterPlan(page, plan);
  const fragment = await page.fragment();
  assert.match(fragment, /(^|&)plan\.status=9(&|$)/);
  const shared = await openPage(browser, { viewport: wide, fragment: `#${fragment}` });
  await settled(shared);
  assert.deepEqual(await shownTable(shared), cliTable(plan));
  assert.equal(await shared.tab.$eval('#plan-height', (f) => f.value), '2..4');
  await shared.close();
  // Written by hand in table's other forms: ranges, FIELD=V, any case, the cut and build left out.
  const byHand = await openPage(browser, { viewport: wide, fragment: '#plan.status=9&plan.height=2..4'
    + '&plan.template=ropist..sissy&plan.cnd=low..average&plan.min=cnd=10&plan.sort=SCORING' });
  await settled(byHand);
  assert.deepEqual(await shownTable(byHand), cliTable({ status: '9', height: '2..4',
    sets: { cut: ['low'], build: ['normal'], template: ['ropist', 'dancer', 'sissy'], cnd: ['low', 'average'] },
    min: { CND: '10' }, sort: 'scoring' }));
  assert.deepEqual(await byHand.tab.$$eval('fieldset[data-key="template"] input:checked',
    (boxes) => boxes.map((b) => b.value)), ['ropist', 'dancer', 'sissy']);
  assert.equal(await byHand.tab.$eval('[data-key="min"][data-field="CND"]', (f) => f.value), '10');
  await byHand.close();
  const window = 'status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd=average';
  for (const bad of ['plan.status=-1', 'plan.height=99', 'plan.top=<script>window.hacked=1</script>',
    'plan.min=weight:%zz', 'plan.status=1&plan.status=2']) {
    const opened = await openPage(browser, { viewport: wide, fragment: `#${window}&${bad}` });
    await settled(opened);
    const { checked, ...figures } = await opened.shown();
    assert.deepEqual(figures, expectedScreen(cliFighter(fighterOf(window))), bad);
    assert.deepEqual(await opened.tab.evaluate(() => [document.getElementById('plan-status').value,
      document.getElementById('plan-height').value, typeof window.hacked]), ['15', 'any', 'undefined'], bad);
    assert.deepEqual(opened.errors, []);
    await opened.close();
  }
  await page.close();
});

test('on a phone the plan stands below the window and nothing scrolls sideways', async () => {
  const page = await openPage(browser, { viewport: { width: 360, height: 740 } });
  await enterPlan(page, { status: '15', height: 'any', sort: 'scoring' });
  const layout = await page.tab.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    window: document.getElementById('Form1').getBoundingClientRect().toJSON(),
    plan: document.getElementById('plan').getBoundingClientRect().toJSON(),
  }));
  assert.equal(layout.scroll, 360);
  assert.deepEqual([layout.window.width, layout.window.height], [360, 509]);
  assert.ok(layout.plan.top >= layout.window.bottom && layout.plan.right <= 360, JSON.stringify(layout));
  // F6 goes from the plan to the window, the sections below it and back to the plan.
  await page.tab.keyboard.press('F6');
  assert.deepEqual(await page.focused(), { id: 'txtaps', wholeTextSelected: true });
  await page.tab.keyboard.press('F6');
  assert.deepEqual(await page.focused(), { id: 'advice-whatif-title', wholeTextSelected: false });
  await page.tab.keyboard.press('F6');
  assert.deepEqual(await page.focused(), { id: 'plan-status', wholeTextSelected: true });
  assert.deepEqual((await page.shown()).outputs, outputs.map(() => ''));
  await page.close();
});

test('when nothing matches, the plan names each bound\'s toll and the nearest fighters, one click from the window', async () => {
  const page = await openPage(browser, { viewport: wide });
  const plan = { status: '15', height: '4..5', min: { scoring: '4500' }, max: { weight: '95' } };
  await enterPlan(page, plan);
  const said = cli(['table', ...cliArgs(plan)]).trimEnd().split('\n').slice(2).map((l) => l.trim());
  const shown = await page.tab.evaluate(() => {
    const misses = document.getElementById('plan-misses');
    return { hidden: misses.hidden, lines: [...misses.querySelectorAll('p, li')].map((e) => e.textContent.trim()),
      most: [...misses.querySelectorAll('#plan-tolls strong')].map((e) => e.textContent.trim()),
      nearest: [...misses.querySelectorAll('#plan-nearest li')].map((li) => li.dataset.fighter) };
  });
  // Each nearest fighter's line, then its buttons.
  assert.equal(shown.hidden, false);
  assert.deepEqual(shown.lines.map((l) => l.replace(/ShowPinKeep$/, '')), said);
  assert.deepEqual(shown.most, said.filter((l) => l.endsWith(', the most')));
  await page.tab.click('#plan-nearest li:nth-child(2) button[data-action="show"]');
  const { checked, ...figures } = await page.shown();
  assert.deepEqual(figures, expectedScreen(cliFighter(fighterOf(shown.nearest[1]))));
  // Show brought the window into view; the Pin is reached from the keyboard.
  await page.tab.focus('#plan-nearest li:nth-child(1) button[data-action="pin"]');
  await page.tab.keyboard.press('Enter');
  assert.deepEqual(await page.tab.$$eval('#plan-compare [data-action="unpin"]', (b) => b.map((x) => x.dataset.fighter)),
    [shown.nearest[0]]);
  // A search that finds fighters again has no nearest misses.
  await enterPlan(page, { min: { scoring: '' } });
  assert.equal(await page.tab.$eval('#plan-misses', (m) => m.hidden), true);
  await page.close();
});

test('Show and Pin say why the window cannot take a fighter of a Status it does not hold', async () => {
  const page = await openPage(browser, { viewport: wide });
  await enterPlan(page, { status: '1000', height: '5', top: '1' });
  const before = await page.shown();
  const message = 'The window\'s Status holds at most 3 digits, so this fighter can be neither shown in it nor pinned.';
  for (const action of ['show', 'pin']) {
    await page.tab.click(`#plan-results tbody tr button[data-action="${action}"]`);
    assert.equal(await page.tab.$eval('#plan-message', (m) => m.textContent), message);
  }
  assert.deepEqual(await page.shown(), before);
  assert.equal(await page.tab.$$eval('#plan-compare th', (t) => t.length), 0);
  await enterPlan(page, { status: '999' });
  await page.tab.click('#plan-results tbody tr button[data-action="show"]');
  assert.equal(await page.tab.$eval('#plan-message', (m) => m.textContent), '');
  assert.equal(await page.tab.$eval('#txtaps', (e) => e.value), '999');
  await page.close();
});

test('the plan starts on the window\'s Status sorted by Scoring Rating; a link\'s unreadable plan is said in one line', async () => {
  const start = await openPage(browser, { viewport: wide,
    fragment: '#status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd=average' });
  await settled(start);
  assert.deepEqual(await shownTable(start), cliTable({ status: '15', height: 'any' }));
  assert.equal(await start.tab.$eval('#plan-message', (m) => m.textContent), '');
  await start.close();
  for (const fragment of ['#plan.status=15', '#plan.status=15&plan.height=9..1', '#plan.bogus=1']) {
    const page = await openPage(browser, { viewport: wide, fragment });
    await settled(page);
    assert.equal(await page.tab.$eval('#plan-message', (m) => m.textContent),
      'The plan in this link cannot be read, so the plan starts as it always does.', fragment);
    assert.deepEqual(await shownTable(page), cliTable({ status: '0', height: 'any' }), fragment);
    await page.close();
  }
});

test('from the plan\'s fields the keyboard skips to the results', async () => {
  const page = await openPage(browser, { viewport: wide });
  await page.tab.focus('#plan-status');
  await page.tab.keyboard.down('Shift');
  await page.tab.keyboard.press('Tab');
  await page.tab.keyboard.up('Shift');
  assert.equal(await page.tab.evaluate(() => document.activeElement.id), 'plan-skip');
  await page.tab.keyboard.press('Enter');
  assert.equal(await page.tab.evaluate(() => document.activeElement.id), 'plan-line');
  assert.equal(await page.tab.$eval('.keys-hint', (h) => getComputedStyle(h).display), 'inline');
  await page.close();
});

test('on a 360 × 640 touch screen each result is a card, every plan control takes a finger, Show brings the window', async () => {
  const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const page = await openPage(browser, { viewport: phone });
  await enterPlan(page, { status: '15', height: 'any', sort: 'end' });
  const card = await page.tab.evaluate(() => {
    const row = document.querySelector('#plan-results tbody tr');
    const place = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.right, r.top]; };
    const cell = (key) => place(row.querySelector(`td[data-key="${key}"]`));
    const scroller = document.querySelector('.plan-scroll');
    return {
      page: document.documentElement.scrollWidth, inner: scroller.scrollWidth - scroller.clientWidth,
      row: place(row), template: cell('template'), sorted: cell('end'), weight: cell('weight'),
      stun: cell('stun'), show: place(row.querySelector('[data-action="show"]')),
      pin: place(row.querySelector('[data-action="pin"]')),
      first: row.querySelector('td.sorted').getAttribute('data-heading'),
      hints: [...document.querySelectorAll('.keys-hint')].map((h) => getComputedStyle(h).display),
    };
  });
  assert.equal(card.page, 360);
  assert.equal(card.inner, 0);
  for (const part of ['template', 'sorted', 'weight', 'show', 'pin']) {
    assert.ok(card[part][0] >= 0 && card[part][1] <= 360, `${part} ${card[part]}`);
  }
  // The sorted figure and the weight before the other figures, the buttons last.
  assert.ok(card.sorted[2] <= card.stun[2] && card.weight[2] <= card.stun[2], JSON.stringify(card));
  assert.ok(card.show[2] - card.row[2] < 200, JSON.stringify(card));
  assert.equal(card.first, 'end');
  assert.deepEqual(card.hints, ['none', 'none']);
  await page.tab.click('.plan-bounds summary');
  await page.tab.click('#plan-results tbody tr:nth-child(1) button[data-action="pin"]');
  const small = await page.tab.evaluate(() => [...document.querySelectorAll(
    '#plan button, #plan input[type=text], #plan input[type=file], #plan select, .plan-set label, .plan-bounds summary')]
    .filter((e) => e.getClientRects().length && e.id !== 'plan-skip')
    .map((e) => ({ what: e.outerHTML.slice(0, 60), box: e.getBoundingClientRect(), font: parseFloat(getComputedStyle(e).fontSize) }))
    .filter(({ box, font }) => box.width < 44 || box.height < 44 || font < 16)
    .map(({ what, box, font }) => `${what} ${box.width}×${box.height} ${font}px`));
  assert.deepEqual(small, []);
  await page.tab.$eval('#plan-results tbody tr:nth-child(2) button[data-action="show"]', (b) => b.scrollIntoView());
  await (await page.tab.$('#plan-results tbody tr:nth-child(2) button[data-action="show"]')).tap();
  const view = await page.tab.evaluate(() => ({ focus: document.activeElement.id,
    top: document.getElementById('txtaps').getBoundingClientRect().top }));
  assert.equal(view.focus, 'txtaps');
  assert.ok(view.top >= 0 && view.top < 640, JSON.stringify(view));
  assert.deepEqual(page.errors, []);
  await page.close();
});
