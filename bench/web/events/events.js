// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's rises, transits and sets of a year at three places: the
// desktop program's --moon-events beside astronomy-engine's SearchRiseSet
// and SearchHourAngle over the same span in the same run, as events per
// second and their ratio, with how far the two lists lie apart.
//   (cd bench/web/events && npm install) once, then
//   node bench/web/events/events.js build-bench/src/app/libration [YEAR]
'use strict';
const {execFileSync} = require('child_process');
const Astronomy = require('astronomy-engine');

const program = process.argv[2] || 'build-bench/src/app/libration';
const year = Number(process.argv[3] || 2026);
const places = [
  {name: 'Berlin', lat: 52.52, lon: 13.4},
  {name: 'Sydney', lat: -33.87, lon: 151.21},
  {name: 'Tromsø', lat: 69.65, lon: 18.96},
];

function ours(place, from, to) {
  const start = process.hrtime.bigint();
  const out = execFileSync(program, ['--moon-events', from, to, '--place', `${place.lat},${place.lon}`],
    {encoding: 'utf8', maxBuffer: 1 << 28});
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const events = out.trim().split('\n').slice(1).map((row) => {
    const [utc, kind] = row.split(',');
    return {t: Date.parse(utc), kind};
  });
  return {events, seconds};
}

function theirs(place, from, to) {
  const observer = new Astronomy.Observer(place.lat, place.lon, 0);
  const begin = new Date(from + 'T00:00:00Z'), end = new Date(to + 'T00:00:00Z');
  const days = (end - begin) / 86400000;
  const start = process.hrtime.bigint();
  const events = [];
  for (const [kind, direction] of [['rise', +1], ['set', -1]]) {
    let t = Astronomy.MakeTime(begin);
    for (;;) {
      const left = days - (t.ut - Astronomy.MakeTime(begin).ut);
      if (left <= 0) break;
      const found = Astronomy.SearchRiseSet(Astronomy.Body.Moon, observer, direction, t, left);
      if (!found) break;
      events.push({t: found.date.getTime(), kind});
      t = found.AddDays(1 / 1440);
    }
  }
  let t = Astronomy.MakeTime(begin);
  for (;;) {
    const found = Astronomy.SearchHourAngle(Astronomy.Body.Moon, observer, 0, t, +1);
    if (found.time.date >= end) break;
    events.push({t: found.time.date.getTime(), kind: 'transit'});
    t = found.time.AddDays(1 / 1440);
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  events.sort((a, b) => a.t - b.t);
  return {events, seconds};
}

// The largest distance [s] from an event of one list to the nearest of the same kind in the other.
function apart(a, b) {
  let worst = 0;
  for (const e of a) {
    let best = Infinity;
    for (const f of b) if (f.kind === e.kind) best = Math.min(best, Math.abs(f.t - e.t) / 1000);
    worst = Math.max(worst, best);
  }
  return worst;
}

const from = `${year}-01-01`, to = `${year + 1}-01-01`;
theirs(places[0], from, `${year}-02-01`);  // compiled by the engine before it is timed
const idle = ours(places[0], from, from);  // the program's start, without events
console.log(`start of the program without events: ${(idle.seconds * 1000).toFixed(1)} ms`);
for (const place of places) {
  const a = ours(place, from, to), b = theirs(place, from, to);
  const rateA = a.events.length / a.seconds, rateB = b.events.length / b.seconds;
  console.log(`${place.name} ${year}: libration ${a.events.length} events in ${a.seconds.toFixed(3)} s ` +
    `(${rateA.toFixed(0)}/s, start included), astronomy-engine ${b.events.length} in ` +
    `${b.seconds.toFixed(3)} s (${rateB.toFixed(0)}/s): ${(rateA / rateB).toFixed(2)} times its rate; ` +
    `lists at most ${Math.max(apart(a.events, b.events), apart(b.events, a.events)).toFixed(0)} s apart`);
}
