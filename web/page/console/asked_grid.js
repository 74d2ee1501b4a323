// The grid that the program asks about, the only one that takes taps: it is
// marked data-current, a tap on one of its columns answers that column, and
// the column answered stays marked a moment.
const MARK_MS = 700;

export function createAskedGrid() {
  let asked = null;
  return {
    // The grid asked about now, or null for none.
    set(grid) {
      if (asked) delete asked.dataset.current;
      asked = grid;
      if (grid) grid.dataset.current = '';
    },

    // The column of the grid asked about that holds node, or null: what a
    // tap on node answers.
    columnAt(node) {
      const cell = asked ? node.closest('[data-column]') : null;
      return cell && asked.contains(cell) ? cell.dataset.column : null;
    },

    markChosen(column) {
      const grid = asked;
      if (!grid) return;
      grid.dataset.chosen = column;
      setTimeout(() => {
        if (grid.dataset.chosen === String(column)) delete grid.dataset.chosen;
      }, MARK_MS);
    },
  };
}
