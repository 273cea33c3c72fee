// A random person at the plan's fields: each action types a value, good or bad, into one field,
// ticks a box or picks a sort, and the plan then answers as varnholt-cli table does for the same
// fields: a refusal where the tool refuses, else the tool's first line. The page raises no error
// and never stops answering, whatever was typed before.
//
// Each run takes a new seed unless VARNHOLT_PLAN_SEED names one; VARNHOLT_PLAN_ACTIONS is the
// amount (200 by default).
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { after, before, test } from 'node:test';
import {
  cli, cliArgs, closeBrowser, figures, launchBrowser, openPage, retypePlan, settled, wide,
} from './page.mjs';

const seed = Number(process.env.VARNHOLT_PLAN_SEED ?? randomInt(1, 2 ** 31));
const count = Number(process.env.VARNHOLT_PLAN_ACTIONS ?? '200');

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

// A small generator of its own, so that a seed replays the same actions.
function generator(state) {
  return (n) => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return state % n;
  };
}

// The texts tried, the ends of the 32-bit and 64-bit integers among them.
const typed = {
  status: ['0', '15', '28', '29', '999', '1000', '2147483647', '2147483648', '-1', '', 'x', '0x1f'],
  height: ['any', '5', '2..4', '0..3,7', '-2..0', '26', '2..6', '9..1', '', 'a', '5,5'],
  top: ['20', 'all', '0', '1', '5', '-3', 'x', '', '2147483647'],
  bound: ['', '10', '-5', '4000', '99999', '9223372036854775807', '-9223372036854775808',
    '9223372036854775808', 'x', '1e3'],
};
const sets = { cut: ['low', 'normal', 'high'], template: ['slugger', 'sissy', 'flasher'],
  bias: ['str', 'spd', 'agl', 'none'], kp: ['none', 'little', 'lot'], cnd: ['low', 'average', 'high'] };
const sorts = ['', 'scoring', 'weight', 'end_percent', 'STR'];

// varnholt-cli's answer for the plan: its first line, or null when it refuses the plan.
function cliLine(plan) {
  try {
    const out = cli(['table', ...cliArgs(plan)]);
    const [line, next] = out.split('\n');
    return next === 'No fighter matches this search.' ? `${line} ${next}` : line;
  } catch (error) {
    assert.ok(error.status === 1 || error.status === 2, `varnholt-cli ended ${error.status} (${error.code}): ${error.stderr}`);
    return null;
  }
}

test(`a random person's ${count} actions in the plan's fields (seed ${seed}) are answered as varnholt-cli answers`, async (t) => {
  t.diagnostic(`again with VARNHOLT_PLAN_SEED=${seed}`);
  const next = generator(seed);
  const pick = (list) => list[next(list.length)];
  const page = await openPage(browser, { viewport: wide });
  await page.tab.click('.plan-bounds summary');
  const plan = { status: '0', height: 'any', top: '20', sort: 'scoring', sets: {}, min: {}, max: {} };
  const done = [];
  for (let i = 0; i < count; ++i) {
    const kind = next(6);
    if (kind < 3) {
      const key = ['status', 'height', 'top'][kind];
      plan[key] = pick(typed[key]);
      done.push(`${key} "${plan[key]}"`);
      await retypePlan(page, `#plan-${key}`, plan[key]);
    } else if (kind === 3) {
      const end = pick(['min', 'max']);
      const figure = pick(figures);
      const value = pick(typed.bound);
      done.push(`${end} ${figure} "${value}"`);
      await retypePlan(page, `input[data-key="${end}"][data-field="${figure}"]`, value);
      if (value === '') {
        delete plan[end][figure];
      } else {
        plan[end][figure] = value;
      }
    } else if (kind === 4) {
      const key = pick(Object.keys(sets));
      const item = pick(sets[key]);
      done.push(`tick ${key} ${item}`);
      await page.tab.click(`fieldset[data-key="${key}"] input[value="${item}"]`);
      const ticked = new Set(plan.sets[key] ?? []);
      ticked.has(item) ? ticked.delete(item) : ticked.add(item);
      plan.sets[key] = sets[key].filter((s) => ticked.has(s));
    } else {
      plan.sort = pick(sorts);
      done.push(`sort "${plan.sort}"`);
      await page.tab.select('#plan-sort', plan.sort);
    }
    await settled(page);
    const shown = await page.tab.evaluate(() => ({
      refused: [...document.querySelectorAll('.plan-error')].some((e) => e.textContent !== ''),
      line: document.getElementById('plan-line').textContent,
    }));
    const expected = cliLine(plan);
    const at = `after ${done.join(', ')}`;
    assert.equal(shown.refused, expected === null, `${at}: ${JSON.stringify(shown)}`);
    if (expected !== null) {
      assert.equal(shown.line, expected, at);
    }
    assert.deepEqual(page.errors, [], at);
  }
  await page.close();
});
