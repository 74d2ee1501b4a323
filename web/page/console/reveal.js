// Where the number revealed stands in a piece of output: text is the end of
// the program's line so far, line (null if too long to be the reveal). The
// page sets the number apart, its text still the program's.
import { REVEAL, revealedNumber } from '../game/program_output.js';

// [before, number, after], or null where text does not hold the whole
// number of the reveal.
export function revealedIn(text, line) {
  const number = line === null ? null : revealedNumber(line);
  if (number === null) return null;
  const start = REVEAL.length - (line.length - text.length);
  const end = start + String(number).length;
  if (start < 0 || end > text.length) return null;
  return [text.slice(0, start), text.slice(start, end), text.slice(end)];
}
