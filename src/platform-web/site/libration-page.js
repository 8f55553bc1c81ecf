// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the address's parameters become the
// program's command line (the desktop's own options, read by the same
// code), the files it names are fetched into the program's file system,
// and Module.page is what the platform layer calls: presenting the
// screen, keys and resizes as events, waits that yield, the question
// dialog, downloads, and the end. window.libration tells tests and
// scripts how far the program is: {frames, presents (of the canvas),
// status, view}; the control bar
// (libration-controls.js) adds addAction and tr to it.
'use strict';
(() => {
  const params = new URLSearchParams(location.search);
  // The browser's language where the program speaks it, else English.
  const spoken = ['de', 'en', 'fr', 'es'];
  const browserLanguage = (navigator.language || '').toLowerCase().slice(0, 2);
  const lang = params.get('lang') || (spoken.includes(browserLanguage) ? browserLanguage : 'en');
  document.documentElement.lang = spoken.includes(lang) ? lang : 'en';
  window.libration = {frames: 0, presents: 0, status: null, downloads: [], params, language: lang};
  // A file for the user: downloaded under its name, and named in downloads.
  window.libration.download = (name, blob) => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    window.libration.downloads.push(name);
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  };

  const screen = document.getElementById('screen');
  const context = screen.getContext('2d', {alpha: false});
  const dialog = document.getElementById('question');
  const edit = document.getElementById('question-edit');
  const messages = [];  // the program's standard error, line by line

  // ---- Events for the program, taken between its turns
  const events = [];
  let wake = null;
  const wakeUp = () => {
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  };
  const channel = new MessageChannel();
  let channelResolve = null;
  channel.port1.onmessage = () => {
    const r = channelResolve;
    channelResolve = null;
    if (r) r();
  };

  // Virtual key codes of the desktop's keys (Window.h).
  const virtualKeys = {
    PageUp: 0x21, PageDown: 0x22, End: 0x23, Home: 0x24, ArrowLeft: 0x25, ArrowUp: 0x26,
    ArrowRight: 0x27, ArrowDown: 0x28, Insert: 0x2D, Delete: 0x2E,
  };
  const typedOf = {Enter: '\r', Escape: '\x1b', Backspace: '\b', Tab: '\t'};

  // A key for the program, from the keyboard or a button of the bar: true
  // when it went into the queue.
  function queueKey(e) {
    // A dialog open (the question, the page's controls'), or the end: not the program's.
    if (document.querySelector('dialog[open]') || window.libration.status !== null) return false;
    let virtualKey = virtualKeys[e.key] || 0;
    const f = /^F([1-9]|1[0-2])$/.exec(e.key);
    if (f) virtualKey = 0x70 + Number(f[1]) - 1;
    const letterMatch = /^Key([A-Z])$/.exec(e.code || '');
    const letter = letterMatch ? letterMatch[1].charCodeAt(0) - 65 : -1;
    if (letter >= 0) virtualKey = 65 + letter;
    const shift = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0);
    const typed = e.key.length === 1 || [...e.key].length === 1 ? e.key : (typedOf[e.key] || '');
    if (!virtualKey && !typed) return false;
    events.push([1, virtualKey, shift, letter, e.key === 'Tab' && e.shiftKey ? 1 : 0, typed]);
    wakeUp();
    return true;
  }
  window.addEventListener('keydown', (e) => {
    if (queueKey(e)) e.preventDefault();  // F1, the arrows, Ctrl+C ... are the program's
  });
  // A key by its KeyboardEvent.key name, as the keyboard would send it.
  const sendKey = (key) => queueKey({key, code: /^[a-z]$/.test(key) ? 'Key' + key.toUpperCase() : '',
    shiftKey: false, altKey: false, ctrlKey: false});
  const resized = () => {
    if (!zoomChosen) wantedZoom = deviceZoom();  // turned, say
    window.libration.zoom = zoom = fitZoom(wantedZoom);
    if (running) Module._libration_set_text_scale(zoom * pixelScale());
    if (!events.some((ev) => ev[0] === 2)) events.push([2]);
    wakeUp();
    fitCanvas();
  };
  window.addEventListener('resize', resized);

  // The catalogue's text in the run's language, once the program runs.
  let running = false;
  // Called straight, not through ccall: that answers with a promise while
  // the program waits in a suspension, which it almost always does.
  const cString = (text) => {
    const bytes = new TextEncoder().encode(text + '\0');
    const at = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, at);
    return at;
  };
  const tr = (context, source) => {
    if (!running) return source;
    const c = cString(context), s = cString(source);
    try {
      return Module.UTF8ToString(Module._libration_page_tr(c, s));
    } finally {
      Module._free(c);
      Module._free(s);
    }
  };
  const controls = window.LibrationControls.create({sendKey, tr, relayout: resized,
    blocked: () => !!document.querySelector('dialog[open]') || window.libration.status !== null});
  controls.watch(screen);
  window.libration.addAction = controls.addAction;
  window.libration.tr = tr;
  window.libration.view = null;

  // The canvas holds the device's pixels: the program lays its screen out on
  // them with its texts scaled as much (at most as far as its smallest
  // screen, 640 x 480, still fits), so no glyph is an enlarged block. A size
  // asked for in the address stays in CSS pixels.
  const SmallestScreen = [640, 480];
  function pixelScale() {
    if (fixedSize()) return 1;
    const ratio = window.devicePixelRatio || 1;
    const [width, height] = controls.room();
    return Math.max(1, Math.min(ratio, width * ratio / SmallestScreen[0],
      height * ratio / SmallestScreen[1]));
  }
  const deviceRatio = () => (fixedSize() ? 1 : window.devicePixelRatio || 1);
  // A canvas larger than the room the page leaves it (the program's smallest
  // screen on a small phone) is shown smaller, whole.
  function fitCanvas() {
    const endLine = document.getElementById('ended');
    const [width, roomHeight] = controls.room();
    const height = roomHeight - (endLine.hidden ? 0 : endLine.offsetHeight);
    const ratio = deviceRatio();
    const scale = Math.min(1 / ratio, width / screen.width, height / screen.height);
    screen.style.width = `${screen.width * scale}px`;
    screen.style.height = `${screen.height * scale}px`;
  }

  // The text scale: + and - on the bar (kept for the next visit), zoom= in
  // the address, a projector's 2 on large screens.
  const Zooms = [1, 1.5, 2, 3];
  const storedZoom = () => {
    try {
      return Number(localStorage.getItem('libration-zoom')) || 0;
    } catch (e) {
      return 0;
    }
  };
  // On a touch screen without a zoom of its own (the address's, or one kept),
  // the least zoom that makes a line of the program's 10-point text at least
  // 11 CSS px tall: phones, whose screens are laid out on fewer device pixels
  // than they have. The line is 16 px or a little more at a text scale of 1
  // (its baked font).
  const LinePx = 16, ReadableCssPx = 11;
  const deviceZoom = () => {
    if (!window.matchMedia('(pointer: coarse)').matches) return 1;
    const atOne = LinePx * pixelScale() / deviceRatio();
    return Zooms.find((z) => atOne * z >= ReadableCssPx) || Zooms[Zooms.length - 1];
  };
  // A zoom larger than the screen's default is taken only as far as the
  // program's screen, counted in pixels of its unscaled text, keeps the
  // smallest size its layout is made for: beyond that its rows and columns
  // no longer fit (a phone upright at zoom 2 leaves the Moon's disc 10 px).
  const fitsScreen = (z) => {
    const [width, height] = controls.room().map((side) => side * deviceRatio() / (z * pixelScale()));
    return width >= SmallestScreen[0] && height >= SmallestScreen[1];
  };
  const fitZoom = (z) => {
    if (!Zooms.includes(z)) return z;  // refused by the program with its own words
    const floor = Math.min(z, deviceZoom());
    return Zooms.filter((x) => x <= z && (x <= floor || fitsScreen(x))).pop();
  };
  let zoomChosen = params.has('zoom') || storedZoom() !== 0;
  // What was asked for (the address, the bar, the last visit); zoom is what the screen takes of it.
  let wantedZoom = params.has('zoom') ? Number(params.get('zoom')) : storedZoom() || deviceZoom();
  if (!Zooms.includes(wantedZoom) && !params.has('zoom')) wantedZoom = 1;
  let zoom = fitZoom(wantedZoom);
  function setZoom(next) {
    if (!Zooms.includes(next) || window.libration.status !== null || fitZoom(next) === zoom) return;
    wantedZoom = zoom = fitZoom(next);
    zoomChosen = true;
    try {
      localStorage.setItem('libration-zoom', String(zoom));
    } catch (e) { /* a page without storage forgets it */ }
    window.libration.zoom = zoom;
    resized();  // the program's text scale and the canvas's size
  }
  window.libration.zoom = zoom;
  const stepZoom = (by) => setZoom(Zooms[Math.max(0, Math.min(Zooms.length - 1, Zooms.indexOf(zoom) + by))]);
  controls.addAction({action: 'zoom-in', icon: 'A+', text: () => tr('Page', 'Schrift größer'),
    onPress: () => stepZoom(1)});
  controls.addAction({action: 'zoom-out', icon: 'A\u2212', text: () => tr('Page', 'Schrift kleiner'),
    onPress: () => stepZoom(-1)});
  if (Math.max(window.screen.width, window.screen.height) >= 1600)
    controls.addAction({action: 'projector', icon: '2\u00D7',
      text: () => tr('Page', 'Projektor: große Schrift'), onPress: () => setZoom(zoom === 2 ? 1 : 2)});

  // ---- The dialog
  let dialogAction = 0;
  dialog.addEventListener('cancel', (e) => {  // Esc
    e.preventDefault();
    dialogAction = 2;
    wakeUp();
  });
  document.getElementById('question-form').addEventListener('submit', (e) => {
    e.preventDefault();
    dialogAction = 1;
    wakeUp();
  });
  document.getElementById('question-cancel').addEventListener('click', () => {
    dialogAction = 2;
    wakeUp();
  });
  const measure = document.createElement('canvas').getContext('2d');

  function fixedSize() {
    const m = /^(\d+)x(\d+)$/.exec(params.get('size') || '');
    return m ? [Number(m[1]), Number(m[2])] : null;
  }

  // A text of the program's catalogue, or the German or English given here
  // where the program can no longer be asked (it failed).
  function catalogue(context, source, english) {
    try {
      return Module.ccall('libration_page_tr', 'string', ['string', 'string'], [context, source]);
    } catch (e) {
      return lang === 'en' ? english : source;
    }
  }

  function showEnd(status) {
    window.libration.status = status;
    controls.hide();
    if (dialog.open) dialog.close();
    // The program's texts, in its language.
    const fallback = [lang === 'en' ? 'libration has ended.' : 'libration ist beendet.',
      lang === 'en' ? `libration has ended (status ${status}).` : `libration ist beendet (Status ${status}).`,
      lang === 'en' ? 'Start again' : 'Neu starten'];
    const said = (which) => {
      try {
        return Module.UTF8ToString(Module._libration_page_text(which, status));
      } catch (e) {
        return fallback[which];
      }
    };
    document.getElementById('ended-text').textContent = said(status ? 1 : 0);
    const restart = document.getElementById('restart');
    restart.textContent = said(2);
    restart.href = location.href;
    document.getElementById('ended').hidden = false;
    fitCanvas();  // the end line below the canvas, not over its last row
  }

  // The desktop's options as the address's parameters (--pace as pace=):
  // in a message, where the line that points to --help goes, and in the
  // link of the view (page-controls.js).
  const parameterOf = {pace: 'pace=', steps: 'steps=', frames: 'frames=', window: 'size=',
    'moon-map': 'map=', moon: 'moon=', place: 'place=', lang: 'lang=', run: 'run', disc: 'disc',
    zoom: 'zoom=', at: 'at=', pause: 'pause', reverse: 'back', 'moon-step': 'moonstep=',
    'zenith-up': 'zenith'};
  window.libration.parameterOf = parameterOf;
  function pageWords(text) {
    return text.split('\n').filter((line) => !/^\S+: libration --help$/.test(line)).join('\n')
      .replace(/--([a-z][a-z-]*)/g, (all, name) => parameterOf[name] || name);
  }

  function showMessage(text) {
    text = pageWords(text);
    const box = document.getElementById('message');
    box.textContent = box.hidden || !box.textContent ? text : box.textContent + '\n' + text;
    box.hidden = false;
  }

  // Pictures as the browser decodes them; the map's is begun as soon as its
  // bytes arrive, while the program still loads, and taken for the same bytes.
  const bitmapOptions = {colorSpaceConversion: 'none', premultiplyAlpha: 'none'};
  let early = null;  // {bytes, bitmap (a promise)}
  const earlyBitmap = (bytes) => {
    if (!early || early.bytes.length !== bytes.length) return null;
    for (let i = 0; i < bytes.length; ++i)
      if (early.bytes[i] !== bytes[i]) return null;
    const {bitmap} = early;
    early = null;  // taken once: the page keeps no second copy of the map
    return bitmap;
  };

  // Anything that fails in the program or the page ends the run with a
  // message and status 1: a C++ exception arrives as a bare number, which
  // only memory that ran out throws this far.
  function failed(error) {
    if (window.libration.status !== null) return;
    const outOfMemory = typeof error === 'number' || error instanceof RangeError ||
      /memory/i.test(String(error && error.message));
    showMessage(outOfMemory
      ? catalogue('Application', 'Es ist nicht genug Speicher frei; das Programm endet.',
        'There is not enough memory free; the program ends.')
      : String((error && error.message) || error));
    showEnd(1);
  }
  window.addEventListener('error', (e) => failed(e.error !== undefined ? e.error : e.message));
  window.addEventListener('unhandledrejection', (e) => failed(e.reason));

  const {declaredSize, wantedSize, tooLarge} = window.LibrationPictureSize;

  const page = {
    clientWidth: () => (fixedSize() || [Math.round(controls.room()[0] * deviceRatio())])[0],
    clientHeight: () => (fixedSize() || [0, Math.round(controls.room()[1] * deviceRatio())])[1],
    pixelScale,
    present(heap, rgba, width, height, rects, count) {
      if (screen.width !== width || screen.height !== height) {
        screen.width = width;
        screen.height = height;
        fitCanvas();
      }
      const image = new ImageData(new Uint8ClampedArray(heap.buffer, rgba, width * height * 4),
        width, height);
      const r = new Int32Array(heap.buffer, rects, count * 4);
      for (let i = 0; i < count; ++i)
        context.putImageData(image, 0, 0, r[4 * i], r[4 * i + 1], r[4 * i + 2], r[4 * i + 3]);
      window.libration.presents++;
    },
    setTitle: (title) => { document.title = title; },
    takeEvent: () => events.shift(),
    // Waits up to ms; an event ends the wait at once. Short waits and
    // yields go through a message channel, which the browser does not hold
    // back to 4 ms as it does nested timers; the page, not the program,
    // turns them until the time has come, so a wait costs the program one
    // suspension however many turns it takes.
    wait(ms) {
      const deadline = performance.now() + ms;
      return new Promise((resolve) => {
        let done = false;
        const finish = () => {
          if (!done) {
            done = true;
            wake = null;
            resolve();
          }
        };
        wake = finish;
        const step = () => {
          if (done) return;
          const left = deadline - performance.now();
          if (events.length || dialogAction || left <= 0) {
            finish();
          } else if (left >= 6) {
            setTimeout(step, Math.min(left - 2, 1 << 30));
          } else {
            channelResolve = step;
            channel.port2.postMessage(0);
          }
        };
        if (ms <= 0) {  // a yield: one turn of the browser
          channelResolve = finish;
          channel.port2.postMessage(0);
        } else {
          step();
        }
      });
    },
    started() {},
    announceView(view, keys, direction) {
      window.libration.view = view;
      controls.announce(view, keys, direction);
    },
    ended: showEnd,
    showError: showMessage,
    beep() {},
    frameShown() { window.libration.frames++; },
    labelTextWidth(text) {
      measure.font = 'bold 15px sans-serif';
      return Math.ceil(measure.measureText(text).width);
    },
    showDialog(caption, label, text, cancel, cancelHint, hint, width, editWidth) {
      document.getElementById('question-caption').textContent = caption;
      document.getElementById('question-label').textContent = label;
      const cancelButton = document.getElementById('question-cancel');
      cancelButton.textContent = '\u2716 ' + cancel;
      cancelButton.title = cancelHint;
      dialog.title = hint;
      dialog.style.width = `${width}px`;
      edit.style.width = `${editWidth}px`;
      edit.value = text;
      // A number proposed: the touch keyboard with digits and the point.
      edit.inputMode = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(text) ? 'decimal' : 'text';
      dialogAction = 0;
      if (!dialog.open) dialog.showModal();
      edit.focus();
      edit.select();
    },
    dialogAction() {
      const a = dialogAction;
      dialogAction = 0;
      return a;
    },
    dialogText: () => edit.value,
    closeDialog() {
      if (dialog.open) dialog.close();
      screen.focus();
    },
    downloadPicture(name, rgba, width, height) {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      canvas.toBlob((blob) => window.libration.download(name, blob), 'image/png');
    },
    // The picture, scaled down to fit as the desktop's Qt sizes it, or its
    // size alone where it has more pixels than mostPixels; null for no picture.
    async decodePicture(bytes, fitWidth, fitHeight, mostPixels) {
      try {
        // Too large by its header: refused before its pixels take the memory.
        const declared = declaredSize(bytes);
        if (declared && tooLarge(bytes, declared.width, declared.height, fitWidth, fitHeight, mostPixels))
          return {...declared, data: null};
        let bitmap = await (earlyBitmap(bytes) || createImageBitmap(new Blob([bytes]), bitmapOptions));
        let {width, height} = bitmap;
        if (tooLarge(bytes, width, height, fitWidth, fitHeight, mostPixels)) return {width, height, data: null};
        const [wantedWidth, wantedHeight] = wantedSize(width, height, fitWidth, fitHeight);
        if (wantedWidth !== width || wantedHeight !== height) {
          [width, height] = [wantedWidth, wantedHeight];
          bitmap = await createImageBitmap(bitmap, {...bitmapOptions, resizeWidth: width, resizeHeight: height,
            resizeQuality: 'high'});
        }
        const canvas = new OffscreenCanvas(width, height);
        const c = canvas.getContext('2d');
        c.drawImage(bitmap, 0, 0);
        return c.getImageData(0, 0, width, height);
      } catch (e) {
        return null;
      }
    },
  };

  // ---- The command line from the address
  const fetches = [];  // [file name in the program's file system, address]
  const args = ['--png'];
  args.push(`--lang=${lang}`);
  if (params.has('run')) args.push('--run');
  if (params.has('zoom') || zoom !== 1) args.push(`--zoom=${Zooms.includes(zoom) ? zoom : params.get('zoom')}`);
  for (const [name, option] of [['pace', '--pace'], ['steps', '--steps'], ['frames', '--frames']])
    if (params.has(name)) args.push(`${option}=${params.get(name)}`);
  if (params.has('size')) args.push(`--window=${params.get('size')}`);
  if (params.has('disc')) args.push('--disc');
  if (params.has('at')) args.push(`--at=${params.get('at')}`);
  if (params.has('pause')) args.push('--pause');
  if (params.has('back')) args.push('--reverse');
  // The place of the address, else the one this device keeps ("here").
  let storedPlace = null;
  try { storedPlace = localStorage.getItem('libration.place'); } catch (e) { /* no storage */ }
  if (params.has('place')) args.push(`--place=${params.get('place')}`);
  else if (storedPlace) args.push(`--place=${storedPlace}`);
  if (params.has('moon')) args.push(params.get('moon') ? `--moon=${params.get('moon')}` : '--moon');
  if (params.has('moonstep')) args.push(`--moon-step=${params.get('moonstep')}`);
  if (params.has('zenith')) args.push('--zenith-up');
  // Parameters the page does not know go to the program as options of that
  // name, which it refuses as the desktop refuses an unknown option.
  const known = ['lang', 'param', 'p', 'run', 'zoom', 'pace', 'steps', 'frames', 'size', 'disc', 'at',
    'pause', 'back', 'place', 'moon', 'moonstep', 'zenith', 'map', 'controls'];
  for (const [name, value] of params)
    if (!known.includes(name)) args.push(value ? `--${name}=${value}` : `--${name}`);
  if (params.has('map')) {
    // Named in messages as it was given: a relative address of the site as
    // it stands, any other by its last part.
    const address = params.get('map');
    const plain = /^[A-Za-z0-9._-][A-Za-z0-9._/-]*$/.test(address) && !address.split('/').includes('..');
    const name = plain ? address : (address.split(/[/?#]/).filter(Boolean).pop() || 'map');
    fetches.push([name, address]);
    args.push(`--moon-map=${name}`);
  } else {
    // The site's own map where it has one, in the program's data folder.
    fetches.push(['/share/libration/moon.jpg', 'moon.jpg']);
  }
  let parameterFile = null;
  if (params.has('p')) {
    parameterFile = 'p';
  } else if (params.has('param')) {
    // A sample file of the site: a plain name, nothing above the site.
    const name = params.get('param');
    parameterFile = name;
    if (/^[A-Za-z0-9._-]+$/.test(name) && !name.startsWith('.')) fetches.push([name, name]);
  }
  for (const name of ['libration.txt', 'libration.en.txt', 'libration.fr.txt', 'libration.es.txt'])
    fetches.push(['/' + name, name]);

  const mapFetchMs = 30000;
  const english = lang === 'en';  // the map's lines before the program runs
  // A fetch's outcome: {bytes} (null where the server has none) or {error, aborted}.
  const fetchFile = async (address) => {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), mapFetchMs);
    try {
      const response = await fetch(address, {signal: abort.signal});
      return {bytes: response.ok ? await response.arrayBuffer() : null};
    } catch (error) {
      return {error, aborted: abort.signal.aborted};
    } finally {
      clearTimeout(timer);
    }
  };
  let files = [];  // the fetches' outcomes (promises of them) begun early, else null
  window.Module = {
    page,
    thisProgram: '/libration',
    noInitialRun: true,
    print: (line) => console.log(line),
    printErr: (line) => {
      messages.push(line);
      console.warn(line);
    },
    async onRuntimeInitialized() {
      loading.hidden = true;
      const FS = Module.FS;
      FS.mkdirTree('/home/web_user');
      FS.chdir('/home/web_user');
      if (parameterFile === 'p') {
        // The lines of a parameter file, joined by semicolons, as UTF-8.
        FS.writeFile('p', new TextEncoder().encode(params.get('p').split(';').join('\n') + '\n'));
      }
      // A map while it loads says so; a server that does not answer in time,
      // or another site's that refuses this page, is named as the cause.
      let refused = null;
      const mapName = params.has('map') ? fetches[0][0] : null;
      if (mapName) {
        loading.textContent = english ? 'Loading the map …' : 'Die Karte wird geladen …';
        loading.hidden = false;
      }
      await Promise.all(fetches.map(async ([name, address], i) => {
        const {bytes, error, aborted} = await (files[i] || fetchFile(address));
        if (bytes) {
          const folder = name.includes('/') ? name.slice(0, name.lastIndexOf('/')) : '';
          if (folder) FS.mkdirTree(folder);
          FS.writeFile(name, new Uint8Array(bytes));
          return;
        }
        // A missing file the program names itself; these it cannot know.
        if (!error || name !== mapName) return;
        // Said in the run's language, as the loading line is: the program
        // has not begun, and its catalogue speaks German until it does.
        const map = `"${params.get('map')}"`;
        refused = aborted
          ? (english ? `The map ${map} did not arrive within 30 seconds.`
            : `Die Karte ${map} kam nicht innerhalb von 30 Sekunden.`)
          : (english ? `The map ${map} cannot be reached: its server does not answer or does ` +
              'not give it to this page (CORS).'
            : `Die Karte ${map} ist nicht erreichbar: Ihr Server antwortet nicht oder gibt sie ` +
              'dieser Seite nicht (CORS).');
      }));
      loading.hidden = true;
      if (refused) {
        showMessage(refused);
        showEnd(2);
        return;
      }
      if (parameterFile !== null) args.push(parameterFile);
      window.libration.arguments = args.slice();
      let status;
      try {
        status = Module.callMain(args);
      } catch (e) {
        failed(e);
        return;
      }
      // A program that never opened its window (bad input) has ended here.
      if (typeof status === 'number' && !windowOpened && window.libration.status === null) {
        if (status !== 0 && messages.length) showMessage(messages.join('\n').replace(/^libration: /gm, ''));
        showEnd(status);
      }
    },
  };
  let windowOpened = false;
  page.started = () => {
    windowOpened = true;
    running = true;
    window.dispatchEvent(new Event('libration-started'));
  };

  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('service-worker.js').catch(() => {});

  // ---- Loading: the program's bytes as they come, then the program
  const loading = document.getElementById('loading');
  // Said before the program and its catalogue are there, so in a table of their own.
  const beforeTexts = {
    en: ['This page cannot run when opened as a file. Serve its folder with any local web server ' +
      '(for example "python3 -m http.server" in the folder, then open http://127.0.0.1:8000/), ' +
      'or start it with ./web.sh from the source folder.', 'Loading libration … ', '.'],
    de: ['Als Datei geöffnet läuft diese Seite nicht. Stellen Sie ihren Ordner mit einem lokalen ' +
      'Webserver bereit (etwa "python3 -m http.server" im Ordner, dann http://127.0.0.1:8000/ ' +
      'öffnen) oder starten Sie sie mit ./web.sh aus dem Quellordner.', 'libration wird geladen … ', ','],
    fr: ['Ouverte comme fichier, cette page ne fonctionne pas. Servez son dossier avec un serveur web ' +
      'local (par exemple « python3 -m http.server » dans le dossier, puis ouvrez ' +
      'http://127.0.0.1:8000/) ou lancez-la avec ./web.sh depuis le dossier des sources.',
    'Chargement de libration … ', ','],
    es: ['Abierta como archivo, esta página no funciona. Sirva su carpeta con un servidor web local ' +
      '(por ejemplo «python3 -m http.server» en la carpeta, y abra http://127.0.0.1:8000/) o ' +
      'iníciela con ./web.sh desde la carpeta de las fuentes.', 'Cargando libration … ', ','],
  };
  const before = beforeTexts[lang] || beforeTexts.en;
  if (location.protocol === 'file:') {
    // A page that loads WebAssembly needs a web server; say how, in the browser's language.
    loading.textContent = before[0];
    loading.classList.add('wrong');
    return;
  }
  const megabytes = (n) => (n / 1e6).toFixed(1).replace('.', before[2]);
  const progress = (got, total) => {
    loading.textContent = before[1] +
      (total ? `${megabytes(got)} / ${megabytes(total)} MB` : `${megabytes(got)} MB`);
  };
  progress(0, 0);
  // The site's own files come while the program's bytes do, not after
  // them (another site's map is fetched once the program runs, with its
  // loading line); the map's decoding begins as soon as it is there.
  const ownSite = (address) => {
    try {
      return new URL(address, location.href).origin === location.origin;
    } catch (e) {
      return false;
    }
  };
  files = fetches.map(([, address]) => (ownSite(address) ? fetchFile(address) : null));
  if (files[0] && params.has('map')) {
    files[0].then(({bytes}) => {
      if (!bytes) return;
      // Not begun for a picture that declares more pixels than the program
      // decodes whole (its MostDecodedPixels): the program's own look says so.
      const declared = declaredSize(new Uint8Array(bytes));
      if (declared && declared.width * declared.height > 2 ** 28) return;
      const bitmap = createImageBitmap(new Blob([bytes]), bitmapOptions);
      bitmap.catch(() => {});  // not a picture: the program's own decode says so
      early = {bytes: new Uint8Array(bytes), bitmap};
    });
  }
  (async () => {
    try {
      const response = await fetch('libration.wasm');
      if (!response.ok || !response.body) throw new Error(String(response.status));
      const total = Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const parts = [];
      let got = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        parts.push(value);
        got += value.length;
        progress(got, total);
      }
      const bytes = new Uint8Array(got);
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      Module.wasmBinary = bytes.buffer;
    } catch (e) { /* the program's loader tries again and says what failed */ }
    const script = document.createElement('script');
    script.src = 'libration.js';
    document.body.appendChild(script);
  })();
})();
