// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the browser checks: the site served on the loopback
// address, Debian's Chromium through puppeteer-core, and pictures as RGBA.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {PNG} = require('pngjs');
const puppeteer = require('puppeteer-core');

// The site on 127.0.0.1 at a free port; resolves to {url, stop}.
function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '../../scripts/serve-site.js'), site, '0'],
      {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    // A check that throws ends the test with process.exit: the server must
    // not outlive it, holding the test's output open.
    const orphaned = () => server.kill();
    process.on('exit', orphaned);
    server.once('exit', () => process.off('exit', orphaned));
    server.stdout.once('data', (line) => {
      const port = /listening (\d+)/.exec(String(line))[1];
      // stop resolves once the server is gone and its port refuses.
      const stop = () => new Promise((done) => {
        server.once('exit', done);
        server.kill();
      });
      resolve({url: `http://127.0.0.1:${port}/`, stop});
    });
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  return '/usr/bin/chromium';
}

// Chromium headless; extra arguments such as its language (--lang=fr).
async function launch(extra = []) {
  const args = [...extra, '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // Timers and animation frames run at full rate in a page that is not on screen.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root only
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-chromium-'));
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
    userDataDir, defaultViewport: {width: 1024, height: 700}});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  };
  return browser;
}

// The canvas's pixels: {width, height, data (RGBA)}.
async function canvasPixels(page) {
  const {width, height, base64} = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));
    return {width: c.width, height: c.height, base64: btoa(s)};
  });
  return {width, height, data: Buffer.from(base64, 'base64')};
}

function readPng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  return {width: png.width, height: png.height, data: png.data};
}

function writePng(file, picture) {
  const png = new PNG({width: picture.width, height: picture.height});
  picture.data.copy(png.data);
  fs.writeFileSync(file, PNG.sync.write(png));
}

// Of the pixels the desktop drew (not black), how many the browser has the
// same; and where the others lie.
function compare(desktop, browser) {
  if (desktop.width !== browser.width || desktop.height !== browser.height)
    return {drawn: 0, same: 0, share: 0, differing: [], size: `${browser.width}x${browser.height}`};
  let drawn = 0, same = 0, differentAnywhere = 0;
  const differing = [];
  const d = desktop.data, b = browser.data;
  for (let i = 0; i < d.length; i += 4) {
    const equal = d[i] === b[i] && d[i + 1] === b[i + 1] && d[i + 2] === b[i + 2];
    if (!equal) differentAnywhere++;
    if (d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 0) continue;
    drawn++;
    if (equal) same++;
    else if (differing.length < 5) differing.push([(i / 4) % desktop.width, Math.floor(i / 4 / desktop.width)]);
  }
  return {drawn, same, share: drawn ? same / drawn : 0, differentAnywhere, differing};
}

module.exports = {serve, launch, canvasPixels, readPng, writePng, compare};
