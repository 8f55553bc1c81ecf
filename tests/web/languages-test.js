// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: lang= and, without it, the browser's (Chromium
// started in that language), English for one the program does not have.
// The questions, their dialog and the end line in French and Spanish hold
// no German or English word: node languages-test.js SITE.
'use strict';
const path = require('path');
const {serve, launch} = require('./compare-frames');
const {check, run} = require('./checks');

const site = path.resolve(process.argv[2]);

// Everything the page says in words before the program ends by the
// dialog's cancel button at the last question.
async function textsOfAStart(server, browserArgs, query) {
  const browser = await launch(browserArgs);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
    await page.goto(`${server.url}?size=960x640${query}`);
    const texts = [];
    const shown = () => page.evaluate(() => ['question-caption', 'question-label', 'question-cancel']
      .map((id) => document.getElementById(id).textContent));
    for (let i = 0; i < 5; ++i) {
      await page.waitForFunction(() => document.getElementById('question').open, {timeout: 20000});
      const [caption, label, cancel] = await shown();
      texts.push(caption, label, cancel);
      if (i === 4) break;
      await page.keyboard.press('Enter');
      await page.waitForFunction((p) => !document.getElementById('question').open ||
        document.getElementById('question-label').textContent !== p, {timeout: 10000}, label);
    }
    await page.click('#question-cancel');
    await page.waitForFunction('window.libration.status !== null', {timeout: 20000});
    texts.push(await page.$eval('#ended-text', (e) => e.textContent),
      await page.$eval('#restart', (e) => e.textContent));
    const lang = await page.evaluate(() => document.documentElement.lang);
    return {texts, lang};
  } finally {
    await browser.close();
  }
}

const words = (texts) => new Set(texts.join(' ').split(/[^\p{L}]+/u).filter((w) => w.length >= 2));

run(async () => {
  const server = await serve(site);
  try {
    const german = await textsOfAStart(server, [], '&lang=de');
    const english = await textsOfAStart(server, [], '&lang=en');
    const others = new Set([...words(german.texts), ...words(english.texts)]);
    // Written alike: the program's name, the eccentricity's symbol, the
    // button; and French and Spanish words English or German has as well.
    const alike = new Set(['libration', 'ex', 'OK', 'rotation', 'centre', 'orbital']);
    const cases = [
      {name: 'lang=fr', browser: [], query: '&lang=fr', lang: 'fr', first: 'Simuler le mouvement'},
      {name: 'a French browser', browser: ['--lang=fr', '--accept-lang=fr-FR,fr'], query: '',
        lang: 'fr', first: 'Simuler le mouvement'},
      {name: 'lang=es', browser: [], query: '&lang=es', lang: 'es', first: 'Simular el movimiento'},
      {name: 'a Spanish browser', browser: ['--lang=es', '--accept-lang=es-ES,es'], query: '',
        lang: 'es', first: 'Simular el movimiento'},
      {name: 'a Turkish browser gets English', browser: ['--lang=tr', '--accept-lang=tr-TR,tr'],
        query: '', lang: 'en', first: 'Simulate the motion'},
      {name: 'a German browser gets German', browser: ['--lang=de', '--accept-lang=de-DE,de'],
        query: '', lang: 'de', first: 'Soll die Bewegung'},
    ];
    for (const c of cases) {
      const {texts, lang} = await textsOfAStart(server, c.browser, c.query);
      const foreign = c.lang === 'fr' || c.lang === 'es' ?
        [...words(texts)].filter((w) => others.has(w) && !alike.has(w)) : [];
      check(`${c.name}: the page in ${c.lang}`, lang === c.lang && texts[1].includes(c.first) &&
        foreign.length === 0, `lang ${lang}; "${texts[1]}"; German or English: ${foreign.join(', ')}`);
    }
  } finally {
    await server.stop();
  }
});
