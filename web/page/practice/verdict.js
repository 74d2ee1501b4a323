// Whether the number named is the spectator's, and if not why: the first
// gather that put the spectator's column elsewhere than wanted (the middle,
// or where the arrival's digits say), where the number went then (its place
// in that packet, its row in the grid dealt from it), and where a magician
// would still find it: its row in the last grid, 1 + c1 + 3 c2, and after a
// third gather its place, 1 + c1 + 3 c2 + 9 c3, each c the third (0 on top)
// where the spectator's column went. Gathers that only swap the two other
// columns change nothing, and are right.
import { placeOf } from '../game/gather.js';

const LAST_GRID = 2;

// grids and packets of the round; wanted, the third wanted for the
// spectator's column at each gather it may make (a gather not made is not
// wrong).
export function verdictOf({ grids, packets, secret, wanted, target }, named) {
  const answers = grids.map((grid) => placeOf(grid, secret).column);
  const put = packets.map((packet, at) => packet.blocks.findIndex((block) => block.column === answers[at]));
  const wrong = put.findIndex((third, at) => at < wanted.length && third !== wanted[at]);
  const went =
    wrong < 0
      ? null
      : {
          gather: wrong,
          put: put[wrong],
          wanted: wanted[wrong],
          column: answers[wrong],
          row: placeOf(grids[wrong], secret).row,
          place: packets[wrong].numbers.indexOf(secret) + 1,
          nextRow: grids[wrong + 1] ? placeOf(grids[wrong + 1], secret).row : null,
        };
  const last = packets[LAST_GRID];
  return {
    found: named === secret && (!target || !went),
    named,
    secret,
    target,
    put,
    wrong: went,
    row: placeOf(grids[LAST_GRID], secret).row,
    column: answers[LAST_GRID],
    place: last ? last.numbers.indexOf(secret) + 1 : null,
  };
}
