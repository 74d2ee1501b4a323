// What a replay shows (game/replay.js): its three grids, the row the number
// lands on banded in the third; or the third grid and the packet that a
// third gather makes of it, as with real cards. The number followed is
// marked in each; and the number the program would name, reading the 5th
// row of the column named last.
import { element } from './dom.js';
import { gridTable, smallGrids } from './grid.js';
import { packetFigure } from './packet.js';
import { LAST_PACKET, gridCaption } from './words.js';
import { markYours } from './yours.js';

export const READ_ROW = 5;

export const namedBy = ({ grids, named }) => grids[2][READ_ROW - 1][named[2] - 1];

const lastGrid = ({ grids, named, row }) =>
  gridTable(grids[2], { caption: gridCaption(2), named: named[2], band: [row] });

// into: the element to draw in; result, replay's for number; yours,
// whether number is the player's (yours.js).
export function drawReplay(into, result, number, yours) {
  into.replaceChildren(
    smallGrids(result.grids, (at) => ({
      caption: gridCaption(at),
      named: result.named[at],
      band: at === 2 ? [result.row] : [],
    })),
  );
  markYours(into, number, yours);
}

export function drawLastPacket(into, result, number, id, yours) {
  const packet = packetFigure(result.packets[2], { caption: LAST_PACKET, id, named: result.named[2], dealt: false });
  into.replaceChildren(element('div', { class: 'grids last' }, lastGrid(result)), packet);
  markYours(into, number, yours);
}
