// The packet between two grids of "Comment je l'ai trouvé": its 27 numbers
// in the order gathered, three blocks of 9 side by side, each the column it
// was, from top to bottom; then the same packet dealt three to a row, so
// that places 10 to 18 are seen to fall on rows 4 to 6. Each number carries
// its place, small, and the deal's rows their number under "ligne": the two
// are told apart by their look and by the words above them. All of it comes
// from the game read from the grids (game/reading.js).
import * as Words from '../words.js';
import { element, unseen } from './dom.js';

const PER_ROW = 3;

// A number and its place, read "place 10 : 14, candidat".
function placed(number, place, candidates) {
  const shown = candidates.has(number)
    ? [element('span', { class: 'mark' }, String(number)), unseen(Words.CANDIDATE)]
    : [String(number)];
  return [
    element('span', { class: 'place' }, unseen(Words.PLACE_WORD), String(place)),
    unseen('\u00a0: '),
    element('span', { class: 'number' }, ...shown),
  ];
}

// A block's name as seen, short enough to head its column of 9, and as
// heard, whole.
function blockHeading(block, named) {
  const seen = element('span', { 'aria-hidden': 'true' }, `${Words.SHORT_COLUMN}${block.column}`);
  if (block.column === named) seen.append(element('span', { class: 'tag' }, Words.NAMED_TAG));
  return element('p', { class: 'block-name' }, seen, unseen(Words.blockName(block, named)));
}

function gathered(packet, named, candidates) {
  const blocks = element('ol', { class: 'blocks' });
  for (const block of packet.blocks) {
    const places = element('ol', { class: 'places', start: String(block.from) });
    for (let place = block.from; place <= block.to; place++) {
      const number = packet.numbers[place - 1];
      const isCandidate = candidates.has(number) ? { class: 'candidate' } : {};
      places.append(element('li', isCandidate, ...placed(number, place, candidates)));
    }
    const isNamed = block.column === named ? { class: 'named' } : {};
    blocks.append(element('li', isNamed, blockHeading(block, named), places));
  }
  return element(
    'div',
    { class: 'gathered' },
    element('p', { class: 'part' }, Words.GATHERED),
    blocks,
  );
}

// Three row groups, one per block: the middle one, the named column, framed.
function dealt(packet, named, candidates) {
  const corner = element('td', {}, element('span', { 'aria-hidden': 'true' }, Words.ROW_WORD));
  const head = element('tr', {}, corner);
  for (let column = 1; column <= PER_ROW; column++) {
    const short = element('span', { 'aria-hidden': 'true' }, Words.SHORT_COLUMN);
    head.append(element('th', { scope: 'col' }, unseen(Words.columnName('')), short, String(column)));
  }
  const table = element(
    'table',
    { class: 'deal' },
    element('caption', {}, Words.DEALT),
    element('thead', {}, head),
  );
  for (const block of packet.blocks) {
    const group = element('tbody', block.column === named ? { class: 'named' } : {});
    for (let first = block.from; first <= block.to; first += PER_ROW) {
      const row = (first - 1) / PER_ROW + 1;
      const rowHeader = element('th', { scope: 'row' }, unseen(Words.rowName('')), String(row));
      const line = element('tr', {}, rowHeader);
      for (let place = first; place < first + PER_ROW; place++) {
        const number = packet.numbers[place - 1];
        const isCandidate = candidates.has(number) ? { class: 'candidate' } : {};
        line.append(element('td', isCandidate, ...placed(number, place, candidates)));
      }
      group.append(line);
    }
    table.append(group);
  }
  return element('div', { class: 'dealt' }, table);
}

// The packet between grid index and the next, its candidates those of the
// step before it, marked as in the grids.
export function packetFigure(game, index) {
  const packet = game.packets[index];
  const named = game.steps[index].named;
  const candidates = new Set(game.steps[index].candidates);
  const title = `packet-${index + 1}-title`;
  return element(
    'figure',
    { class: 'packet', 'aria-labelledby': title },
    element('figcaption', { id: title }, Words.packetCaption(index)),
    element('p', { class: 'legend' }, Words.PACKET_LEGEND),
    gathered(packet, named, candidates),
    dealt(packet, named, candidates),
  );
}
