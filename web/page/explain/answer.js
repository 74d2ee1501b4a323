// "Quel était votre nombre ?" in "Comment je l'ai trouvé": the player gives
// their number, typed in a labelled box or tapped in the first grid; it is
// marked in each grid and one sentence says at which answer it left the
// candidates, or that it is the number revealed. explain.js hands it the
// grids, and what else is to follow the number given.
import { ORDINALS, element } from './dom.js';
import { markYours } from './grid.js';
import { chosenNumber, follow } from '../game/reading.js';

// What the page says of a number followed through game (follow).
function sentence(game, followed) {
  const { number, places, leftAt } = followed;
  if (leftAt < 0) {
    return (
      `Votre ${number} est bien le nombre révélé\u00a0: à chaque réponse, ` +
      'vous avez nommé sa colonne.'
    );
  }
  return (
    `À la ${ORDINALS[leftAt]} réponse, vous avez nommé la colonne ` +
    `${game.steps[leftAt].named}\u00a0; votre ${number} était dans la colonne ` +
    `${places[leftAt].column}.`
  );
}

// The form beside the grids; grids are its three tables (explain_grid.js);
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
    'Quel était votre nombre\u00a0? ',
    element('span', { class: 'hint' }, 'De 1 à 27'),
  );
  const form = element(
    'form',
    { class: 'your-number' },
    label,
    element('span', { class: 'field' }, box, element('button', { type: 'submit' }, 'Voir')),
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
      error.textContent = 'Un nombre de 1 à 27, en chiffres.';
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
