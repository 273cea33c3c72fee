// The plan's search runs beside the page, not in its way: while a search is held unfinished, keys
// in the window's Status and in the plan's bounds are answered at once; the search's answer comes
// afterwards, and an answer to fields since changed is never drawn. Where a browser refuses the
// worker, the page searches as before.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { after, before, test } from 'node:test';
import {
  cli, cliFighter, closeBrowser, expectedScreen, launchBrowser, openPage, pageFile, settled, wide,
} from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

const fighter = { status: '15', height: '5', cut: 'normal', build: 'normal', template: 'slugger',
  bias: 'none', kp: 'none', chn: 'average', cnd: 'average' };

async function searchWorker(tab) {
  for (let wait = 0; wait < 10_000; wait += 20) {
    const [worker] = tab.workers();
    if (worker) {
      return worker;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error('the plan searches in no worker');
}

async function retype(page, selector, text) {
  await page.tab.click(selector, { count: 3 });
  await page.shortcut('KeyA', 'selectAll');
  await page.tab.keyboard.type(text);
}

// The plan's rows as varnholt-cli table lists them for a Status under a weight, every choice.
function cliRows(status, weight) {
  const out = cli(['table', '--status', status, '--height', 'any', '--cut', 'any', '--build', 'any',
    '--template', 'any', '--bias', 'any', '--kp', 'any', '--chn', 'any', '--cnd', 'any',
    '--max', `weight=${weight}`, '--sort', 'scoring', '--top', '20']);
  const [line, , ...rows] = out.trimEnd().split('\n');
  return { line, rows: rows.map((r) => r.trim().split(/\s+/)) };
}

function shownRows(page) {
  return page.tab.evaluate(() => ({
    line: document.getElementById('plan-line').textContent,
    rows: [...document.getElementById('plan-results').tBodies[0].rows].map((tr) =>
      [...tr.cells].slice(0, -1).map((td) => td.textContent)),
  }));
}

test('keys in the window and in a bound are answered while a search is held; '
  + 'only the latest answer is drawn', async () => {
  const page = await openPage(browser, { viewport: wide, fragment: `#${new URLSearchParams(fighter)}` });
  await settled(page);
  const drawnBefore = await shownRows(page);
  await page.tab.evaluate(() => {
    window.drawnQueries = [];
    new MutationObserver(() => window.drawnQueries.push(document.getElementById('plan').dataset.query))
      .observe(document.getElementById('plan'), { attributes: true, attributeFilter: ['data-query'] });
  });
  // The worker stops at the start of its next question, as a search that does not end.
  const worker = await searchWorker(page.tab);
  await worker.client.send('Debugger.enable');
  const held = new Promise((resolve) => worker.client.once('Debugger.paused', resolve));
  await worker.client.send('Debugger.pause');
  await page.tab.click('.plan-bounds summary');
  await retype(page, 'input[data-key="max"][data-field="weight"]', '150');
  await held;

  // The window's Status, which the plan follows, and a bound: each key is answered meanwhile.
  await page.typeStatus('14');
  const { checked, ...figures } = await page.shown();
  assert.deepEqual(figures, expectedScreen(cliFighter({ ...fighter, status: '14' })));
  await retype(page, 'input[data-key="max"][data-field="weight"]', '140');
  assert.deepEqual(await page.tab.evaluate(() => [document.getElementById('plan-status').value,
    document.querySelector('input[data-key="max"][data-field="weight"]').value,
    document.getElementById('plan').hasAttribute('data-pending')]), ['14', '140', true]);
  assert.deepEqual(await shownRows(page), drawnBefore);

  // Let go, the held answer (Status 15 under 150) is dropped and the latest fields are drawn.
  await worker.client.send('Debugger.resume');
  await settled(page);
  assert.deepEqual(await shownRows(page), cliRows('14', '140'));
  const drawn = await page.tab.evaluate(() => window.drawnQueries);
  assert.equal(drawn.length, 1, drawn.join('\n'));
  assert.match(drawn[0], /^status=14&.*max=weight%3A140/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// From disk and from a static host through the worker; from a host whose policy refuses workers,
// on the page's thread.
const openings = {
  'from disk, in the worker': { workers: 1 },
  'from a static web host, in the worker': { workers: 1, headers: {} },
  'from a host that refuses workers, on the page\'s thread': {
    workers: 0, headers: { 'content-security-policy': "worker-src 'none'" } },
};

for (const [name, how] of Object.entries(openings)) {
  test(`the plan answers ${name}`, async () => {
    const server = how.headers ? http.createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8', ...how.headers });
      response.end(fs.readFileSync(pageFile));
    }) : null;
    await new Promise((resolve) => (server ? server.listen(0, '127.0.0.1', resolve) : resolve()));
    const url = server ? `http://127.0.0.1:${server.address().port}/varnholt.html` : undefined;
    const page = await openPage(browser, { viewport: wide, fragment: `#${new URLSearchParams(fighter)}`, url });
    await settled(page);
    await page.tab.click('.plan-bounds summary');
    await retype(page, 'input[data-key="max"][data-field="weight"]', '130');
    await settled(page);
    assert.deepEqual(await shownRows(page), cliRows('15', '130'));
    assert.equal(page.tab.workers().length, how.workers);
    assert.deepEqual(page.errors, []);
    await page.close();
    server?.close();
  });
}
