// The console on the page: the program's standard output, the echo of what
// was typed, and standard error, as page text. The text is exactly what the
// program wrote and what was echoed; the view only lays it out (markup.js):
// the banner as one block, each grid as a table whose columns answer a tap,
// the grids before the newest muted, the number revealed set apart. Which text is a line ended is the line
// assembly's to say (lines.js); the view never reads back what it has shown.
// The build runs this same code over build/markup_dom.js to write the
// opening into index.html.
import * as Output from '../game/program_output.js';
import * as Words from '../words.js';
import { LineAssembly } from './lines.js';
import { bannerLineMarkup, errorCueMarkup, gridHeadMarkup, gridRowMarkup } from './markup.js';

export const createConsoleView = (output) => new ConsoleView(output);

class ConsoleView {
  constructor(output) {
    this.output = output;
    this.document = output.ownerDocument;
    this.lines = new LineAssembly();
    this.reset();
  }

  // The program's last line that is not blank: the question it asks.
  get lastLine() {
    return this.lines.lastLine;
  }

  clear() {
    this.output.textContent = '';
    this.lines.reset();
    this.reset();
  }

  reset() {
    // The nodes showing the line not yet ended, as plain text until it ends.
    this.openNodes = [];
    this.block = null;
    this.rowsInGrid = 0;
    this.grids = 0;
    this.newestGrid = null;
    this.errorBlock = null;
  }

  // The output already shows text, as this view lays it out (index.html's
  // opening): the view goes on from there, keeping those nodes.
  adopt(text) {
    const last = this.output.lastChild;
    const tail = text.slice(text.lastIndexOf('\n') + 1);
    const tailShown = tail !== '' && last !== null && last.nodeType === 3 && last.data.endsWith(tail);
    this.lines.adopt(text, tailShown);
    if (tailShown) this.openNodes = [last.data === tail ? last : last.splitText(last.length - tail.length)];
    const grids = this.output.querySelectorAll('[role=table]');
    this.grids = grids.length;
    this.newestGrid = grids[grids.length - 1] || null;
    this.block = last && last.nodeType === 1 && last.dataset.kind ? last : null;
    this.rowsInGrid = this.block === this.newestGrid && this.block ? this.block.childElementCount - 1 : 0;
  }

  // Standard output.
  showOutput(text) {
    for (const step of this.lines.write(text)) {
      if (step.more !== undefined) {
        this.openNodes.push(...this.lineText(step.more, this.lines.openText));
      } else if (step.rest !== undefined) {
        this.openNodes = [];
        this.text(step.rest);
      } else {
        if (step.replaces) this.openNodes.forEach((node) => node.remove());
        this.openNodes = [];
        this.layOut(step.line, step.whole);
      }
    }
  }

  layOut(line, whole) {
    const shape = whole ? Output.shapeLine(line) : { kind: 'plain' };
    if (shape.kind === 'banner') this.bannerBlock().insertAdjacentHTML('beforeend', bannerLineMarkup(shape));
    else if (shape.kind === 'row') this.gridRow(shape);
    else if (Output.revealedNumber(line) !== null) this.lineText(line + '\n', line + '\n');
    else this.text(line + '\n');
  }

  // Text that ends the program's line so far (line, or null if too long to
  // be the reveal). Where that line is the reveal and text holds its whole
  // number, the number is set apart in an element of its own (console.css),
  // its text the program's, so that a copy is the same.
  lineText(text, line) {
    const number = line === null ? null : Output.revealedNumber(line);
    const start = Output.REVEAL.length - (line === null ? 0 : line.length - text.length);
    const end = start + String(number).length;
    if (number === null || start < 0 || end > text.length) return [this.text(text)];
    const nodes = start > 0 ? [this.text(text.slice(0, start))] : [];
    const revealed = this.element('span', 'stdout revealed');
    revealed.textContent = text.slice(start, end);
    nodes.push(revealed);
    if (end < text.length) nodes.push(this.text(text.slice(end)));
    return nodes;
  }

  // What was typed, as the program reads it.
  showEcho(text) {
    this.interrupt(text);
    const span = this.document.createElement('span');
    span.className = 'echo';
    span.textContent = text;
    this.output.append(span);
  }

  // Standard error, in a block of its own, marked by a text cue as well as
  // a colour (speech/spoken.js says it).
  showError(text) {
    if (text === '') return;
    if (!this.errorBlock || this.output.lastChild !== this.errorBlock) {
      this.interrupt(text);
      this.errorBlock = this.element('div', 'stderr');
      this.errorBlock.insertAdjacentHTML('beforeend', errorCueMarkup());
    }
    this.errorBlock.append(text);
    this.lines.interrupt(text);
  }

  // The grid the program asks about, if its last line asks a question.
  gridAsked() {
    return Output.asksQuestion(this.lastLine) ? this.newestGrid : null;
  }

  interrupt(text) {
    this.openNodes = [];
    this.block = null;
    this.lines.interrupt(text);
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
      grid.setAttribute('aria-label', Words.gridName(++this.grids));
      grid.insertAdjacentHTML('beforeend', gridHeadMarkup());
      this.rowsInGrid = 0;
      this.newestGrid = grid;
      this.block = grid;
    }
    this.block.insertAdjacentHTML('beforeend', gridRowMarkup(shape));
    this.rowsInGrid++;
  }
}
