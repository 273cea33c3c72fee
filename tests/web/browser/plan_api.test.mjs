// The plan view's C API in the page's own WebAssembly: the same rows, words and bytes as the
// native `varnholt-cli table` for the same query, and the plan's part of a shared address.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { closeBrowser, launchBrowser, openPage } from './page.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../..');
const cli = process.env.VARNHOLT_CLI ?? path.join(root, 'build/release/src/cli/varnholt-cli');

let browser;
let page;
before(async () => {
  browser = await launchBrowser();
  page = await openPage(browser);
});
after(async () => {
  await page?.close();
  await closeBrowser(browser);
});

const call = (name, ...args) => page.tab.evaluate((fn, texts) =>
  ccall(fn, 'string', texts.map(() => 'string'), texts), name, args);

// The plan's pairs as text fields of those keys would hand them over, each value as typed.
const asFields = (plan) => plan.split('&').map((pair) => {
  const [key, value] = pair.split('=');
  return `text\t${key}\t\t\t${decodeURIComponent(value)}`;
}).join('\n');
const answerTo = async (plan) =>
  JSON.parse(await call('varnholt_plan', asFields(plan), 'weight', 'scoring'));

const table = (args) => execFileSync(cli, ['table', ...args], { encoding: 'utf8' });

const searches = [
  {
    plan: 'status=15&height=any&cut=any&build=any&min=cnd:12&max=weight:150&sort=scoring&top=20',
    args: ['--status', '15', '--height', 'any', '--cut', 'any', '--build', 'any', '--min', 'cnd=12',
      '--max', 'weight=150', '--sort', 'scoring', '--top', '20'],
  },
  {
    plan: 'status=3&height=-2..1,25&template=dancer,sissy&kp=little..lot&sort=end_percent&top=all',
    args: ['--status', '3', '--height', '-2..1,25', '--template', 'dancer,sissy', '--kp', 'little..lot',
      '--sort', 'end_percent'],
  },
];

for (const { plan, args } of searches) {
  test(`the page's plan answers as varnholt-cli table ${args.join(' ')}`, async () => {
    assert.equal(await call('varnholt_plan_csv', asFields(plan)), table([...args, '--format', 'csv']));
    const [line, heading, ...rows] = table(args).trimEnd().split('\n');
    const answer = await answerTo(plan);
    assert.deepEqual(answer.errors, []);
    assert.equal(answer.line, line);
    assert.deepEqual(answer.columns.map((c) => c.heading), heading.trim().split(/ +/));
    assert.deepEqual(answer.rows.map((r) => r.cells), rows.map((r) => r.trim().split(/ +/)));
  });
}

test('a refused plan names its field in a player\'s words and lists nothing', async () => {
  const answer = await answerTo('status=15&height=5&top=0');
  assert.deepEqual(answer.errors.map((e) => [e.key, e.message]),
    [['top', 'Rows takes a whole number of 1 or more, or all, not \'0\'.']]);
  assert.equal(answer.rows, undefined);
  assert.equal(await call('varnholt_plan_csv', asFields('status=15&height=5&top=0')), '');
});

test('the plan rides in the shared address beside the fighter', async () => {
  const plan = 'status=15&height=any&min=cnd:12&sort=scoring';
  const { link } = await answerTo(plan);
  assert.equal(link, 'plan.status=15&plan.height=any&plan.min=cnd:12&plan.sort=scoring');
  const fighter = 'status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none'
    + '&chn=average&cnd=average';
  // As the fields hold it: every set, table's defaults filled in.
  const keys = ['status', 'height', 'cut', 'build', 'template', 'bias', 'kp', 'chn', 'cnd', 'min', 'sort', 'top'];
  const fields = keys.map((key) => `text\t${key}\t\t\t`).join('\n');
  assert.equal(await call('varnholt_plan_fields', `${fighter}&${link}`, fields),
    JSON.stringify(['15', 'any', 'low', 'normal', 'any', 'any', 'any', 'any', 'any', 'CND:12', 'scoring', '20']));
  assert.equal(await call('varnholt_plan_fields', `${fighter}&plan.status=15&plan.height=99`, fields), '');

  const shared = await openPage(browser, { fragment: `#${fighter}&${link}` });
  assert.deepEqual(await shared.tab.evaluate(() => [txtaps.value, txtheight.value]), ['15', '5']);
  await shared.close();
});
