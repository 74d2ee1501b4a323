// The verdict of a round of « À vous », seen and said: whether the number
// named is the spectator's, the gather that went wrong, where the number
// went and where a magician would still find it; replayed on the round in
// the explanation's figures (its grids and packets), the spectator's number
// framed in each: the grid of the gather that went wrong, its packet and the
// grid dealt from it, then the last grid, its row banded, and the third
// packet if there was one.
import { element, unseen } from '../explain/dom.js';
import { gridTable } from '../explain/grid.js';
import { packetFigure } from '../explain/packet.js';
import { placeOf } from '../game/gather.js';
import { MINE_SAID, MINE_WORD, REPLAYED, gridCaption, packetCaption, stillThere, verdict, wentWrong } from './words.js';

const LAST = 2;

function markMine(container, number) {
  for (const holder of container.querySelectorAll(`[data-number="${number}"]`)) {
    holder.classList.add('mine');
    const word = element('span', { class: 'word', 'aria-hidden': 'true' }, MINE_WORD);
    holder.append(element('span', { class: 'mine-label' }, word, unseen(MINE_SAID)));
  }
}

function figures({ grids, packets }, result) {
  const named = (at) => placeOf(grids[at], result.secret).column;
  const grid = (at, band = []) => gridTable(grids[at], { caption: gridCaption(at), named: named(at), band });
  const packet = (at, id) =>
    packetFigure(packets[at], { caption: packetCaption(at), id, named: named(at), dealt: at < LAST });
  const shown = [];
  const wrong = result.wrong?.gather;
  if (wrong !== undefined) shown.push(grid(wrong), packet(wrong, 'practice-wrong-packet'));
  if (wrong === undefined || wrong < LAST) shown.push(grid(LAST, [result.row]));
  if (packets[LAST] && wrong !== LAST) shown.push(packet(LAST, 'practice-last-packet'));
  return shown;
}

// into: the element to fill; round and its verdict (round.name's). Returns
// what is to be said.
export function drawVerdict(into, round, result) {
  const words = [verdict(result)];
  if (!result.found) {
    if (result.wrong) words.push(wentWrong(result.secret, result.wrong));
    words.push(stillThere(result));
  }
  const paragraphs = words.map((text, at) => element('p', at ? {} : { class: 'said' }, text));
  const replayed = () => element('div', { class: 'replayed' }, ...figures(round.history(), result));
  const parts = result.found ? [] : [element('h3', {}, REPLAYED), replayed()];
  into.replaceChildren(...paragraphs, ...parts);
  markMine(into, result.secret);
  return words.join(' ');
}
