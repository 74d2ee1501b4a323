// "Et si…": the player's own first grid played again for their number, its
// column named truthfully at each question, but with that column put on
// top, in the middle or at the bottom of each packet. Gather and deal are
// the page's reading of the program's (game/reading.js); the other two
// columns keep the order in which the program picked them up at that
// gather, so that with the middle twice and the number revealed, the replay
// is the game the program played.
import { deal, gather, placeOf } from './reading.js';

// Where the named column goes in a packet: 0 on top, 1 in the middle, 2 at
// the bottom.
export const MIDDLE = 1;

// places: one per gather. Returns the three grids, the column named in
// each, and the row (from 1) where number lands in the last.
export function replay(game, number, places) {
  let grid = game.steps[0].grid;
  const grids = [grid];
  game.packets.forEach((packet, at) => {
    const named = placeOf(grid, number).column;
    const order = packet.blocks.map((block) => block.column).filter((column) => column !== named);
    order.splice(places[at], 0, named);
    grid = deal(gather(grid, order));
    grids.push(grid);
  });
  const named = grids.map((each) => placeOf(each, number).column);
  return { grids, named, row: placeOf(grid, number).row };
}
