// SPDX-License-Identifier: GPL-3.0-or-later
// A second instance of the program for one run of a command-line tool, off
// the page's thread: {args, files: [[name, text]]} in, {status, bytes (its
// standard output as written), messages (its standard error)} out.
'use strict';
self.onmessage = (event) => {
  const {args, files} = event.data;
  const out = [];
  const messages = [];
  let exitStatus = null;
  const finish = (status) => {
    postMessage({status, bytes: new Uint8Array(out), messages: messages.join('\n')});
  };
  self.Module = {
    noInitialRun: true,
    thisProgram: '/libration',
    page: new Proxy({}, {get: () => () => 0}),  // the tools open no window
    stdout: (byte) => { if (byte !== null && byte !== undefined) out.push(byte & 255); },
    printErr: (line) => messages.push(line),
    onExit: (status) => { exitStatus = status; },
    onRuntimeInitialized() {
      const FS = self.Module.FS;
      FS.mkdirTree('/home/web_user');
      FS.chdir('/home/web_user');
      for (const [name, text] of files) FS.writeFile(name, new TextEncoder().encode(text));
      let status = null;
      try {
        status = self.Module.callMain(args);
      } catch (e) {
        if (!(e && e.name === 'ExitStatus')) messages.push(String(e));
      }
      finish(typeof status === 'number' ? status : exitStatus === null ? 1 : exitStatus);
    },
  };
  importScripts('libration.js');
};
