// Opening the page: the window's controls at their places with their stored settings, nothing
// calculated, the focus in Status; readable by a screen reader; and nothing fetched.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import {
  applicationTitle, closeBrowser, launchBrowser, openPage, outputs, pageFile, pageUrl,
} from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

const storedMemo = 'These descriptions are only small, and \nto get a general idea of the fighter \n'
  + 'type. By no means does that imply \nothers can\'t be created. For more \n'
  + 'detailed information about fighters \nread the help file on my webpage.';

test('opens as the window does: stored texts, defaults, nothing calculated, Status focused', async () => {
  const page = await openPage(browser);
  const { tab } = page;
  assert.equal(await tab.title(), applicationTitle);
  assert.deepEqual(await page.focused(), { id: 'txtaps', wholeTextSelected: true });
  assert.deepEqual(await page.shown(), {
    outputs: outputs.map(() => ''),
    eff: 'Damage Efficiency (Stun/End):',
    per: 'Damage Efficiency% (End):',
    score: 'Scoring Rating:',
    memo: storedMemo,
    checked: ['bias4', 'kp1', 'chn2', 'cnd2'],
  });
  assert.deepEqual(await tab.evaluate(() => [txtaps.value, txtheight.value,
    cmbcuts.selectedOptions[0].text, cmbbuild.selectedOptions[0].text]), ['0', '0', 'low', 'normal']);
  assert.deepEqual(await tab.evaluate(() => [...cmbbuild.options].map((o) => o.text)),
    ['very light', 'light', 'little light', 'normal', 'little heavy', 'heavy', 'very heavy']);
  assert.equal(await page.fragment(), '');
  assert.deepEqual(page.requests, [pageUrl], 'the page fetches nothing');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The window with the sections below it, the plan with its nearest fighters, the kept fighters.
test('the page is one file under 425 KB, under 155 KB compressed', () => {
  const page = fs.readFileSync(pageFile);
  assert.ok(page.length < 425 * 1024, `${page.length} bytes`);
  const compressed = zlib.gzipSync(page, { level: 9 }).length;
  assert.ok(compressed < 155 * 1024, `${compressed} bytes compressed`);
  assert.doesNotMatch(page.toString(), /<script[^>]+src=|<link[^>]+href=/);
});

test('works the same from a static web host', async () => {
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end(fs.readFileSync(pageFile));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/varnholt.html`;
  try {
    const page = await openPage(browser, { url, fragment: '#status=15&height=0&cut=low&build=normal'
      + '&template=slugger&bias=none&kp=none&chn=average&cnd=average' });
    assert.deepEqual((await page.shown()).outputs, ['27', '0', '17', '19', '10', '16', '110']);
    await page.typeHeight('5');
    assert.match(await page.fragment(), /^status=15&height=5&/);
    assert.deepEqual(page.requests.map((u) => u.split('#')[0]), [url], 'the page fetches nothing');
    await page.close();
  } finally {
    server.close();
  }
});

test('controls stand at the window\'s places and sizes, in its colours', async () => {
  const page = await openPage(browser);
  const boxes = await page.tab.evaluate(() => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left - form.left, r.top - form.top, r.width, r.height];
    };
    const colour = (id, property) => getComputedStyle(document.getElementById(id))[property];
    return {
      form: [form.width, form.height],
      txtaps: box('txtaps'),
      cmbbuild: box('cmbbuild'),
      Memo1: box('Memo1'),
      gbcnd: box('gbcnd'),
      cnd3: box('cnd3').slice(0, 2), // the circle, inside its button at 24, 472
      window: colour('Form1', 'backgroundColor'),
      caption: colour('Label7', 'color'),
      entry: colour('txtaps', 'color'),
      memo: colour('Memo1', 'color'),
    };
  });
  assert.deepEqual(boxes.form, [360, 509]);
  assert.deepEqual(boxes.txtaps, [272, 208, 33, 21]);
  assert.deepEqual(boxes.cmbbuild, [232, 176, 73, 21]);
  assert.deepEqual(boxes.Memo1, [136, 344, 209, 153]);
  assert.deepEqual(boxes.gbcnd, [16, 424, 105, 73]);
  assert.ok(boxes.cnd3[0] >= 24 && boxes.cnd3[1] >= 472 && boxes.cnd3[1] < 472 + 17, boxes.cnd3);
  assert.equal(boxes.window, 'rgb(0, 128, 64)');
  assert.equal(boxes.caption, 'rgb(128, 255, 128)');
  assert.equal(boxes.entry, 'rgb(0, 128, 0)');
  assert.equal(boxes.memo, 'rgb(0, 0, 0)');
  await page.close();
});

test('fits a 360-pixel phone screen without sideways scrolling', async () => {
  const page = await openPage(browser, {
    viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  const { scrollWidth, innerWidth } = await page.tab.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth,
    innerWidth: window.innerWidth,
  }));
  assert.equal(innerWidth, 360);
  assert.ok(scrollWidth <= 360, `the page is ${scrollWidth} px wide`);
  // With the widest captions shown too.
  await page.tab.tap('#clincher');
  await page.typeStatus('999');
  assert.ok(await page.tab.evaluate(() => document.documentElement.scrollWidth) <= 360);
  await page.close();
});

test('every input and output has a name for screen readers, and results are announced', async () => {
  const page = await openPage(browser);
  // The window's own; the plan beside it has its own names (below).
  const tree = await page.tab.accessibility.snapshot({ interestingOnly: false,
    root: await page.tab.$('#Form1') });
  const plan = await page.tab.accessibility.snapshot({ interestingOnly: false,
    root: await page.tab.$('#plan') });
  const planNames = [];
  (function walk(node) {
    if (['textbox', 'combobox', 'checkbox', 'button', 'table', 'group'].includes(node.role)) {
      assert.ok(node.name, `a ${node.role} of the plan without a name`);
    }
    if (['textbox', 'combobox', 'group'].includes(node.role)) {
      planNames.push(node.name);
    }
    (node.children ?? []).forEach(walk);
  })(plan);
  const named = {};
  const described = {};
  (function walk(node) {
    if (['textbox', 'combobox', 'radio', 'group', 'LabelText'].includes(node.role)) {
      named[node.role] ??= [];
      named[node.role].push(node.name);
    }
    if (node.description) {
      described[node.name] = node.description;
    }
    (node.children ?? []).forEach(walk);
  })(tree);
  assert.deepEqual(named.textbox, ['STR', 'KP', 'SPD', 'AGL', 'CHN', 'CND', 'Height', 'Status',
    'Weight', 'Description']);
  assert.deepEqual(named.combobox, ['Cut', 'Build']);
  assert.equal(named.radio.length, 20);
  assert.ok(named.radio.every((name) => name.length > 0), named.radio.join());
  assert.deepEqual(named.group, ['Templates', 'Stat Bias', 'KP', 'CHN', 'CND']);
  // A list of the form's fields tells the plan's from the window's, each keeping its caption.
  const windowNames = [...named.textbox, ...named.combobox, ...named.group];
  assert.deepEqual(planNames.filter((name) => windowNames.includes(name)), []);
  for (const name of ['Status', 'Height', 'Cut', 'Build', 'Templates', 'Stat Bias', 'KP', 'CHN', 'CND']) {
    assert.ok(planNames.includes(`Plan: ${name}`), `${name}: ${planNames.join(', ')}`);
  }
  // The entries say what they take, as in the window.
  assert.equal(described.Status, '0 or more');
  assert.equal(described.Height, '-2 to 25');

  // The rating lines are outputs, each named by its whole line; the live region reads them, so
  // they keep quiet themselves.
  const cdp = await page.tab.createCDPSession();
  const ratings = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
    // The plan's result line is a status too, but unnamed: it is the polite live region.
    .filter((node) => node.role?.value === 'status' && node.name?.value)
    .map((node) => [node.name.value,
      node.properties.find((property) => property.name === 'live')?.value.value ?? 'off']);
  assert.deepEqual(await ratings(), [['Damage Efficiency (Stun/End):', 'off'],
    ['Damage Efficiency% (End):', 'off'], ['Scoring Rating:', 'off']]);

  const region = await page.tab.$eval('#announcer', (r) => [r.getAttribute('aria-live'), r.textContent]);
  assert.deepEqual(region, ['polite', '']);
  await page.click('slugger');
  await page.typeStatus('15');
  const description = await page.tab.$eval('#Memo1', (m) => m.value);
  assert.ok(description.startsWith('SLUGGER'), description);
  assert.equal(await page.tab.$eval('#announcer', (r) => r.textContent),
    'STR 27, KP 0, SPD 17, AGL 19, CHN 10, CND 16, Weight 110. '
    + 'Damage Efficiency (End/Stun): 2115/2115. Damage Efficiency% (End): 84%. Scoring Rating: 1260. '
    + description);
  assert.deepEqual((await ratings()).map(([name]) => name), ['Damage Efficiency (End/Stun): 2115/2115',
    'Damage Efficiency% (End): 84%', 'Scoring Rating: 1260']);
  // A Flasher checks "A lot" itself, and says so before the figures.
  await page.click('flasher');
  assert.match(await page.tab.$eval('#announcer', (r) => r.textContent), /^KP: A lot checked\. STR /);
  await page.click('slugger');
  assert.match(await page.tab.$eval('#announcer', (r) => r.textContent), /^STR /);
  await page.typeHeight('26');
  assert.equal(await page.tab.$eval('#announcer', (r) => r.textContent), 'Too Tall');
  await page.close();
});
