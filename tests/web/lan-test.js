// SPDX-License-Identifier: GPL-3.0-or-later
// The site for a school's network: serve-site.js --lan (web.sh --lan)
// listens on all interfaces, is reached here on 127.0.0.1 only, prints
// the address of each of the machine's network interfaces with the first
// as qrencode's QR code; zip-site.sh (web.sh --zip) packs the site with its
// files at the top: node lan-test.js SITE.
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {check, run} = require('./checks');

const site = path.resolve(process.argv[2]);
const repo = path.join(__dirname, '../..');

const get = (url) => new Promise((resolve, reject) => {
  http.get(url, (response) => {
    let body = '';
    response.on('data', (chunk) => body += chunk);
    response.on('end', () => resolve({status: response.statusCode, body}));
  }).on('error', reject);
});

// The listening sockets' local addresses for a port, from the kernel's table.
function boundAddresses(port) {
  const hex = port.toString(16).toUpperCase().padStart(4, '0');
  return fs.readFileSync('/proc/net/tcp', 'utf8').split('\n').slice(1)
    .map((line) => line.trim().split(/\s+/))
    .filter((f) => f.length > 3 && f[1].endsWith(':' + hex) && f[3] === '0A')
    .map((f) => f[1]);
}

run(async () => {
  const server = spawn(process.execPath, [path.join(repo, 'scripts/serve-site.js'), site, '0', '--lan'],
    {stdio: ['ignore', 'pipe', 'inherit'], env: {...process.env, LIBRATION_SCRIPT_LANGUAGE: 'en'}});
  let out = '';
  server.stdout.on('data', (chunk) => out += chunk);
  try {
    const expected = [];
    for (const entries of Object.values(os.networkInterfaces()))
      for (const e of entries || []) if (!e.internal && e.family === 'IPv4') expected.push(e.address);
    const until = async (done) => {
      for (const end = Date.now() + 10000; !done() && Date.now() < end;)
        await new Promise((r) => setTimeout(r, 50));
    };
    await until(() => /listening \d+/.test(out));
    const port = Number(/listening (\d+)/.exec(out)[1]);
    const qr = expected.length === 0 ? '' : execFileSync('qrencode',
      ['-t', 'UTF8', '-m', '2', `http://${expected[0]}:${port}/`], {encoding: 'utf8'});
    await until(() => expected.length === 0 ? /no network address/.test(out) : out.includes(qr));
    const page = await get(`http://127.0.0.1:${port}/`);
    check('reached on 127.0.0.1', page.status === 200 && page.body.includes('<canvas'), `status ${page.status}`);
    const bound = boundAddresses(port);
    check('listens on all interfaces', bound.length === 1 && bound[0].startsWith('00000000:'), bound.join(' '));
    const printed = [...out.matchAll(/^ {2}http:\/\/([0-9.]+):(\d+)\/$/gm)];
    check('prints the address of each network interface',
      JSON.stringify(printed.map((m) => m[1]).sort()) === JSON.stringify(expected.slice().sort()) &&
      printed.every((m) => Number(m[2]) === port), out.split('\n').slice(0, expected.length + 2).join(' | '));
    if (expected.length > 0)
      check('and the first as a QR code', out.includes(qr), `${qr.length} characters of QR code`);
  } finally {
    server.kill();
  }

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'libration-zip-'));
  try {
    const zip = execFileSync(path.join(repo, 'scripts/zip-site.sh'), [site, folder], {encoding: 'utf8'}).trim();
    const version = /project\(libration VERSION ([0-9.]+)/.exec(
      fs.readFileSync(path.join(repo, 'CMakeLists.txt'), 'utf8'))[1];
    const listed = execFileSync('zip', ['-sf', zip], {encoding: 'utf8'}).split('\n')
      .map((l) => l.trim()).filter((l) => l && !/^Archive contains:|^Total /.test(l)).sort();
    const files = fs.readdirSync(site).sort();
    check('the site as a ZIP file with its files at the top',
      path.basename(zip) === `libration-site-${version}.zip` &&
      JSON.stringify(listed) === JSON.stringify(files) && !files.some((f) => f.startsWith('bench')),
      `${path.basename(zip)}: ${listed.length} files of ${files.length}`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
});
