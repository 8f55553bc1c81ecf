// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls in Debian's headless Chromium: a link that shows the
// same frame again, its QR code, the device's place, a film of the canvas,
// "s" on the charts, and the tables, byte for byte the desktop tools'.
// node page-controls-test.js SITE DESKTOP_EXECUTABLE; one line a check,
// status 1 when one fails.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const jsQR = require('jsqr');
const {serve, launch, canvasPixels, readPng} = require('./compare-frames');
const {check, failed, run} = require('./checks');

const [site, desktop] = process.argv.slice(2).map((a) => path.resolve(a));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-controls-'));
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads);

const state = (page) => page.evaluate(() => ({frames: window.libration.frames,
  status: window.libration.status}));
const framesAtLeast = (page, n) => page.waitForFunction((k) => window.libration.frames >= k,
  {timeout: 60000}, n);
async function open(browser, url) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  await page.goto(url);
  await framesAtLeast(page, 1);
  await page.waitForSelector('[data-action=link]', {timeout: 20000});
  return page;
}
// The frame count once it stays the same between two looks: the run has
// stopped (paused, or waiting for a key).
async function settled(page) {
  let last = -1;
  for (const end = Date.now() + 20000; Date.now() < end;) {
    const {frames} = await state(page);
    if (frames === last) return frames;
    last = frames;
    await page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() =>
      requestAnimationFrame(() => r(true)))));
    await new Promise((r) => setTimeout(r, 100));
  }
  return last;
}
async function press(page, key) {
  const before = (await state(page)).frames;
  await page.keyboard.press(key);
  await framesAtLeast(page, before + 1);
}
// The canvas once it equals expected (or as it is after 10 s).
async function canvasEqualTo(page, expected) {
  for (const end = Date.now() + 10000; ;) {
    const now = await canvasPixels(page);
    if (now.data.equals(expected.data) || Date.now() > end) return now;
    await new Promise((r) => setTimeout(r, 20));
  }
}
// A downloaded file once it is whole.
async function downloaded(name) {
  const file = path.join(downloads, name);
  for (const end = Date.now() + 30000; Date.now() < end;) {
    if (fs.existsSync(file) && !fs.existsSync(file + '.crdownload')) return fs.readFileSync(file);
    await new Promise((r) => setTimeout(r, 50));
  }
  return null;
}
// The largest difference of two numbers of the model's table, relative to
// the larger of them and 1 (x87 80-bit against WebAssembly's 128-bit long double).
const ModelDigitsTolerance = 1e-12;
// Two CSV tables (German style: ";" and decimal commas): the same rows and
// fields, the numbers' worst relative difference.
function sameTable(a, b) {
  const rowsA = a.split('\n'), rowsB = b.split('\n');
  const c = {rows: rowsA.length, fields: 0, byteEqual: 0, worst: 0,
    sameShape: rowsA.length === rowsB.length && rowsA[0] === rowsB[0]};
  for (let r = 1; c.sameShape && r < rowsA.length; ++r) {
    const fa = rowsA[r].split(';'), fb = rowsB[r].split(';');
    if (fa.length !== fb.length) c.sameShape = false;
    for (let i = 0; i < fa.length && c.sameShape; ++i) {
      c.fields++;
      if (fa[i] === fb[i]) { c.byteEqual++; continue; }
      const x = Number(fa[i].replace(',', '.')), y = Number(fb[i].replace(',', '.'));
      if (Number.isNaN(x) || Number.isNaN(y)) c.sameShape = false;
      else c.worst = Math.max(c.worst, Math.abs(x - y) / Math.max(Math.abs(x), Math.abs(y), 1));
    }
  }
  return c;
}
const differingPixels = (a, b) => {
  if (a.width !== b.width || a.height !== b.height) return -1;
  let n = 0;
  for (let i = 0; i < a.data.length; i += 4)
    if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2]) n++;
  return n;
};

run(async () => {
  const served = path.join(work, 'site');
  fs.cpSync(site, served, {recursive: true});
  // The desktop's frames compared here are drawn without a map: so is the page.
  fs.rmSync(path.join(served, 'moon.jpg'), {force: true});
  const server = await serve(served);
  const browser = await launch();
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  const base = `${server.url}?lang=de&size=960x640&controls=1&`;
  try {
    // ---- A link reproduces the frame pixel for pixel
    const linkCases = [
      ['the model paused mid-orbit with the live disc', 'param=mond.txt&steps=7&run&pace=0&disc',
        async (page) => {
          await framesAtLeast(page, 40);
          await page.keyboard.press('p');
        }, /at=-?\d+/],
      ['the real Moon from a place, zenith up', 'moon=2026-12-22T20:00&place=52.52,13.4',
        async (page) => {
          await press(page, 'h');
          await page.keyboard.press('PageUp');
          await press(page, 'x');
        }, /moonstep=3h.*zenith/],
    ];
    let modelLink = null;
    for (const [name, query, steer, expected] of linkCases) {
      const page = await open(browser, base + query);
      await steer(page);
      await settled(page);
      const shown = await canvasPixels(page);
      await page.click('[data-action=link]');
      const link = await page.evaluate(() => window.libration.link);
      const address = await page.evaluate(() => location.href);
      modelLink = modelLink || link;
      await page.close();
      const again = await open(browser, link);
      const reopened = await canvasEqualTo(again, shown);
      const differing = differingPixels(shown, reopened);
      check(`a link shows the same frame: ${name}`, differing === 0 && address === link &&
        expected.test(link), `${differing} pixels differ; ${link}`);
      if (name.startsWith('the model')) {
        // ---- The class's QR code decodes to the link
        await again.click('[data-action=class]');
        const code = await again.$eval('#class-code canvas', (c) => ({width: c.width, height: c.height,
          data: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)}));
        const read = jsQR(Uint8ClampedArray.from(code.data), code.width, code.height);
        const framesBefore = (await state(again)).frames;
        await again.keyboard.press('x');
        const closed = await again.$('#class-code') === null;
        const framesAfter = await settled(again);
        check('the class control shows the link as a QR code that decodes to it',
          read !== null && read.data === link && closed && framesAfter === framesBefore,
          `${read ? read.data : 'nothing decoded'}; frames ${framesBefore} -> ${framesAfter}`);
      }
      await again.close();
    }

    // ---- "s" on the charts downloads them
    {
      const page = await open(browser, base + 'param=mond.txt');
      const under = await canvasPixels(page);
      await page.keyboard.press('F2');
      await page.waitForFunction(() => true);
      await page.keyboard.press('s');
      const file = await downloaded('libration-chart1.png');
      const back = await canvasEqualTo(page, under);
      let size = 'none';
      if (file) {
        fs.writeFileSync(path.join(work, 'chart.png'), file);
        const chart = readPng(path.join(work, 'chart.png'));
        size = `${chart.width}x${chart.height}`;
      }
      check('"s" on the charts downloads libration-chart1.png and takes them away', size === '1600x700' &&
        back.data.equals(under.data), `${size}, downloads ${await page.evaluate(() => window.libration.downloads)}`);
      await page.close();
    }

    // ---- A film of the canvas
    {
      const page = await open(browser, base + 'param=mond.txt&run&pace=20');
      await page.click('[data-action=record]');
      // Filmed until the program has drawn well over a second of frames
      // (pace 20 ms): a loaded machine draws them later, not fewer.
      const started = await page.evaluate(() => ({t: performance.now(), frames: window.libration.frames}));
      await page.waitForFunction((s) => performance.now() - s.t > 1600 && window.libration.frames - s.frames >= 80,
        {timeout: 60000}, started);
      await page.click('[data-action=record]');
      const film = await downloaded('libration.webm');
      let played = 0;
      if (film) {
        fs.copyFileSync(path.join(downloads, 'libration.webm'), path.join(served, 'film.webm'));
        played = await page.evaluate(() => new Promise((resolve) => {
          const video = document.createElement('video');
          video.muted = true;
          video.src = 'film.webm';
          video.onended = () => resolve(video.currentTime);
          video.onerror = () => resolve(-1);
          document.body.appendChild(video);
          video.play().catch(() => resolve(-2));
        }));
      }
      check('the record control downloads libration.webm that Chromium plays for at least 1 s',
        film !== null && film.subarray(0, 4).equals(Buffer.from([0x1a, 0x45, 0xdf, 0xa3])) && played >= 1,
        `${film ? film.length : 0} bytes, played to ${played} s`);
      await page.close();
    }

    // ---- Tables: the program's tools, byte for byte the desktop's output
    const tableCases = [
      ['the model\'s table', 'param=mond.txt&steps=7', 'table', null],
      ['the Moon table of a span from a place', 'param=mond.txt', 'moon-table',
        {from: '2026-12-22T20:00', to: '2026-12-24T02:00', step: '3h', place: '52.52,13.4'}],
      ['the month\'s rises and sets', 'moon=2026-12-22T20:00&place=52.52,13.4', 'moon-events', null],
    ];
    for (const [name, query, kind, fields] of tableCases) {
      const page = await open(browser, base + query);
      await page.click('[data-action=tables]');
      await page.click(`#tables input[value=${kind}]`);
      if (fields)
        for (const [field, value] of Object.entries(fields))
          await page.$eval(`#tables input[name=${field}]`, (e, v) => { e.value = v; }, value);
      await page.click('#tables button[value=download]');
      const file = await downloaded(`libration-${kind}.csv`);
      const args = await page.evaluate(() => window.libration.lastTool);
      // The same arguments to the desktop tool, with the parameter file beside it.
      const cwd = path.join(work, kind);
      fs.mkdirSync(cwd);
      fs.copyFileSync(path.join(served, 'mond.txt'), path.join(cwd, 'mond.txt'));
      const lines = await page.evaluate(() => {
        const a = Module.UTF8ToString(Module._libration_page_link()).split('\n').filter(Boolean);
        return a.length ? a[a.length - 1] : '';
      });
      fs.writeFileSync(path.join(cwd, 'parameter.txt'), lines.split(';').join('\n') + '\n');
      const expected = execFileSync(desktop, args, {cwd, env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
      if (kind === 'table') {
        // The model's numbers are long double: x87's 80 bits on the desktop, 128 bits in
        // WebAssembly, so the last of their 17 digits may differ (see WEB_NOTES).
        const c = file ? sameTable(file.toString(), expected.toString()) : {rows: 0};
        check(`the tables control: ${name} is the desktop tool's output, its numbers to ${ModelDigitsTolerance}`,
          c.rows > 100 && c.sameShape && c.worst <= ModelDigitsTolerance,
          `${c.rows} rows, ${c.byteEqual} of ${c.fields} fields byte for byte, worst relative ` +
          `difference ${c.worst}: ${args.join(' ')}`);
      } else {
        check(`the tables control: ${name} equals the desktop tool's output byte for byte`,
          file !== null && file.equals(expected) && expected.length > 100,
          `${file ? file.length : 'no'} bytes, desktop ${expected.length}: ${args.join(' ')}`);
      }
      await page.close();
    }

    // ---- Here: the device's place, kept between visits
    {
      const context = browser.defaultBrowserContext();
      await context.overridePermissions(server.url.replace(/\/$/, ''), ['geolocation']);
      const page = await open(browser, base + 'moon=2026-12-22T20:00');
      await page.setGeolocation({latitude: 48.1374, longitude: 11.5755});
      await Promise.all([page.waitForNavigation(), page.click('[data-action=here]')]);
      await framesAtLeast(page, 1);
      const args = await page.evaluate(() => window.libration.arguments.join(' '));
      await page.close();
      const later = await open(browser, `${server.url}?lang=de&size=960x640&controls=1&moon=2026-12-22T20:00`);
      const laterArgs = await later.evaluate(() => window.libration.arguments.join(' '));
      await later.close();
      check('the here control takes the device\'s place for the real Moon and keeps it',
        /--place=48\.1374,11\.5755/.test(args) && /--place=48\.1374,11\.5755/.test(laterArgs),
        `${args} / then ${laterArgs}`);

      // Where the browser gives no place (not a secure context): said, and the place asked.
      const insecure = await browser.newPage();
      await insecure.evaluateOnNewDocument(() =>
        Object.defineProperty(window, 'isSecureContext', {get: () => false}));
      await insecure.goto(base + 'moon=2026-12-22T20:00');
      await insecure.waitForSelector('[data-action=here]', {timeout: 20000});
      await insecure.click('[data-action=here]');
      await insecure.waitForSelector('#place-question[open]', {timeout: 10000});
      const note = await insecure.$eval('#place-question .note', (e) => e.textContent);
      await insecure.type('#place-question input', '95,0', {delay: 0});
      await insecure.$eval('#place-question input', (e) => { e.value = '95,0'; });
      await insecure.click('#place-question button[value=ok]');
      await insecure.waitForFunction(() =>
        document.querySelector('#place-question .error').textContent !== '', {timeout: 20000});
      const refused = await insecure.$eval('#place-question .error', (e) => e.textContent);
      await insecure.$eval('#place-question input', (e) => { e.value = '52.5,13.4'; });
      await Promise.all([insecure.waitForNavigation(), insecure.click('#place-question button[value=ok]')]);
      await framesAtLeast(insecure, 1);
      const typed = await insecure.evaluate(() => window.libration.arguments.join(' '));
      check('without a secure context the here control says so and asks for the place',
        /sichere Verbindung/.test(note) && /"95,0"/.test(refused) && /--place=52\.5,13\.4/.test(typed),
        `${note} / ${refused} / ${typed}`);
      await insecure.close();
    }

    // ---- Local dates and read-outs in the device's time zone
    {
      const zone = 'America/New_York';
      const dir = path.join(work, 'zone');
      fs.mkdirSync(dir);
      // The browser's C library names the zone in full, so the read-outs give its offset
      // alone: on the desktop a zone named by its offset, five hours behind in December.
      execFileSync(desktop, ['--lang=de', '--window=960x640', '--moon', '2026-12-22T20:00', '--place',
        '52.52,13.4', '--frames', '1', '--record', 'frames'], {cwd: dir, stdio: 'ignore',
        env: {...process.env, QT_QPA_PLATFORM: 'offscreen', TZ: '<UTC-5>5'}});
      const expected = readPng(path.join(dir, 'frames', 'frame000001.png'));
      const shownIn = async (timezone) => {
        const page = await browser.newPage();
        await page.emulateTimezone(timezone);
        await page.goto(base + 'moon=2026-12-22T20:00&place=52.52,13.4&frames=1');
        await page.waitForFunction('window.libration.status !== null', {timeout: 60000});
        const shown = await canvasPixels(page);
        await page.close();
        return shown;
      };
      const inZone = differingPixels(expected, await shownIn(zone));
      const inUtc = differingPixels(expected, await shownIn('UTC'));
      check('the real Moon\'s local time is the device\'s time zone, as the desktop\'s TZ',
        inZone === 0 && inUtc > 0, `${inZone} pixels differ in ${zone}, ${inUtc} in UTC`);
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  if (!failed()) fs.rmSync(work, {recursive: true, force: true});
  else console.log(`files kept in ${work}`);
});
