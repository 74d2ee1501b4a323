// The program's standard input on the page: what the line editor sends, as
// bytes for the run that reads, echoed on the console as the program will
// read it. Sent to no run, or to one that has ended, it goes nowhere.
//
// deps: { view, asked, notices, keepInView }.
import { endOfFileBytes } from '../console/terminal.js';

const encoder = new TextEncoder();

export function createProgramInput({ view, asked, notices, keepInView }) {
  // The input queue of the run that reads (console/terminal.js), or null.
  let queue = null;

  function send(bytes, echo) {
    if (!queue) return;
    asked.set(null);
    notices.answered();
    if (echo !== '') view.showEcho(echo);
    queue.send(bytes);
    keepInView();
  }

  return {
    line: (text) => send(encoder.encode(text + '\n'), text + '\n'),
    partial: (text) => send(encoder.encode(text), text),
    end: () => send(new Uint8Array(0), ''),
    endAfter: (text) => send(endOfFileBytes(text), text + '^Z\n'),
    // What is sent from now on goes to this run's queue, or nowhere.
    readBy(runQueue) {
      queue = runQueue;
    },
  };
}
