// "À l'envers, l'arrivée d'abord": the player chooses where the number
// followed is to arrive, a row of the third grid or a place in the packet
// after a third gather, and is shown the places that lead there (the
// arrival minus 1 in base 3, the units first: base3.js), replayed on their
// own first grid (game/replay.js) to show that it arrives there.
import { replay } from '../game/replay.js';
import { placesFor } from './base3.js';
import { bringIntoView, element } from './dom.js';
import { drawLastPacket, drawReplay } from './replay_view.js';
import { ARRIVAL_LABEL, ARRIVAL_PLACES, ARRIVAL_ROWS, ARRIVAL_WORDS, arrivalOption, arrivalSentence } from './words.js';

const ROWS = 9;
const PLACES = 27;
// At first the row the program makes.
const FIRST = 'row-5';

// The arrivals offered, each with its select value.
const targets = (kind, count) =>
  Array.from({ length: count }, (_, at) => ({ value: `${kind}-${at + 1}`, target: { [kind]: at + 1 } }));
const ARRIVALS = [targets('row', ROWS), targets('place', PLACES)];

function arrivalSelect() {
  const select = element('select', { id: 'arrival' });
  [ARRIVAL_ROWS, ARRIVAL_PLACES].forEach((label, at) => {
    const group = element('optgroup', { label });
    for (const { value, target } of ARRIVALS[at]) {
      group.append(element('option', { value }, arrivalOption(target)));
    }
    select.append(group);
  });
  select.value = FIRST;
  const label = element('label', { for: 'arrival' }, ARRIVAL_LABEL);
  return { select, field: element('p', { class: 'arrival' }, label, select) };
}

export function arrivalStep(game, { followed, say }) {
  const { select, field } = arrivalSelect();
  const figure = element('div', { class: 'replay' });
  const said = element('p', { class: 'said' });
  function draw() {
    const { number, yours } = followed;
    const { target } = ARRIVALS.flat().find(({ value }) => value === select.value);
    const places = placesFor(target);
    const result = replay(game, number, places);
    if (target.row) drawReplay(figure, result, number, yours);
    else drawLastPacket(figure, result, number, 'arrival-packet-title', yours);
    const landed = target.row ? result.row : result.place;
    said.textContent = arrivalSentence(target, places, { number, landed, yours });
  }
  followed.watch(draw);
  select.addEventListener('change', () => {
    draw();
    say(said.textContent);
    bringIntoView(said);
  });
  return { words: element('p', {}, ARRIVAL_WORDS), parts: [field, figure, said], kind: 'what-if' };
}
