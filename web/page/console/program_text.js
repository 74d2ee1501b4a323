// The program's standard output on the console: the lines the line assembly
// (lines.js) says are ended, laid out by their shape, a banner line or a grid
// row going into its block (blocks.js); the line not yet ended shown as its
// pieces come; and the number revealed set apart (reveal.js), its text still
// the program's, so that a copy is the same.
import * as Output from '../game/program_output.js';
import { LineAssembly } from './lines.js';
import { revealedIn } from './reveal.js';

export class ProgramText {
  constructor(blocks) {
    this.blocks = blocks;
    this.document = blocks.output.ownerDocument;
    this.lines = new LineAssembly();
    // The nodes showing the line not yet ended, as plain text until it ends.
    this.openNodes = [];
  }

  reset() {
    this.lines.reset();
    this.openNodes = [];
  }

  // The output shows text already (index.html's opening), as laid out here.
  adopt(text) {
    const last = this.blocks.output.lastChild;
    const tail = text.slice(text.lastIndexOf('\n') + 1);
    const tailShown = tail !== '' && last !== null && last.nodeType === 3 && last.data.endsWith(tail);
    this.lines.adopt(text, tailShown);
    if (tailShown) this.openNodes = [last.data === tail ? last : last.splitText(last.length - tail.length)];
  }

  show(text) {
    for (const step of this.lines.write(text)) {
      if (step.more !== undefined) {
        this.openNodes.push(...this.lineText(step.more, this.lines.openText));
        continue;
      }
      if (step.replaces) this.openNodes.forEach((node) => node.remove());
      this.openNodes = [];
      if (step.rest !== undefined) this.text(step.rest);
      else this.layOut(step.line, step.whole);
    }
  }

  // Text from elsewhere (the echo, standard error) ends the line as it stands.
  interrupt(text) {
    this.openNodes = [];
    this.lines.interrupt(text);
  }

  layOut(line, whole) {
    const shape = whole ? Output.shapeLine(line) : { kind: 'plain' };
    if (shape.kind === 'banner') this.blocks.bannerLine(shape);
    else if (shape.kind === 'row') this.blocks.gridRow(shape);
    else this.lineText(line + '\n', line + '\n');
  }

  // Text that ends the program's line so far, as its nodes.
  lineText(text, line) {
    const parts = revealedIn(text, line);
    if (!parts) return [this.text(text)];
    const [before, number, after] = parts;
    const revealed = this.document.createElement('span');
    revealed.className = 'stdout revealed';
    revealed.textContent = number;
    return [before && this.text(before), this.blocks.append(revealed), after && this.text(after)].filter(Boolean);
  }

  text(text) {
    return this.blocks.append(this.document.createTextNode(text));
  }
}
