// "Et si…": the player's own first grid played again for their number, its
// column named truthfully at each question, but with that column put on
// top, in the middle or at the bottom of each packet. Gather and deal are
// the page's model of the program's (game/gather.js); the other two
// columns keep the order in which the program picked them up at that
// gather, so that with the middle twice and the number revealed, the replay
// is the game the program played. A third gather, which the program never
// makes but a magician with real cards does, picks the other two up left to
// right; what counts then is only the number's place in the packet.
import { deal, packetOf, placeOf } from './gather.js';

// Where the named column goes in a packet: 0 on top, 1 in the middle, 2 at
// the bottom.
export const MIDDLE = 1;

const LEFT_TO_RIGHT = [1, 2, 3];

function orderAt(game, at, named, place) {
  const taken = at < game.packets.length ? game.packets[at].blocks.map((block) => block.column) : LEFT_TO_RIGHT;
  const order = taken.filter((column) => column !== named);
  order.splice(place, 0, named);
  return order;
}

// places: one per gather, two as the program makes them or three as with
// real cards. Returns the three grids dealt (the first the game's), the
// column named in each, the row (from 1) where number lands in the third,
// the packets gathered, and number's place (from 1) in the last of them.
export function replay(game, number, places) {
  const grids = [game.steps[0].grid];
  const packets = places.map((place, at) => {
    const grid = grids[at];
    const packet = packetOf(grid, orderAt(game, at, placeOf(grid, number).column, place));
    if (grids.length < 3) grids.push(deal(packet.numbers));
    return packet;
  });
  const named = grids.map((each) => placeOf(each, number).column);
  const place = packets.at(-1).numbers.indexOf(number) + 1;
  return { grids, named, row: placeOf(grids[2], number).row, packets, place };
}
