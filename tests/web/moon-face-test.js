// SPDX-License-Identifier: GPL-3.0-or-later
// The site's own Moon map: the real Moon without map= shows a textured
// face (many grey levels on the disc), where the same page without the
// site's map draws the plain yellow disc: node moon-face-test.js SITE.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, canvasPixels} = require('./compare-frames');
const {check, run} = require('./checks');

const site = path.resolve(process.argv[2]);
if (!fs.existsSync(path.join(site, 'moon.jpg'))) {
  console.log('skip the site has no Moon map (stellarium-data could not be fetched)');
  process.exit(0);
}

async function moonFrame(browser, folder) {
  const server = await serve(folder);
  try {
    const page = await browser.newPage();
    await page.goto(`${server.url}?lang=de&moon=2026-12-22T20:00&size=960x640&frames=1`);
    await page.waitForFunction('window.libration.status !== null', {timeout: 60000});
    const status = await page.evaluate(() => window.libration.status);
    return {status, picture: await canvasPixels(page)};
  } finally {
    await server.stop();
  }
}

run(async () => {
  const plainSite = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-plain-'));
  fs.cpSync(site, plainSite, {recursive: true});
  fs.rmSync(path.join(plainSite, 'moon.jpg'));
  const browser = await launch();
  try {
    const plain = await moonFrame(browser, plainSite);
    const face = await moonFrame(browser, site);
    // The disc is where the plain page paints its day side yellow.
    const d = plain.picture.data, f = face.picture.data;
    const greys = new Set();
    let disc = 0;
    for (let i = 0; i < d.length; i += 4) {
      if (!(d[i] > 200 && d[i + 1] > 200 && d[i + 2] < 100)) continue;
      disc++;
      if (Math.abs(f[i] - f[i + 1]) <= 12 && Math.abs(f[i + 1] - f[i + 2]) <= 12) greys.add(f[i + 1]);
    }
    check('the real Moon without map= shows the site\'s map',
      plain.status === 0 && face.status === 0 && disc > 10000 && greys.size >= 64,
      `${greys.size} grey levels on ${disc} pixels of the disc, status ${plain.status}/${face.status}`);
  } finally {
    await browser.close();
    fs.rmSync(plainSite, {recursive: true, force: true});
  }
});
