// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build in Debian's headless Chromium, against the desktop
// build of the same run: node browser-test.js SITE DESKTOP_EXECUTABLE.
// Each check prints one line; the status is 1 when one fails.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, canvasPixels, readPng, writePng, compare} = require('./compare-frames');
const {check, failed, run} = require('./checks');

const [site, desktop] = process.argv.slice(2).map((a) => path.resolve(a));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-web-'));
const repo = path.join(__dirname, '../..');

// A Moon map both sides read: bands of grey with a bright cross, as PNG,
// so that no decoder's rounding differs.
function writeMap(file) {
  const width = 360, height = 180, data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const v = (x === 180 || y === 90) ? 255 : 60 + ((x >> 4) * 37 + (y >> 3) * 11) % 150;
      data.set([v, v, v, 255], 4 * (y * width + x));
    }
  writePng(file, {width, height, data});
}

// The desktop's last frame of a run of these arguments, recorded in a
// folder of its own.
function desktopFrame(name, args) {
  const dir = path.join(work, name);
  fs.mkdirSync(dir);
  // The title files in the folder, as ./run.sh starts the program beside them.
  for (const f of ['mond.txt', 'erde.txt']) fs.copyFileSync(path.join(repo, 'parameter', f), path.join(dir, f));
  for (const f of ['libration.txt', 'libration.en.txt', 'libration.fr.txt', 'libration.es.txt'])
    fs.copyFileSync(path.join(repo, f), path.join(dir, f));
  fs.copyFileSync(path.join(work, 'site', 'map.png'), path.join(dir, 'map.png'));
  execFileSync(desktop, ['--lang=de', '--window=960x640', '--run', '--pace', '0', '--frames', '150',
    '--record', 'frames', ...args], {cwd: dir, stdio: ['ignore', 'ignore', 'pipe'],
    env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
  return readPng(path.join(dir, 'frames', 'frame000150.png'));
}

async function open(browser, url, query) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  await page.goto(url + '?' + query);
  return page;
}
const ended = (page) => page.waitForFunction('window.libration.status !== null', {timeout: 60000});
const dialogOpen = (page) => page.waitForFunction(() => document.getElementById('question').open,
  {timeout: 20000});
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
// The canvas once it differs from before (or as it is after 10 s).
async function canvasChange(page, before) {
  for (const end = Date.now() + 10000; ;) {
    const now = await canvasPixels(page);
    if (!now.data.equals(before.data) || Date.now() > end) return now;
    await new Promise((r) => setTimeout(r, 20));
  }
}

run(async () => {
  // The site with the map beside it, in a folder of the test's own.
  const served = path.join(work, 'site');
  fs.cpSync(site, served, {recursive: true});
  writeMap(path.join(served, 'map.png'));
  // Both sides draw the disc without a map but the one a case names (the
  // site's own is the Moon's face test's).
  fs.rmSync(path.join(served, 'moon.jpg'), {force: true});
  const server = await serve(served);
  const browser = await launch();
  try {
    // ---- The same pictures
    const cases = [
      ['mond.txt', 'param=mond.txt', ['mond.txt']],
      ['erde.txt', 'param=erde.txt', ['erde.txt']],
      ['p=m;0.93;30;45;j', 'p=' + encodeURIComponent('m;0.93;30;45;j'), null],
      ['moon=2026-12-22T20:00', 'moon=2026-12-22T20:00&map=map.png',
        ['--moon', '2026-12-22T20:00', '--moon-map', 'map.png']],
      ['disc', 'param=mond.txt&disc', ['--disc', 'mond.txt']],
      ['moon from a place', 'moon=2026-12-22T20:00&place=52.52,13.4&map=map.png',
        ['--moon', '2026-12-22T20:00', '--place', '52.52,13.4', '--moon-map', 'map.png']],
      ['moon from a place in French', 'lang=fr&moon=2026-12-22T20:00&place=48.86,2.35&map=map.png',
        ['--lang=fr', '--moon', '2026-12-22T20:00', '--place', '48.86,2.35', '--moon-map', 'map.png']],
      ['mond.txt in Spanish', 'lang=es&param=mond.txt', ['--lang=es', 'mond.txt']],
    ];
    for (const [name, query, args] of cases) {
      let desktopArgs = args;
      if (!desktopArgs) {
        fs.writeFileSync(path.join(work, 'p.txt'), 'm\n0.93\n30\n45\nj\n');
        desktopArgs = [path.join(work, 'p.txt')];
      }
      const expected = desktopFrame(name.replace(/[^a-z0-9]/gi, '_'), desktopArgs);
      const language = query.startsWith('lang=') ? '' : 'lang=de&';
      const page = await open(browser, server.url, `${language}run&pace=0&frames=150&size=960x640&${query}`);
      await ended(page);
      const status = await page.evaluate(() => window.libration.status);
      const shown = await canvasPixels(page);
      const c = compare(expected, shown);
      if (c.share < 0.99) writePng(path.join(work, name.replace(/[^a-z0-9]/gi, '_') + '-browser.png'), shown);
      check(`the same picture: ${name}`, status === 0 && c.share >= 0.99,
        `${c.same} of ${c.drawn} drawn pixels the same (${(100 * c.share).toFixed(3)} %), ` +
        `${c.differentAnywhere} differ in all, status ${status}` +
        (c.differing.length ? `, first at ${JSON.stringify(c.differing)}` : ''));
      await page.close();
    }

    // ---- A plain start: the title, the German questions, Enter accepts
    {
      const page = await open(browser, server.url, 'lang=de&size=960x640');
      await dialogOpen(page);
      const caption = await text(page, 'question-caption');
      const label = await text(page, 'question-label');
      const shown = await canvasPixels(page);
      let ink = 0;
      for (let i = 0; i < shown.data.length; i += 4) if (shown.data[i] < 128) ink++;
      check('a plain start shows the title and asks in German', caption === 'Eingabe' &&
        /Mond|Erde/.test(label) && ink > 100, `"${caption}" / "${label}", ${ink} dark pixels`);
      // Each Enter takes the proposal, until the first frame is drawn.
      let questions = 0;
      for (;;) {
        await page.waitForFunction(() => document.getElementById('question').open ||
          window.libration.frames >= 1, {timeout: 20000});
        if (!(await page.evaluate(() => document.getElementById('question').open))) break;
        const prompt = await text(page, 'question-label');
        await page.keyboard.press('Enter');
        questions++;
        await page.waitForFunction((p) => !document.getElementById('question').open ||
          document.getElementById('question-label').textContent !== p, {timeout: 10000}, prompt);
      }
      check('Enter accepts every proposal', questions >= 4, `${questions} questions`);
      await page.waitForFunction('window.libration.frames >= 1', {timeout: 20000});

      // Step mode: one frame per key.
      const before = await page.evaluate(() => window.libration.frames);
      for (let i = 0; i < 3; ++i) {
        await page.keyboard.press('+');
        await page.waitForFunction((n) => window.libration.frames >= n, {timeout: 10000}, before + i + 1);
      }
      const after = await page.evaluate(() => window.libration.frames);
      check('one frame per key in step mode', after === before + 3, `${before} -> ${after}`);

      // F1 lies over the picture and goes again without a trace; the orbit stays.
      const under = await canvasPixels(page);
      await page.keyboard.press('F1');
      const help = await canvasChange(page, under);
      await page.keyboard.press('F1');
      const back = await canvasChange(page, help);
      const framesAfterHelp = await page.evaluate(() => window.libration.frames);
      check('F1 over the picture and back pixel for pixel', !help.data.equals(under.data) &&
        back.data.equals(under.data) && framesAfterHelp === after,
        `frames ${after} -> ${framesAfterHelp}`);

      await page.keyboard.press('z');
      const disc = await canvasChange(page, back);
      check('"z" draws the disc', !disc.data.equals(back.data));

      for (let i = 0; i < 2; ++i) {
        await page.keyboard.press('s');
        await page.waitForFunction((n) => window.libration.downloads.length >= n, {timeout: 10000}, i + 1);
      }
      const downloads = await page.evaluate(() => window.libration.downloads);
      check('"s" downloads libration1.png, libration2.png', downloads.join() === 'libration1.png,libration2.png',
        downloads.join());

      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      await ended(page);
      check('Ctrl+C ends with status 0 and the end line',
        (await page.evaluate(() => window.libration.status)) === 0 &&
        !(await page.$eval('#ended', (e) => e.hidden)));
      await page.close();
    }

    // ---- The canvas fills the window and follows it
    {
      const page = await open(browser, server.url, 'lang=de&param=mond.txt');
      await page.setViewport({width: 900, height: 650});
      await page.waitForFunction(() => document.getElementById('screen').width === 900 &&
        document.getElementById('screen').height === 650, {timeout: 10000}).catch(() => {});
      const first = await page.$eval('#screen', (c) => `${c.width}x${c.height}`);
      await page.setViewport({width: 1000, height: 700});
      await page.waitForFunction(() => document.getElementById('screen').width === 1000 &&
        document.getElementById('screen').height === 700, {timeout: 10000}).catch(() => {});
      const second = await page.$eval('#screen', (c) => `${c.width}x${c.height}`);
      const shown = await canvasPixels(page);
      let drawnRight = 0;  // the layout reaches the new right edge
      for (let y = 0; y < shown.height; ++y)
        for (let x = 900; x < 1000; ++x) if (shown.data[4 * (y * shown.width + x)] !== 0) drawnRight++;
      check('the canvas fills the window and is laid out anew when it is resized',
        first === '900x650' && second === '1000x700' && drawnRight > 0,
        `${first} -> ${second}, ${drawnRight} pixels drawn right of the old edge`);
      await page.close();
    }

    // ---- English
    {
      const page = await open(browser, server.url, 'lang=en&size=960x640');
      await dialogOpen(page);
      const words = (await text(page, 'question-caption')) + ' ' + (await text(page, 'question-label')) +
        ' ' + (await text(page, 'question-cancel'));
      check('lang=en asks in English', /Input/.test(words) && !/[äöüß]|Eingabe|Abbruch|oder|Mond /.test(words),
        words);
      await page.click('#question-cancel');
      await ended(page);
      check('cancel in a question ends the program with the end line',
        (await page.evaluate(() => window.libration.status)) === 0 &&
        /ended/.test(await text(page, 'ended')));
      await page.close();
    }

    // ---- Bad input
    {
      const page = await open(browser, server.url, 'lang=de&p=' + encodeURIComponent('m;0,0549;6.8;256.3;j'));
      await ended(page);
      const status = await page.evaluate(() => window.libration.status);
      const message = await text(page, 'message');
      check('a decimal comma in p= names "0,0549" and ends with status 2',
        status === 2 && message.includes('0,0549'), `status ${status}: ${message}`);
      await page.close();
    }
    {
      const page = await open(browser, server.url, 'lang=en&pace=-3');
      await ended(page);
      const status = await page.evaluate(() => window.libration.status);
      const message = await text(page, 'message');
      // The page names its address parameter, not the desktop's option or its --help.
      check('a bad parameter: the desktop\'s message with pace= and status 2',
        status === 2 && /pace=/.test(message) && !/--pace|--help/.test(message),
        `status ${status}: ${message}`);
      await page.close();
    }
    {
      // A typo is refused as the desktop refuses an unknown option.
      const page = await open(browser, server.url, 'lang=en&param=mond.txt&rn');
      await ended(page);
      const status = await page.evaluate(() => window.libration.status);
      const message = await text(page, 'message');
      check('an unknown parameter is named and ends with status 2',
        status === 2 && /"rn"/.test(message), `status ${status}: ${message}`);
      await page.close();
    }
    {
      // More than the page's memory: the program's line and an end status.
      const page = await open(browser, server.url, 'lang=en&param=mond.txt&size=16384x16384');
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await ended(page);
      const status = await page.evaluate(() => window.libration.status);
      const message = await text(page, 'message');
      check('a canvas too large ends with a message and status 1',
        status === 1 && /memory/.test(message) && errors.length === 0,
        `status ${status}: ${message} ${errors.join(' ')}`);
      await page.close();
    }
    {
      // A map's server that never answers, and another site's that does not
      // give it to this page: a line while it loads, then the cause.
      const net = require('net');
      const silent = net.createServer(() => {});
      await new Promise((r) => silent.listen(0, '127.0.0.1', r));
      const other = await serve(served);
      const cases = [
        ['a map that never comes', `http://127.0.0.1:${silent.address().port}/map.png`, /30 seconds/],
        ['a map another site keeps from the page', other.url + 'map.png', /CORS/],
      ];
      for (const [name, address, cause] of cases) {
        // A refusal comes at once, so the line may be gone again before the
        // page has loaded: it is watched for from the page's first moment.
        const page = await browser.newPage();
        page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
        await page.evaluateOnNewDocument(() => {
          window.mapLineSeen = false;
          new MutationObserver(() => {
            const line = document.getElementById('loading');
            if (line && !line.hidden && /map/.test(line.textContent)) window.mapLineSeen = true;
          }).observe(document, {subtree: true, childList: true, attributes: true, characterData: true});
        });
        await page.goto(server.url + '?lang=en&moon=2026-12-22T20:00&map=' + encodeURIComponent(address));
        await ended(page);
        const [seen, status] = await page.evaluate(() => [window.mapLineSeen, window.libration.status]);
        const message = await text(page, 'message');
        check(`${name}: said while it loads, then its cause`, seen && status === 2 && cause.test(message),
          `line seen ${seen}, status ${status}: ${message}`);
        await page.close();
      }
      silent.close();
      await other.stop();
    }
    {
      // The end line stands below the canvas, not over its last row.
      const page = await open(browser, server.url, 'lang=de&param=mond.txt&run&frames=3');
      await ended(page);
      const [canvas, line] = await page.evaluate(() => ['screen', 'ended'].map((id) =>
        document.getElementById(id).getBoundingClientRect().toJSON()));
      check('the end line leaves the canvas whole', line.top >= canvas.bottom - 0.5,
        `canvas to ${canvas.bottom}, line from ${line.top}`);
      await page.close();
    }
    // ---- What the browser loads, compressed
    {
      const zlib = require('zlib');
      const loaded = ['index.html', 'libration-page.js', 'picture-size.js', 'libration-page.css', 'libration.js',
        'libration.wasm', 'manifest.webmanifest', 'libration.svg', 'libration.txt',
        ...(fs.existsSync(path.join(site, 'moon.jpg')) ? ['moon.jpg'] : [])];
      const bytes = loaded.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(site, f)),
        {level: 9}).length, 0);
      check('the page loads at most 3 MB compressed', bytes <= 3e6, `${(bytes / 1e6).toFixed(2)} MB`);
    }

    // ---- Offline: a page visited once comes again without its server
    {
      const offlineServer = await serve(served);
      const address = offlineServer.url + '?lang=de&param=mond.txt&run&frames=5&size=960x640';
      const page = await browser.newPage();
      await page.goto(address);
      await ended(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(async () => (await caches.keys()).length > 0 &&
        (await (await caches.open((await caches.keys())[0])).keys()).length >= 14, {timeout: 20000});
      // Other parameters and the same map again: one entry per file still.
      const entries = () => page.evaluate(async () =>
        (await (await caches.open((await caches.keys())[0])).keys()).map((r) => r.url));
      const before = await entries();
      for (const query of ['lang=en&param=mond.txt&run&frames=2', 'lang=de&param=erde.txt&run&frames=2&pace=5',
        'lang=de&moon=2026-12-22T20:00&map=map.png%3Fv%3D2&run&frames=2']) {
        await page.goto(offlineServer.url + '?' + query);
        await ended(page);
      }
      await page.waitForFunction(async () => (await (await caches.open((await caches.keys())[0]))
        .keys()).some((r) => r.url.endsWith('/map.png')), {timeout: 20000});
      const after = await entries();
      check('the cache holds one entry per file', after.length <= before.length + 1 &&
        after.every((url) => !url.includes('?')) && (await page.evaluate(async () =>
        (await caches.keys()).length)) === 1, `${before.length} then ${after.length}: ${after.join(' ')}`);
      await page.goto(address);
      await ended(page);
      await offlineServer.stop();
      await page.reload();
      await ended(page);
      const state = await page.evaluate(() => window.libration);
      check('offline after a reload with the server stopped', state.status === 0 && state.frames === 5,
        JSON.stringify({frames: state.frames, status: state.status}));
      await page.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
  if (!failed()) fs.rmSync(work, {recursive: true, force: true});
  else console.log(`pictures and frames kept in ${work}`);
});
