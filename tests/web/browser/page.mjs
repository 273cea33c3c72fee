// Drives the page in Debian's Chromium as a person would (keys, clicks, the clipboard) and reads
// what it shows. Paths come from scripts/test-web; the defaults suit a build from the repository.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../..');
export const pageFile = process.env.VARNHOLT_PAGE ?? path.join(root, 'build/web/varnholt.html');
export const pageUrl = pathToFileURL(pageFile).href;
const cliTool = process.env.VARNHOLT_CLI ?? path.join(root, 'build/release/src/cli/varnholt-cli');
export const digestTool =
  process.env.VARNHOLT_DIGEST ?? path.join(root, 'build/release/src/web/domain_digest');
// The caption of the page and of its error box, with the version the build was given.
export const applicationTitle =
  `Varnholt v${execFileSync(path.join(root, 'scripts/version'), { encoding: 'utf8' }).trim()}`;

export const outputs = ['txtstr', 'txtkp', 'txtspd', 'txtagl', 'txtchn', 'txtcnd', 'txtwgt'];
export const radios = ['slugger', 'clincher', 'ropist', 'dancer', 'sissy', 'flasher', 'balanced',
  'bias1', 'bias2', 'bias3', 'bias4', 'kp1', 'kp2', 'kp3', 'chn1', 'chn2', 'chn3', 'cnd1', 'cnd2',
  'cnd3'];

// One headless Chromium per test file, on a fresh profile, that reaches nothing outside.
export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'varnholt-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.VARNHOLT_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 300_000,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`],
  });
  return { browser, profile };
}

export async function closeBrowser(launched) {
  if (launched) {
    await launched.browser.close();
    fs.rmSync(launched.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

// A fresh tab on the page, ready for input.
export async function openPage(launched, { fragment = '', viewport, url = pageUrl } = {}) {
  const tab = await launched.browser.newPage();
  await tab.setViewport(viewport ?? { width: 360, height: 509 });
  const requests = [];
  tab.on('request', (request) => {
    // The plan's search worker is made from the page's own script: no fetch.
    if (!request.url().startsWith('blob:')) {
      requests.push(request.url());
    }
  });
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error.message));
  await tab.goto(url + fragment);
  await tab.waitForSelector('html[data-ready]');
  return new VarnholtPage(tab, requests, errors);
}

// The bytes of the file `name` that `start` (a click or a key) makes the page download, read once
// the browser reports the download complete: a bounded wait on the browser's own word.
export async function download(page, name, start, limit = 60_000) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'varnholt-download-'));
  const session = await page.tab.createCDPSession();
  await session.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  let timer;
  const ended = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${name}: no download within ${limit} ms`)), limit);
    session.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed') {
        resolve();
      } else if (event.state === 'canceled') {
        reject(new Error(`${name}: the download was cancelled`));
      }
    });
  });
  try {
    await start();
    await ended;
    return fs.readFileSync(path.join(folder, name));
  } finally {
    clearTimeout(timer);
    await session.detach();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A viewport wide enough for the plan to stand beside the window.
export const wide = { width: 1100, height: 900 };

// Waits until the plan has run the query its fields hold now.
export async function settled(page) {
  await page.tab.waitForFunction(() => !document.getElementById('plan').hasAttribute('data-pending'));
}

export class VarnholtPage {
  constructor(tab, requests, errors) {
    this.tab = tab;
    this.requests = requests; // every URL the page asked for
    this.errors = errors; // script errors
  }

  close() {
    return this.tab.close();
  }

  // Clicks into the entry, selects its text with the keyboard and types over it, key by key.
  async retype(entry, text) {
    await this.tab.click(`#${entry}`);
    await this.shortcut('KeyA', 'selectAll');
    if (text === '') {
      await this.tab.keyboard.press('Backspace');
    } else {
      await this.tab.keyboard.type(text);
    }
  }

  typeStatus(text) {
    return this.retype('txtaps', text);
  }

  typeHeight(text) {
    return this.retype('txtheight', text);
  }

  // Ctrl with a key, carrying the editing command that key stands for.
  async shortcut(code, command) {
    await this.tab.keyboard.down('Control');
    await this.tab.keyboard.press(code, { commands: [command] });
    await this.tab.keyboard.up('Control');
  }

  click(radio) {
    return this.tab.click(`#${radio}`);
  }

  // Picks an item of a list from the keyboard, arrow by arrow, as its items show.
  async pick(list, item) {
    await this.tab.focus(`#${list}`);
    const { from, to } = await this.tab.$eval(`#${list}`, (select, wanted) => ({
      from: select.selectedIndex,
      to: [...select.options].findIndex((option) => option.text === wanted),
    }), item);
    if (to < 0) {
      throw new Error(`no item "${item}" in ${list}`);
    }
    for (let i = from; i !== to; i += Math.sign(to - from)) {
      await this.tab.keyboard.press(to > from ? 'ArrowDown' : 'ArrowUp');
    }
  }

  // Everything a recalculation can change, as the page shows it.
  shown() {
    return this.tab.evaluate((outputIds, radioIds) => {
      const text = (id) => document.getElementById(id).textContent;
      const value = (id) => document.getElementById(id).value;
      return {
        outputs: outputIds.map(value),
        eff: text('lbleff'),
        per: text('lblper'),
        score: text('lblscore'),
        memo: value('Memo1'),
        checked: radioIds.filter((id) => document.getElementById(id).checked),
      };
    }, outputs, radios);
  }

  errorBox() {
    return this.tab.evaluate(() => {
      const box = document.getElementById('errorbox');
      return {
        open: box.open,
        modal: box.matches(':modal'),
        title: document.getElementById('errorbox-title').textContent,
        message: document.getElementById('errorbox-message').textContent,
      };
    });
  }

  focused() {
    return this.tab.evaluate(() => {
      const active = document.activeElement;
      const whole = active.type === 'text' && active.selectionStart === 0
        && active.selectionEnd === active.value.length;
      return { id: active.id, wholeTextSelected: whole };
    });
  }

  // The address fragment, once the page has written the latest one.
  async fragment() {
    await this.tab.waitForFunction(() => !varnholt.address.timer);
    return this.tab.evaluate(() => location.hash.slice(1));
  }
}

// varnholt-cli's standard output for these arguments; an exit code other than 0 throws, with its
// standard error. A whole Status's table of every row runs to tens of megabytes, past
// execFileSync's default limit of 1 MiB.
export function cli(args) {
  return execFileSync(cliTool, args, {
    encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 256 * 1024 * 1024,
  });
}

// What varnholt-cli fighter says of the same inputs, spelled as on its command line.
export function cliFighter(f) {
  const args = ['fighter', '--format', 'json', '--status', f.status, '--height', f.height,
    '--template', f.template, '--cut', f.cut ?? 'low', '--build', f.build ?? 'normal',
    '--bias', f.bias ?? 'none', '--kp', f.kp ?? 'none', '--chn', f.chn ?? 'average',
    '--cnd', f.cnd ?? 'average'];
  return JSON.parse(cli(args));
}

// The screen the page must show for a fighter of varnholt-cli.
export function expectedScreen(sheet) {
  return {
    outputs: [sheet.STR, sheet.KP, sheet.SPD, sheet.AGL, sheet.CHN, sheet.CND, sheet.weight]
      .map(String),
    eff: sheet.efficiency_caption,
    per: sheet.percent_caption,
    score: sheet.scoring_caption,
    memo: sheet.description,
  };
}

// The window's buttons for varnholt-cli's spellings of the choices.
export const buttonOf = {
  bias: { str: 'bias1', spd: 'bias2', agl: 'bias3', none: 'bias4' },
  kp: { none: 'kp1', little: 'kp2', lot: 'kp3' },
  chn: { low: 'chn1', average: 'chn2', high: 'chn3' },
  cnd: { low: 'cnd1', average: 'cnd2', high: 'cnd3' },
};
export const itemOf = {
  cut: { low: 'low', normal: 'normal', high: 'high' },
  build: { 'very-light': 'very light', light: 'light', 'little-light': 'little light',
    normal: 'normal', 'little-heavy': 'little heavy', heavy: 'heavy', 'very-heavy': 'very heavy' },
};

// Enters a fighter the way a person would: levels first, then the template, the lists and the
// entries.
export async function enterFighter(page, f) {
  for (const group of ['bias', 'kp', 'chn', 'cnd']) {
    if (f[group]) {
      await page.click(buttonOf[group][f[group]]);
    }
  }
  await page.click(f.template);
  await page.pick('cmbcuts', itemOf.cut[f.cut ?? 'low']);
  await page.pick('cmbbuild', itemOf.build[f.build ?? 'normal']);
  await page.typeHeight(f.height);
  await page.typeStatus(f.status);
}

export const figures = ['STR', 'KP', 'SPD', 'AGL', 'CHN', 'CND', 'end', 'stun', 'end_percent', 'scoring', 'weight'];

// A plan as the page's fields hold it, on varnholt-cli table's command line, its bounds in the
// order the page lists them.
export function cliArgs(plan) {
  const args = ['--status', plan.status ?? '0', '--height', plan.height ?? 'any'];
  for (const key of ['cut', 'build', 'template', 'bias', 'kp', 'chn', 'cnd']) {
    args.push(`--${key}`, plan.sets?.[key]?.join(',') || 'any');
  }
  for (const field of figures) {
    for (const end of ['min', 'max']) {
      if (plan[end]?.[field] !== undefined) {
        args.push(`--${end}`, `${field}=${plan[end][field]}`);
      }
    }
  }
  // The page sorts by Scoring Rating unless told otherwise; '' is the listing order.
  const sort = plan.sort ?? 'scoring';
  if (sort) {
    args.push('--sort', sort);
  }
  if ((plan.top ?? '20') !== 'all') {
    args.push('--top', plan.top ?? '20');
  }
  return args;
}

// Types over a field of the plan, found by its selector, as a person would.
export async function retypePlan(page, selector, text) {
  await page.tab.click(selector, { count: 3 });
  await page.shortcut('KeyA', 'selectAll');
  if (text === '') {
    await page.tab.keyboard.press('Backspace');
  } else {
    await page.tab.keyboard.type(text);
  }
}

// Opens a section below the window by its title, as a person clicks it, and waits until it shows
// the window's fighter.
export async function openSection(page, key) {
  await page.tab.click(`#advice-${key}-title`);
  await page.tab.waitForSelector(`#advice-${key}[open][data-drawn]`);
  await adviceSettled(page);
}

// Waits until every open section below the window shows what the window holds now.
export async function adviceSettled(page) {
  await page.tab.waitForFunction(() => !document.getElementById('advice').hasAttribute('data-pending')
    && [...document.querySelectorAll('.advice-part[open]')].every((part) =>
      part.getAttribute('data-drawn') === part.getAttribute('data-wanted')));
}
