// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a slow device: frames presented per second at pace=8 (125
// asked) for the model with its live disc and the real Moon running with a
// 2048 x 1024 map, at a laptop's, a phone's and a tablet's canvas, each at
// Chromium's CPU throttling of 1 and 4 (the DevTools protocol's
// Emulation.setCPUThrottlingRate), with the time from navigation to the
// first picture and how long the page keeps a key waiting while it runs:
// node bench/web/throttled.js SITE
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, writePng} = require('../../tests/web/compare-frames');
const {frameRate} = require('./frame-rate');
const {keyDelay} = require('./key-delay');

const rows = [
  ['model, live disc', 'param=mond.txt&run&disc&pace=8', 1366, 768],
  ['real Moon running, map', 'moon=2026-12-22T20:00&map=map.png&run&pace=8', 1280, 800],
  ['real Moon running, map', 'moon=2026-12-22T20:00&map=map.png&run&pace=8', 1170, 2532],
  ['model, live disc', 'param=mond.txt&run&disc&pace=8', 2732, 2048],
  ['real Moon running, map', 'moon=2026-12-22T20:00&map=map.png&run&pace=8', 2732, 2048],
];

function writeMap(file) {
  const width = 2048, height = 1024, data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) data.set([x & 0xff, y & 0xff, (x ^ y) & 0xff, 255], 4 * (y * width + x));
  writePng(file, {width, height, data});
}

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-throttled-'));
  const site = path.join(work, 'site');
  fs.cpSync(path.resolve(process.argv[2] || 'build-web/site'), site, {recursive: true});
  writeMap(path.join(site, 'map.png'));
  const server = await serve(site);
  const browser = await launch();
  try {
    for (const [name, query, width, height] of rows)
      for (const rate of [1, 4]) {
        const page = await browser.newPage();
        await page.setViewport({width, height});
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setCPUThrottlingRate', {rate});
        const {first, rate: fps} = await frameRate(page,
          server.url + `?lang=de&${query}&size=${width}x${height}`,
          {settled: 30, span: 3000, timeout: 60000, polling: 5});
        const keys = await keyDelay(page, 15);
        console.log(`${name} ${width}x${height} at ${rate}x: ${fps.toFixed(1)} frames/s of 125, ` +
          `first picture ${first} ms, a key waits ${keys.median.toFixed(0)} ms ` +
          `(at most ${keys.most.toFixed(0)})`);
        await page.close();
      }
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(work, {recursive: true, force: true});
  }
})();
