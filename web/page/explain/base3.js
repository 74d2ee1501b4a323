// The rule behind the trick, as the explanation teaches it: each gather
// puts the named column in one third of the packet (0 on top, 1 in the
// middle, 2 at the bottom), and a third of the packet dealt is a block of
// three rows. So the second gather picks the block and the first the row in
// it: row - 1 = c1 + 3 c2, the two places as the digits of a number in base
// 3, the units first; a third gather, made with real cards, gives the
// place in the packet, 1 + c1 + 3 c2 + 9 c3. The replays show it on the
// player's own grid (game/replay.js); this is only the arithmetic.

const BASE = 3;

// The arrival of a number gathered at places (two or three): its value
// written in base 3 plus one, the first gather its units.
export const arrivalOf = (places) => 1 + places.reduceRight((sum, place) => sum * BASE + place, 0);

// The places that lead to a target: { row } after two gathers, from 1 to
// 9, or { place } after three, from 1 to 27.
export function placesFor({ row, place }) {
  const gathers = row ? 2 : 3;
  let rest = (row || place) - 1;
  return Array.from({ length: gathers }, () => {
    const digit = rest % BASE;
    rest = Math.floor(rest / BASE);
    return digit;
  });
}
