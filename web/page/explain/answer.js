// "Quel était votre nombre ?" in "Comment je l'ai trouvé": the player gives
// their number, typed in a labelled box or chosen in the first grid; from
// then on every step follows it (yours.js), and one sentence names every
// answer that did not name its column, or says that it is the number
// revealed.
import { chosenNumber, follow } from '../game/reading.js';
import { bringIntoView, element } from './dom.js';
import { smallGrids } from './grid.js';
import {
  NOT_A_NUMBER,
  NOT_YOURS_WORDS,
  SEE,
  YOUR_NUMBER_QUESTION,
  YOUR_NUMBER_RANGE,
  followedSentence,
  gridCaption,
  stepWords,
} from './words.js';
import { marking } from './yours.js';

// What the page says of a number followed through game (follow).
function sentence(game, { number, places, wrong }) {
  const answers = wrong.map((at) => ({ at, named: game.steps[at].named, column: places[at].column }));
  return followedSentence({ number, wrong: answers });
}

function numberForm() {
  const box = element('input', {
    id: 'your-number',
    type: 'text',
    inputmode: 'numeric',
    autocomplete: 'off',
    enterkeyhint: 'done',
    size: '3',
    maxlength: '6',
    'aria-describedby': 'your-number-error',
  });
  const label = element(
    'label',
    { for: 'your-number' },
    YOUR_NUMBER_QUESTION,
    element('span', { class: 'hint' }, YOUR_NUMBER_RANGE),
  );
  const form = element(
    'form',
    { class: 'your-number' },
    label,
    element('span', { class: 'field' }, box, element('button', { type: 'submit' }, SEE)),
  );
  return { form, box };
}

// The form beside the grids; pick, the grid to choose the number in;
// followed, the number followed (yours.js).
function answerBlock(game, pick, followed) {
  const { form, box } = numberForm();
  const said = element('p', { class: 'said', role: 'status' });
  const error = element('p', { id: 'your-number-error', class: 'error', role: 'status' });

  // The sentence may stand below the screen's edge, where the page was
  // scrolled or a phone's keyboard covers it: it is brought into view,
  // whichever way the number came.
  function give(number) {
    error.textContent = '';
    box.removeAttribute('aria-invalid');
    said.textContent = sentence(game, follow(game, number));
    followed.set(number);
    bringIntoView(said);
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const number = chosenNumber(box.value);
    if (number === null) {
      box.setAttribute('aria-invalid', 'true');
      error.textContent = NOT_A_NUMBER;
      return;
    }
    give(number);
  });

  pick.classList.add('pick');
  pick.addEventListener('click', (event) => {
    const cell = event.target.closest('td[data-number]');
    if (!cell) return;
    box.value = cell.dataset.number;
    give(Number(cell.dataset.number));
  });

  return element('div', { class: 'yours-block' }, form, error, said);
}

// "Si ce n'était pas le vôtre": the game's grids, small, the first to
// choose a number in, and the form; a step of game and { followed }, its
// words those of the step after the game or, for a player who said that
// the number revealed is not theirs, of the first.
export function yourNumberStep(game, { followed }) {
  const grids = smallGrids(
    game.steps.map((step) => step.grid),
    (index) => ({ caption: gridCaption(index), named: game.steps[index].named, ringed: game.steps[index].candidates }),
  );
  const block = answerBlock(game, grids.firstChild, followed);
  const words = followed.yours ? stepWords.yourNumber : NOT_YOURS_WORDS;
  return { words: element('p', {}, words), parts: [marking(followed, grids), block] };
}
