// The page around the program: runs it on load, shows what it writes, and
// turns typing, pasting and the on-screen keys into the lines it reads.
(function () {
  'use strict';

  const screen = document.getElementById('console');
  const output = document.getElementById('output');
  const form = document.getElementById('line');
  const typed = document.getElementById('typed');
  const keys = document.querySelectorAll('#keys button');
  const status = document.getElementById('status');
  const replay = document.getElementById('replay');

  let run = null;

  function scrollToEnd() {
    screen.scrollTop = screen.scrollHeight;
  }

  // Standard error goes in a block of its own, marked by a text cue as well
  // as a colour, and announced as it appears.
  function errorBlock() {
    const last = output.lastElementChild;
    if (last && last.classList.contains('stderr') && last === output.lastChild) return last;
    const block = document.createElement('div');
    block.className = 'stderr';
    block.setAttribute('role', 'alert');
    const cue = document.createElement('span');
    cue.className = 'cue';
    cue.textContent = 'Sortie d’erreur :\n';
    block.append(cue);
    output.append(block);
    return block;
  }

  function show(text, className) {
    if (text === '') return;
    if (className === 'stderr') {
      errorBlock().append(text);
    } else if (className) {
      const span = document.createElement('span');
      span.className = className;
      span.textContent = text;
      output.append(span);
    } else if (output.lastChild && output.lastChild.nodeType === Node.TEXT_NODE) {
      output.lastChild.appendData(text);
    } else {
      output.append(text);
    }
    scrollToEnd();
  }

  function fitLine() {
    typed.style.width = typed.value.length + 1 + 'ch';
  }

  function takeLine() {
    const line = typed.value;
    typed.value = '';
    fitLine();
    return line;
  }

  function sendLine(line) {
    if (!run || run.ended) return;
    show(line + '\n', 'echo');
    run.input.sendText(line + '\n');
  }

  function finish(thisRun, exitStatus) {
    if (thisRun.ended) return;
    thisRun.ended = true;
    form.hidden = true;
    keys.forEach((key) => (key.disabled = true));
    status.textContent =
      exitStatus === 0
        ? 'Le programme est terminé (code de sortie 0).'
        : 'Le programme s’est arrêté sur une erreur (code de sortie ' + exitStatus + ').';
    replay.hidden = false;
    replay.focus();
  }

  function start() {
    output.textContent = '';
    Explanation.clear();
    status.textContent = '';
    replay.hidden = true;
    form.hidden = false;
    keys.forEach((key) => (key.disabled = false));
    takeLine();
    typed.focus();

    const thisRun = { input: new Terminal.InputQueue(), ended: false };
    const streams = { 1: new Terminal.OutputText(), 2: new Terminal.OutputText() };
    run = thisRun;
    createColumnTrick({
      consoleRead: (capacity) => thisRun.input.read(capacity),
      consoleWrite: (stream, bytes) => {
        if (run !== thisRun) return;
        const text = streams[stream].text(bytes);
        show(text, stream === 2 ? 'stderr' : null);
        if (stream === 1) Explanation.programWrote(text);
      },
      programEnded: (exitStatus) => finish(thisRun, exitStatus),
      // A program that aborts never hands over its status; the page must still
      // say that it ended and offer another run.
      onAbort: () => finish(thisRun, 1),
    }).catch((error) => {
      finish(thisRun, 1);
      status.textContent = 'Le programme n’a pas pu démarrer : ' + error;
    });
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    sendLine(takeLine());
  });

  typed.addEventListener('input', fitLine);

  // Ctrl+D and Ctrl+Z as a terminal has them; the browser's bookmark and undo
  // must not fire instead.
  typed.addEventListener('keydown', (event) => {
    if (!event.ctrlKey || event.altKey || event.metaKey || !run || run.ended) return;
    const key = event.key.toLowerCase();
    if (key === 'd') {
      event.preventDefault();
      // On an empty line the end of the stream; otherwise the line so far,
      // without its line end.
      const line = takeLine();
      if (line === '') {
        run.input.sendEnd();
      } else {
        show(line, 'echo');
        run.input.sendText(line);
      }
    } else if (key === 'z') {
      event.preventDefault();
      const line = takeLine();
      show(line + '^Z', 'echo');
      run.input.send(Terminal.endOfFileBytes(line));
    }
  });

  typed.addEventListener('paste', (event) => {
    const pasted = event.clipboardData.getData('text');
    if (!/[\r\n]/.test(pasted)) return;
    event.preventDefault();
    const at = typed.selectionStart;
    const { lines, rest } = Terminal.splitPaste(
      typed.value.slice(0, at),
      pasted,
      typed.value.slice(typed.selectionEnd),
    );
    lines.forEach(sendLine);
    typed.value = rest;
    fitLine();
  });

  // A click in the console types there, unless it was to select text.
  screen.addEventListener('click', () => {
    if (!form.hidden && String(window.getSelection()) === '') typed.focus({ preventScroll: true });
  });

  keys.forEach((key) => {
    // A tap or a click leaves the focus where it was, so a phone keeps its
    // keyboard closed and a desktop keeps typing in the console.
    key.addEventListener('mousedown', (event) => event.preventDefault());
    key.addEventListener('click', () => sendLine(takeLine() + key.dataset.line));
  });

  replay.addEventListener('click', start);

  start();
})();
