// The random person of the Qt window's test at the page: tests/model's random_person prints each
// action and the screen the window model expects after it; person.mjs performs them with real
// input events and compares the whole screen after every action. A mismatch fails with the seed
// and the shortest sequence of actions found that still shows it.
//
// Each run takes a new seed unless VARNHOLT_RANDOM_SEED names one; VARNHOLT_RANDOM_ACTIONS is the
// amount (20,000 by default). VARNHOLT_RANDOM_REPLAY names a file of action lines (as a failure
// prints them) to perform instead. docs/reliability.md gives the long run.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { randomInt } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { after, before, test } from 'node:test';
import { closeBrowser, launchBrowser } from './page.mjs';
import { expect, openPerson, performBatches, personTool } from './person.mjs';

const replayFile = process.env.VARNHOLT_RANDOM_REPLAY;
const seed = process.env.VARNHOLT_RANDOM_SEED ?? String(randomInt(1, 2 ** 31));
const count = Number(process.env.VARNHOLT_RANDOM_ACTIONS ?? '20000');
// The shortening replays for up to this long; a long run's failure may take longer to shorten.
const shrinkMs = Number(process.env.VARNHOLT_RANDOM_SHRINK_SECONDS ?? '120') * 1000;

let browser;
before(async () => {
  browser = await launchBrowser();
  // The person copies text from elsewhere; the test puts it on the clipboard in their place.
  await browser.browser.defaultBrowserContext().overridePermissions('file://',
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(() => closeBrowser(browser));

// Performs the expected actions on a fresh page: the first mismatch, or null.
async function replay(expectations, options) {
  const person = await openPerson(browser);
  try {
    return await performBatches(person, expectations, options);
  } finally {
    await person.page.close();
  }
}

// Drops runs of actions, then single ones, for as long as the page still goes wrong.
async function shrink(lines) {
  const deadline = Date.now() + shrinkMs;
  for (let chunk = Math.floor(lines.length / 2); chunk >= 1 && Date.now() < deadline;) {
    let dropped = false;
    for (let i = 0; i < lines.length && lines.length > 1 && Date.now() < deadline;) {
      const fewer = [...lines.slice(0, i), ...lines.slice(i + chunk)];
      const failed = fewer.length > 0 ? await replay(expect(fewer)) : null;
      if (failed) {
        lines = fewer.slice(0, failed.index + 1);
        dropped = true;
      } else {
        i += chunk;
      }
    }
    if (!dropped) {
      chunk = Math.floor(chunk / 2);
    }
  }
  return lines;
}

// The model's expectations, as random_person prints them for the seed or the replayed file, one
// at a time: a long run's would not fit in memory at once. `lines` gets each action's line.
async function* readExpectations(lines) {
  const args = replayFile ? ['--replay', replayFile] : ['--seed', seed, '--actions', String(count)];
  const child = spawn(personTool, ['page', ...args], { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.on('close', (code, signal) => resolve(signal ?? code)));
  try {
    for await (const json of readline.createInterface({ input: child.stdout })) {
      const expected = JSON.parse(json);
      lines.push(expected.line);
      yield expected;
    }
    assert.equal(await exited, 0, 'random_person ran');
  } finally {
    child.kill();
  }
}

const what = replayFile ? `the actions of ${replayFile}` : `${count} actions (seed ${seed})`;
test(`a random person's ${what} match the window model`, async (t) => {
  // Shown at once, so that a run stopped from outside still tells its seed.
  t.diagnostic(`seed ${seed}; again with VARNHOLT_RANDOM_SEED=${seed}`);
  const lines = []; // every action so far, for shortening
  const started = Date.now();
  let reported = started;
  const failure = await replay(readExpectations(lines), {
    onBatch: (done) => {
      if (Date.now() - reported > 60_000) {
        reported = Date.now();
        console.log(`${done} actions in ${Math.round((reported - started) / 1000)} s`);
      }
    },
  });
  t.diagnostic(`${lines.length} actions in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  if (!replayFile && !failure) {
    assert.equal(lines.length, count, 'random_person printed every action');
  }
  if (!failure) {
    return;
  }
  const shortest = await shrink(lines.slice(0, failure.index + 1));
  const again = await replay(expect(shortest));
  const file = path.join(os.tmpdir(), `varnholt-random-${seed}.txt`);
  fs.writeFileSync(file, shortest.join('\n') + '\n');
  const says = expect(shortest).map((e, i) => `  ${i + 1}. ${e.says}`).join('\n');
  assert.fail(`seed ${seed}: the page and the model disagree after action ${failure.index + 1}:\n  `
    + (again ?? failure).found.join('\n  ') + `\nReproduced by:\n${says}\nAs lines (in ${file}; `
    + `again with VARNHOLT_RANDOM_REPLAY=${file}, or random_person page --replay ${file}):\n`
    + shortest.join('\n'));
});
