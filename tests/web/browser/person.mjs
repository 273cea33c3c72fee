// The random person's hands at the page: tests/model's random_person prints each action and the
// screen the window model expects after it; this performs the actions with real input events
// through the DevTools protocol (mouse, keys, text from an input method, the clipboard) and
// reads back what the page showed after each one.
//
// Speed comes from not waiting: the events of many actions go out together and the page records
// its own screen after each action, when a marker key that nothing on the page listens to comes
// up. One read then brings back the screens of the whole batch, every field of every action.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage, outputs, radios } from './page.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../..');
export const personTool = process.env.VARNHOLT_RANDOM_PERSON
  ?? path.join(root, 'build/release/tests/model/random_person');

const entries = ['txtaps', 'txtheight'];
// Tab presses from Height to each list, and the list's field in the model's screen.
const lists = {
  key_cut: { tabs: 1, field: 'cut' },
  key_build: { tabs: 2, field: 'build' },
};
// Keys by name, with the Windows key codes Chromium wants. F24 is the marker: no keyboard at hand
// has it and nothing on the page reacts to it.
const keyCodes = {
  End: 35, Home: 36, Backspace: 8, Delete: 46, ArrowUp: 38, ArrowDown: 40, Escape: 27, Tab: 9,
  F24: 135,
};
// The fields compared after every action: the model's screen, and the error box shut.
export const fields = ['status', 'height', 'cut', 'build', 'outputs', 'eff', 'per', 'score', 'memo',
  'checked', 'errors', 'box'];

// Runs in the page: records each opening of the error box, and the screen whenever the marker
// key comes up, as the fields that changed since the screen before.
function installRecorder(outputIds, radioIds) {
  const get = (id) => document.getElementById(id);
  const box = get('errorbox');
  const message = get('errorbox-message');
  let errors = [];
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.oldValue === null) {
        errors.push(message.textContent);
      }
    }
  }).observe(box, { attributes: true, attributeFilter: ['open'], attributeOldValue: true });
  const before = {};
  window.personScreens = [];
  window.addEventListener('keyup', (event) => {
    if (event.code !== 'F24') {
      return;
    }
    const screen = {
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
      errors,
      box: box.open ? message.textContent : null,
    };
    errors = [];
    const changed = {};
    for (const [field, value] of Object.entries(screen)) {
      const json = JSON.stringify(value);
      if (before[field] !== json) {
        before[field] = json;
        changed[field] = value;
      }
    }
    window.personScreens.push(changed);
  }, true);
}

// Input events through the DevTools protocol, as the browser's own input, sent without waiting
// for their answers: the browser hands them to the page in the order sent, and the page handles
// them in that order. The answer to a key comes once the page has handled it.
class Hands {
  constructor(tab, cdp, places) {
    this.tab = tab;
    this.cdp = cdp;
    this.places = places; // each control's middle, read once: the page does not scroll
    this.sent = [];
    this.clipboardUsed = Promise.resolve(); // the answer to the last cut's or paste's key
  }

  send(method, params) {
    const answer = this.cdp.send(method, params);
    answer.catch(() => {}); // awaited in done(); not an unhandled rejection before then
    this.sent.push(answer);
    return answer;
  }

  // Every event sent so far answered: the page has handled them all, as the last is a key.
  async done() {
    const sent = this.sent;
    this.sent = [];
    await Promise.all(sent);
  }

  key(name, type = 'rawKeyDown') {
    const code = keyCodes[name];
    if (type === 'rawKeyDown') {
      this.send('Input.dispatchKeyEvent', { type, key: name, code: name,
        windowsVirtualKeyCode: code });
    }
    this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: name, code: name,
      windowsVirtualKeyCode: code });
  }

  // A key with Ctrl held, carrying the editing command it stands for. (Ctrl's own key events,
  // which nothing on the page reacts to, are left out: a quarter of the events fewer.)
  shortcut(key, command) {
    const letter = key.length === 1;
    const common = { key: letter ? key.toLowerCase() : key, code: letter ? `Key${key}` : key,
      windowsVirtualKeyCode: letter ? key.charCodeAt(0) : keyCodes[key], modifiers: 2 };
    this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...common, commands: [command] });
    this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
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
    }
  }

  // What a person copied elsewhere, on the clipboard before their paste: once the page has
  // handled the last cut or paste before it, which use the clipboard too; the actions between
  // need not wait.
  async copy(text) {
    await this.clipboardUsed;
    await this.tab.evaluate((copied) => navigator.clipboard.writeText(copied), text);
  }

  // A cut or a paste: its key's answer comes once the page has handled it.
  clipboardShortcut(letter, command) {
    this.shortcut(letter, command);
    this.clipboardUsed = this.sent.at(-1);
  }
}

// Sends the events of one action, the screen before it being `before`; the marker key ends it.
async function perform(hands, a, before) {
  const raises = a.errors.length > 0;
  // The error box opens on the action's last event; Escape closes it, as a person may. (Enter
  // presses OK only while OK has the focus, and a double click's second click takes it away.)
  const dismiss = () => {
    if (raises) {
      hands.key('Escape');
    }
  };
  // Into the entry with a click, then to the start or the end of its text, or all of it. Home and
  // End go to the ends of the line as shown, which in text of mixed direction (Arabic-Indic digits
  // and a minus) need not be the ends of the text; Ctrl with them always is.
  const into = (where) => {
    hands.click(entries[a.target]);
    if (where === 'all') {
      hands.shortcut('A', 'selectAll');
    } else {
      hands.shortcut(where, where === 'End' ? 'moveToEndOfDocument' : 'moveToBeginningOfDocument');
    }
  };
  switch (a.kind) {
    case 'type_at_end': into('End'); hands.type(a.text); break;
    case 'type_at_start': into('Home'); hands.type(a.text); break;
    case 'type_over_all': into('all'); hands.type(a.text); break;
    case 'backspace_at_end': into('End'); hands.key('Backspace'); break;
    case 'delete_all': into('all'); hands.key('Delete'); break;
    case 'cut_all': into('all'); hands.clipboardShortcut('X', 'cut'); break;
    case 'paste_at_end':
    case 'paste_over_all':
      await hands.copy(a.text);
      into(a.kind === 'paste_at_end' ? 'End' : 'all');
      hands.clipboardShortcut('V', 'paste');
      break;
    case 'click':
    case 'double_click':
      hands.click(radios[a.target], a.kind === 'click' ? 1 : 2);
      break;
    case 'key_cut':
    case 'key_build': {
      // Into Height, then Tab to the closed list; each arrow moves one item and raises its own
      // change, and its own error box.
      const { tabs, field } = lists[a.kind];
      hands.click('txtheight');
      for (let i = 0; i < tabs; ++i) {
        hands.key('Tab');
      }
      for (let at = before[field]; at !== a.target; at += Math.sign(a.target - at)) {
        hands.key(at < a.target ? 'ArrowDown' : 'ArrowUp');
        dismiss();
      }
      hands.key('F24', 'keyUp');
      return;
    }
    default:
      throw new Error(`the page has no hands for ${a.kind}`);
  }
  dismiss();
  hands.key('F24', 'keyUp');
}

// Each difference between a screen of the page and the model's, as lines.
export function differences(shown, expected) {
  const want = { ...expected, box: null };
  return fields.filter((field) => JSON.stringify(shown[field]) !== JSON.stringify(want[field]))
    .map((field) => `${field}: shown ${JSON.stringify(shown[field])}, expected `
      + JSON.stringify(want[field]));
}

// A fresh page with the recorder and a pair of hands. The address carries a plan, as a shared link
// may: the plan then keeps its own Status instead of searching again after each edit of the
// window's, which would take most of the run's time.
export async function openPerson(browser) {
  const page = await openPage(browser, { viewport: { width: 800, height: 600 },
    fragment: '#plan.status=15&plan.height=any' });
  const start = await page.tab.evaluate((ids) => ({
    places: Object.fromEntries(ids.map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [id, { x: r.x + r.width / 2, y: r.y + r.height / 2 }];
    })),
    cut: document.getElementById('cmbcuts').selectedIndex,
    build: document.getElementById('cmbbuild').selectedIndex,
  }), [...entries, ...radios]);
  await page.tab.evaluate(installRecorder, outputs, radios);
  const hands = new Hands(page.tab, await page.tab.createCDPSession(), start.places);
  return { page, hands, screen: { cut: start.cut, build: start.build } };
}

// Performs expected actions (an array, or an async iterable for a long run) in batches and
// compares the page's screen after each with the model's: the first mismatch as { index, found },
// or null.
export async function performBatches(person, expectations, { batch = 100, onBatch } = {}) {
  const { hands } = person;
  const shown = {};
  let before = person.screen;
  let done = 0;
  const check = async (some) => {
    for (const a of some) {
      await perform(hands, a, before);
      before = a;
    }
    await hands.done();
    const screens = [];
    for (let tries = 0; screens.length < some.length; ++tries) {
      if (tries === 100) {
        throw new Error(`the page recorded ${screens.length} of ${some.length} screens`);
      }
      screens.push(...await hands.tab.evaluate(() => window.personScreens.splice(0)));
    }
    // The hands find the controls where they were at the start. (Asked once a batch: the
    // browser lays the page out to answer.)
    if (await hands.tab.evaluate(() => scrollX !== 0 || scrollY !== 0)) {
      throw new Error('the page has scrolled: the hands no longer find its controls');
    }
    for (let i = 0; i < some.length; ++i) {
      Object.assign(shown, screens[i]);
      const found = differences(shown, some[i]);
      if (found.length > 0) {
        return { index: done + i, found };
      }
    }
    done += some.length;
    onBatch?.(done);
    return null;
  };
  let some = [];
  for await (const a of expectations) {
    some.push(a);
    if (some.length === batch) {
      const failure = await check(some);
      if (failure) {
        return failure;
      }
      some = [];
    }
  }
  return some.length > 0 ? check(some) : null;
}

// The model's expectations for a list of actions in random_person's line format.
export function expect(lines) {
  if (lines.length === 0) {
    return [];
  }
  const file = path.join(os.tmpdir(), `varnholt-actions-${process.pid}.txt`);
  fs.writeFileSync(file, lines.join('\n') + '\n');
  try {
    const out = execFileSync(personTool, ['page', '--replay', file], { encoding: 'utf8',
      maxBuffer: 1 << 30 });
    return out.trim().split('\n').map((line) => JSON.parse(line));
  } finally {
    fs.rmSync(file);
  }
}
