// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls that are not keys: "link" writes the view shown into
// the address and copies it, "class" shows that link full screen as a QR
// code, "here" takes the device's place for the real Moon and keeps it,
// "record" films the canvas, "tables" downloads the program's own tables,
// computed by a second instance of the program in a worker. The program
// names the command line of its view; its texts come from its catalogue.
// The buttons stand in the page's control bar (libration-controls.js).
'use strict';
(() => {
  const L = window.libration;
  const params = L.params;
  const screen = document.getElementById('screen');

  const tr = (source) => L.tr('PageControls', source);
  const arg = (text, value) => text.replace('%1', value);

  let toastTimer = null;
  function say(text) {
    let box = document.getElementById('page-note');
    if (!box) {
      box = document.createElement('div');
      box.id = 'page-note';
      document.body.appendChild(box);
    }
    box.textContent = text;
    box.hidden = false;
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => { box.hidden = true; }, 6000);
  }

  // ---- The link of the view shown
  // A program's option as the address's parameter, by the page's own table
  // (libration-page.js, which reads them back): --reverse as back.
  const parameterOf = (option) => L.parameterOf[option.slice(2)].replace(/=$/, '');
  function viewArguments() {
    return Module.UTF8ToString(Module._libration_page_link()).split('\n').filter(Boolean);
  }
  function linkOf(args, place) {
    if (!args.length) return location.href;
    const query = [];
    // What the page itself is asked for stays: the language, the canvas' size, the map, the bar.
    for (const name of ['lang', 'size', 'map', 'controls'])
      if (params.has(name)) query.push([name, params.get(name)]);
    for (const a of args) {
      const eq = a.indexOf('=');
      const option = a.startsWith('--') ? (eq < 0 ? a : a.slice(0, eq)) : null;
      if (option === null) query.push(['p', a]);  // the parameter file's lines
      else if (option === '--place' && place) continue;
      else query.push([parameterOf(option), eq < 0 ? null : a.slice(eq + 1)]);
    }
    if (place) query.push(['place', place]);
    const text = query.map(([k, v]) => (v === null ? k : `${k}=${encodeURIComponent(v)}`)).join('&');
    return `${location.origin}${location.pathname}?${text}`;
  }
  function writeLink() {
    const url = linkOf(viewArguments());
    history.replaceState(null, '', url);
    L.link = url;
    return url;
  }

  // ---- The class: the link as a QR code over the whole window
  function showClass() {
    const url = writeLink();
    const qr = qrcode(0, 'M');
    qr.addData(url);
    qr.make();
    const modules = qr.getModuleCount(), quiet = 4;
    const side = Math.min(window.innerWidth, window.innerHeight - 60);
    const cell = Math.max(1, Math.floor(side / (modules + 2 * quiet)));
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = cell * (modules + 2 * quiet);
    const c = canvas.getContext('2d');
    c.fillStyle = '#fff';
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.fillStyle = '#000';
    for (let y = 0; y < modules; ++y)
      for (let x = 0; x < modules; ++x)
        if (qr.isDark(y, x)) c.fillRect((x + quiet) * cell, (y + quiet) * cell, cell, cell);
    const cover = document.createElement('div');
    cover.id = 'class-code';
    const line = document.createElement('div');
    line.textContent = url;
    const hint = document.createElement('div');
    hint.className = 'hint';
    hint.textContent = tr('Klicken oder eine Taste: zurück');
    cover.append(canvas, line, hint);
    document.body.appendChild(cover);
    const close = (e) => {
      e.preventDefault();
      e.stopImmediatePropagation();  // the key is not the program's
      cover.remove();
      window.removeEventListener('keydown', close, true);
      screen.focus();
    };
    cover.addEventListener('click', close);
    window.addEventListener('keydown', close, true);
  }

  // ---- A second instance of the program for a tool's run
  function runTool(args, files, progress) {
    return new Promise((resolve) => {
      const worker = new Worker('table-worker.js');
      const started = performance.now();
      const timer = setInterval(() => progress(Math.round((performance.now() - started) / 1000)), 500);
      progress(0);
      worker.onmessage = (e) => {
        clearInterval(timer);
        worker.terminate();
        resolve(e.data);
      };
      worker.postMessage({args, files});
    });
  }

  // ---- Here: the device's place
  let placeDialog = null;
  function askPlace(note) {
    if (!placeDialog) {
      placeDialog = document.createElement('dialog');
      placeDialog.id = 'place-question';
      placeDialog.innerHTML = '<form method="dialog"><p class="note"></p><label></label> ' +
        '<input name="place" autocomplete="off" spellcheck="false" placeholder="52.52,13.40"> ' +
        '<button value="ok">OK</button> <button value="cancel" formnovalidate></button>' +
        '<p class="error"></p></form>';
      document.body.appendChild(placeDialog);
      placeDialog.querySelector('form').addEventListener('submit', async (e) => {
        if (e.submitter && e.submitter.value === 'cancel') return;
        e.preventDefault();
        const text = placeDialog.querySelector('input').value.trim();
        // The program's own reading of a place: a tool's run with it.
        const result = await runTool(['--lang=' + L.language, '--moon-table', '2000-01-01',
          '2000-01-01', '1h', `--place=${text}`], [], () => {});
        if (result.status !== 0) {
          placeDialog.querySelector('.error').textContent = result.messages.replace(/^libration: /, '');
          return;
        }
        placeDialog.close();
        keepPlace(text);
      });
    }
    placeDialog.querySelector('.note').textContent = note || '';
    placeDialog.querySelector('label').textContent = tr('Ort');
    placeDialog.querySelector('button[value=cancel]').textContent = tr('Schließen');
    placeDialog.querySelector('.error').textContent = '';
    placeDialog.querySelector('input').value = localStorage.getItem('libration.place') || '';
    placeDialog.showModal();
  }
  // Kept for the next visits, and the view shown again from there.
  function keepPlace(text) {
    localStorage.setItem('libration.place', text);
    say(arg(tr('Der Ort %1 ist gespeichert.'), text));
    const url = linkOf(viewArguments(), text);
    if (url === location.href) location.reload();
    else location.assign(url);
  }
  function here() {
    if (!window.isSecureContext || !navigator.geolocation) {
      askPlace(tr('Diese Seite hat keine sichere Verbindung (https): der Browser gibt hier keinen ' +
        'Ort heraus. Bitte den Ort eingeben.'));
      return;
    }
    navigator.geolocation.getCurrentPosition((position) => {
      const {latitude, longitude, altitude} = position.coords;
      let text = `${latitude.toFixed(4)},${longitude.toFixed(4)}`;
      if (altitude !== null && altitude !== undefined) text += `,${Math.round(altitude)}`;
      keepPlace(text);
    }, (error) => askPlace(arg(tr('Der Browser gibt den Ort nicht heraus: %1'), error.message)),
    {enableHighAccuracy: false, timeout: 20000});
  }

  // ---- Record: the canvas as a WebM film
  let recorder = null;
  function record(button) {
    if (recorder) {
      recorder.stop();
      recorder = null;
      button.classList.remove('on');
      return;
    }
    const chunks = [];
    recorder = new MediaRecorder(screen.captureStream(30), {mimeType: 'video/webm'});
    recorder.ondataavailable = (e) => { if (e.data.size) chunks.push(e.data); };
    recorder.onstop = () => L.download('libration.webm', new Blob(chunks, {type: 'video/webm'}));
    recorder.start(250);
    button.classList.add('on');
  }

  // ---- Tables: the program's tools, their output downloaded as it is
  let tablesDialog = null;
  const pad = (n) => String(n).padStart(2, '0');
  const isoDay = (d) => `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`;
  const isoMinute = (d) => `${isoDay(d)}T${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}`;
  // The instant of the real Moon shown, else now.
  function viewInstant() {
    const moon = viewArguments().find((a) => a.startsWith('--moon='));
    const at = moon ? new Date(moon.slice('--moon='.length)) : new Date();
    return Number.isNaN(at.getTime()) ? new Date() : at;
  }
  function viewPlace() {
    const place = viewArguments().find((a) => a.startsWith('--place='));
    return place ? place.slice('--place='.length) : (localStorage.getItem('libration.place') || '');
  }
  function tables() {
    if (!tablesDialog) {
      tablesDialog = document.createElement('dialog');
      tablesDialog.id = 'tables';
      tablesDialog.innerHTML = '<form method="dialog">' +
        '<label><input type="radio" name="kind" value="table" checked> <span data-text="Tabelle der Simulation (--table)"></span></label>' +
        '<label><input type="radio" name="kind" value="moon-table"> <span data-text="Libration des wirklichen Mondes (--moon-table)"></span></label>' +
        '<label><input type="radio" name="kind" value="moon-events"> <span data-text="Aufgang, Kulmination und Untergang des Mondes im Monat (--moon-events)"></span></label>' +
        '<div class="span"><label><span data-text="Von"></span> <input name="from"></label> ' +
        '<label><span data-text="Bis"></span> <input name="to"></label> ' +
        '<label><span data-text="Schritt"></span> <input name="step" size="6"></label></div>' +
        '<div class="span"><label><span data-text="Ort"></span> <input name="place" placeholder="52.52,13.40"></label></div>' +
        '<div class="buttons"><button value="download" data-text="Herunterladen"></button> ' +
        '<button value="close" formnovalidate data-text="Schließen"></button></div>' +
        '<p class="progress"></p></form>';
      document.body.appendChild(tablesDialog);
      for (const e of tablesDialog.querySelectorAll('[data-text]')) e.textContent = tr(e.dataset.text);
      tablesDialog.querySelector('form').addEventListener('submit', (e) => {
        if (e.submitter && e.submitter.value === 'close') return;
        e.preventDefault();
        downloadTable();
      });
    }
    const form = tablesDialog.querySelector('form');
    const at = viewInstant();
    form.from.value = isoMinute(at);
    form.to.value = isoMinute(new Date(at.getTime() + 86400000));
    form.step.value = '1h';
    form.place.value = viewPlace();
    tablesDialog.querySelector('.progress').textContent = '';
    tablesDialog.showModal();
  }
  async function downloadTable() {
    const form = tablesDialog.querySelector('form');
    const line = tablesDialog.querySelector('.progress');
    const kind = form.kind.value;
    const place = form.place.value.trim();
    // French and Spanish spreadsheets, like German ones, open semicolons and decimal commas.
    const csvLocale = L.language === 'en' ? 'en' : 'de';
    const args = [`--lang=${L.language}`, `--csv-locale=${csvLocale}`];
    const files = [];
    if (kind === 'table') {
      const view = viewArguments();
      const steps = view.find((a) => a.startsWith('--steps='));
      const parameters = view.length && !view[view.length - 1].startsWith('--') ? view[view.length - 1] : null;
      if (!parameters) {
        line.textContent = tr('Die Tabelle der Simulation braucht eine laufende Simulation.');
        return;
      }
      files.push(['parameter.txt', parameters.split(';').join('\n') + '\n']);
      args.push('--table', 'parameter.txt', steps);
    } else if (kind === 'moon-table') {
      args.push('--moon-table', form.from.value, form.to.value, form.step.value);
      if (place) args.push(`--place=${place}`);
    } else {
      if (!place) {
        line.textContent = tr('Die Auf- und Untergänge brauchen einen Ort (Hier, place= oder die ' +
          'Taste o im wirklichen Mond).');
        return;
      }
      // The month of the instant shown, from its first day to the next month's.
      const at = viewInstant();
      const first = new Date(Date.UTC(at.getUTCFullYear(), at.getUTCMonth(), 1));
      const next = new Date(Date.UTC(at.getUTCFullYear(), at.getUTCMonth() + 1, 1));
      args.push('--moon-events', isoDay(first), isoDay(next), `--place=${place}`);
    }
    L.lastTool = args;
    const result = await runTool(args, files,
      (seconds) => { line.textContent = arg(tr('Wird gerechnet … %1 s'), seconds); });
    if (result.status !== 0) {
      line.textContent = result.messages.replace(/^libration: /gm, '');
      return;
    }
    const name = `libration-${kind}.csv`;
    L.download(name, new Blob([result.bytes], {type: 'text/csv'}));
    line.textContent = arg(tr('Heruntergeladen: %1'), name);
  }

  // ---- The controls, in the bar; their texts in the program's language once it runs
  window.addEventListener('libration-started', () => {
    const {addAction} = L;
    addAction({action: 'link', icon: '\u260D',
      text: tr('Link zu diesem Bild: in die Adresse und in die Zwischenablage'), onPress() {
        const url = writeLink();
        const copied = navigator.clipboard && window.isSecureContext
          ? navigator.clipboard.writeText(url) : Promise.reject(new Error('no clipboard'));
        copied.then(() => say(tr('Der Link ist kopiert.')),
          () => say(tr('Der Link steht in der Adresse; die Zwischenablage ist hier nicht erreichbar.')));
      }});
    addAction({action: 'class', icon: '\u25A6',
      text: tr('Der Link als QR-Code über den ganzen Schirm, für die Telefone der Klasse'),
      onPress: showClass});
    addAction({action: 'here', icon: '\u2302',
      text: tr('Der Ort dieses Geräts für den wirklichen Mond (bleibt gespeichert)'), onPress: here});
    const film = addAction({action: 'record', icon: '\u25CF',
      text: tr('Film der Leinwand: einmal drücken beginnt ihn, noch einmal beendet ihn und lädt ' +
        'libration.webm herunter'), onPress: () => record(film)});
    addAction({action: 'tables', icon: '\u25A4', text: tr('Tabellen der Werkzeuge des Programms als CSV'),
      onPress: tables});
  }, {once: true});
})();
