// The console's line discipline, as a terminal in line mode has it: what a
// key, a paste or Enter does to the line being typed, and what the program is
// sent. A pure function of the line's state and one event, apart from the
// page; the line editor (line_editor.js) reads the state from the text box,
// hands over the event and applies what comes back.
//
//   state: { value, start, end, endMarked }: the text box's value and
//     selection; endMarked, ^Z stands at the end of the line (Ctrl+Z), and
//     Enter then sends the end of input
//   event: { type: 'enter', added }: Enter, after `added` is typed (a key on
//            screen, a column tapped)
//          { type: 'paste', text }
//          { type: 'insert', text }: a key whose text the editor types itself
//          { type: 'ctrl-d' } | { type: 'ctrl-z' }
//          { type: 'delete-back' } | { type: 'before-insert' }: Backspace, or
//            text typed, as the browser is about to do it
//          { type: 'typed', value }: the browser changed the value itself
//   result: { state, sent, handled }: sent, what goes to the program, in
//     order, each { line } (with its line end), { partial } (no line end),
//     { end: true } (the end of input) or { endAfter } (the text, then the
//     end of input); handled, the browser's own doing of the event is to be
//     prevented.

const END_MARK = '^Z';
// CR LF, LF, or CR alone (old Mac text, some clipboards).
const LINE_END = /\r\n|\r|\n/;

export const emptyLine = () => ({ value: '', start: 0, end: 0, endMarked: false });

const unchanged = (state, handled) => ({ state, sent: [], handled });
const caretAtEnd = (state) => state.start === state.value.length && state.end === state.value.length;
const withValue = (value, caret = value.length, endMarked = false) => ({ value, start: caret, end: caret, endMarked });

export function lineDiscipline(state, event) {
  switch (event.type) {
    case 'enter':
      return enter(state, event.added || '');
    case 'paste':
      return paste(state, event.text);
    case 'insert':
      return insert(state, event.text);
    case 'ctrl-d':
      return endOfLine(state);
    case 'ctrl-z':
      return markEnd(state);
    case 'delete-back':
      return deleteBack(state);
    case 'before-insert':
      return unchanged(state, state.endMarked && caretAtEnd(state));
    case 'typed':
      return unchanged({ ...state, value: event.value, endMarked: state.endMarked && event.value.endsWith(END_MARK) }, false);
    default:
      throw new Error(`no such line event: ${event.type}`);
  }
}

// The line typed so far with what is added; after ^Z, what came before it,
// and the end of input. Nothing typed is lost to a tap.
function enter(state, added) {
  const sent = state.endMarked
    ? [{ endAfter: state.value.slice(0, -END_MARK.length) }]
    : [{ line: state.value + added }];
  return { state: emptyLine(), sent, handled: true };
}

// A paste with a line end sends each line it completes, the rest staying on
// the line, the caret after what was pasted; without one, the browser
// pastes it as typing. After ^Z a paste is typed as its keys would be:
// nothing of it shows, and its first line end sends the end of input, as
// Enter does; what follows that line end is typed on the next line.
function paste(state, text) {
  if (!LINE_END.test(text)) return unchanged(state, false);
  if (state.endMarked) {
    const ended = enter(state, '');
    const rest = text.slice(text.search(LINE_END)).replace(LINE_END, '');
    if (rest === '') return ended;
    const next = LINE_END.test(rest) ? paste(ended.state, rest) : insert(ended.state, rest);
    return { state: next.state, sent: [...ended.sent, ...next.sent], handled: true };
  }
  const before = state.value.slice(0, state.start);
  const after = state.value.slice(state.end);
  const lines = (before + text + after).split(LINE_END);
  const rest = lines.pop();
  return { state: withValue(rest, rest.length - after.length), sent: lines.map((line) => ({ line })), handled: true };
}

// Nothing is typed after ^Z (before-insert too).
function insert(state, text) {
  if (state.endMarked) return unchanged(state, true);
  const value = state.value.slice(0, state.start) + text + state.value.slice(state.end);
  return unchanged(withValue(value, state.start + text.length), true);
}

// Ctrl+D: on an empty line the end of the stream; otherwise the line so
// far, without its line end.
function endOfLine(state) {
  if (state.endMarked) return unchanged(state, true);
  const sent = state.value === '' ? [{ end: true }] : [{ partial: state.value }];
  return { state: emptyLine(), sent, handled: true };
}

function markEnd(state) {
  if (state.endMarked) return unchanged(state, true);
  return unchanged(withValue(state.value + END_MARK, undefined, true), true);
}

// Backspace takes ^Z away whole.
function deleteBack(state) {
  if (!state.endMarked || !caretAtEnd(state)) return unchanged(state, false);
  return unchanged(withValue(state.value.slice(0, -END_MARK.length)), true);
}

// The line event of a key pressed in the text box, or null for the
// browser's own: digit, the digit a key of the digit row stands for where it
// types something else (terminal.js's digitRowKey).
export function keyEvent({ key, ctrlKey, altKey, metaKey }, digit = null) {
  if (digit !== null) return { type: 'insert', text: digit };
  if (!ctrlKey || altKey || metaKey) return null;
  const letter = key.toLowerCase();
  if (letter === 'd') return { type: 'ctrl-d' };
  if (letter === 'z') return { type: 'ctrl-z' };
  return null;
}
