// SPDX-License-Identifier: GPL-3.0-or-later
// The page's server (scripts/serve-site.js) against malformed requests and
// slow clients: every request gets an answer or a closed connection, the
// server answers the next one, and a large file is streamed, not held whole.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-server-'));
fs.writeFileSync(path.join(folder, 'index.html'), '<p>page</p>');
fs.mkdirSync(path.join(folder, 'sub'));
fs.writeFileSync(path.join(folder, 'sub', 'a.txt'), 'a');
const bigMiB = 64;
fs.writeFileSync(path.join(folder, 'big.png'), Buffer.alloc(bigMiB << 20, 7));

let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures++;
    console.error('FAIL: ' + what);
  }
}

// Sends raw bytes, resolves with the status of the answer (0: the
// connection closed without one).
function raw(port, bytes) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    let answer = '';
    socket.on('data', (d) => {
      answer += d.toString('latin1');
      if (answer.includes('\r\n')) socket.destroy();
    });
    socket.on('close', () => resolve(Number((/^HTTP\/1\.1 (\d+)/.exec(answer) || [0, 0])[1])));
    socket.on('error', () => {});
    socket.write(bytes);
  });
}
const get = (port, target, headers = '') =>
  raw(port, `GET ${target} HTTP/1.1\r\nHost: x\r\n${headers}Connection: close\r\n\r\n`);

function rssKiB(pid) {
  return Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
}

async function main() {
  const server = spawn(process.execPath, [path.join(__dirname, '../../scripts/serve-site.js'), folder, '0']);
  const port = await new Promise((resolve) =>
    server.stdout.on('data', (d) => resolve(Number(/listening (\d+)/.exec(d.toString())[1]))));
  const malformed = [
    ['a NUL', '/x%00y'], ['a NUL alone', '/%00'], ['a NUL before an extension', '/index.html%00.png'],
    ['a bad escape', '/%'], ['a bad escape in the middle', '/a%zzb'], ['a lone surrogate', '/%ED%A0%80'],
    ['overlong UTF-8 for a dot', '/%C0%AE%C0%AE/etc/passwd'], ['overlong UTF-8 for a slash', '/..%C0%AFetc'],
    ['dots', '/../../etc/passwd'], ['escaped dots', '/%2e%2e/%2e%2e/etc/passwd'],
    ['an escaped slash', '/..%2f..%2fetc%2fpasswd'], ['a backslash', '/..%5c..%5cetc'],
    ['dots after a folder', '/sub/../../etc/passwd'], ['a folder', '/sub'],
    ['an absolute address', 'http://evil/../../etc/passwd'], ['a star', '*'],
  ];
  for (const [name, target] of malformed) {
    const status = await get(port, target);
    check(status === 0 || status >= 400, `${name}: ${target} answered ${status}`);
    check(await get(port, '/') === 200, `no answer after ${name}`);
  }
  const broken = [
    ['a huge header', `GET / HTTP/1.1\r\nHost: x\r\nX-Big: ${'a'.repeat(100000)}\r\n\r\n`],
    ['a bad request line', 'GARBAGE\r\n\r\n'],
    ['binary bytes', '\x00\x01\x02\xff\r\n\r\n'],
  ];
  for (const [name, bytes] of broken) {
    const status = await raw(port, bytes);
    check(status === 0 || status >= 400, `${name} answered ${status}`);
    check(await get(port, '/') === 200, `no answer after ${name}`);
  }
  check(await get(port, '/sub/a.txt') === 200, 'a file in a folder');

  // Ten clients that ask for the large file and read nothing: streamed, the
  // server holds a little of it for each; read whole, ten copies.
  const before = rssKiB(server.pid);
  const slow = await Promise.all(Array.from({length: 10}, () => new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () =>
      socket.write('GET /big.png HTTP/1.1\r\nHost: x\r\n\r\n'));
    socket.once('data', () => {
      socket.pause();
      resolve(socket);
    });
  })));
  const grown = rssKiB(server.pid) - before;
  check(grown < (bigMiB << 10), `ten slow clients grew the server by ${grown} KiB`);
  slow.forEach((s) => s.destroy());
  check(await get(port, '/') === 200, 'no answer after the slow clients');
  server.kill();
  fs.rmSync(folder, {recursive: true, force: true});
  if (failures > 0) process.exit(1);
  console.log('the server answered every request');
}
main().catch((e) => {
  console.error(e);
  process.exit(1);
});
