// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the loading line, a map that is no picture,
// not there or larger than the desktop takes, a page opened as a file,
// the text scale on the bar (kept for the next visit), the bar behind its
// button where the pointer is fine, and controls= in the address.
// node page-test.js SITE. Each check prints one line; the status is 1 when one fails.
'use strict';
const fs = require('fs');
const path = require('path');
const {serve, launch, canvasPixels} = require('./compare-frames');
const {check, run} = require('./checks');

const site = path.resolve(process.argv[2]);
const started = (page) => page.waitForFunction(() => window.libration.view === 'simulation',
  {timeout: 30000, polling: 50});
const buttons = (page) => page.$$eval('#controls button', (all) => all.filter((b) => b.offsetParent)
  .map((b) => b.dataset.key || b.dataset.action));

// A PNG's signature, its IHDR chunk declaring width x height (8-bit RGB)
// and IEND: a picture's size without its pixels.
const pngHeader = (width, height) => {
  const crc = (bytes) => {
    let c = ~0;
    for (const b of bytes) {
      c ^= b;
      for (let k = 0; k < 8; ++k) c = c >>> 1 ^ (c & 1 ? 0xEDB88320 : 0);
    }
    return ~c >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), 8 + data.length);
    return out;
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;
  ihdr[9] = 2;
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk('IHDR', ihdr),
    chunk('IEND', Buffer.alloc(0))]);
};
const largeMap = 'test-large-map.png';

run(async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    // ---- Loading: the bytes of the program as they come
    {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        window.loadingSeen = [];
        new MutationObserver(() => {
          const line = document.getElementById('loading');
          if (line && line.textContent) window.loadingSeen.push(line.textContent);
        }).observe(document, {subtree: true, childList: true, characterData: true});
      });
      await page.goto(server.url + '?lang=en&param=moon.txt');
      await started(page);
      const seen = await page.evaluate(() => window.loadingSeen);
      const hidden = await page.$eval('#loading', (e) => e.hidden);
      check('a loading line counts the megabytes, then goes',
        // Of the total too where the server names the length.
        seen.some((t) => /Loading libration … ([0-9.]+ \/ )?[1-9][0-9]*\.[0-9] MB/.test(t)) && hidden,
        seen.slice(-1)[0]);
      await page.close();
    }

    // ---- A map fetched and decoded while the program loads: what is not a
    // picture, or not there, or more pixels than the desktop takes, is named
    // in the desktop's words. The large one is a PNG header alone.
    fs.writeFileSync(path.join(site, largeMap), pngHeader(30000, 15000));
    for (const [map, words] of [['libration.txt', /The Moon map "libration\.txt" is not a readable picture/],
      ['nothing.png', /The Moon map "nothing\.png" cannot be read/],
      [largeMap, /The Moon map "test-large-map\.png" is too large: 30000 x 15000 pixels/]]) {
      const page = await browser.newPage();
      await page.goto(server.url + `?lang=en&moon=2026-12-22T20:00&map=${map}`);
      await page.waitForFunction(() => !document.getElementById('message').hidden, {timeout: 30000});
      const said = await page.$eval('#message', (e) => e.textContent);
      check(`map=${map}: the page says what is wrong with the map`, words.test(said), said);
      await page.close();
    }

    // ---- Opened as a file: how to open it, in the browser's language
    for (const [lang, words] of [['en', /web server.*\.\/web\.sh/s], ['de', /Webserver.*\.\/web\.sh/s]]) {
      const page = await browser.newPage();
      await page.goto('file://' + path.join(site, 'index.html') + `?lang=${lang}`);
      await page.waitForFunction(() => document.getElementById('loading').classList.contains('wrong'),
        {timeout: 10000});
      const said = await page.$eval('#loading', (e) => e.textContent);
      check(`a page opened as a file says how to open it (${lang})`, words.test(said), said);
      await page.close();
    }

    // ---- The bar where the pointer is fine: behind its button; controls= decides
    {
      const page = await browser.newPage();
      await page.setViewport({width: 1280, height: 800});
      await page.goto(server.url + '?lang=de&param=mond.txt');
      await started(page);
      const hidden = await buttons(page);
      const fullWidth = await page.$eval('#screen', (c) => c.width);
      await page.click('button[data-action="controls"]');
      await page.waitForFunction(() => document.getElementById('screen').width < 1280, {timeout: 10000});
      const shown = await buttons(page);
      check('with a mouse the bar waits behind its button and takes its room when opened',
        hidden.length === 0 && fullWidth === 1280 && shown.includes('F3') && shown.includes('zoom-in'),
        `${hidden.length} buttons hidden, ${shown.length} shown`);

      // + makes the texts larger at once and is kept for the next visit.
      const before = await canvasPixels(page);
      await page.click('button[data-action="zoom-in"]');
      await page.waitForFunction(() => window.libration.zoom === 1.5, {timeout: 10000});
      let changed = false;
      for (const end = Date.now() + 10000; !changed && Date.now() < end;)
        changed = !(await canvasPixels(page)).data.equals(before.data);
      await page.reload();
      await started(page);
      const kept = await page.evaluate(() => [window.libration.zoom, window.libration.arguments.join(' ')]);
      check('+ on the bar scales the texts and is kept for the next visit', changed && kept[0] === 1.5 &&
        kept[1].includes('--zoom=1.5'), JSON.stringify(kept));
      await page.evaluate(() => localStorage.removeItem('libration-zoom'));
      await page.close();
    }
    {
      const page = await browser.newPage();
      await page.setViewport({width: 1280, height: 800, hasTouch: true, isMobile: true});
      await page.goto(server.url + '?lang=de&param=mond.txt&controls=0');
      await started(page);
      const touchHidden = await buttons(page);
      await page.goto(server.url + '?lang=de&param=mond.txt&zoom=7');
      await page.waitForFunction('window.libration.status !== null', {timeout: 30000});
      const message = await page.$eval('#message', (e) => e.textContent);
      check('controls=0 hides the bar on a touch screen; a bad zoom= is refused with the desktop\'s words, naming zoom=',
        touchHidden.length === 0 && /zoom=/.test(message) && !/--zoom/.test(message), message);
      await page.close();
    }
  } finally {
    fs.rmSync(path.join(site, largeMap), {force: true});
    await browser.close();
    await server.stop();
  }
});
