// One round of « À vous »: the page, as the spectator, holds a number in
// secret in a first grid; the learner gathers the three columns one at a
// time as piles of cards, the first taken on top, and the page deals each
// packet, row by row, into the next grid (game/gather.js, the program's deal
// and gather). Two gathers, as the program plays; then the learner names the
// number, or, as with real cards, gathers a third time and names a card of
// the packet. Pure: the view (practice.js) shows it.
//
// The ways: guided, where a take that does not put the spectator's column
// in the middle is refused at once; alone, checked at the end; arrival,
// where the spectator's column goes where the digits of an arrival say (the
// arrival minus 1 in base 3, the units first), a row of the third grid or a
// place after a third gather.
import { placesFor } from '../explain/base3.js';
import { deal, packetOf, placeOf } from '../game/gather.js';
import { verdictOf } from './verdict.js';

const MIDDLE = 1;
const GRIDS = 3;

// grid: the first, 9 rows of 3; secret: the spectator's number; target: in
// the arrival way, { row } or { place }.
export function createRound({ way, grid, secret, target = null }) {
  const grids = [grid];
  const packets = [];
  let taken = [];
  let verdict = null;
  const wanted = target ? placesFor(target) : [MIDDLE, MIDDLE, MIDDLE];
  // The gathers the learner may make: three, unless the arrival is a row.
  const gathers = target?.row ? GRIDS - 1 : GRIDS;

  const round = {
    way,
    target,
    grid: () => grids.at(-1),
    gathered: () => packets.length,
    history: () => ({ grids, packets }),
    // The column that holds the number in the grid on the table: the
    // spectator's answer.
    answer: () => placeOf(grids.at(-1), secret).column,
    taken: () => taken,
    // What the learner does next: gather (a take made, or more gathers due
    // before naming), name (in the last grid, or, while canGather, gather
    // once more), count (name a card of the third packet), over.
    stage() {
      if (verdict) return 'over';
      if (packets.length === GRIDS) return 'count';
      if (packets.length < GRIDS - 1 || taken.length > 0 || target?.place) return 'gather';
      return 'name';
    },
    // Whether column may be taken now, or why not: null, or the column
    // asked for in its place (guided). A column in hand is always put back.
    refusal(column) {
      if (way !== 'guided' || taken.includes(column)) return null;
      const named = round.answer();
      const here = taken.length === wanted[packets.length];
      return (column === named) === here ? null : named;
    },
    // Takes column, or, if in hand, puts it back with those taken after
    // it, so that each column kept keeps its place: { took, place } or
    // { putBack: [columns] }; a whole hand is gathered and dealt, and with
    // it come { packet, grid }, the grid null after a third gather.
    take(column) {
      const at = taken.indexOf(column);
      if (at >= 0) {
        const putBack = taken.slice(at);
        taken = taken.slice(0, at);
        return { putBack };
      }
      const place = taken.length;
      taken = [...taken, column];
      if (taken.length < 3) return { took: column, place };
      const packet = packetOf(grids.at(-1), taken);
      packets.push(packet);
      taken = [];
      if (grids.length < GRIDS) grids.push(deal(packet.numbers));
      return { took: column, place, packet, grid: grids.length === packets.length + 1 ? grids.at(-1) : null };
    },
    canGather: () => packets.length < gathers,
    lastPacket: () => packets[GRIDS - 1] || null,
    name(number) {
      verdict = verdictOf({ grids, packets, secret, wanted: wanted.slice(0, gathers), target }, number);
      return verdict;
    },
  };
  return round;
}
