// The game just played, read back from what the program wrote: its three
// grids and the revealed number. No answer is parsed: each named column shows
// in the next grid, where the gather put its 9 numbers on rows 4 to 6, and the
// last one is the column whose middle is the revealed number. So re-prompts,
// hexadecimal answers, signs and blanks change nothing.
// Loaded as a classic script (the global GameReading) and by node's tests.
(function (exports) {
  'use strict';

  const ROW = /^ {32}\|(\d\d)\| {2}\|(\d\d)\| {2}\|(\d\d)\|\r?$/;
  // The program writes the number and then waits for Enter, before its line end.
  const REVEAL = /(?:^|\n)Le numero que vous avez choisie est le : (\d+)/;
  const ROWS = 9;
  const COLUMNS = 3;

  // Every run of 9 grid lines, as rows of 3 numbers.
  function gridsIn(text) {
    const grids = [];
    let rows = [];
    for (const line of text.split('\n')) {
      const match = ROW.exec(line);
      rows = match ? [...rows, match.slice(1).map(Number)] : [];
      if (rows.length === ROWS) {
        grids.push(rows);
        rows = [];
      }
    }
    return grids;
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
    const reveal = REVEAL.exec(text);
    if (!reveal) return null;
    const grids = gridsIn(text.slice(0, reveal.index));
    if (grids.length !== 3) return null;
    const revealed = Number(reveal[1]);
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
