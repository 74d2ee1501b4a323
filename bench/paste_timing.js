// The page's time per pasted line: in headless Chromium on a desktop window,
// at the first question, COUNT lines of 7 (each re-prompted) and a 1 pasted
// at once, timed by the page's clock from the paste to the second question
// (tests/harness/game.js), for each count given. Prints one line per count: the
// count, the milliseconds in all, and the longest that the page's event loop
// was held, tab-separated.
//
// Usage: node bench/paste_timing.js URL COUNT...
'use strict';

const { chromium } = require('../tests/harness/driver.js');
const { LAPTOP } = require('../tests/harness/facts.js');
const { timePaste } = require('../tests/harness/game.js');

const [url, ...counts] = process.argv.slice(2);

(async () => {
  const browser = await chromium.launch();
  try {
    for (const count of counts.map(Number)) {
      const page = await browser.open(url, LAPTOP);
      const { ms, longest } = await timePaste(page, count);
      console.log([count, ms.toFixed(0), longest.toFixed(0)].join('\t'));
      await page.close();
    }
  } finally {
    await browser.close();
  }
})();
