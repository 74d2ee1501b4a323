// One run of the program on the page: what it writes, shown on the console
// and said (the first run's opening taken over, opening.js), what it reads,
// from the queue of what the player sent, and the game explained once its
// number is revealed. A run replaced by another is heard no more.
//
// deps: { view, asked, editor, notices, keepInView, spoken, explanation, turnIfDue,
// waiting() (the console marked as waiting for the player), current() (the
// run on the page) }.
import { InputQueue, OutputText } from '../console/terminal.js';
import { readGame } from '../game/reading.js';
import { asksQuestion, revealedNumber } from '../game/program_output.js';
import { createOpeningTakeOver } from './opening.js';

export class Run {
  // opening: the program's output the console already shows, or ''.
  constructor(opening, deps) {
    this.deps = deps;
    this.queue = new InputQueue();
    this.opening = createOpeningTakeOver(deps.view, opening);
    this.ended = false;
    this.errors = '';
    this.written = [];
    this.explained = false;
    this.streams = { 1: new OutputText(), 2: new OutputText() };
  }

  get heard() {
    return this.deps.current() === this;
  }

  // Each read: the game explained once its number is revealed; then either
  // a turn for the browser, if more is typed ahead, or the wait for the
  // player, with the grid asked about taking taps.
  async beforeRead() {
    const { view, asked, notices, keepInView, explanation, editor } = this.deps;
    this.opening.settle();
    if (!this.explained && revealedNumber(view.lastLine) !== null) {
      this.explained = true;
      explanation.show(readGame(this.written.join('')));
    }
    if (!this.queue.empty) return this.deps.turnIfDue();
    const grid = view.gridAsked();
    asked.set(grid);
    editor.waiting(asksQuestion(view.lastLine));
    notices.waiting(view.lastLine, grid);
    keepInView.now();
    this.deps.waiting();
  }

  // Standard output (stream 1) or standard error (2).
  showWritten(stream, bytes) {
    const text = this.streams[stream].text(bytes);
    const { view, spoken, keepInView } = this.deps;
    if (stream === 1) {
      this.written.push(text);
      spoken.programWrote(text);
      if (this.opening.alreadyShown(text)) return;
      this.opening.settle();
      view.showOutput(text);
    } else {
      this.opening.settle();
      this.errors += text;
      view.showError(text);
      spoken.errorWrote(text);
    }
    keepInView();
  }

  // What the program is handed to read, write and end by; ended(status)
  // hears of its end.
  settings(ended) {
    return {
      consoleRead: async (capacity) => {
        if (this.heard) await this.beforeRead();
        const bytes = await this.queue.read(capacity);
        if (this.heard && !this.ended) this.deps.running();
        return bytes;
      },
      consoleWrite: (stream, bytes) => {
        if (this.heard) this.showWritten(stream, bytes);
      },
      programEnded: ended,
      // A program that aborts never hands over its status; the page must
      // still say that it ended and offer another run.
      onAbort: () => ended(1),
    };
  }
}
