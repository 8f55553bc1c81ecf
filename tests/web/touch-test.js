// SPDX-License-Identifier: GPL-3.0-or-later
// The page by touch alone on phones, tablets and a touch Chromebook: every
// tap on the control bar or the canvas gives the canvas the same key gives
// in a second page driven by the keyboard; at every size nothing lies
// outside the viewport and every button is a target for a finger; on the
// real Moon the features' names stand apart, inside the disc.
// node touch-test.js SITE. Each check prints one line; the status is 1 when one fails.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, canvasPixels} = require('./compare-frames');
const {check, run} = require('./checks');

const site = path.resolve(process.argv[2]);

const Profiles = [
  ['phone portrait', 390, 844, 3],
  ['phone landscape', 844, 390, 3],
  ['tablet portrait', 768, 1024, 2],
  ['tablet landscape', 1024, 768, 2],
  ['touch Chromebook', 1366, 768, 1],
];
const TargetLeast = 44;  // CSS px of a button, both ways
const LineLeast = 11;    // CSS px of a line of the program's 10-point text, without a zoom asked for
const DiscLeast = 0.2;   // the Moon's disc radius over the canvas's short side
// The Moon's disc radius over the canvas's short side at the largest text
// the bar gives: the landscape layout at its smallest screen, 640 x 480.
const LargeTextDiscLeast = 0.15;
// Waits poll by time: a page behind the one in front has no animation frames.

// The lesson by taps: [what, the key (a button's data-key, or 'canvas' for a
// tap on it, which is the space bar), what follows: 'frame' one more frame, 'view'
// the view named, 'change' the canvas changes, 'question' the dialog opens].
const Lesson = [
  ['a frame', 'canvas', 'frame'],
  ['a second frame', ' ', 'frame'],
  ['a third frame', 'canvas', 'frame'],
  ['faster', 'ArrowUp', null],
  ['the live disc', 'F4', 'change'],
  ['a frame with it', ' ', 'frame'],
  ['the charts', 'F2', 'view:charts'],
  ['back from the charts', ' ', 'view:simulation'],
  ['the real Moon', 'F3', 'view:moon'],
  ['a longer step', 'PageUp', 'change'],
  ['a longer step', 'PageUp', 'change'],
  ['a longer step', 'PageUp', 'change'],
  ['a day\'s step', 'PageUp', 'change'],
  ['one step', ' ', 'frame'],
];

// The wall clock both pages read, stopped: F3 opens the real Moon of "now",
// and the two pages press it at different moments.
const Now = Date.UTC(2026, 11, 22, 20, 0, 0);

async function open(browser, url, width, height, scale) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  await page.evaluateOnNewDocument((now) => { Date.now = () => now; }, Now);
  await page.setViewport({width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true});
  await page.goto(url + '?lang=de');
  return page;
}

const frames = (page) => page.evaluate(() => window.libration.frames);
const dialogOpen = (page) => page.evaluate(() => document.getElementById('question').open);
async function centre(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}
// Touch goes to the page in front only.
async function tap(page, selector) {
  await page.bringToFront();
  await page.touchscreen.tap(...await centre(page, selector));
}

// Waits until what follows a key has come on both pages.
async function followed(pages, before, what) {
  if (!what) return;
  const [kind, view] = what.split(':');
  await Promise.all(pages.map((page, i) => page.waitForFunction((k, v, b) => {
    const l = window.libration;
    if (k === 'frame') return l.frames > b.frames;
    if (k === 'view') return l.view === v;
    if (k === 'question') return document.getElementById('question').open;
    return l.frames > b.frames || l.presents > b.presents;
  }, {timeout: 15000, polling: 50}, kind, view, before[i]).catch(async (e) => {
    throw new Error(`${what} did not follow on the ${i ? 'keyboard' : 'touch'} page: ` +
      JSON.stringify(await state(page)) + ` after ${JSON.stringify(before[i])}`);
  })));
}

// The page's state before a key: its frames and a count of presents.
const state = (page) => page.evaluate(() => ({frames: window.libration.frames,
  presents: window.libration.presents}));

async function sameCanvas(a, b) {
  for (const end = Date.now() + 10000; ;) {
    const [x, y] = [await canvasPixels(a), await canvasPixels(b)];
    if ((x.width === y.width && x.height === y.height && x.data.equals(y.data)) || Date.now() > end)
      return {same: x.data.equals(y.data), size: `${x.width}x${x.height} / ${y.width}x${y.height}`};
    await new Promise((r) => setTimeout(r, 30));
  }
}

// On an upright screen the simulation's parts stand one below the other,
// none cut at the right or bottom edge: no drawn pixel at the edge but
// those of the separators running across. The edge is the screen's last
// column and row it fills black (the canvas's very last ones it leaves as
// they were). The live disc, drawn in the day's and the night's colours,
// holds most of the coloured (not grey) pixels.
function uprightScreen(picture) {
  const {width, height, data} = picture;
  const drawn = (x, y) => {
    const i = 4 * (y * width + x);
    return data[i] + data[i + 1] + data[i + 2] > 0;
  };
  const across = (y) => {
    let n = 0;
    for (let x = 0; x < width - 1; x++) n += drawn(x, y);
    return n >= 0.9 * width;
  };
  const right = [];
  for (let y = 0; y < height - 1; y++) if (drawn(width - 2, y) && !across(y)) right.push(y);
  let bottom = 0;
  for (let x = 0; x < width - 1; x++) bottom += drawn(x, height - 2);
  let coloured = 0;
  for (let i = 0; i < data.length; i += 4) {
    const c = [data[i], data[i + 1], data[i + 2]];
    coloured += Math.max(...c) - Math.min(...c) >= 40;
  }
  return {right, bottom, coloured};
}

async function geometry(page) {
  return page.evaluate(() => {
    const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 &&
      r.bottom <= innerHeight + 0.5;
    const buttons = [...document.querySelectorAll('#controls button')].map((b) => {
      const r = b.getBoundingClientRect();
      return {name: b.dataset.key || b.dataset.action, width: r.width, height: r.height, inside: inside(r),
        label: b.getAttribute('aria-label') || '', tabbable: b.tabIndex >= 0};
    });
    const canvas = document.getElementById('screen');
    const shown = canvas.getBoundingClientRect();
    return {scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
      innerWidth, innerHeight, canvasInside: inside(shown), buttons,
      // Backing store against the device pixels the canvas covers.
      backing: `${canvas.width}x${canvas.height}`,
      device: `${Math.round(shown.width * devicePixelRatio)}x${Math.round(shown.height * devicePixelRatio)}`};
  });
}

run(async () => {
  // F3 shows each page's own now, a few milliseconds apart: drawn without the
  // site's map, the two pictures of the real Moon are the same.
  const served = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-touch-'));
  fs.cpSync(site, served, {recursive: true});
  fs.rmSync(path.join(served, 'moon.jpg'), {force: true});
  const server = await serve(served);
  const browser = await launch();
  try {
    for (const [profile, width, height, scale] of Profiles) {
      const touch = await open(browser, server.url, width, height, scale);
      const keys = await open(browser, server.url, width, height, scale);
      const pages = [touch, keys];

      // The start questions: OK by tap, Enter by key, until the first frame.
      let questions = 0;
      for (;;) {
        await Promise.all(pages.map((p) => p.waitForFunction(() => document.getElementById('question').open ||
          window.libration.frames >= 1, {timeout: 20000, polling: 50})));
        if (!(await dialogOpen(touch))) break;
        const prompt = await touch.$eval('#question-label', (e) => e.textContent);
        await tap(touch, '#question-ok');
        await keys.keyboard.press('Enter');
        questions++;
        await Promise.all(pages.map((p) => p.waitForFunction((q) => !document.getElementById('question').open ||
          document.getElementById('question-label').textContent !== q, {timeout: 10000, polling: 50}, prompt)));
      }
      check(`${profile}: the start questions answered by taps`, questions >= 4 && (await frames(touch)) >= 1,
        `${questions} questions`);

      const g = await geometry(touch);
      const small = g.buttons.filter((b) => b.width < TargetLeast || b.height < TargetLeast);
      check(`${profile}: no scrolling, canvas and bar inside the viewport`,
        g.scrollWidth <= g.innerWidth && g.scrollHeight <= g.innerHeight && g.canvasInside &&
        g.buttons.every((b) => b.inside),
        `scroll ${g.scrollWidth}x${g.scrollHeight} in ${g.innerWidth}x${g.innerHeight}, canvas inside ` +
        `${g.canvasInside}, outside: ${g.buttons.filter((b) => !b.inside).map((b) => b.name).join(' ')}`);
      check(`${profile}: every button at least ${TargetLeast}x${TargetLeast}, named and reachable with Tab`,
        g.buttons.length >= 16 && small.length === 0 && g.buttons.every((b) => b.label && b.tabbable),
        `${g.buttons.length} buttons, too small: ${small.map((b) => `${b.name} ${b.width}x${b.height}`).join(', ')}`);

      const line = await touch.evaluate(() => {
        const canvas = document.getElementById('screen');
        return Module._libration_line_height(10) * canvas.getBoundingClientRect().height / canvas.height;
      });
      check(`${profile}: a line of text at least ${LineLeast} CSS px tall`, line >= LineLeast,
        `${line.toFixed(1)} CSS px at zoom ${await touch.evaluate(() => window.libration.zoom)}`);

      let firstSize = null;
      check(`${profile}: the canvas holds the device's pixels`, g.backing === g.device,
        `${g.backing} for ${g.device} device pixels`);

      for (const [what, key, follows] of Lesson) {
        const before = await Promise.all(pages.map(state));
        if (key === 'canvas') await tap(touch, '#screen');
        else await tap(touch, `#controls button[data-key="${key}"]`);
        await keys.keyboard.press(key === 'canvas' || key === ' ' ? 'Space' : key);
        await followed(pages, before, follows);
        const c = await sameCanvas(touch, keys);
        // The bar keeps its room whatever the view, so the canvas keeps its size.
        firstSize = firstSize || c.size;
        check(`${profile}: ${what} by tap as by key`, c.same && c.size === firstSize, c.size);
        if (what === 'a frame with it' && height > width) {
          const screen = uprightScreen(await canvasPixels(touch));
          const discLeast = Math.round(Math.PI * (width * scale / 10) ** 2);
          check(`${profile}: the simulation with the live disc fits the upright screen`,
            screen.right.length === 0 && screen.bottom === 0 && screen.coloured >= discLeast,
            `rows drawn at the right edge: ${screen.right.slice(0, 8).join(' ')}` +
            `${screen.right.length > 8 ? ' ...' : ''}; pixels in the bottom row: ${screen.bottom}; ` +
            `coloured pixels ${screen.coloured} (a disc a fifth of the width across: ${discLeast})`);
        }
      }

      // The date question: cancel closes it and the view stays.
      const moon = await canvasPixels(touch);
      await tap(touch, '#controls button[data-key="t"]');
      await touch.waitForFunction(() => document.getElementById('question').open, {timeout: 10000, polling: 50});
      await tap(touch, '#question-cancel');
      await touch.waitForFunction(() => !document.getElementById('question').open, {timeout: 10000, polling: 50});
      const after = await sameCanvas(touch, keys);
      check(`${profile}: cancel in the date question keeps the real Moon`,
        (await touch.evaluate(() => window.libration.status)) === null && after.same &&
        (await canvasPixels(touch)).data.equals(moon.data));

      // The feature names: apart and inside the disc, as the program placed them.
      const facts = await touch.evaluate(() => JSON.parse(Module.UTF8ToString(Module._libration_screen_facts())));
      const {x, y, r} = facts.disc || {};
      const inside = (b) => [[b.left, b.top], [b.right - 1, b.top], [b.left, b.bottom - 1], [b.right - 1, b.bottom - 1]]
        .every(([px, py]) => (px - x) ** 2 + (py - y) ** 2 <= (r + 1) ** 2);
      const labels = facts.labels || [];
      const over = labels.flatMap((a, i) => labels.slice(0, i).filter((b) => a.left < b.right && b.left < a.right &&
        a.top < b.bottom && b.top < a.bottom).map((b) => `${a.name}/${b.name}`));
      check(`${profile}: the feature names apart and inside the disc`,
        facts.view === 'moon' && labels.length >= 3 && over.length === 0 && labels.every(inside),
        `${labels.length} names on a disc of radius ${r}; over each other: ${over.join(' ')}; outside: ` +
        labels.filter((b) => !inside(b)).map((b) => b.name).join(' '));

      const canvasSize = await touch.evaluate(() => [document.getElementById('screen').width,
        document.getElementById('screen').height]);
      check(`${profile}: the Moon's disc radius at least ${DiscLeast * 100} % of the short side`,
        r >= DiscLeast * Math.min(...canvasSize), `radius ${r} on ${canvasSize.join('x')}`);

      // The largest text the bar gives keeps the screen whole: A+ goes only as
      // far as the layout still fits, so the disc and its names stay.
      const zoomAtStart = await touch.evaluate(() => window.libration.zoom);
      for (let i = 0; i < 3; i++) {
        const presents = await touch.evaluate(() => window.libration.presents);
        const zoom = await touch.evaluate(() => window.libration.zoom);
        await tap(touch, '#controls button[data-action="zoom-in"]');
        if ((await touch.evaluate(() => window.libration.zoom)) !== zoom)
          await touch.waitForFunction((n) => window.libration.presents > n, {timeout: 10000, polling: 50}, presents);
      }
      const large = await touch.evaluate(() => ({facts: JSON.parse(Module.UTF8ToString(Module._libration_screen_facts())),
        zoom: window.libration.zoom, width: document.getElementById('screen').width, height: document.getElementById('screen').height}));
      const largeLabels = large.facts.labels || [];
      const shortSide = Math.min(large.width, large.height);
      check(`${profile}: A+ as far as it goes keeps the disc and its names`,
        large.facts.view === 'moon' && large.facts.disc.r >= LargeTextDiscLeast * shortSide && largeLabels.length >= 3,
        `zoom ${zoomAtStart} -> ${large.zoom}: radius ${large.facts.disc.r} of ${shortSide}, ${largeLabels.length} names`);
      await touch.evaluate(() => localStorage.removeItem('libration-zoom'));

      // Run and pause: frames come, then stop.
      const stepped = await frames(touch);
      await tap(touch, '#controls button[data-key="e"]');
      await touch.waitForFunction((n) => window.libration.frames >= n + 3, {timeout: 10000, polling: 50}, stepped);
      await tap(touch, '#controls button[data-key="p"]');
      await new Promise((r) => setTimeout(r, 100));  // a frame under way when the pause came
      const paused = await frames(touch);
      await new Promise((r) => setTimeout(r, 300));
      check(`${profile}: run, then pause`, (await frames(touch)) === paused,
        `frames ${stepped} stepped, ${paused} when paused`);

      // Back to the simulation: the first key ends the pause.
      await tap(touch, '#controls button[data-key="Escape"]');
      await tap(touch, '#controls button[data-key="Escape"]');
      await touch.waitForFunction(() => window.libration.view === 'simulation', {timeout: 10000, polling: 50});
      check(`${profile}: back from the real Moon`, true);
      await Promise.all(pages.map((p) => p.close()));
    }
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(served, {recursive: true, force: true});
  }
});
