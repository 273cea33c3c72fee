// The whole admitted domain, computed inside the page by its WebAssembly, folds into the same
// digest as the native calculator's: the same figures for every fighter.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import { closeBrowser, digestTool, launchBrowser, openPage } from './page.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => closeBrowser(browser));

test('every fighter\'s figures in the browser equal the native ones', { timeout: 600_000 }, async () => {
  const native = execFileSync(digestTool, { encoding: 'utf8' }).trim();
  assert.match(native, /^[0-9a-f]{16}$/);
  const page = await openPage(browser);
  const inPage = await page.tab.evaluate(() => UTF8ToString(_varnholt_domain_digest()));
  assert.equal(inPage, native);
  await page.close();
});
