// What a screen reader says while the game goes on. The console shows the
// program's bytes, but read aloud as they come its grid is 27 two-digit
// numbers in row order, from which no one can tell a column by ear. So the
// console is not a live region; instead each write of the program becomes
// one paragraph of a log hidden from sight (#spoken): a grid column by
// column, each column's nine numbers in the order shown, then its question;
// or the line the program waits on (the start, a re-prompt, the reveal, the
// closing). The program writes all it has before each read, so one write is
// one utterance, heard whole.
//
// The runs hand over what the program writes on standard output
// (programWrote) and on standard error (errorWrote), and clear the log on a
// new run (clear); what the page itself has to say (the end of a run, the
// explanation's arrival) is handed over by the code that decides it (say).
// All of it goes through this one log so that it is said in the order it
// happened: two live regions are read in whatever order the screen reader
// takes them.
import * as Output from '../game/program_output.js';
import { ERROR_CUE, columnName } from '../words.js';

function gridWords(rows) {
  const columns = [0, 1, 2].map(
    (column) => `${columnName(column + 1)} : ${rows.map((row) => row[column]).join(', ')}.`,
  );
  return columns.join(' ');
}

// One write of the program, as what is said of it: each whole grid in it,
// then its last line of words; and whether that line asks a question. The
// banner's and the rules' lines say nothing that the start's prompt needs.
function heardOf(text) {
  const words = [];
  let rows = [];
  let last = '';
  for (const raw of text.split('\n')) {
    const line = raw.replace(/\r$/, '');
    const shape = Output.shapeLine(line);
    if (shape.kind === 'row') {
      rows.push(shape.cells);
      if (rows.length === Output.ROWS) {
        words.push(gridWords(rows));
        rows = [];
      }
      continue;
    }
    rows = [];
    if (line.trim() !== '' && shape.kind !== 'banner') last = line;
  }
  // The prompts end in " :", for the eye: the player answers after it.
  if (last) words.push(last.replace(Output.QUESTION_END, '').replace(/\s+/g, ' ').trim());
  return { said: words.join(' '), grid: words.length > 1 ? words[0] : null, asks: Output.asksQuestion(last) };
}

export const utterance = (text) => heardOf(text).said;

// Firefox takes in the changes of a page at its next frame, and of two
// paragraphs added before it, Orca hears only the last: what is said in
// one moment (the reveal and the news of the explanation, an error report
// and the end of the run) is one paragraph.
const MOMENT_MS = 100;
// A moment's paragraph grows no longer than this: the re-prompts of a paste
// of thousands of lines all come in one moment, and a paragraph growing
// with each would cost the square of the paste. A grid and its question
// take a fifth of it.
const LONGEST_MOMENT = 1000;

// log: the hidden element whose paragraphs are said.
export function createSpokenLog(log) {
  let paragraph = null;
  let report = null;
  // The grid asked about with its question, and what the program waits on.
  let asked = null;
  let waitedOn = '';

  function say(text) {
    if (paragraph && paragraph.firstChild.length + text.length <= LONGEST_MOMENT) {
      const words = paragraph.firstChild;
      words.appendData((/[.?!:]$/.test(words.data) ? ' ' : '. ') + text);
      return;
    }
    paragraph = log.ownerDocument.createElement('p');
    paragraph.textContent = text;
    log.append(paragraph);
    setTimeout(() => (paragraph = null), MOMENT_MS);
  }

  function programWrote(text) {
    const { said, grid, asks } = heardOf(text);
    if (said === '') return;
    say(said);
    if (grid) asked = said;
    else if (!asks) asked = null;
    waitedOn = asked && !grid ? `${asked} ${said}` : said;
  }

  // Standard error, after the cue that the console shows before it.
  function errorWrote(text) {
    const words = text.replace(/\s+/g, ' ').trim();
    if (words === '') return;
    say(report === paragraph && paragraph ? words : `${ERROR_CUE} ${words}`);
    report = paragraph;
  }

  // Said again, on the player's request (F2 in the text box): what the
  // program waits on, the grid asked about and its question, with the
  // re-prompt after it if there was one. A screen reader's own commands
  // cannot: Orca 43 says no field's description with "where am I" in a
  // page's form, says each change of it at once (the grid twice), and
  // reviews its last announcements only outside the form.
  function repeat() {
    if (waitedOn !== '') say(waitedOn);
  }

  function clear() {
    log.replaceChildren();
    asked = null;
    waitedOn = '';
    paragraph = null;
    report = null;
  }

  return { programWrote, errorWrote, say, repeat, clear };
}
