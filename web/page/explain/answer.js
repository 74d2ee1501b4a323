// "Quel était votre nombre ?" in "Comment je l'ai trouvé": the player gives
// their number, typed in a labelled box or chosen in the first grid; from
// then on every step follows it (yours.js), and one sentence names every
// answer that did not name its column, or says that it is the number
// revealed.
import { chosenNumber, follow } from '../game/reading.js';
import * as Words from '../words.js';
import { bringIntoView, element } from './dom.js';

// What the page says of a number followed through game (follow).
function sentence(game, { number, places, wrong }) {
  const answers = wrong.map((at) => ({ at, named: game.steps[at].named, column: places[at].column }));
  return Words.followedSentence({ number, wrong: answers });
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
    Words.YOUR_NUMBER_QUESTION,
    element('span', { class: 'hint' }, Words.YOUR_NUMBER_RANGE),
  );
  const form = element(
    'form',
    { class: 'your-number' },
    label,
    element('span', { class: 'field' }, box, element('button', { type: 'submit' }, Words.SEE)),
  );
  return { form, box };
}

// The form beside the grids; pick, the grid to choose the number in;
// followed, the number followed (yours.js).
export function answerBlock(game, pick, followed) {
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
      error.textContent = Words.NOT_A_NUMBER;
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
