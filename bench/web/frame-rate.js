// SPDX-License-Identifier: GPL-3.0-or-later
// A page's frames as the benchmarks measure them: the time from navigation
// to the first picture, then the frames presented per second over a span
// once the program has settled.
'use strict';

// {first (ms), rate (frames/s)} of page opened at url; settled frames are
// left out, the rate is over span ms; waits poll with the given polling.
async function frameRate(page, url, {settled, span, timeout, polling}) {
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction('window.libration.frames >= 1', {timeout, polling});
  const first = Date.now() - start;
  await page.waitForFunction(`window.libration.frames >= ${settled}`, {timeout});
  const rate = await page.evaluate(async (ms) => {
    const f0 = window.libration.frames, t0 = performance.now();
    await new Promise((r) => setTimeout(r, ms));
    return (window.libration.frames - f0) / (performance.now() - t0) * 1000;
  }, span);
  return {first, rate};
}

module.exports = {frameRate};
