// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pace: frames per second at pace=8 and pace=2 (of 125 and 500)
// over 4 s of a running Moon simulation, the time from navigation to the
// first picture, and the frame benchmark of bench.html:
// node bench/web/pace.js SITE [BENCH]. Both folders (BENCH: SITE/../bench,
// where web.sh builds it) are served on 127.0.0.1.
'use strict';
const path = require('path');
const {serve, launch} = require('../../tests/web/compare-frames');
const {frameRate} = require('./frame-rate');

(async () => {
  const site = path.resolve(process.argv[2] || 'build-web/site');
  const server = await serve(site);
  const benchServer = await serve(path.resolve(process.argv[3] || path.join(site, '..', 'bench')));
  const browser = await launch();
  try {
    for (const pace of [8, 2]) {
      const page = await browser.newPage();
      const {first, rate} = await frameRate(page,
        server.url + `?lang=de&param=mond.txt&run&pace=${pace}&size=960x640`,
        {settled: 200, span: 4000, timeout: 20000, polling: 'raf'});
      const target = 1000 / pace;
      console.log(`pace=${pace}: ${rate.toFixed(1)} frames/s of ${target} ` +
        `(${(100 * rate / target).toFixed(1)} %); first picture ${first} ms after navigation`);
      await page.close();
    }
    const page = await browser.newPage();
    await page.goto(benchServer.url + 'bench.html');
    await page.waitForFunction('window.librationBench', {timeout: 120000});
    const b = await page.evaluate(() => window.librationBench);
    console.log(`full-canvas fill 1920 x 1080: ${b.fillUs.toFixed(1)} us`);
    console.log(`stepping frame: ${b.steppingFrameUs.toFixed(1)} us = ${b.steppingFrameFills.toFixed(3)} fills`);
    console.log(`full redraw: ${b.fullRedrawUs.toFixed(1)} us = ${b.fullRedrawFills.toFixed(3)} fills`);
    console.log(`textured disc r=400: ${b.texturedDiscUs.toFixed(1)} us, ` +
      `${b.texturedDiscPixelFills.toFixed(1)} fills per pixel`);
  } finally {
    await browser.close();
    await server.stop();
    await benchServer.stop();
  }
})();
