// The table of « À vous »: the grid on it, in the explanation's figure,
// its columns in the learner's hand struck, dealt a row at a time (at once
// if the system asks for no motion); and the packet just gathered beside
// it, whose cards may be named after a third gather.
import { gridTable } from '../explain/grid.js';
import { packetFigure } from '../explain/packet.js';

const ROW_MS = 120;
const still = () => matchMedia('(prefers-reduced-motion: reduce)').matches;

// board, packetView: the elements the grid and the packet go in.
export function createBoard(board, packetView) {
  let table = null;
  let timer = null;

  return {
    grid(grid, caption, named) {
      table = gridTable(grid, { caption, named });
      table.classList.add('pick');
      board.replaceChildren(table);
    },
    // No grid on the table: the packet of a third gather is all there is.
    clear() {
      table = null;
      board.replaceChildren();
    },
    packet(packet, caption, named, pick = false) {
      const figure = packetFigure(packet, { caption, id: 'practice-packet', named, dealt: false });
      figure.classList.toggle('pick', pick);
      packetView.replaceChildren(figure);
    },
    noPacket: () => packetView.replaceChildren(),
    taken(columns) {
      if (!table) return;
      const mark = (cells) => cells.forEach((cell, at) => cell.classList.toggle('taken', columns.includes(at + 1)));
      mark([...table.querySelectorAll('thead th')]);
      for (const line of table.tBodies[0].rows) mark([...line.cells].slice(1));
    },
    // The grid drawn last, dealt row by row, then done(); whether it takes
    // time.
    deal(done) {
      if (still()) {
        done();
        return false;
      }
      const rows = [...table.tBodies[0].rows];
      rows.forEach((line) => line.classList.add('undealt'));
      let next = 0;
      const dealRow = () => {
        rows[next++].classList.remove('undealt');
        timer = next < rows.length ? setTimeout(dealRow, ROW_MS) : (done(), null);
      };
      timer = setTimeout(dealRow, ROW_MS);
      return true;
    },
    // A deal under way left, for a new round.
    stop() {
      clearTimeout(timer);
      timer = null;
    },
  };
}
