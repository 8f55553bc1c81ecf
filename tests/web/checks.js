// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a browser check: one line a check, and the run's status,
// 1 when a check failed or the run threw.
'use strict';
let failures = 0;

function check(name, ok, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}

const failed = () => failures > 0;

// Runs the async main and ends the process with the run's status.
function run(main) {
  main().then(() => process.exit(failures ? 1 : 0), (e) => {
    console.log(`FAIL ${e.stack || e}`);
    process.exit(1);
  });
}

module.exports = {check, failed, run};
