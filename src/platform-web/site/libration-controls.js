// SPDX-License-Identifier: GPL-3.0-or-later
// The control bar beside the canvas, for touch screens and the mouse: a
// button for each key the active view takes (the program announces the view
// and its keys), each sending that key through the page's one key path, and
// the page's own controls. Gestures on the canvas: a tap is "any key" (the
// space bar: the next frame or step), a horizontal swipe steps backwards or
// forwards.
//
// Shown at the start where the pointer is coarse (touch), behind a small
// button elsewhere; controls=1 or controls=0 in the address decides instead.
// The bar stands right of the canvas on wide screens, below it in portrait
// and on screens near 4:3 (a tablet turned), whose width the program's
// landscape screen needs more than its height; it takes its room from the
// canvas; hidden, it takes none.
//
// For other scripts of the page (window.libration):
//   addAction({action, icon, text, onPress}) -> the <button data-action=ACTION>
//     in the bar, after the keys; text is a string or a function giving one
//     (called again whenever the bar is laid out, so it may use tr once the
//     program runs); it is the button's tooltip and its name for screen readers.
//   tr(context, source) -> the catalogue's text in the run's language (the
//     German source until the program has started).
'use strict';
window.LibrationControls = (() => {
  const Cell = 48;        // CSS px a button takes in the bar, margin included
  const WideLeast = 1.5;  // width over height of a screen wide enough for the bar at its side
  const SwipeLeast = 40;  // CSS px a swipe moves at least, mostly sideways
  const TapMost = 12;     // CSS px a tap moves at most
  // How the tooltips name keys that KeyboardEvent.key spells otherwise.
  const KeyNames = {' ': '\u2423', Enter: '\u21B5', Escape: 'Esc', ArrowUp: '\u2191', ArrowDown: '\u2193',
    PageUp: 'PgUp', PageDown: 'PgDn'};

  function create({sendKey, tr, blocked, relayout}) {
    const params = new URLSearchParams(location.search);
    const forced = params.get('controls');
    let shown = forced === '1' ? true : forced === '0' ? false :
      window.matchMedia('(pointer: coarse)').matches;
    let keys = [];  // [{key, icon, text}] of the active view
    let direction = 1;
    const actions = [];  // [{action, icon, text, onPress, button}]
    let toggle = null;   // the first of them

    const bar = document.createElement('nav');
    bar.id = 'controls';
    bar.setAttribute('role', 'toolbar');
    document.body.appendChild(bar);

    function makeButton(icon, label) {
      const button = document.createElement('button');
      button.type = 'button';
      const mark = document.createElement('span');
      mark.setAttribute('aria-hidden', 'true');
      mark.textContent = icon;
      button.appendChild(mark);
      button.title = label;
      button.setAttribute('aria-label', label);
      // A button keeps no focus after a tap: the keyboard stays the program's.
      button.addEventListener('pointerup', () => button.blur());
      return button;
    }

    const textOf = (text) => (typeof text === 'function' ? text() : text);

    function addAction({action, icon, text, onPress}) {
      const entry = {action, icon, text, onPress, button: makeButton(icon, textOf(text))};
      entry.button.dataset.action = action;
      entry.button.addEventListener('click', () => onPress());
      actions.push(entry);
      render();
      return entry.button;
    }

    // The toggle: in the bar while it is shown, a small button over the
    // canvas's top-right corner while it is hidden.
    toggle = addAction({action: 'controls', icon: '\u2630',
      text: () => tr('Page', 'Bedienleiste zeigen / verbergen'), onPress: () => setShown(!shown)});

    function setShown(on) {
      shown = on;
      render();
      relayout();
    }

    function render() {
      bar.textContent = '';
      bar.setAttribute('aria-label', tr('Page', 'Bedienleiste'));
      for (const {key, icon, text} of keys) {
        const button = makeButton(icon, `${text} (${KeyNames[key] || key})`);
        button.dataset.key = key;
        button.addEventListener('click', () => sendKey(key));
        bar.appendChild(button);
      }
      for (const entry of actions) {
        const label = textOf(entry.text);
        entry.button.title = label;
        entry.button.setAttribute('aria-label', label);
        if (entry.button !== toggle) bar.appendChild(entry.button);
      }
      bar.hidden = !shown;
      if (!toggle) return;
      toggle.setAttribute('aria-pressed', shown ? 'true' : 'false');
      toggle.classList.toggle('floating', !shown);
      if (shown) bar.appendChild(toggle);
      else document.body.appendChild(toggle);
      place();
    }

    // Where the bar stands and the room it leaves: [width, height] in CSS px.
    // The bar keeps the room of the most buttons it has had, so that a view
    // with fewer (the key table, the charts) lays the canvas out as before.
    let side = 'right', most = 0;
    function place() {
      const width = window.innerWidth, height = window.innerHeight;
      most = Math.max(most, bar.childElementCount);
      const count = most;
      side = width >= WideLeast * height ? 'right' : 'bottom';
      bar.className = side;
      if (side === 'right') {
        const rows = Math.max(1, Math.floor(height / Cell));
        const columns = Math.ceil(count / rows);
        bar.style.gridTemplateRows = `repeat(${Math.min(rows, count)}, ${Cell}px)`;
        bar.style.gridTemplateColumns = `repeat(${columns}, ${Cell}px)`;
      } else {
        const columns = Math.max(1, Math.floor(width / Cell));
        const rows = Math.ceil(count / columns);
        bar.style.gridTemplateColumns = `repeat(${Math.min(columns, count)}, ${Cell}px)`;
        bar.style.gridTemplateRows = `repeat(${rows}, ${Cell}px)`;
      }
    }

    function room() {
      const width = window.innerWidth, height = window.innerHeight;
      if (!shown || bar.childElementCount === 0) return [width, height];
      place();
      const box = bar.getBoundingClientRect();
      return side === 'right' ? [Math.max(width - Math.ceil(box.width), 1), height]
        : [width, Math.max(height - Math.ceil(box.height), 1)];
    }

    function announce(view, lines, viewDirection) {
      keys = lines.split('\n').filter(Boolean).map((line) => {
        const [key, icon, text] = line.split('\t');
        return {key, icon, text};
      });
      direction = viewDirection;
      bar.dataset.view = view;
      const before = most;
      render();
      if (shown && most !== before) relayout();
    }

    // Gestures on the canvas, by touch, pen or mouse.
    function watch(canvas) {
      let start = null;
      canvas.addEventListener('pointerdown', (e) => {
        start = {x: e.clientX, y: e.clientY, id: e.pointerId};
      });
      canvas.addEventListener('pointercancel', () => { start = null; });
      canvas.addEventListener('pointerup', (e) => {
        if (!start || start.id !== e.pointerId || blocked()) return;
        const dx = e.clientX - start.x, dy = e.clientY - start.y;
        start = null;
        if (Math.abs(dx) >= SwipeLeast && Math.abs(dx) > 2 * Math.abs(dy)) {
          const forwards = dx > 0;
          if (forwards !== direction > 0) sendKey(forwards ? '+' : '-');
          sendKey(' ');
        } else if (Math.hypot(dx, dy) <= TapMost) {
          sendKey(' ');
        }
      });
    }

    render();
    return {addAction, announce, room, watch, hide() { bar.hidden = true; toggle.hidden = true; }};
  }

  return {create};
})();
