// The page in headless Chromium: navigation from disk to the page ready for input against a bare
// page, a key press in Status to every output written, the key to the next frame painted against
// the same key in a bare text box, the plan over a whole Status, with its search in the worker
// and on the page's own thread, and the advice below the window: pointing at a choice to its
// what-if line painted, and a key to every section drawn anew. Each at the CPU throttling rates
// given (--rates=1,4: Chromium slows the page's thread alone, as a mid-range phone is emulated at
// 4), measured inside the page, so the driver's own delays do not count. Run as
// docs/performance.md shows (--only=ready, keys, paint, plan or advice for one part); needs
// scripts/build-web and tests/web's modules.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  closeBrowser, launchBrowser, openPage, pageFile, pageUrl, wide,
} from '../tests/web/browser/page.mjs';

const args = Object.fromEntries(process.argv.slice(2).map((a) => a.replace(/^--/, '').split('=')));
const loads = Number(args.loads ?? 30);
const keys = Number(args.keys ?? 300);
const paintRounds = Number(args['paint-rounds'] ?? 3); // tabs of each, `keys` keys in each tab
// With --plan-own-status, the page opens on a link whose plan keeps a Status of its own, its rows
// and chart drawn, instead of following the window's; with --advice-open, on a link that opens
// every section below the window, each drawn anew once the keys pause.
const everySection = 'open=whatif.working.standing.statuses';
const paintFragment = `#${['plan-own-status' in args ? 'plan.status=15&plan.height=any' : '',
  'advice-open' in args ? everySection : ''].filter(Boolean).join('&')}`;
const rates = (args.rates ?? '1,4').split(',').map(Number);
const parts = args.only ? [args.only] : ['ready', 'keys', 'paint', 'plan', 'advice'];
// The CPU throttling rate of every tab the bench opens from now on.
let rate = 1;

async function throttled(tab) {
  const session = await tab.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  return tab;
}

async function newTab(launched) {
  return throttled(await launched.browser.newPage());
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const f = (v) => v.toFixed(3);
  return `median ${f(at(0.5))} ms, p90 ${f(at(0.9))} ms, min ${f(sorted[0])} ms, max ${f(sorted.at(-1))} ms (n=${sorted.length})`;
}

// The floor of start-up: a page of one text box that takes the focus, in the same browser.
const barePage = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'varnholt-bench-')), 'bare.html');
fs.writeFileSync(barePage, '<!doctype html><html lang="en"><meta charset="utf-8"><title>bare</title>'
  + '<input id="bare"><script>document.getElementById("bare").focus();'
  + 'performance.mark("varnholt-ready");</script></html>');

// What the page's own markup costs before any script: the page's file with its module and script
// replaced by the focus in Status, the controls shown as the running page shows them. No start-up
// of the page can be quicker than this.
const markupPage = path.join(path.dirname(barePage), 'markup.html');
fs.writeFileSync(markupPage, fs.readFileSync(pageFile, 'utf8').replace(
  /<script type="application\/wasm"[^]*<\/script>/,
  '<script>document.documentElement.setAttribute("data-running", "");'
  + 'document.getElementById("txtaps").focus();performance.mark("varnholt-ready");</script>'));

// From the start of navigation to the end of start-up (the focus in Status), each in a fresh tab,
// the page, the bare page and the page's markup alone in turn.
async function readyTimes(launched) {
  const times = { page: [], bare: [], markup: [] };
  const urls = { page: pageUrl, bare: pathToFileURL(barePage).href,
    markup: pathToFileURL(markupPage).href };
  for (let i = 0; i < loads + 2; ++i) {
    for (const [name, url] of Object.entries(urls)) {
      const tab = await newTab(launched);
      await tab.goto(url);
      await tab.waitForFunction(() => performance.getEntriesByName('varnholt-ready').length);
      const ready = await tab.evaluate(
        () => performance.getEntriesByName('varnholt-ready')[0].startTime);
      if (i >= 2) { // the first loads warm the browser's caches
        times[name].push(ready);
      }
      await tab.close();
    }
  }
  return times;
}

// Each key, '5' or Backspace in turn on "15", recalculates with a valid Status. The time runs from
// the keydown event to the end of the input event's handlers, where every output has been
// written; and on to the next frame, when the browser can paint them.
async function keyTimes(tab) {
  await tab.evaluate(() => {
    window.keyTimes = [];
    document.addEventListener('keydown', () => {
      window.keyStart = performance.now();
    }, true);
    // Before the page's own listener, and after it: the recalculation itself.
    document.addEventListener('input', () => {
      window.handlerStart = performance.now();
    }, true);
    document.addEventListener('input', () => {
      const written = performance.now();
      const start = window.keyStart;
      const handler = written - window.handlerStart;
      requestAnimationFrame(() => window.keyTimes.push([written - start, performance.now() - start, handler]));
    });
  });
  // Keys come as a quick typist's do: each once the last one's frame is out and the page idle.
  for (let i = 0; i < keys + 20; ++i) {
    await tab.keyboard.press(i % 2 === 0 ? 'Backspace' : '5');
    await tab.waitForFunction((count) => window.keyTimes.length === count, {}, i + 1);
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
  const times = await tab.evaluate(() => window.keyTimes.slice(20));
  return { written: times.map((t) => t[0]), frame: times.map((t) => t[1]),
    handler: times.map((t) => t[2]) };
}

// The page in a fresh tab, throttled once it is ready.
async function openThrottled(launched, options) {
  const page = await openPage(launched, options);
  await throttled(page.tab);
  return page;
}

async function pageKeyTimes(launched, template) {
  const page = await openThrottled(launched);
  await page.click(template);
  await page.typeHeight('5');
  await page.typeStatus('15');
  const times = await keyTimes(page.tab);
  await page.close();
  return times;
}

// The floor: the same keys in a bare text box of the same browser, with nothing listening.
async function bareKeyTimes(launched) {
  const tab = await newTab(launched);
  await tab.setContent('<input id="bare" value="15" maxlength="3">');
  await tab.click('#bare');
  await tab.keyboard.press('End');
  const times = await keyTimes(tab);
  await tab.close();
  return times;
}

// The Plan view over a whole Status (402,192 fighters, two bounds, sorted, the top 20): from the
// last key of a bound to the rows and the chart drawn, whatever the page waits before it asks.
// Measured inside the page, between the bound's input event and the plan's drawing of that query.
// From `url`, the page searches in its worker or, served where workers are refused, on its own
// thread, which throttling slows as it would on a phone.
async function planTimes(launched, count, url) {
  const page = await openThrottled(launched, { viewport: wide, url });
  const tab = page.tab;
  await tab.waitForFunction(() => !document.getElementById('plan').hasAttribute('data-pending'));
  await tab.click('#plan-status', { count: 3 });
  await tab.keyboard.type('15');
  await tab.select('#plan-sort', 'scoring');
  await tab.click('.plan-bounds summary');
  await tab.click('input[data-key="min"][data-field="CND"]');
  await tab.keyboard.type('12');
  await tab.evaluate(() => {
    window.planTimes = [];
    const plan = document.getElementById('plan');
    document.getElementById('planform').addEventListener('input', () => {
      window.planStart = performance.now();
    }, true);
    new MutationObserver(() => {
      if (!plan.hasAttribute('data-pending') && window.planStart) {
        const drawn = performance.now() - window.planStart;
        window.planStart = 0;
        requestAnimationFrame(() => window.planTimes.push([drawn, performance.now()]));
      }
    }).observe(plan, { attributes: true, attributeFilter: ['data-query', 'data-pending'] });
  });
  await tab.click('input[data-key="max"][data-field="weight"]');
  // Each bound in turn, 150 and 149, so every key asks a new whole-Status query.
  for (let i = 0; i < count; ++i) {
    await tab.click('input[data-key="max"][data-field="weight"]', { count: 3 });
    await tab.keyboard.type(i % 2 === 0 ? '150' : '149', { delay: 0 });
    await tab.waitForFunction((n) => window.planTimes.length === n, { timeout: 60_000 }, i + 1);
  }
  const times = await tab.evaluate(() => window.planTimes.map((t) => t[0]));
  await page.close();
  return times;
}

// Key to paint, measured from outside the page's handlers: from the moment the browser took the key
// in (the keydown event's timeStamp, which the browser sets when the key arrives from the protocol's
// Input.dispatchKeyEvent, before the page's script runs) to the end of the next frame with every
// output written: a message posted from that frame's animation callback is delivered once the
// frame's style, layout and paint are done. Split into the three stretches between.
async function keyToPaintTimes(tab) {
  await tab.evaluate(() => {
    window.paintTimes = [];
    let arrived = 0;
    document.addEventListener('keydown', (event) => {
      arrived = event.timeStamp;
    }, true);
    // Added after the page's own listeners, so this runs once all eleven outputs are written.
    document.addEventListener('input', () => {
      const key = arrived;
      const written = performance.now();
      requestAnimationFrame(() => {
        const frame = performance.now();
        const after = new MessageChannel();
        after.port1.onmessage = () => {
          const painted = performance.now();
          window.paintTimes.push([painted - key, written - key, frame - written, painted - frame]);
        };
        after.port2.postMessage(0);
      });
    });
  });
  // A pause of 30 ms and a random part of a 60 Hz frame, so that keys fall anywhere between two
  // frames, in the page as in the bare box, and the wait for the frame is alike in both.
  for (let i = 0; i < keys + 20; ++i) {
    await tab.keyboard.press(i % 2 === 0 ? 'Backspace' : '5');
    await tab.waitForFunction((count) => window.paintTimes.length === count, {}, i + 1);
    await new Promise((resolve) => setTimeout(resolve, 30 + Math.random() * 17));
  }
  const times = await tab.evaluate(() => window.paintTimes.slice(20));
  return { painted: times.map((t) => t[0]), written: times.map((t) => t[1]),
    waiting: times.map((t) => t[2]), frame: times.map((t) => t[3]) };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The page's Status against a bare <input> in the same browser, each in a fresh tab, in turn, so
// that load on the machine falls on both alike; the ratio is of the medians.
async function keyToPaintRatios(launched, rounds) {
  const page = { painted: [], written: [], waiting: [], frame: [] };
  const bare = { painted: [], written: [], waiting: [], frame: [] };
  const add = (into, times) => Object.keys(into).forEach((k) => into[k].push(...times[k]));
  for (let round = 0; round < rounds; ++round) {
    const bareTab = await newTab(launched);
    await bareTab.setContent('<input id="bare" value="15" maxlength="3">');
    await bareTab.click('#bare');
    await bareTab.keyboard.press('End');
    add(bare, await keyToPaintTimes(bareTab));
    await bareTab.close();
    const opened = await openThrottled(launched, { fragment: paintFragment });
    await opened.click('slugger');
    await opened.typeHeight('5');
    await opened.typeStatus('15');
    add(page, await keyToPaintTimes(opened.tab));
    await opened.close();
  }
  for (const [name, figure] of [['key to frame painted', 'painted'],
    ['of which key to outputs written', 'written'], ['waiting for the frame', 'waiting'],
    ['the frame (style, layout, paint)', 'frame']]) {
    console.log(`    ${name}: page ${summary(page[figure])}`);
    console.log(`    ${' '.repeat(name.length)}  bare ${summary(bare[figure])}`);
  }
  const ratio = (figure) => (median(page[figure]) / median(bare[figure])).toFixed(2);
  // The frame's wait depends on where the key fell between two frames, not on the page.
  const busy = (t) => t.written.map((w, i) => w + t.frame[i]);
  console.log(`  key to paint, page / bare: ${ratio('painted')} (outputs written ${ratio('written')}, `
    + `the frame ${ratio('frame')}, the work without the wait `
    + `${(median(busy(page)) / median(busy(bare))).toFixed(2)})`);
}

// Each key to its outputs written, as measured inside the page.
async function keyWrittenTimes(launched) {
  const bare = await bareKeyTimes(launched);
  console.log(`  key in a bare text box:  to its input event's end ${summary(bare.written)}`);
  for (const template of ['slugger', 'flasher']) {
    const { written, frame, handler } = await pageKeyTimes(launched, template);
    console.log(`  key in Status, ${template}: to outputs written ${summary(written)}`);
    console.log(`    of which the recalculation: ${summary(handler)}`);
    console.log(`    to the next frame:      ${summary(frame)}`);
  }
}

// Pointing at a choice to its what-if line painted: from the pointer's arrival (the pointerover
// event's timeStamp) to the end of the first frame whose line is that choice's, and how many frames
// that took. Two buttons of one group in turn, each a change from the window's CND.
async function pointTimes(launched, count) {
  const page = await openThrottled(launched, { viewport: wide,
    fragment: '#status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none'
      + '&chn=average&cnd=average' });
  const tab = page.tab;
  await tab.evaluate(() => {
    window.pointTimes = [];
    const line = document.getElementById('advice-line');
    document.getElementById('Form1').addEventListener('pointerover', (event) => {
      const arrived = event.timeStamp;
      const wanted = document.getElementById(`advice-about-${event.target.id}`)?.textContent;
      if (!wanted) {
        return;
      }
      let frames = 0;
      const frame = () => {
        ++frames;
        if (line.textContent !== wanted) {
          requestAnimationFrame(frame);
          return;
        }
        const after = new MessageChannel();
        after.port1.onmessage = () => window.pointTimes.push([performance.now() - arrived, frames]);
        after.port2.postMessage(0);
      };
      requestAnimationFrame(frame);
    });
  });
  const boxes = await Promise.all(['#cnd1', '#cnd3'].map((id) => tab.$eval(id, (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  })));
  for (let i = 0; i < count + 5; ++i) {
    await tab.mouse.move(...boxes[i % 2]);
    await tab.waitForFunction((n) => window.pointTimes.length === n, {}, i + 1);
    await tab.mouse.move(1, 1);
  }
  const times = await tab.evaluate(() => window.pointTimes.slice(5));
  await page.close();
  return { painted: times.map((t) => t[0]), frames: times.map((t) => t[1]) };
}

// Every section open: from a key in Status (its keydown's timeStamp) to every section drawn for
// the new fighter, Where it stands answered by the plan's worker. A key each 300 ms, Status going
// 15, 1, 15, ...
async function sectionTimes(launched, count) {
  const page = await openThrottled(launched, { viewport: wide,
    fragment: `#status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none`
      + `&chn=average&cnd=average&${everySection}` });
  const tab = page.tab;
  const drawnAll = () => tab.waitForFunction(() => !advice.hasAttribute('data-pending')
    && [...document.querySelectorAll('.advice-part[open]')].every((part) =>
      part.hasAttribute('data-drawn')
        && part.getAttribute('data-drawn') === part.getAttribute('data-wanted')), { timeout: 60_000 });
  await drawnAll();
  await tab.evaluate(() => {
    window.sectionTimes = [];
    let arrived = 0;
    document.addEventListener('keydown', (event) => {
      arrived = event.timeStamp;
    }, true);
    const parts = [...document.querySelectorAll('.advice-part[open]')];
    new MutationObserver(() => {
      const done = parts.every((part) => part.getAttribute('data-drawn') === part.getAttribute('data-wanted'))
        && !advice.hasAttribute('data-pending');
      if (arrived && done) {
        window.sectionTimes.push(performance.now() - arrived);
        arrived = 0;
      }
    }).observe(advice, { attributes: true, subtree: true, attributeFilter: ['data-drawn', 'data-pending'] });
  });
  await tab.click('#txtaps');
  await tab.keyboard.press('End');
  for (let i = 0; i < count + 2; ++i) {
    await tab.keyboard.press(i % 2 === 0 ? 'Backspace' : '5');
    await tab.waitForFunction((n) => window.sectionTimes.length === n, { timeout: 60_000 }, i + 1);
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  const times = await tab.evaluate(() => window.sectionTimes.slice(2));
  await page.close();
  return times;
}

// The page served from this machine with a policy that refuses workers: the plan searches on the
// page's thread.
async function workerlessUrl() {
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8',
      'content-security-policy': "worker-src 'none'" });
    response.end(fs.readFileSync(pageFile));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/varnholt.html` };
}

const launched = await launchBrowser();
const workerless = await workerlessUrl();
try {
  // The browser preloads pages of its own (the address bar's pop-up) for a few seconds after it
  // starts; they would share the cores with the first loads.
  await new Promise((resolve) => setTimeout(resolve, 5000));
  console.log(`page: ${pageUrl}`);
  for (rate of rates) {
    console.log(`CPU throttling rate ${rate}:`);
    if (parts.includes('ready')) {
      const ready = await readyTimes(launched);
      console.log(`  navigation to ready: page ${summary(ready.page)}`);
      console.log(`                       bare ${summary(ready.bare)}`);
      console.log(`                       the page's markup alone ${summary(ready.markup)}`);
      const toBare = (name) => (median(ready[name]) / median(ready.bare)).toFixed(2);
      console.log(`  ready, page / bare: ${toBare('page')} (the markup alone / bare: ${toBare('markup')})`);
    }
    if (parts.includes('keys')) {
      await keyWrittenTimes(launched);
    }
    if (parts.includes('paint')) {
      console.log('  key in Status to the frame painted, slugger, against a bare text box:');
      await keyToPaintRatios(launched, paintRounds);
    }
    if (parts.includes('plan')) {
      const plans = Number(args.plans ?? 20);
      const inWorker = await planTimes(launched, plans, pageUrl);
      console.log(`  plan over a whole Status, bound typed to rows and chart drawn, search in the worker: ${summary(inWorker)}`);
      const onPage = await planTimes(launched, plans, workerless.url);
      console.log(`  the same, search on the page's thread: ${summary(onPage)}`);
    }
    if (parts.includes('advice')) {
      const pointing = await pointTimes(launched, Number(args.points ?? 60));
      console.log(`  pointing at a choice to its what-if line painted: ${summary(pointing.painted)}`);
      console.log(`    frames to the line: most ${Math.max(...pointing.frames)}`);
      const sections = await sectionTimes(launched, Number(args.changes ?? 30));
      console.log(`  a key in Status to every section drawn anew (target 100 ms): ${summary(sections)}`);
    }
  }
} finally {
  workerless.server.close();
  await closeBrowser(launched);
  fs.rmSync(path.dirname(barePage), { recursive: true, force: true });
}
