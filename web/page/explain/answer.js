// "Quel était votre nombre ?" in "Comment je l'ai trouvé": the player gives
// their number, typed in a labelled box or tapped in the first grid; it is
// marked in each grid and one sentence says at which answer it left the
// candidates, or that it is the number revealed. explanation.js hands it the
// grids, and what else is to follow the number given.
import { chosenNumber, follow } from '../game/reading.js';
import * as Words from '../words.js';
import { element } from './dom.js';
import { markYours } from './grid.js';

// What the page says of a number followed through game (follow).
function sentence(game, { number, places, leftAt }) {
  const at = leftAt < 0 ? null : { named: game.steps[leftAt].named, column: places[leftAt].column };
  return Words.followedSentence({ number, leftAt, ...at });
}

// The form beside the grids; grids are its three tables (grid.js);
// given(number) hears of each number given.
export function answerBlock(game, grids, given) {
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
  const said = element('p', { class: 'said', role: 'status' });
  const error = element('p', { id: 'your-number-error', class: 'error', role: 'status' });

  // The sentence may stand below the screen's edge, where the page was
  // scrolled or a phone's keyboard covers it: it is brought into view,
  // whichever way the number came.
  function give(number) {
    error.textContent = '';
    box.removeAttribute('aria-invalid');
    for (const grid of grids) markYours(grid, number);
    said.textContent = sentence(game, follow(game, number));
    given(number);
    const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
    said.scrollIntoView({ block: 'nearest', behavior: still ? 'auto' : 'smooth' });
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

  grids[0].classList.add('pick');
  grids[0].addEventListener('click', (event) => {
    const cell = event.target.closest('td[data-number]');
    if (!cell) return;
    box.value = cell.dataset.number;
    give(Number(cell.dataset.number));
  });

  return element('div', { class: 'yours-block' }, form, error, said);
}
