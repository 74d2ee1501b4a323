// The line being typed, and what keys, pastes, the on-screen keys and taps
// on the grid turn into: whole lines, a line with no line end (Ctrl+D), the
// end of input, as a terminal in line mode hands them to a program. It sends
// them to its `to`: { line(text), partial(text), end(), endAfter(text) },
// tells it of a column tapped on the grid asked about, chose(column), and
// of the request to hear again what the program waits on, repeat() (F2).
// Which column a tap is on, it asks the console view: columnAt(node).
import { digitRowKey, splitPaste } from './terminal.js';

// The key that asks for the grid and its question again (index.html's
// description of the text box names it).
const REPEAT_KEY = 'F2';
export class LineEditor {
  constructor({ screen, form, typed, keys, columnAt }) {
    Object.assign(this, { screen, form, typed, keys, columnAt });
    this.to = null;
    this.open = false;
    this.touched = false;
    this.touchedLast = matchMedia('(pointer: coarse)').matches;
    // Ctrl+Z shows ^Z at the end of the line; Enter then sends the end of input.
    this.endMarked = false;
    this.listen();
  }

  // Typing goes to the console; on a phone the text box would open the
  // on-screen keyboard over it, and the keys and the grid answer there.
  enable(byTouch) {
    this.open = true;
    this.form.hidden = false;
    this.keys.forEach((key) => (key.disabled = false));
    this.take();
    if (!byTouch) this.typed.focus({ preventScroll: true });
  }

  disable() {
    this.open = false;
    this.form.hidden = true;
    this.keys.forEach((key) => (key.disabled = true));
  }

  fit() {
    this.typed.style.width = this.typed.value.length + 1 + 'ch';
  }

  take() {
    const line = this.typed.value;
    this.typed.value = '';
    this.endMarked = false;
    this.fit();
    return line;
  }

  // Enter, or a key or a column typing `added` and then Enter: the line
  // typed so far with it or, after Ctrl+Z, what came before ^Z and the end
  // of input. Nothing typed is lost to a tap.
  submit(added = '') {
    if (!this.open) return;
    const marked = this.endMarked;
    const line = this.take();
    if (marked) this.to.endAfter(line.slice(0, -2));
    else this.to.line(line + added);
  }

  paste(event) {
    const pasted = event.clipboardData.getData('text');
    if (!/[\r\n]/.test(pasted)) return;
    event.preventDefault();
    const { typed } = this;
    const { lines, rest } = splitPaste(
      typed.value.slice(0, typed.selectionStart),
      pasted,
      typed.value.slice(typed.selectionEnd),
    );
    lines.forEach((line) => this.to.line(line));
    typed.value = rest;
    this.endMarked = false;
    this.fit();
  }

  // Nothing is typed after ^Z, and Backspace takes it away whole.
  beforeInput(event) {
    const { typed } = this;
    const end = typed.value.length;
    if (!this.endMarked || typed.selectionStart !== end || typed.selectionEnd !== end) return;
    if (event.inputType === 'deleteContentBackward') {
      event.preventDefault();
      typed.value = typed.value.slice(0, -2);
      this.endMarked = false;
      this.fit();
    } else if (event.inputType.startsWith('insert') && event.inputType !== 'insertLineBreak') {
      event.preventDefault();
    }
  }

  keyDown(event) {
    if (!this.open) return;
    const { typed } = this;
    if (event.key === REPEAT_KEY && !(event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)) {
      event.preventDefault();
      this.to.repeat();
      return;
    }
    const digit = digitRowKey(event);
    if (digit !== null) {
      event.preventDefault();
      if (!this.endMarked) {
        typed.setRangeText(digit, typed.selectionStart, typed.selectionEnd, 'end');
        this.fit();
      }
      return;
    }
    // Ctrl+D and Ctrl+Z as a terminal has them; the browser's bookmark and
    // undo must not fire instead.
    if (!event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key !== 'd' && key !== 'z') return;
    event.preventDefault();
    if (this.endMarked) return;
    if (key === 'd') {
      // On an empty line the end of the stream; otherwise the line so far,
      // without its line end.
      const line = this.take();
      if (line === '') this.to.end();
      else this.to.partial(line);
    } else {
      typed.value += '^Z';
      typed.setSelectionRange(typed.value.length, typed.value.length);
      this.endMarked = true;
      this.fit();
    }
  }

  // A key pressed while nothing has the focus, as after a touch on a
  // tablet with a keyboard: it goes to the console, as in a terminal,
  // without opening an on-screen keyboard where none was open.
  strayKey(event) {
    const focused = document.activeElement;
    if (!this.open || event.defaultPrevented || (focused && focused !== document.body)) return;
    if (event.key.length !== 1 && event.key !== 'Enter' && event.key !== 'Backspace') return;
    if (this.touchedLast) this.typed.inputMode = 'none';
    this.typed.focus({ preventScroll: true });
    this.keyDown(event);
    if (!event.defaultPrevented && event.key === 'Enter') {
      event.preventDefault();
      this.submit();
    }
  }

  // A tap on a column of the grid being asked about answers it; any other
  // click in the console types there, unless it was to select text.
  click(event) {
    if (this.touched) this.typed.inputMode = '';
    if (!this.open || String(window.getSelection()) !== '') return;
    const column = this.columnAt(event.target);
    if (column) {
      this.to.chose(column);
      this.submit(column);
    }
    if (!this.touched) this.typed.focus({ preventScroll: true });
  }

  listen() {
    const { form, typed } = this;
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.submit();
    });
    typed.addEventListener('input', () => {
      this.endMarked = this.endMarked && typed.value.endsWith('^Z');
      this.fit();
    });
    typed.addEventListener('beforeinput', (event) => this.beforeInput(event));
    typed.addEventListener('keydown', (event) => this.keyDown(event));
    typed.addEventListener('paste', (event) => this.paste(event));
    // touched: the last thing the player did was a touch; touchedLast: of
    // pointers, the last was a finger.
    document.addEventListener(
      'pointerdown',
      (event) => (this.touched = this.touchedLast = event.pointerType === 'touch'),
      true,
    );
    document.addEventListener('keydown', () => (this.touched = false), true);
    document.addEventListener('keydown', (event) => this.strayKey(event));
    this.screen.addEventListener('click', (event) => this.click(event));
    this.keys.forEach((key) => {
      // A tap or a click leaves the focus where it was, so a phone keeps its
      // keyboard closed and a desktop keeps typing in the console.
      key.addEventListener('mousedown', (event) => event.preventDefault());
      key.addEventListener('click', () => this.submit(key.dataset.line));
    });
  }
}
