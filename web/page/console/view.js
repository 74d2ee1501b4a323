// The console on the page: the program's standard output, the echo of what
// was typed, and standard error, as page text. The text is exactly what the
// program wrote and what was echoed; the view only lays it out: the banner as
// one block, each grid as a table whose columns answer a tap. Spaces that
// merely centre those on an 80-column console stay in the text, hidden, and
// the elements marked data-page (column headers, the cue before standard
// error) are the page's own and left out of a copy.
//
// Each write costs what it writes: the view keeps the line not yet ended and
// the program's last line itself, and never reads back what it has shown.
// The build runs this same code over markup_dom.js to write the opening into
// index.html.
import * as Output from '../game/program_output.js';

// How long a column tapped stays marked.
const MARK_MS = 700;
// No banner line or grid row is longer than a console line.
const LONGEST_SHAPE = 80;

export const escapeHtml = (text) =>
  text.replace(/[&<>]/g, (character) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[character]);

// The centring spaces kept in the text but not shown; a screen reader hears
// the banner's words, its frame hidden from it.
function bannerLineMarkup(shape) {
  const parts = shape.parts.map(({ text, frame }) =>
    frame ? `<span aria-hidden="true">${escapeHtml(text)}</span>` : `<span>${escapeHtml(text)}</span>`,
  );
  return `<span class="pad">${shape.pad}</span>${parts.join('')}\n`;
}

function gridRowMarkup(shape) {
  const cells = shape.cells.map(
    (number, at) =>
      `<span class="pad">${shape.pads[at]}</span><span role="cell" data-column="${at + 1}">` +
      `<span aria-hidden="true">|</span>${number}<span aria-hidden="true">|</span></span>`,
  );
  return `<div role="row">${cells.join('')}<span class="pad">\n</span></div>`;
}

function gridHeadMarkup() {
  const heads = [1, 2, 3].map(
    (column) => `<span role="columnheader" data-column="${column}">Colonne ${column}</span>`,
  );
  return `<div class="heads" role="row" data-page="">${heads.join('')}</div>`;
}

export class ConsoleView {
  constructor(output) {
    this.output = output;
    this.document = output.ownerDocument;
    this.reset();
  }

  clear() {
    this.output.textContent = '';
    this.reset();
  }

  reset() {
    this.atLineStart = true;
    // The program's output that is not a whole line yet, shown as plain
    // text until its line ends: its nodes, whether it began a console line,
    // and its text while it may still turn out to be a banner line or a
    // grid row (null once longer than any).
    this.pendingNodes = [];
    this.pendingAtStart = true;
    this.pending = '';
    this.block = null;
    this.rowsInGrid = 0;
    this.grids = 0;
    this.newestGrid = null;
    this.errorBlock = null;
    this.asked = null;
    this.lastLine = '';
  }

  // The output already shows text, as this view lays it out (index.html's
  // opening): the view goes on from there, keeping those nodes.
  adopt(text) {
    const lines = text.split('\n');
    const tail = lines[lines.length - 1];
    this.lastLine = [...lines].reverse().find((line) => line.trim() !== '') || '';
    const last = this.output.lastChild;
    if (tail !== '' && last && last.nodeType === 3 && last.data.endsWith(tail)) {
      this.pendingNodes = [last.data === tail ? last : last.splitText(last.length - tail.length)];
      this.pendingAtStart = lines.length > 1 || this.atLineStart;
      this.pending = tail.length <= LONGEST_SHAPE ? tail : null;
    }
    this.atLineStart = text.endsWith('\n') || (text === '' && this.atLineStart);
    const grids = this.output.querySelectorAll('[role=table]');
    this.grids = grids.length;
    this.newestGrid = grids[grids.length - 1] || null;
    this.block = last && last.nodeType === 1 && last.dataset.kind ? last : null;
    this.rowsInGrid = this.block === this.newestGrid && this.block ? this.block.childElementCount - 1 : 0;
  }

  // Standard output.
  program(text) {
    if (text === '') return;
    const lines = text.split('\n');
    const tail = lines.pop();
    if (this.pendingNodes.length > 0 && lines.length === 0) {
      this.extendPending(tail);
      return;
    }
    const atStart = lines.length > 0 || this.atLineStart;
    lines.forEach((line, at) => {
      if (at === 0 && this.pendingNodes.length > 0) this.endPending(line);
      else this.programLine(line, at > 0 || this.atLineStart);
    });
    this.atLineStart = tail === '';
    if (tail !== '') {
      this.pendingAtStart = atStart;
      this.pending = tail.length <= LONGEST_SHAPE ? tail : null;
      this.pendingNodes = [this.text(tail)];
      this.note(tail);
    }
  }

  // More of the line not yet ended: shown on its own, so that a long line
  // written piece by piece costs each piece, not the line so far.
  extendPending(text) {
    this.pendingNodes.push(this.text(text));
    const line = this.pending === null ? null : this.pending + text;
    this.pending = line !== null && line.length <= LONGEST_SHAPE ? line : null;
    this.note(text);
  }

  endPending(rest) {
    const nodes = this.pendingNodes;
    this.pendingNodes = [];
    const line = this.pending === null ? null : this.pending + rest;
    if (line !== null && line.length <= LONGEST_SHAPE) {
      nodes.forEach((node) => node.remove());
      this.programLine(line, this.pendingAtStart);
    } else {
      this.text(rest + '\n');
      this.note(rest);
    }
  }

  // The program's last line that is not blank: the question it asks.
  note(line) {
    if (line.trim() !== '') this.lastLine = line;
  }

  programLine(line, wholeLine) {
    const shape = wholeLine ? Output.shapeLine(line) : { kind: 'plain' };
    if (shape.kind === 'banner') {
      this.bannerBlock().insertAdjacentHTML('beforeend', bannerLineMarkup(shape));
    } else if (shape.kind === 'row') {
      this.gridRow(shape);
    } else {
      this.text(line + '\n');
    }
    this.note(line);
  }

  // What was typed, as the program reads it.
  echo(text) {
    this.settle(text);
    const span = this.document.createElement('span');
    span.className = 'echo';
    span.textContent = text;
    this.output.append(span);
  }

  // Standard error, in a block of its own, marked by a text cue as well as
  // a colour (spoken.js says it).
  error(text) {
    if (text === '') return;
    if (!this.errorBlock || this.output.lastChild !== this.errorBlock) {
      this.settle(text);
      this.errorBlock = this.element('div', 'stderr');
      this.errorBlock.insertAdjacentHTML('beforeend', '<span class="cue" data-page="">Sortie d’erreur :\n</span>');
    }
    this.errorBlock.append(text);
    this.atLineStart = text.endsWith('\n');
  }

  // The program asks for an answer about the newest grid.
  asking() {
    return Output.asksQuestion(this.lastLine) ? this.newestGrid : null;
  }

  // The grid that takes taps, or none.
  setAsked(grid) {
    if (this.asked) delete this.asked.dataset.current;
    this.asked = grid;
    if (grid) grid.dataset.current = '';
  }

  // The column of the grid asked about that holds node, or null: what a tap
  // on node answers.
  columnAt(node) {
    const cell = this.asked ? node.closest('[data-column]') : null;
    return cell && this.asked.contains(cell) ? cell.dataset.column : null;
  }

  // The column answered by a tap, marked a moment on the grid asked about.
  markChosen(column) {
    const grid = this.asked;
    if (!grid) return;
    grid.dataset.chosen = column;
    setTimeout(() => {
      if (grid.dataset.chosen === String(column)) delete grid.dataset.chosen;
    }, MARK_MS);
  }

  // Text from elsewhere ends the program's line as it stands.
  settle(text) {
    this.pendingNodes = [];
    this.block = null;
    this.atLineStart = text.endsWith('\n');
  }

  text(text) {
    const node = this.document.createTextNode(text);
    this.output.append(node);
    this.block = null;
    return node;
  }

  element(tag, className) {
    const node = this.document.createElement(tag);
    node.className = className;
    this.output.append(node);
    return node;
  }

  bannerBlock() {
    if (!this.block || this.block.dataset.kind !== 'banner' || this.output.lastChild !== this.block) {
      this.block = this.element('div', 'stdout');
      this.block.dataset.kind = 'banner';
    }
    return this.block;
  }

  gridRow(shape) {
    const last = this.output.lastChild;
    if (!this.block || this.block !== last || this.block !== this.newestGrid || this.rowsInGrid === Output.ROWS) {
      // The grids before the newest are history: they are shown muted.
      if (this.newestGrid) this.newestGrid.dataset.past = '';
      const grid = this.element('div', 'stdout');
      grid.dataset.kind = 'grid';
      grid.setAttribute('role', 'table');
      grid.setAttribute('aria-label', 'Grille ' + ++this.grids);
      grid.insertAdjacentHTML('beforeend', gridHeadMarkup());
      this.rowsInGrid = 0;
      this.newestGrid = grid;
      this.block = grid;
    }
    this.block.insertAdjacentHTML('beforeend', gridRowMarkup(shape));
    this.rowsInGrid++;
  }
}

// A copy of the console is the program's text and the echo, with the
// spaces the layout hides and without the page's own labels.
export function copyWithoutPageText(screen) {
  screen.ownerDocument.addEventListener('copy', (event) => {
    const selection = window.getSelection();
    if (selection.rangeCount === 0 || selection.isCollapsed) return;
    const range = selection.getRangeAt(0);
    if (!screen.contains(range.commonAncestorContainer)) return;
    const copied = range.cloneContents();
    copied.querySelectorAll('[data-page]').forEach((node) => node.remove());
    event.clipboardData.setData('text/plain', copied.textContent);
    event.preventDefault();
  });
}
