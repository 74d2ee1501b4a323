// "Et si…", the last step of "Comment je l'ai trouvé": where the named
// column goes in each packet, on top, in the middle or at the bottom, at
// first the program's middle twice. Each choice replays the player's first
// grid for their number (game/replay.js), its column named at each question
// as a truthful player would, and shows the grids so dealt, the number
// boxed, the row it lands on in the last, and that row as a sum: each gather
// puts the number in one third of the packet, so the two choose one row of
// nine, in base 3.
import { MIDDLE, replay } from '../game/replay.js';
import * as Words from '../words.js';
import { element } from './dom.js';
import { gridTable, markYours } from './grid.js';

// The row whose middle the program names: the 5th.
const READ_ROW = 5;

// say(text): what a screen reader hears of a change. Returns the step's
// words and parts, and follow(number) for the number the player gives.
export function whatIfStep(game, say) {
  const places = [MIDDLE, MIDDLE];
  let number = game.revealed;
  const words = element('p');
  const grids = element('div', { class: 'grids' });
  const said = element('p', { class: 'said' });

  function draw() {
    const { grids: dealt, named, row } = replay(game, number, places);
    words.textContent = Words.whatIfWords(number);
    grids.replaceChildren(
      ...dealt.map((grid, at) => {
        const table = gridTable(grid, { caption: Words.gridCaption(at), named: named[at], band: at === 2 ? [row] : [] });
        markYours(table, number);
        return table;
      }),
    );
    said.textContent = Words.whatIfSentence(places, row, READ_ROW);
  }

  const choices = Words.GATHERS.map((gather, at) => {
    const set = element('fieldset', {}, element('legend', {}, `${gather}\u00a0:`));
    Words.PLACES.forEach((word, place) => {
      const radio = element('input', { type: 'radio', name: `gather-${at + 1}`, value: word });
      radio.checked = place === MIDDLE;
      radio.addEventListener('change', () => {
        places[at] = place;
        draw();
        say(said.textContent);
      });
      set.append(element('label', {}, radio, word));
    });
    return set;
  });

  draw();
  return {
    words,
    parts: [element('div', { class: 'choices' }, ...choices), grids, said],
    follow(given) {
      number = given;
      draw();
    },
  };
}
