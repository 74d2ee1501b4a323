// The line being typed in the console's text box, and what keys, pastes, the
// keys on screen and taps on the grid turn into (line_discipline.js): whole
// lines, a line with no line end (Ctrl+D), the end of input, sent to the
// program's input. A tap on a column of the grid asked about answers it, one
// tap one answer (taps.js); the keys 1, 2 and 3 are in use only while the
// program asks a question; F2 asks to hear again what the program waits on.
//
// elements: { screen, form, typed, keys }, keys being the buttons on screen.
// deps: { input }, where the lines go ({ line, partial, end, endAfter });
// columnAt(node), the column a tap on node answers, or null; onColumn(column),
// told of a column tapped; onRepeat(), on F2; modality (modality.js).
import { emptyLine, keyEvent, lineDiscipline } from './line_discipline.js';
import { createTaps } from './taps.js';
import { digitRowKey } from './terminal.js';

// The key that asks for the grid and its question again (index.html's
// description of the text box names it).
const REPEAT_KEY = 'F2';

export const createLineEditor = (elements, deps) => new LineEditor(elements, deps);

class LineEditor {
  constructor(elements, deps) {
    Object.assign(this, elements, deps);
    this.open = false;
    this.endMarked = false;
    // A key held down when a run starts (the Enter on Rejouer or
    // Recommencer) repeats into the text box: its repeats are not typing.
    this.heldOver = false;
    this.taps = createTaps(this.screen);
    this.digits = [...this.keys].filter((key) => key.dataset.line);
    listen(this);
  }

  // Typing goes to the console; on a phone the text box would open the
  // on-screen keyboard over it, and the keys and the grid answer there.
  enable(byTouch) {
    this.open = true;
    this.heldOver = true;
    this.form.hidden = false;
    this.keys.forEach((key) => (key.disabled = this.digits.includes(key)));
    this.taps.close();
    this.apply({ state: emptyLine(), sent: [] });
    if (!byTouch) this.typed.focus({ preventScroll: true });
  }

  disable() {
    this.open = false;
    this.form.hidden = true;
    this.keys.forEach((key) => (key.disabled = true));
    this.taps.close();
  }

  // The program waits for a line: a question (asks), or an Enter. (A digit
  // key that had the focus leaves it to nothing, and keys go to the line.)
  waiting(asks) {
    this.digits.forEach((key) => (key.disabled = !asks));
    this.taps.waiting();
  }

  fit() {
    this.typed.style.width = this.typed.value.length + 1 + 'ch';
  }

  // The line event handed to the discipline, with the text box as it is;
  // what it decides is done. Returns whether the event was handled.
  handle(event, domEvent = null) {
    const { typed } = this;
    const state = { value: typed.value, start: typed.selectionStart, end: typed.selectionEnd, endMarked: this.endMarked };
    const result = lineDiscipline(state, event);
    if (result.handled && domEvent) domEvent.preventDefault();
    if (result.handled) this.apply(result);
    else this.endMarked = result.state.endMarked;
    return result.handled;
  }

  apply({ state, sent }) {
    const { typed } = this;
    if (typed.value !== state.value) typed.value = state.value;
    if (typed.selectionStart !== state.start || typed.selectionEnd !== state.end) {
      typed.setSelectionRange(state.start, state.end);
    }
    this.endMarked = state.endMarked;
    this.fit();
    if (sent.length) this.taps.close();
    // Each is { line }, { partial }, { endAfter } or { end }: the input's
    // call of that name, with its text.
    for (const each of sent) {
      const [[call, text]] = Object.entries(each);
      this.input[call](text);
    }
  }

  // Enter, or a key or a column typing `added` and then Enter.
  submit(added = '') {
    if (this.open) this.handle({ type: 'enter', added });
  }

}

function keyDown(editor, event) {
  if (!editor.open) return;
  if (event.repeat && editor.heldOver) {
    event.preventDefault();
    return;
  }
  if (event.key === REPEAT_KEY && !(event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)) {
    event.preventDefault();
    editor.onRepeat();
    return;
  }
  // Ctrl+D and Ctrl+Z as a terminal has them; the browser's bookmark and
  // undo must not fire instead.
  const line = keyEvent(event, digitRowKey(event));
  if (line) editor.handle(line, event);
}

function beforeInput(editor, event) {
  if (event.inputType === 'deleteContentBackward') editor.handle({ type: 'delete-back' }, event);
  else if (event.inputType.startsWith('insert') && event.inputType !== 'insertLineBreak') {
    editor.handle({ type: 'before-insert' }, event);
  }
}

// A key typed while the focus is elsewhere than on the line: on nothing, as
// after a touch on a tablet with a keyboard, on an on-screen key reached by
// Tab, or in the console outside its line. It goes to the line, as in a
// terminal, and the focus with it (the browser types the key where the
// focus now is), without opening an on-screen keyboard where none was open.
// On a key in use, Space and Enter still press it.
function keyElsewhere(editor, event) {
  const focused = document.activeElement;
  const onKey = [...editor.keys].includes(focused);
  const elsewhere =
    !focused || focused === document.body || onKey || (editor.screen.contains(focused) && focused !== editor.typed);
  if (!editor.open || event.defaultPrevented || !elsewhere) return;
  if (event.key.length !== 1 && event.key !== 'Enter' && event.key !== 'Backspace') return;
  if (onKey && !focused.disabled && (event.key === ' ' || event.key === 'Enter')) return;
  if ((event.ctrlKey || event.altKey || event.metaKey) && !keyEvent(event)) return;
  if (editor.modality.fingerLast) editor.typed.inputMode = 'none';
  editor.typed.focus({ preventScroll: true });
  keyDown(editor, event);
  if (!event.defaultPrevented && event.key === 'Enter') {
    event.preventDefault();
    editor.submit();
  }
}

// A tap on a column of the grid being asked about answers it; any other
// click in the console types there, unless it was to select text.
function click(editor, event) {
  const { touched } = editor.modality;
  if (touched) editor.typed.inputMode = '';
  if (!editor.open || String(window.getSelection()) !== '') return;
  const column = editor.columnAt(event.target);
  if (column && editor.taps.take(event)) {
    editor.onColumn(column);
    editor.submit(column);
  }
  if (!touched) editor.typed.focus({ preventScroll: true });
}

function listen(editor) {
  const { form, typed } = editor;
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    editor.submit();
  });
  typed.addEventListener('input', () => {
    editor.handle({ type: 'typed', value: typed.value });
    editor.fit();
  });
  typed.addEventListener('beforeinput', (event) => beforeInput(editor, event));
  typed.addEventListener('keydown', (event) => keyDown(editor, event));
  typed.addEventListener('paste', (event) => editor.handle({ type: 'paste', text: event.clipboardData.getData('text') }, event));
  // Keys typed while the line has not the focus are the console's.
  document.addEventListener('keydown', (event) => keyElsewhere(editor, event));
  document.addEventListener('keyup', () => (editor.heldOver = false), true);
  editor.screen.addEventListener('click', (event) => click(editor, event));
  editor.keys.forEach((key) => {
    // A tap or a click leaves the focus where it was, so a phone keeps its
    // keyboard closed and a desktop keeps typing in the console.
    key.addEventListener('mousedown', (event) => event.preventDefault());
    key.addEventListener('click', (event) => {
      if (editor.taps.take(event)) editor.submit(key.dataset.line);
    });
  });
}
