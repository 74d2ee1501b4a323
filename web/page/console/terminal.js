// The console's two streams as a terminal hands them over, apart from the
// page so that node can test them: what the program reads of what was typed,
// and how its bytes become text; and the keys of a keyboard that type digits.
const END_OF_FILE_BYTE = 0x1a;
const encoder = new TextEncoder();

// What the user sent, for the program to read: a line at a time, as a
// terminal in line mode hands it out, and an empty chunk for Ctrl+D on an
// empty line, which one read takes as the end of the stream. Each chunk is
// taken in constant time, however many wait: a paste may queue thousands.
export class InputQueue {
  constructor() {
    this.chunks = [];
    this.next = 0;
    this.waiting = null;
  }

  get empty() {
    return this.next === this.chunks.length;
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
        if (this.empty) {
          this.waiting = take;
          return;
        }
        const chunk = this.chunks[this.next];
        const bytes = chunk.subarray(0, capacity);
        if (bytes.length < chunk.length) {
          this.chunks[this.next] = chunk.subarray(capacity);
        } else {
          this.chunks[this.next++] = null;
          if (this.empty) {
            this.chunks = [];
            this.next = 0;
          }
        }
        resolve(bytes);
      };
      take();
    });
  }
}

// One output stream's bytes as page text: UTF-8 decoded and CR LF shown as
// a line break, even when a write ends between the two or inside a letter.
export class OutputText {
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

// Ctrl+Z: the line so far and the byte 0x1A, which the program takes as
// the end of its input.
export function endOfFileBytes(line) {
  const text = encoder.encode(line);
  const bytes = new Uint8Array(text.length + 1);
  bytes.set(text);
  bytes[text.length] = END_OF_FILE_BYTE;
  return bytes;
}

// The digit that a key of the digit row stands for when it is pressed
// alone and does not type that digit itself, as on a French AZERTY
// keyboard, where number entry takes it for the digit; otherwise null.
export function digitRowKey(event) {
  const match = /^Digit(\d)$/.exec(event.code || '');
  if (!match || event.key === match[1]) return null;
  if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return null;
  if (event.getModifierState && event.getModifierState('AltGraph')) return null;
  return event.key.length === 1 || event.key === 'Dead' ? match[1] : null;
}
