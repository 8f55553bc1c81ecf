// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a static folder on the loopback address: node serve-site.js DIR PORT.
// Port 0 takes a free one; the line "listening PORT" says which. A request
// it cannot serve gets 400, 403 or 404, never the end of the server; files
// are streamed, not read whole into memory. With --lan it listens on all
// interfaces and prints the address of each of the machine's network
// interfaces, the first also as a QR code (Debian's qrencode), for the
// devices of a class on the same network.
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8000);
const lan = process.argv[4] === '--lan';
const english = process.env.LIBRATION_SCRIPT_LANGUAGE === 'en';
const say = (german, inEnglish) => console.log(english ? inEnglish : german);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.jpg': 'image/jpeg', '.txt': 'text/plain; charset=windows-1252',
};

// The file in root a request's address names, or the status that refuses it.
function fileFor(url) {
  let name;
  try {  // a malformed escape or overlong UTF-8 is the client's fault
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return {status: 400};
  }
  if (name.includes('\0')) return {status: 400};  // no file name holds a NUL
  name = path.normalize(name).replace(/^(\.\.[/\\])+/, '');
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, name);
  if (!file.startsWith(root + path.sep)) return {status: 403};
  return {file};
}

function refuse(response, status) {
  response.writeHead(status, {'Content-Type': 'text/plain'}).end(http.STATUS_CODES[status]);
}

function serve(request, response) {
  const {file, status} = fileFor(request.url);
  if (status) return refuse(response, status);
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) return refuse(response, 404);
    const stream = fs.createReadStream(file);
    stream.on('error', () => response.headersSent ? response.destroy() : refuse(response, 404));
    stream.once('open', () => {
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') {
        stream.destroy();
        response.end();
      } else {
        stream.pipe(response);
      }
    });
    response.on('close', () => stream.destroy());  // a client that leaves stops the reading
  });
}

const server = http.createServer((request, response) => {
  try {
    serve(request, response);
  } catch {
    if (!response.headersSent) refuse(response, 400);
    else response.destroy();
  }
});
// A request too malformed to parse (a huge header, a bad request line).
server.on('clientError', (error, socket) => {
  if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
  else socket.destroy();
});
// The IPv4 addresses other machines reach this one by (the loopback's not).
function networkAddresses(listening) {
  const addresses = [];
  for (const entries of Object.values(os.networkInterfaces()))
    for (const e of entries || [])
      if (!e.internal && (e.family === 'IPv4' || e.family === 4))
        addresses.push(`http://${e.address}:${listening}/`);
  return addresses;
}

function announce(listening) {
  const addresses = networkAddresses(listening);
  if (addresses.length === 0) {
    say('Dieser Rechner hat keine Netzwerkadresse außer 127.0.0.1.',
      'This machine has no network address but 127.0.0.1.');
    return;
  }
  say('Im Netz der Klasse zu öffnen unter:', 'The class opens it on the same network at:');
  for (const a of addresses) console.log(`  ${a}`);
  try {
    console.log(execFileSync('qrencode', ['-t', 'UTF8', '-m', '2', addresses[0]], {encoding: 'utf8'}));
  } catch {
    say('(qrencode fehlt: kein QR-Code)', '(qrencode is missing: no QR code)');
  }
}

server.listen(port, lan ? '0.0.0.0' : '127.0.0.1', () => {
  const listening = server.address().port;
  console.log(`listening ${listening}`);
  if (lan) announce(listening);
});
