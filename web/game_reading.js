// The game just played, read back from what the program wrote: its three
// grids and the revealed number. No answer is parsed: each named column shows
// in the next grid, where the gather put its 9 numbers on rows 4 to 6, and the
// last one is the column whose middle is the revealed number. So re-prompts,
// hexadecimal answers, signs and blanks change nothing.
// Loaded as a classic script (the global GameReading) and by node's tests.
(function (exports) {
  'use strict';

  const Output = typeof require === 'function' ? require('./program_output.js') : globalThis.ProgramOutput;
  const { ROWS, COLUMNS } = Output;

  // The grids written before the revealed number, as rows of 3 numbers, and
  // that number; null without a reveal.
  function gridsAndReveal(text) {
    const grids = [];
    let rows = [];
    for (const line of text.split('\n')) {
      const revealed = Output.revealedNumber(line);
      if (revealed !== null) return { grids, revealed };
      const numbers = Output.rowNumbers(line.replace(/\r$/, ''));
      rows = numbers ? [...rows, numbers] : [];
      if (rows.length === ROWS) {
        grids.push(rows);
        rows = [];
      }
    }
    return null;
  }

  const columnOf = (grid, column) => grid.map((row) => row[column - 1]);

  // The column of grid whose numbers fill rows 4 to 6 of next, or 0.
  function columnGatheredInto(grid, next) {
    const middle = new Set(next.slice(3, 6).flat());
    for (let column = 1; column <= COLUMNS; column++) {
      if (columnOf(grid, column).every((number) => middle.has(number))) return column;
    }
    return 0;
  }

  // The game in three steps, one per grid: the column named, and the numbers
  // that could still be the chosen one after that answer. Null until the
  // revealed number is written, or if the text is not a whole game.
  function readGame(text) {
    const read = gridsAndReveal(text);
    if (!read || read.grids.length !== 3) return null;
    const { grids, revealed } = read;
    const named = [
      columnGatheredInto(grids[0], grids[1]),
      columnGatheredInto(grids[1], grids[2]),
      grids[2][4].indexOf(revealed) + 1,
    ];
    if (named.includes(0)) return null;

    let candidates = grids[0].flat();
    const steps = grids.map((grid, index) => {
      const inColumn = new Set(columnOf(grid, named[index]));
      candidates = candidates.filter((number) => inColumn.has(number));
      return { grid, named: named[index], candidates };
    });
    return { steps, revealed };
  }

  exports.readGame = readGame;
})(typeof module === 'object' ? module.exports : (globalThis.GameReading = {}));
