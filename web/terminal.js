// The console's line discipline, apart from the page so that node can test
// it: what the program reads of what was typed, and how its bytes become page
// text. Loaded as a classic script (the global Terminal) and by node's tests.
(function (exports) {
  'use strict';

  const END_OF_FILE_BYTE = 0x1a;
  const encoder = new TextEncoder();

  // What the user sent, for the program to read: a line at a time, as a
  // terminal in line mode hands it out, and an empty chunk for Ctrl+D on an
  // empty line, which one read takes as the end of the stream.
  class InputQueue {
    constructor() {
      this.chunks = [];
      this.waiting = null;
    }

    send(bytes) {
      this.chunks.push(bytes);
      const resume = this.waiting;
      this.waiting = null;
      if (resume) resume();
    }

    sendText(text) {
      this.send(encoder.encode(text));
    }

    sendEnd() {
      this.send(new Uint8Array(0));
    }

    // At most capacity bytes of the oldest chunk, once there is one.
    read(capacity) {
      return new Promise((resolve) => {
        const take = () => {
          if (this.chunks.length === 0) {
            this.waiting = take;
            return;
          }
          const chunk = this.chunks[0];
          const bytes = chunk.subarray(0, capacity);
          if (bytes.length === chunk.length) this.chunks.shift();
          else this.chunks[0] = chunk.subarray(capacity);
          resolve(bytes);
        };
        take();
      });
    }
  }

  // One output stream's bytes as page text: UTF-8 decoded and CR LF shown as
  // a line break, even when a write ends between the two or inside a letter.
  class OutputText {
    constructor() {
      this.decoder = new TextDecoder('utf-8');
      this.heldReturn = false;
    }

    text(bytes) {
      let text = this.decoder.decode(bytes, { stream: true });
      if (this.heldReturn) text = '\r' + text;
      this.heldReturn = text.endsWith('\r');
      if (this.heldReturn) text = text.slice(0, -1);
      return text.replace(/\r\n/g, '\n');
    }
  }

  // A paste into the line being typed: the lines it completes, each to be
  // sent with its LF, and what is left on the line.
  function splitPaste(before, pasted, after) {
    const lines = (before + pasted + after).split(/\r?\n/);
    const rest = lines.pop();
    return { lines, rest };
  }

  // Ctrl+Z: the line so far and the byte 0x1A, which the program takes as
  // the end of its input.
  function endOfFileBytes(line) {
    const text = encoder.encode(line);
    const bytes = new Uint8Array(text.length + 1);
    bytes.set(text);
    bytes[text.length] = END_OF_FILE_BYTE;
    return bytes;
  }

  // How a whole line of the program's output is shown. The banner's lines and
  // the grid's rows are pictures made of characters, laid out by the page;
  // their leading spaces only centre them on an 80-column console.
  const ROW = /^( *)\|(\d+)\|( *)\|(\d+)\|( *)\|(\d+)\|$/;
  const FRAMED = /^( *)(\/{4})(.*)(\/{4})$/;
  const RULE = /^( *)(\/{8,})$/;

  function shapeLine(line) {
    let match = ROW.exec(line);
    if (match) {
      const [, pad1, cell1, pad2, cell2, pad3, cell3] = match;
      return { kind: 'row', pads: [pad1, pad2, pad3], cells: [cell1, cell2, cell3] };
    }
    match = RULE.exec(line);
    if (match) return { kind: 'banner', pad: match[1], parts: [{ text: match[2], frame: true }] };
    match = FRAMED.exec(line);
    if (match) {
      const frame = (text) => ({ text, frame: true });
      const inside = { text: match[3], frame: match[3].trim() === '' };
      return { kind: 'banner', pad: match[1], parts: [frame(match[2]), inside, frame(match[4])] };
    }
    return { kind: 'plain' };
  }

  const escapeHtml = (text) =>
    text.replace(/[&<>]/g, (character) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[character]);

  // A banner line's markup: the centring spaces kept in the text but not
  // shown, the frame hidden from screen readers, the words as they are.
  function bannerLineMarkup(shape) {
    const parts = shape.parts.map(({ text, frame }) =>
      frame ? `<span aria-hidden="true">${escapeHtml(text)}</span>` : `<span>${escapeHtml(text)}</span>`,
    );
    return `<span class="pad">${shape.pad}</span>${parts.join('')}\n`;
  }

  // The markup the page gives the start of the program's output, for the
  // build to write it into the page: the banner as one block, other lines
  // as text. The start holds no grid.
  function openingMarkup(text) {
    let markup = '';
    let banner = false;
    text.split('\n').forEach((line, at, lines) => {
      const last = at === lines.length - 1;
      const shape = shapeLine(line);
      if (shape.kind === 'row') throw new Error('a grid row in the opening: ' + line);
      const isBanner = !last && shape.kind === 'banner';
      if (isBanner !== banner) markup += isBanner ? '<div class="stdout" data-kind="banner">' : '</div>';
      banner = isBanner;
      markup += isBanner ? bannerLineMarkup(shape) : escapeHtml(last ? line : line + '\n');
    });
    return markup + (banner ? '</div>' : '');
  }

  // The digit that a key of the digit row stands for when it is pressed
  // alone and does not type that digit itself, as on a French AZERTY
  // keyboard, where number entry takes it for the digit; otherwise null.
  function digitRowKey(event) {
    const match = /^Digit(\d)$/.exec(event.code || '');
    if (!match || event.key === match[1]) return null;
    if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return null;
    if (event.getModifierState && event.getModifierState('AltGraph')) return null;
    return event.key.length === 1 || event.key === 'Dead' ? match[1] : null;
  }

  exports.InputQueue = InputQueue;
  exports.shapeLine = shapeLine;
  exports.digitRowKey = digitRowKey;
  exports.bannerLineMarkup = bannerLineMarkup;
  exports.openingMarkup = openingMarkup;
  exports.OutputText = OutputText;
  exports.splitPaste = splitPaste;
  exports.endOfFileBytes = endOfFileBytes;
})(typeof module === 'object' ? module.exports : (globalThis.Terminal = {}));
