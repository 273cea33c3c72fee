// The page in headless Chromium: navigation from disk to the page ready for input, a key press in
// Status to every output written, and the key to the next frame painted against the same key in a
// bare text box. Measured inside the page, so the driver's own delays do not count. Run as
// docs/performance.md shows (--only=paint for the last alone); needs scripts/build-web and
// tests/web's modules.
import { closeBrowser, launchBrowser, openPage, pageUrl } from '../tests/web/browser/page.mjs';

const args = Object.fromEntries(process.argv.slice(2).map((a) => a.replace(/^--/, '').split('=')));
const loads = Number(args.loads ?? 30);
const keys = Number(args.keys ?? 300);
const paintRounds = Number(args['paint-rounds'] ?? 3); // tabs of each, `keys` keys in each tab
// With --plan-own-status, the page opens on a link whose plan keeps a Status of its own, its rows
// and chart drawn, instead of following the window's.
const paintFragment = 'plan-own-status' in args ? '#plan.status=15&plan.height=any' : '';

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const f = (v) => v.toFixed(3);
  return `median ${f(at(0.5))} ms, p90 ${f(at(0.9))} ms, min ${f(sorted[0])} ms, max ${f(sorted.at(-1))} ms (n=${sorted.length})`;
}

// From the start of navigation to the end of start-up (the focus in Status), each in a fresh tab.
async function readyTimes(launched) {
  const times = [];
  for (let i = 0; i < loads + 2; ++i) {
    const page = await openPage(launched);
    const ready = await page.tab.evaluate(
      () => performance.getEntriesByName('varnholt-ready')[0].startTime);
    if (i >= 2) { // the first loads warm the browser's caches
      times.push(ready);
    }
    await page.close();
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

async function pageKeyTimes(launched, template) {
  const page = await openPage(launched);
  await page.click(template);
  await page.typeHeight('5');
  await page.typeStatus('15');
  const times = await keyTimes(page.tab);
  await page.close();
  return times;
}

// The floor: the same keys in a bare text box of the same browser, with nothing listening.
async function bareKeyTimes(launched) {
  const tab = await launched.browser.newPage();
  await tab.setContent('<input id="bare" value="15" maxlength="3">');
  await tab.click('#bare');
  await tab.keyboard.press('End');
  const times = await keyTimes(tab);
  await tab.close();
  return times;
}

// The Plan view over a whole Status (402,192 fighters, two bounds, sorted, the top 20): from the
// last key of a bound to the rows and the chart drawn, and on to the next frame. Measured inside
// the page, between the bound's input event and the plan's drawing of that query.
async function planTimes(launched, count) {
  const page = await openPage(launched, { viewport: { width: 1100, height: 900 } });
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
    const bareTab = await launched.browser.newPage();
    await bareTab.setContent('<input id="bare" value="15" maxlength="3">');
    await bareTab.click('#bare');
    await bareTab.keyboard.press('End');
    add(bare, await keyToPaintTimes(bareTab));
    await bareTab.close();
    const opened = await openPage(launched, { fragment: paintFragment });
    await opened.click('slugger');
    await opened.typeHeight('5');
    await opened.typeStatus('15');
    add(page, await keyToPaintTimes(opened.tab));
    await opened.close();
  }
  for (const [name, figure] of [['key to frame painted', 'painted'],
    ['of which key to outputs written', 'written'], ['waiting for the frame', 'waiting'],
    ['the frame (style, layout, paint)', 'frame']]) {
    console.log(`  ${name}: page ${summary(page[figure])}`);
    console.log(`  ${' '.repeat(name.length)}  bare ${summary(bare[figure])}`);
  }
  const ratio = (figure) => (median(page[figure]) / median(bare[figure])).toFixed(2);
  // The frame's wait depends on where the key fell between two frames, not on the page.
  const busy = (t) => t.written.map((w, i) => w + t.frame[i]);
  console.log(`key to paint, page / bare: ${ratio('painted')} (outputs written ${ratio('written')}, `
    + `the frame ${ratio('frame')}, the work without the wait `
    + `${(median(busy(page)) / median(busy(bare))).toFixed(2)})`);
}

// Navigation to ready, and each key to its outputs written, as measured inside the page.
async function loadAndKeyTimes(launched) {
  const ready = await readyTimes(launched);
  console.log(`navigation to ready:      ${summary(ready)}`);
  const bare = await bareKeyTimes(launched);
  console.log(`key in a bare text box:  to its input event's end ${summary(bare.written)}`);
  for (const template of ['slugger', 'flasher']) {
    const { written, frame, handler } = await pageKeyTimes(launched, template);
    console.log(`key in Status, ${template}: to outputs written ${summary(written)}`);
    console.log(`  of which the recalculation: ${summary(handler)}`);
    console.log(`  to the next frame:      ${summary(frame)}`);
  }
}

const launched = await launchBrowser();
try {
  // The browser preloads pages of its own (the address bar's pop-up) for a few seconds after it
  // starts; they would share the cores with the first loads.
  await new Promise((resolve) => setTimeout(resolve, 5000));
  console.log(`page: ${pageUrl}`);
  if (args.only !== 'paint') {
    await loadAndKeyTimes(launched);
  }
  console.log(`key in Status to the frame painted, slugger, against a bare text box:`);
  await keyToPaintRatios(launched, paintRounds);
  const plan = await planTimes(launched, Number(args.plans ?? 20));
  console.log(`plan over a whole Status, bound typed to rows and chart drawn: ${summary(plan)}`);
} finally {
  await closeBrowser(launched);
}
