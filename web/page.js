// The page around the program: runs it on load, shows what it writes, and
// turns typing, pasting, taps and the on-screen keys into the lines it reads.
//
// The console's text is exactly what the program wrote and what was echoed;
// the page only lays it out: the banner as one block, each grid as a table
// whose columns answer a tap. Spaces that merely centre those on an 80-column
// console stay in the text, hidden, and the elements marked data-page (column
// headers, the cue before standard error) are the page's own and left out of
// a copy.
(function () {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const screen = byId('console');
  const output = byId('output');
  const form = byId('line');
  const typed = byId('typed');
  const prompt = byId('prompt');
  const keysGroup = byId('keys');
  const keys = keysGroup.querySelectorAll('button');
  const status = byId('status');
  const replay = byId('replay');

  const INCORRECT_NUMBER = 'Saisie numérique incorrecte';
  // Keys pressed this soon after the end do not start another run: they are
  // the tail of the keystroke that ended it, or a double press.
  const END_GUARD_MS = 500;
  const MARK_MS = 700;

  let run = null;
  let touched = false;
  let endedAt = -Infinity;
  // The end of standard output that is not a whole line yet, shown as plain
  // text until its line ends, and whether it began a console line.
  let pending = '';
  let pendingAtStart = true;
  let atLineStart = true;
  let currentGrid = null;
  // Ctrl+Z shows ^Z at the end of the line; Enter then sends the end of input.
  let endMarked = false;
  // What the console already shows of the program's output before it has
  // written it: the opening, written into the page at build time.
  let ahead = '';
  let aheadShown = '';

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  const hidden = (text) => element('span', 'pad', text);

  function frame(text) {
    const span = element('span', null, text);
    span.setAttribute('aria-hidden', 'true');
    return span;
  }

  function plain(text) {
    const last = output.lastChild;
    if (last && last.nodeType === Node.TEXT_NODE) last.appendData(text);
    else output.append(text);
  }

  function lastBlock(kind) {
    const last = output.lastChild;
    return last && last.dataset && last.dataset.kind === kind ? last : null;
  }

  // A screen reader hears the banner's words; its frame is hidden from it.
  function bannerLine(shape) {
    let block = lastBlock('banner');
    if (!block) {
      block = element('div', 'stdout');
      block.dataset.kind = 'banner';
      output.append(block);
    }
    block.insertAdjacentHTML('beforeend', Terminal.bannerLineMarkup(shape));
  }

  function newGrid() {
    const grid = element('div', 'stdout');
    grid.dataset.kind = 'grid';
    grid.setAttribute('role', 'table');
    const number = output.querySelectorAll('[role=table]').length + 1;
    grid.setAttribute('aria-label', 'Grille ' + number);
    const heads = element('div', 'heads');
    heads.setAttribute('role', 'row');
    heads.dataset.page = '';
    for (let column = 1; column <= 3; column++) {
      const head = element('span', null, 'Colonne ' + column);
      head.setAttribute('role', 'columnheader');
      head.dataset.column = column;
      heads.append(head);
    }
    grid.append(heads);
    output.append(grid);
    return grid;
  }

  function gridRow(shape) {
    let grid = lastBlock('grid');
    if (!grid || grid.childElementCount > 9) grid = newGrid();
    const row = element('div');
    row.setAttribute('role', 'row');
    shape.cells.forEach((number, at) => {
      row.append(hidden(shape.pads[at]));
      const cell = element('span');
      cell.setAttribute('role', 'cell');
      cell.dataset.column = at + 1;
      cell.append(frame('|'), number, frame('|'));
      row.append(cell);
    });
    row.append(hidden('\n'));
    grid.append(row);
  }

  function showProgram(text) {
    const last = output.lastChild;
    if (pending && last && last.nodeType === Node.TEXT_NODE && last.data.endsWith(pending)) {
      last.deleteData(last.length - pending.length, pending.length);
      if (last.length === 0) last.remove();
      text = pending + text;
      atLineStart = pendingAtStart;
    }
    pending = '';
    const lines = text.split('\n');
    const tail = lines.pop();
    lines.forEach((line, at) => {
      const shape = at > 0 || atLineStart ? Terminal.shapeLine(line) : { kind: 'plain' };
      if (shape.kind === 'banner') bannerLine(shape);
      else if (shape.kind === 'row') gridRow(shape);
      else plain(line + '\n');
    });
    const startsLine = lines.length > 0 || atLineStart;
    if (tail !== '') {
      pending = tail;
      pendingAtStart = startsLine;
      plain(tail);
    }
    atLineStart = tail === '' && startsLine;
  }

  // The program's standard output, unless the console shows it already. Should
  // the program write anything else than the opening shown, the console shows
  // what it did write instead.
  function showWritten(text) {
    if (ahead === '') {
      show(text, null);
    } else if (ahead.startsWith(text)) {
      ahead = ahead.slice(text.length);
      aheadShown += text;
    } else {
      settleOpening();
      show(text, null);
    }
  }

  function settleOpening() {
    if (ahead === '') return;
    const written = aheadShown;
    ahead = '';
    clearOutput();
    show(written, null);
  }

  function clearOutput() {
    output.textContent = '';
    pending = '';
    atLineStart = true;
  }

  // Standard error goes in a block of its own, marked by a text cue as well
  // as a colour (spoken.js says it).
  function errorBlock() {
    const last = output.lastElementChild;
    if (last && last.classList.contains('stderr') && last === output.lastChild) return last;
    const block = element('div', 'stderr');
    const cue = element('span', 'cue', 'Sortie d’erreur :\n');
    cue.dataset.page = '';
    block.append(cue);
    output.append(block);
    return block;
  }

  function show(text, className) {
    if (text === '') return;
    if (!className) {
      showProgram(text);
    } else {
      pending = '';
      atLineStart = text.endsWith('\n');
      if (className === 'stderr') {
        errorBlock().append(text);
        run.errors += text;
      } else {
        output.append(element('span', className, text));
      }
    }
    keepInView();
  }

  // After each write: the line being typed in view, above an on-screen
  // keyboard; with it the newest grid's first row where the height allows,
  // and the on-screen keys, or as many of these as fit.
  function keepInView() {
    const view = window.visualViewport;
    const top = view ? view.offsetTop : 0;
    const height = (view ? view.height : window.innerHeight) - 4;
    const line = (form.hidden ? status.parentElement : form).getBoundingClientRect();
    const grids = output.querySelectorAll('[role=table]');
    const first = grids.length ? grids[grids.length - 1].getBoundingClientRect().top : line.top;
    const keysBottom = keysGroup.hidden
      ? line.bottom
      : Math.max(line.bottom, keysGroup.getBoundingClientRect().bottom);
    let upper = first;
    let lower = keysBottom;
    if (lower - upper > height) lower = line.bottom;
    if (lower - upper > height) {
      upper = line.top;
      lower = keysBottom - upper <= height ? keysBottom : line.bottom;
    }
    if (lower > top + height) window.scrollBy(0, lower - top - height);
    else if (upper < top) window.scrollBy(0, upper - top);
  }

  // The program waits for a line: the text box is described by the question,
  // and the grid the question is about takes taps.
  function waiting() {
    settleOpening();
    const lines = output.textContent.split('\n');
    const last = lines[lines.length - 1];
    const question = [...lines].reverse().find((line) => line.trim() !== '') || '';
    prompt.textContent = question.trim();
    const grids = output.querySelectorAll('[role=table]');
    setCurrentGrid(/:\s*$/.test(last) && grids.length ? grids[grids.length - 1] : null);
    keepInView();
  }

  function setCurrentGrid(grid) {
    if (currentGrid) delete currentGrid.dataset.current;
    currentGrid = grid;
    if (grid) grid.dataset.current = '';
  }

  function markColumn(grid, column) {
    grid.dataset.chosen = column;
    setTimeout(() => {
      if (grid.dataset.chosen === String(column)) delete grid.dataset.chosen;
    }, MARK_MS);
  }

  function fitLine() {
    typed.style.width = typed.value.length + 1 + 'ch';
  }

  function takeLine() {
    const line = typed.value;
    typed.value = '';
    endMarked = false;
    fitLine();
    return line;
  }

  function sendLine(line) {
    if (!run || run.ended) return;
    setCurrentGrid(null);
    show(line + '\n', 'echo');
    run.input.sendText(line + '\n');
  }

  // Enter, or an on-screen key adding its text: the line typed so far, or,
  // after Ctrl+Z, what came before ^Z and the end of input.
  function submit(added) {
    if (!run || run.ended) return;
    const marked = endMarked;
    const line = takeLine();
    if (!marked) {
      sendLine(line + added);
      return;
    }
    setCurrentGrid(null);
    show(line + '\n', 'echo');
    run.input.send(Terminal.endOfFileBytes(line.slice(0, -2)));
  }

  function finish(thisRun, exitStatus) {
    if (thisRun.ended) return;
    thisRun.ended = true;
    endedAt = performance.now();
    setCurrentGrid(null);
    form.hidden = true;
    keys.forEach((key) => (key.disabled = true));
    let said =
      exitStatus === 0
        ? 'Le programme est terminé (code de sortie 0).'
        : 'Le programme s’est arrêté sur une erreur (code de sortie ' + exitStatus + ').';
    if (thisRun.errors.includes(INCORRECT_NUMBER)) {
      said += ' Une réponse est un chiffre : 1, 2 ou 3.';
    }
    status.textContent = said;
    replay.hidden = false;
    replay.focus({ preventScroll: true });
    keepInView();
  }

  function cannotRun() {
    screen.hidden = true;
    keysGroup.hidden = true;
    status.textContent =
      'Ce navigateur ne peut pas faire tourner le programme : il lui faut WebAssembly, ' +
      'qui y est absent ou désactivé.';
  }

  function start(byTouch) {
    if (typeof WebAssembly !== 'object') {
      cannotRun();
      return;
    }
    screen.hidden = false;
    keysGroup.hidden = false;
    clearOutput();
    Explanation.clear();
    Spoken.clear();
    status.textContent = '';
    prompt.textContent = '';
    setCurrentGrid(null);
    replay.hidden = true;
    form.hidden = false;
    keys.forEach((key) => (key.disabled = false));
    takeLine();
    // On a phone the text box would open the on-screen keyboard over the
    // console; the keys and the grid's columns answer there.
    if (!byTouch) typed.focus({ preventScroll: true });

    const thisRun = { input: new Terminal.InputQueue(), ended: false, errors: '' };
    const streams = { 1: new Terminal.OutputText(), 2: new Terminal.OutputText() };
    run = thisRun;
    createColumnTrick({
      consoleRead: (capacity) => {
        if (run === thisRun) waiting();
        return thisRun.input.read(capacity);
      },
      consoleWrite: (stream, bytes) => {
        if (run !== thisRun) return;
        const text = streams[stream].text(bytes);
        if (stream === 2) {
          settleOpening();
          show(text, 'stderr');
          Spoken.errorWrote(text);
        } else {
          showWritten(text);
          Spoken.programWrote(text);
          Explanation.programWrote(text);
        }
      },
      programEnded: (exitStatus) => finish(thisRun, exitStatus),
      // A program that aborts never hands over its status; the page must still
      // say that it ended and offer another run.
      onAbort: () => finish(thisRun, 1),
    }).catch((error) => {
      settleOpening();
      finish(thisRun, 1);
      status.textContent = 'Le programme n’a pas pu démarrer : ' + error;
    });
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    submit('');
  });

  typed.addEventListener('input', () => {
    endMarked = endMarked && typed.value.endsWith('^Z');
    fitLine();
  });

  // Nothing is typed after ^Z, and Backspace takes it away whole.
  typed.addEventListener('beforeinput', (event) => {
    const end = typed.value.length;
    if (!endMarked || typed.selectionStart !== end || typed.selectionEnd !== end) return;
    if (event.inputType === 'deleteContentBackward') {
      event.preventDefault();
      typed.value = typed.value.slice(0, -2);
      endMarked = false;
      fitLine();
    } else if (event.inputType.startsWith('insert') && event.inputType !== 'insertLineBreak') {
      event.preventDefault();
    }
  });

  typed.addEventListener('keydown', (event) => {
    if (!run || run.ended) return;
    const digit = Terminal.digitRowKey(event);
    if (digit !== null) {
      event.preventDefault();
      if (!endMarked) {
        typed.setRangeText(digit, typed.selectionStart, typed.selectionEnd, 'end');
        fitLine();
      }
      return;
    }
    // Ctrl+D and Ctrl+Z as a terminal has them; the browser's bookmark and
    // undo must not fire instead.
    if (!event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === 'd') {
      event.preventDefault();
      if (endMarked) return;
      // On an empty line the end of the stream; otherwise the line so far,
      // without its line end.
      const line = takeLine();
      if (line === '') {
        run.input.sendEnd();
      } else {
        setCurrentGrid(null);
        show(line, 'echo');
        run.input.sendText(line);
      }
    } else if (key === 'z') {
      event.preventDefault();
      if (endMarked) return;
      typed.value += '^Z';
      typed.setSelectionRange(typed.value.length, typed.value.length);
      endMarked = true;
      fitLine();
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
    endMarked = false;
    fitLine();
  });

  const setTouched = (event) => (touched = event.pointerType === 'touch');
  document.addEventListener('pointerdown', setTouched, true);
  document.addEventListener('keydown', () => (touched = false), true);

  // A tap on a column of the grid being asked about answers it; any other
  // click in the console types there, unless it was to select text.
  screen.addEventListener('click', (event) => {
    if (form.hidden || String(window.getSelection()) !== '') return;
    const column = event.target.closest('[data-column]');
    if (column && currentGrid && currentGrid.contains(column)) {
      markColumn(currentGrid, column.dataset.column);
      takeLine();
      sendLine(column.dataset.column);
    }
    if (!touched) typed.focus({ preventScroll: true });
  });

  keys.forEach((key) => {
    // A tap or a click leaves the focus where it was, so a phone keeps its
    // keyboard closed and a desktop keeps typing in the console.
    key.addEventListener('mousedown', (event) => event.preventDefault());
    key.addEventListener('click', () => submit(key.dataset.line));
  });

  // A copy of the console is the program's text and the echo, with the
  // spaces the layout hides and without the page's own labels.
  document.addEventListener('copy', (event) => {
    const selection = window.getSelection();
    if (selection.rangeCount === 0 || selection.isCollapsed) return;
    const range = selection.getRangeAt(0);
    if (!screen.contains(range.commonAncestorContainer)) return;
    const copied = range.cloneContents();
    copied.querySelectorAll('[data-page]').forEach((node) => node.remove());
    event.clipboardData.setData('text/plain', copied.textContent);
    event.preventDefault();
  });

  // The end of a run stays until the player asks for another: not by the key
  // that ended it, held or pressed twice.
  replay.addEventListener('keydown', (event) => {
    if (event.repeat || event.timeStamp - endedAt < END_GUARD_MS) event.preventDefault();
  });
  replay.addEventListener('click', () => start(touched));

  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => {
      if (document.activeElement === typed) keepInView();
    });
  }

  // The first run takes over the opening on screen and what was typed while
  // the script loaded (index.html).
  function startFirst() {
    const opening = output.textContent;
    const typedAhead = window.typedAhead || { lines: [] };
    if (typedAhead.keep) form.removeEventListener('submit', typedAhead.keep);
    const typing = typed.value;
    start(window.matchMedia('(pointer: coarse)').matches);
    if (!run) return;
    show(opening, null);
    ahead = opening;
    aheadShown = '';
    typedAhead.lines.forEach(sendLine);
    typed.value = typing;
    fitLine();
  }

  startFirst();
})();
