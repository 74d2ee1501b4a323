// The grid that the program asks about, the only one that takes taps: it is
// marked data-current, a tap on one of its columns answers that column, and
// the column answered stays marked a moment. It is drawn where the one
// answered was, maybe under the pointer that answered: it is marked
// data-pointed, which shows the column under the pointer, only once the
// pointer moves over it (what moves under a still pointer sends it no move).
const MARK_MS = 700;

export function createAskedGrid() {
  let asked = null;
  const pointed = (event) => (event.currentTarget.dataset.pointed = '');
  return {
    // The grid asked about now, or null for none.
    set(grid) {
      if (asked) delete asked.dataset.current;
      asked = grid;
      if (grid) grid.dataset.current = '';
      grid?.addEventListener('pointermove', pointed, { once: true });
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
