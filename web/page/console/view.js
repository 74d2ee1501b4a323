// The console on the page: the program's standard output, the echo of what
// was typed, and standard error, as page text. The text is exactly what the
// program wrote and what was echoed; the view only lays it out: the banner
// and the grids as blocks (blocks.js), the program's lines as they end
// (program_text.js), standard error apart. It never reads back what it has
// shown. The build runs this same code over build/markup_dom.js to write the
// opening into index.html.
import { asksQuestion } from '../game/program_output.js';
import { Blocks } from './blocks.js';
import { errorCueMarkup } from './markup.js';
import { ProgramText } from './program_text.js';

export const createConsoleView = (output) => new ConsoleView(output);

class ConsoleView {
  constructor(output) {
    this.output = output;
    this.document = output.ownerDocument;
    this.blocks = new Blocks(output);
    this.program = new ProgramText(this.blocks);
    this.errorBlock = null;
  }

  // The program's last line that is not blank: the question it asks.
  get lastLine() {
    return this.program.lines.lastLine;
  }

  get newestGrid() {
    return this.blocks.newestGrid;
  }

  clear() {
    this.output.textContent = '';
    this.blocks.reset();
    this.program.reset();
    this.errorBlock = null;
  }

  // The output already shows text, as this view lays it out (index.html's
  // opening): the view goes on from there, keeping those nodes.
  adopt(text) {
    this.program.adopt(text);
    this.blocks.adopt();
  }

  // Standard output.
  showOutput(text) {
    this.program.show(text);
  }

  // What was typed, as the program reads it.
  showEcho(text) {
    this.program.interrupt(text);
    const span = this.document.createElement('span');
    span.className = 'echo';
    span.textContent = text;
    this.blocks.append(span);
  }

  // Standard error, in a block of its own, marked by a text cue as well as
  // a colour (speech/spoken.js says it).
  showError(text) {
    if (text === '') return;
    if (!this.errorBlock || this.output.lastChild !== this.errorBlock) {
      this.errorBlock = this.document.createElement('div');
      this.errorBlock.className = 'stderr';
      this.errorBlock.insertAdjacentHTML('beforeend', errorCueMarkup());
      this.blocks.append(this.errorBlock);
    }
    this.errorBlock.append(text);
    this.program.interrupt(text);
  }

  // The grid the program asks about, if its last line asks a question.
  gridAsked() {
    return asksQuestion(this.lastLine) ? this.newestGrid : null;
  }
}
