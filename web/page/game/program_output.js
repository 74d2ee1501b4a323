// Everything the page and its tests know of what the program writes: its
// prompts, the reveal, the closing line, the error texts, and the shapes of
// the banner's lines and the grid's rows (line ends as LF). The program is
// the authority: program_output.test.js holds each of these against its own
// transcripts, so that a change to one of its texts fails there, by name.
export const START = 'Si vous ete pret appuyiez sur ENTER pour commencer.';
export const FIRST = 'Dans quelle colonne se trouve votre numero ?  :  ';
export const LATER = 'Dans quelle colonne ce trouve votre numero ?  :  ';
export const REPROMPT = 'Entrer un choix correct  :  ';
// Followed by the number; the program then waits for Enter before its line end.
export const REVEAL = 'Le numero que vous avez choisie est le : ';
export const CLOSING = 'Merci de votre test. Appuyiez sur entrer pour quitter le programme.';
export const INCORRECT_NUMBER = 'Saisie numérique incorrecte';
export const UNEXPECTED_END = 'Fin de saisie inattendue';
// The error report's first line, the page's program being named column-trick
// and reading every answer at the one place that the address names.
export const REPORT_FIRST_LINE = 'Exception EInOutError dans le module column-trick dans 00401201.';
// The report on standard error for a message: that line, the message and its
// full stop, an empty line.
export const errorReport = (message) => `${REPORT_FIRST_LINE}\n${message}.\n\n`;

// Two of the banner's lines of words, and its rule of slashes as written,
// centred on an 80-column console.
export const BANNER_WORDS = ['Bienvenue chere utilisateur', 'Developpeur : Brintlecask'];
export const BANNER_RULE = ' '.repeat(17) + '/'.repeat(43);
// A grid row exactly as written: 32 spaces, then the three numbers.
export const GRID_ROW = /^ {32}\|\d\d\|  \|\d\d\|  \|\d\d\|$/;

// A grid row: three two-digit numbers framed by bars, centred on an
// 80-column console by the spaces before each.
const ROW = /^( *)\|(\d\d)\|( *)\|(\d\d)\|( *)\|(\d\d)\|$/;
// The banner: rules of slashes, and lines of words framed by four slashes.
const RULE = /^( *)(\/{8,})$/;
const FRAMED = /^( *)(\/{4})(.*)(\/{4})$/;
export const ROWS = 9;
export const COLUMNS = 3;

// How a whole line of output is shown: a grid row, a banner line, or text.
export function shapeLine(line) {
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

// A grid row's three numbers, or null.
export function rowNumbers(line) {
  const match = ROW.exec(line);
  return match ? [match[2], match[4], match[6]].map(Number) : null;
}

// Every prompt ends so: the program waits for an answer after it.
export const QUESTION_END = /\s*:\s*$/;
export const asksQuestion = (line) => QUESTION_END.test(line);

// The number revealed on a line of output, or null.
export function revealedNumber(line) {
  if (!line.startsWith(REVEAL)) return null;
  const digits = /^\d+/.exec(line.slice(REVEAL.length));
  return digits ? Number(digits[0]) : null;
}

