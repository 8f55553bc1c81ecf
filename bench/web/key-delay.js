// SPDX-License-Identifier: GPL-3.0-or-later
// How long a running page keeps a key waiting: keys sent through the
// DevTools protocol at uneven moments, each timed from the moment the
// browser has it (the event's time stamp) to the moment the page's script
// takes it. The keys are caught before the page's own handler, so the
// program never sees them and runs on as before.
'use strict';

const Key = 'F24';  // a key no keyboard in the classroom has

// {median, most} delay in ms over count keys sent to page some 30 to 90 ms apart.
async function keyDelay(page, count) {
  await page.evaluate((key) => {
    window.keyDelays = [];
    window.addEventListener('keydown', (e) => {
      if (e.key !== key) return;
      window.keyDelays.push(performance.now() - e.timeStamp);
      e.stopImmediatePropagation();
      e.preventDefault();
    }, true);
  }, Key);
  for (let i = 0; i < count; ++i) {
    await new Promise((r) => setTimeout(r, 30 + (i * 37) % 61));
    await page.keyboard.press(Key);
  }
  await page.waitForFunction(`window.keyDelays.length >= ${count}`, {timeout: 60000});
  const delays = (await page.evaluate(() => window.keyDelays)).sort((a, b) => a - b);
  return {median: delays[Math.floor(delays.length / 2)], most: delays[delays.length - 1]};
}

module.exports = {keyDelay};
