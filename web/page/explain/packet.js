// A packet of "Comment je l'ai trouvé": its 27 numbers in the order
// gathered, three thirds of 9 side by side (dessus, milieu, dessous), each
// the column it was, from top to bottom; then, between two grids, the same
// packet dealt three to a row, so that each third is seen to fill three
// rows. Each number carries its place, small, and the deal's rows their
// number under "ligne": the two are told apart by their look and by the
// words above them. The numbers carry data-number, where the number
// followed is marked (yours.js).
import { columnName } from '../words.js';
import { element, unseen } from './dom.js';
import {
  CANDIDATE,
  DEALT,
  GATHERED,
  NAMED_TAG,
  PACKET_LEGEND,
  PLACES,
  PLACE_WORD,
  ROW_WORD,
  SHORT_COLUMN,
  blockName,
  rowName,
} from './words.js';

const PER_ROW = 3;

// A number and its place, read "place 10 : 14, candidat".
function placed(number, place, candidates) {
  const shown = candidates.has(number)
    ? [element('span', { class: 'mark' }, String(number)), unseen(CANDIDATE)]
    : [String(number)];
  return [
    element('span', { class: 'place' }, unseen(PLACE_WORD), String(place)),
    unseen('\u00a0: '),
    element('span', { class: 'number' }, ...shown),
  ];
}

function holder(tag, number, candidates) {
  const attributes = { 'data-number': number };
  if (candidates.has(number)) attributes.class = 'candidate';
  return element(tag, attributes);
}

// A third's name as seen, short enough to head its column of 9, and as
// heard, whole.
function blockHeading(block, third, named) {
  const seen = element('span', { 'aria-hidden': 'true' });
  seen.append(element('span', { class: 'third' }, PLACES[third]), `${SHORT_COLUMN}${block.column}`);
  if (block.column === named) seen.append(element('span', { class: 'tag' }, NAMED_TAG));
  return element('p', { class: 'block-name' }, seen, unseen(blockName(block, third, named)));
}

function gathered(packet, named, candidates, labelled) {
  const blocks = element('ol', { class: 'blocks' });
  packet.blocks.forEach((block, third) => {
    const places = element('ol', { class: 'places', start: String(block.from) });
    for (let place = block.from; place <= block.to; place++) {
      const number = packet.numbers[place - 1];
      const item = holder('li', number, candidates);
      item.append(...placed(number, place, candidates));
      places.append(item);
    }
    const isNamed = block.column === named ? { class: 'named' } : {};
    blocks.append(element('li', isNamed, blockHeading(block, third, named), places));
  });
  const label = labelled ? [element('p', { class: 'part' }, GATHERED)] : [];
  return element('div', { class: 'gathered' }, ...label, blocks);
}

// Three row groups, one per third: the named column's framed.
function dealt(packet, named, candidates) {
  const corner = element('td', {}, element('span', { 'aria-hidden': 'true' }, ROW_WORD));
  const head = element('tr', {}, corner);
  for (let column = 1; column <= PER_ROW; column++) {
    const short = element('span', { 'aria-hidden': 'true' }, SHORT_COLUMN);
    head.append(element('th', { scope: 'col' }, unseen(columnName('')), short, String(column)));
  }
  const table = element('table', { class: 'deal' }, element('caption', {}, DEALT), element('thead', {}, head));
  for (const block of packet.blocks) {
    const group = element('tbody', block.column === named ? { class: 'named' } : {});
    for (let first = block.from; first <= block.to; first += PER_ROW) {
      const row = (first - 1) / PER_ROW + 1;
      const rowHeader = element('th', { scope: 'row' }, unseen(rowName('')), String(row));
      const line = element('tr', {}, rowHeader);
      for (let place = first; place < first + PER_ROW; place++) {
        const number = packet.numbers[place - 1];
        const cell = holder('td', number, candidates);
        cell.append(...placed(number, place, candidates));
        line.append(cell);
      }
      group.append(line);
    }
    table.append(group);
  }
  return element('div', { class: 'dealt' }, table);
}

// packet: { numbers, blocks } (game/reading.js); named, the column named;
// candidates, those to ring; id, for its caption; dealt, whether a grid is
// dealt from it, shown beside it with what tells places and rows apart.
export function packetFigure(packet, { caption, id, named, candidates = [], dealt: deals = true }) {
  const ringed = new Set(candidates);
  const figure = element('figure', { class: 'packet', 'aria-labelledby': id }, element('figcaption', { id }, caption));
  if (deals) figure.append(element('p', { class: 'legend' }, PACKET_LEGEND));
  figure.append(gathered(packet, named, ringed, deals));
  if (deals) figure.append(dealt(packet, named, ringed));
  return figure;
}
