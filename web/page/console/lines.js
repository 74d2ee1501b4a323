// How the program's standard output, written in pieces of any size, becomes
// the console's lines: which text is a line ended, which is still the line
// not yet ended, and which of the ended lines began a console line (only
// those can be a banner line or a grid row). Pure logic, apart from the page;
// the console view lays out what it is told.
//
// Each write costs what it writes: the line not yet ended is kept as text
// only while it may still turn out to be a banner line or a grid row, and the
// program's last line that is not blank is noted as it goes, never read back.

// No banner line or grid row is longer than a console line.
const LONGEST_SHAPE = 80;

const shapeable = (text) => (text.length <= LONGEST_SHAPE ? text : null);

// The steps of a piece of output, in order:
//   { more }                  text that goes on the line not yet ended
//   { line, whole, replaces } a line ended, to lay out by its shape if whole
//                             (it began a console line); replaces: the
//                             pieces shown of it as `more` go first
//   { rest }                  the end of a line too long to be a shape,
//                             shown after its pieces, which stay
// The line not yet ended is kept as whether there is one (open), whether it
// began a console line (openAtStart), and its text while it may still be a
// shape (openText, else null).

export class LineAssembly {
  constructor() {
    this.reset();
  }

  reset() {
    this.atLineStart = true;
    this.open = false;
    this.openAtStart = true;
    this.openText = '';
    // The program's last line that is not blank: the question it asks.
    this.lastLine = '';
  }

  // A piece of standard output, as steps for the view (above).
  write(text) {
    if (text === '') return [];
    const lines = text.split('\n');
    const tail = lines.pop();
    if (this.open && lines.length === 0) return [this.goOn(tail)];
    const steps = [];
    const tailAtStart = lines.length > 0 || this.atLineStart;
    lines.forEach((line, at) => {
      if (at === 0 && this.open) steps.push(this.end(line));
      else steps.push({ line: this.note(line), whole: at > 0 || this.atLineStart, replaces: false });
    });
    this.atLineStart = tail === '';
    if (tail !== '') {
      this.openLine(tail, tailAtStart);
      this.note(tail);
      steps.push({ more: tail });
    }
    return steps;
  }

  // Text from elsewhere (the echo, standard error) ends the program's line
  // as it stands.
  interrupt(text) {
    this.open = false;
    this.atLineStart = text.endsWith('\n');
  }

  // The console already shows text, as the view lays it out (index.html's
  // opening); tailShown says that its last line not yet ended is shown as
  // text that can go on. Returns that line, or '' for none.
  adopt(text, tailShown) {
    const lines = text.split('\n');
    const tail = lines[lines.length - 1];
    this.lastLine = [...lines].reverse().find((line) => line.trim() !== '') || '';
    if (tail !== '' && tailShown) this.openLine(tail, lines.length > 1 || this.atLineStart);
    this.atLineStart = text.endsWith('\n') || (text === '' && this.atLineStart);
    return tail;
  }

  openLine(text, atStart) {
    this.open = true;
    this.openAtStart = atStart;
    this.openText = shapeable(text);
  }

  goOn(text) {
    this.openText = this.openText === null ? null : shapeable(this.openText + text);
    this.note(text);
    return { more: text };
  }

  end(rest) {
    this.open = false;
    const line = this.openText === null ? null : shapeable(this.openText + rest);
    if (line === null) {
      this.note(rest);
      return { rest: rest + '\n' };
    }
    this.note(line);
    return { line, whole: this.openAtStart, replaces: true };
  }

  // Notes line as the last line, unless blank; returns it.
  note(line) {
    if (line.trim() !== '') this.lastLine = line;
    return line;
  }
}
