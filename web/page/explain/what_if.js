// "Et si…", the last step of "Comment je l'ai trouvé": where the named
// column goes in each packet, on top, in the middle or at the bottom, at
// first the program's middle twice. Each choice replays the player's first
// grid for their number (game_replay.js), its column named at each question
// as a truthful player would, and shows the grids so dealt, the number
// boxed, the row it lands on in the last, and that row as a sum: each gather
// puts the number in one third of the packet, so the two choose one row of
// nine, in base 3.
import { element } from './dom.js';
import { gridTable, markYours } from './grid.js';
import { MIDDLE, replay } from '../game/replay.js';

const PLACES = ['dessus', 'milieu', 'dessous'];
const GATHERS = ['1er ramassage', '2e ramassage'];
const CAPTIONS = ['1re grille', '2e grille', '3e grille'];
const READ_ROW = 5;

function sentence(places, row) {
  const [first, second] = places.map((place) => PLACES[place]);
  const sum =
    `${first[0].toUpperCase()}${first.slice(1)}, puis ${second}\u00a0: ` +
    `1 + ${places[0]} + 3 × ${places[1]} = ${row}\u00a0: votre nombre `;
  return row === READ_ROW
    ? sum + 'est sur la 5e ligne de la colonne nommée, celle que le programme lit\u00a0: il le nomme.'
    : sum +
        `serait sur la ${row}e ligne de la colonne nommée, et le programme, qui lit toujours ` +
        'la 5e, nommerait un autre nombre.';
}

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
    words.textContent =
      'Et si la colonne nommée allait dessus ou dessous\u00a0? Votre 1re grille rejouée pour ' +
      `votre ${number} (dessus vaut 0, milieu 1, dessous 2)\u00a0:`;
    grids.replaceChildren(
      ...dealt.map((grid, at) => {
        const table = gridTable(grid, { caption: CAPTIONS[at], named: named[at], band: at === 2 ? [row] : [] });
        markYours(table, number);
        return table;
      }),
    );
    said.textContent = sentence(places, row);
  }

  const choices = GATHERS.map((gather, at) => {
    const set = element('fieldset', {}, element('legend', {}, `${gather}\u00a0:`));
    PLACES.forEach((word, place) => {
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
