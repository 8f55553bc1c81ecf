// SPDX-License-Identifier: GPL-3.0-or-later
// How far the browser build's numbers lie from the desktop's: the same
// tables (--table, --moon-table) from both, field by field, counted where
// they differ and by how much (relative to the field's value, or absolute
// near zero; angles modulo 360). node bench/web/numbers.js NODE_TOOL.js DESKTOP_EXECUTABLE
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');

const [nodeTool, desktop] = process.argv.slice(2).map((a) => path.resolve(a));
const repo = path.join(__dirname, '../..');
const runs = [
  ['--table', path.join(repo, 'parameter/mond.txt'), '--frames', '2000'],
  ['--table', path.join(repo, 'parameter/erde.txt'), '--frames', '2000'],
  ['--moon-table', '2026-01-01', '2026-12-31', '1d'],
];
const rows = (text) => text.trim().split('\n').slice(1).map((l) => l.split(','));
for (const args of runs) {
  const web = rows(execFileSync(process.execPath, ['--no-experimental-fetch', nodeTool, ...args],
    {maxBuffer: 1 << 28}).toString());
  const own = rows(execFileSync(desktop, args, {maxBuffer: 1 << 28}).toString());
  let fields = 0, differing = 0, largest = 0, where = '';
  for (let r = 0; r < Math.min(web.length, own.length); ++r)
    for (let c = 0; c < own[r].length; ++c) {
      ++fields;
      if (web[r][c] === own[r][c]) continue;
      ++differing;
      const a = Number(web[r][c]), b = Number(own[r][c]);
      let d = Math.abs(a - b);
      d = Math.min(d, Math.abs(d - 360));  // an angle on either side of its wrap
      if (d / Math.max(1, Math.abs(b)) > largest) {
        largest = d / Math.max(1, Math.abs(b));
        where = ` in row ${r + 1}, field ${c + 1}: ${web[r][c]} against ${own[r][c]}`;
      }
    }
  console.log(`${args.join(' ').replace(repo + '/', '')}: ${web.length} rows, ${differing} of ${fields} ` +
    `fields differ, largest by ${largest.toExponential(2)} (relative)${where}`);
}
