// The few words that several parts of the page say, in French as the
// program's are: a column's name, in the console's grids, in what a screen
// reader hears of them and in the explanation's figures; the cue before
// standard error, seen in the console and heard. Each part keeps its own
// words beside it (run/words.js, console/words.js, explain/words.js); what
// the program itself writes is in game/program_output.js.
export const NBSP = '\u00a0';

export const columnName = (column) => `Colonne ${column}`;
export const ERROR_CUE = 'Sortie d’erreur :';
