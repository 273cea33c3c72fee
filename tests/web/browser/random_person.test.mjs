// The random person of the Qt window's test at the page: tests/model's random_person prints each
// action and the screen the window model expects after it; this drives the page with real input
// events (mouse, keys, the clipboard) and compares the whole screen after every action. A mismatch
// fails with the seed and the shortest sequence of actions found that still shows it.
//
// VARNHOLT_RANDOM_SEED (default 1) and VARNHOLT_RANDOM_ACTIONS (default 20000) choose the person;
// the test runs only when one of them is set. docs/reliability.md gives the long run.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { after, before, test } from 'node:test';
import { closeBrowser, launchBrowser, openPage, outputs, radios } from './page.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../..');
const person = process.env.VARNHOLT_RANDOM_PERSON
  ?? path.join(root, 'build/release/tests/model/random_person');
const seed = process.env.VARNHOLT_RANDOM_SEED ?? '1';
const count = process.env.VARNHOLT_RANDOM_ACTIONS ?? '20000';
// Runs when asked for: at tens of milliseconds an action it is too slow for every run of the
// page's tests yet, and a run of thousands has met mismatches not yet explained.
const asked = process.env.VARNHOLT_RANDOM_ACTIONS !== undefined
  || process.env.VARNHOLT_RANDOM_SEED !== undefined;

let browser;
before(async () => {
  browser = await launchBrowser();
  // The person copies text from elsewhere; the test puts it on the clipboard in their place.
  await browser.browser.defaultBrowserContext().overridePermissions('file://',
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(() => closeBrowser(browser));

// Keys by name, with the Windows key codes Chromium wants.
const keys = {
  End: 35, Home: 36, Backspace: 8, Delete: 46, ArrowUp: 38, ArrowDown: 40, Escape: 27, Control: 17,
};

// The page's hands: input events through the DevTools protocol, as the browser's own input. Mouse
// events are answered before the page has handled them, so what they do is waited for.
class Hands {
  constructor(page, cdp, places) {
    this.page = page;
    this.cdp = cdp;
    this.places = places; // each control's middle, read once: controls never move
    this.last = Promise.resolve();
    this.mouseUps = 0;
  }

  // Each event waits for the answer to the one before: the browser may reorder events of
  // different kinds (mouse, keys, text) sent at once.
  send(method, params) {
    this.last = this.last.then(() => this.cdp.send(method, params));
  }

  done() {
    return this.last;
  }

  key(name) {
    const code = keys[name];
    this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: name, code: name,
      windowsVirtualKeyCode: code });
    this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: name, code: name,
      windowsVirtualKeyCode: code });
  }

  // The browser answers a mouse event before the page has handled it: waits until the page has
  // seen every button released so far, and so the clicks that came with them.
  async clicksHandled() {
    await this.done();
    const released = (sent) => window.personMouseUps >= sent;
    for (let tries = 0; !(await this.page.tab.evaluate(released, this.mouseUps)); ++tries) {
      if (tries === 1000) {
        throw new Error('the page did not take the click');
      }
    }
  }

  // Ctrl with a letter, carrying the editing command that key stands for.
  shortcut(letter, command) {
    const code = letter.charCodeAt(0);
    const common = { key: letter.toLowerCase(), code: `Key${letter}`, windowsVirtualKeyCode: code,
      modifiers: 2 };
    this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Control', code: 'ControlLeft',
      windowsVirtualKeyCode: keys.Control, modifiers: 2 });
    this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...common, commands: [command] });
    this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Control', code: 'ControlLeft',
      windowsVirtualKeyCode: keys.Control });
  }

  // A printable ASCII character from its key; anything else whole, as an input method sends it.
  type(text) {
    if (text.length === 1 && text >= ' ' && text <= '~') {
      const upper = text.toUpperCase();
      const code = /[0-9A-Z]/.test(upper) ? upper.charCodeAt(0) : 0;
      this.send('Input.dispatchKeyEvent', { type: 'keyDown', key: text, text,
        unmodifiedText: text, windowsVirtualKeyCode: code });
      this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: text, windowsVirtualKeyCode: code });
    } else {
      this.send('Input.insertText', { text });
    }
  }

  click(id, clicks = 1) {
    const { x, y } = this.places[id];
    for (let clickCount = 1; clickCount <= clicks; ++clickCount) {
      this.send('Input.dispatchMouseEvent',
        { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount });
      this.send('Input.dispatchMouseEvent',
        { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount });
      ++this.mouseUps;
    }
  }
}

const entries = ['txtaps', 'txtheight'];
const lists = { key_cut: 'cmbcuts', key_build: 'cmbbuild' };

// Everything the model predicts, and the error box, read in one go.
function readScreen(tab) {
  return tab.evaluate((outputIds, radioIds) => {
    const get = (id) => document.getElementById(id);
    const box = get('errorbox');
    return {
      status: get('txtaps').value,
      height: get('txtheight').value,
      cut: get('cmbcuts').selectedIndex,
      build: get('cmbbuild').selectedIndex,
      outputs: outputIds.map((id) => get(id).value),
      eff: get('lbleff').textContent,
      per: get('lblper').textContent,
      score: get('lblscore').textContent,
      memo: get('Memo1').value,
      checked: radioIds.filter((id) => get(id).checked),
      box: box.open ? get('errorbox-message').textContent : null,
    };
  }, outputs, radios);
}

// Reads the screen; an open error box is noted and closed with Escape, as a person may. (Enter
// presses OK only while OK has the focus, and a second click of a double click on the box takes
// it away.)
async function readAndDismiss(hands, errors) {
  const screen = await readScreen(hands.page.tab);
  if (screen.box !== null) {
    errors.push(screen.box);
    hands.key('Escape');
    await hands.done(); // the box closes as the key goes down
  }
  return screen;
}

async function perform(hands, a) {
  const errors = [];
  const entry = entries[a.target];
  // Into the entry with a click; the keys wait until the page has handled it.
  const into = async (where) => {
    hands.click(entry);
    await hands.clicksHandled();
    if (where === 'all') {
      hands.shortcut('A', 'selectAll');
    } else {
      hands.key(where);
    }
  };
  const paste = async (where) => {
    await hands.page.tab.evaluate((text) => navigator.clipboard.writeText(text), a.text);
    await into(where);
    hands.shortcut('V', 'paste');
  };
  switch (a.kind) {
    case 'type_at_end': await into('End'); hands.type(a.text); break;
    case 'type_at_start': await into('Home'); hands.type(a.text); break;
    case 'type_over_all': await into('all'); hands.type(a.text); break;
    case 'backspace_at_end': await into('End'); hands.key('Backspace'); break;
    case 'delete_all': await into('all'); hands.key('Delete'); break;
    case 'cut_all': await into('all'); hands.shortcut('X', 'cut'); break;
    case 'paste_at_end': await paste('End'); break;
    case 'paste_over_all': await paste('all'); break;
    case 'click':
    case 'double_click':
      hands.click(radios[a.target], a.kind === 'click' ? 1 : 2);
      await hands.clicksHandled();
      break;
    case 'key_cut':
    case 'key_build': {
      // The closed list has the focus; each arrow moves one item, and an error box that opens
      // on the way is closed before the next arrow.
      const list = lists[a.kind];
      for (;;) {
        const at = await hands.page.tab.$eval(`#${list}`, (select) => {
          select.focus();
          return select.selectedIndex;
        });
        if (at === a.target) {
          break;
        }
        hands.key(at < a.target ? 'ArrowDown' : 'ArrowUp');
        await hands.done();
        await readAndDismiss(hands, errors);
      }
      break;
    }
    default:
      throw new Error(`the page has no hands for ${a.kind}`);
  }
  await hands.done();
  const screen = await readAndDismiss(hands, errors);
  return { ...screen, errors };
}

// Each difference between the page and the model, as lines.
function differences(shown, expected) {
  const found = [];
  for (const key of ['status', 'height', 'cut', 'build', 'outputs', 'eff', 'per', 'score', 'memo',
    'checked', 'errors']) {
    if (JSON.stringify(shown[key]) !== JSON.stringify(expected[key])) {
      found.push(`${key}: shown ${JSON.stringify(shown[key])}, expected ${JSON.stringify(expected[key])}`);
    }
  }
  return found;
}

async function freshHands() {
  const page = await openPage(browser, { viewport: { width: 800, height: 600 } });
  // Counts what the page has handled of the mouse, seen before anything of the page sees it.
  await page.tab.evaluate(() => {
    window.personMouseUps = 0;
    document.addEventListener('mouseup', () => ++window.personMouseUps, true);
  });
  const places = await page.tab.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, { x: r.x + r.width / 2, y: r.y + r.height / 2 }];
  })), [...entries, ...radios]);
  return new Hands(page, await page.tab.createCDPSession(), places);
}

// Performs the expected actions one by one on a fresh page: the first mismatch, or null.
async function replay(expectations) {
  const hands = await freshHands();
  try {
    for (let i = 0; i < expectations.length; ++i) {
      const found = differences(await perform(hands, expectations[i]), expectations[i]);
      if (found.length > 0) {
        return { index: i, found };
      }
    }
    return null;
  } finally {
    await hands.page.close();
  }
}

// The model's expectations for a list of actions in random_person's line format.
function expect(lines) {
  if (lines.length === 0) {
    return [];
  }
  const file = path.join(os.tmpdir(), `varnholt-actions-${process.pid}.txt`);
  fs.writeFileSync(file, lines.join('\n') + '\n');
  const out = execFileSync(person, ['page', '--replay', file], { encoding: 'utf8',
    maxBuffer: 1 << 30 });
  fs.rmSync(file);
  return out.trim().split('\n').map((line) => JSON.parse(line));
}

// Drops runs of actions, then single ones, for as long as the page still goes wrong; within a
// few minutes, as replays in a browser are slow.
async function shrink(lines) {
  const deadline = Date.now() + 180_000;
  for (let chunk = Math.floor(lines.length / 2); chunk >= 1 && Date.now() < deadline;) {
    let dropped = false;
    for (let i = 0; i < lines.length && lines.length > 1 && Date.now() < deadline;) {
      const fewer = [...lines.slice(0, i), ...lines.slice(i + chunk)];
      if (fewer.length === 0) {
        break;
      }
      const failed = await replay(expect(fewer));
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

test(`a random person's ${count} actions (seed ${seed}) match the window model`,
  { skip: !asked && 'set VARNHOLT_RANDOM_ACTIONS or VARNHOLT_RANDOM_SEED to run it' }, async () => {
  const child = spawn(person, ['page', '--seed', seed, '--actions', count],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = []; // the actions so far, for shrinking
  const hands = await freshHands();
  let failure = null;
  for await (const json of readline.createInterface({ input: child.stdout })) {
    const expected = JSON.parse(json);
    lines.push(expected.line);
    const found = differences(await perform(hands, expected), expected);
    if (found.length > 0) {
      failure = { index: lines.length, found };
      child.kill();
      break;
    }
  }
  await hands.page.close();
  if (!failure) {
    assert.equal(String(lines.length), count, 'random_person printed every action');
    return;
  }
  const shortest = await shrink(lines);
  const again = await replay(expect(shortest));
  const says = expect(shortest).map((e, i) => `  ${i + 1}. ${e.says}`).join('\n');
  assert.fail(`seed ${seed}: the page and the model disagree after action ${failure.index}:\n  `
    + (again ?? failure).found.join('\n  ') + `\nReproduced by:\n${says}\nAs lines for `
    + `random_person page --replay:\n${shortest.join('\n')}`);
});
