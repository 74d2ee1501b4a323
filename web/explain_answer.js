// "Quel était votre nombre ?" under "Comment je l'ai trouvé": the player
// gives their number, typed in a labelled box or tapped in the first grid;
// it is marked in each grid and one sentence says at which answer it left
// the candidates, or that it is the number revealed. explain.js hands it the
// grids.
import { ORDINALS, element, unseen } from './explain_dom.js';
import { chosenNumber, follow } from './game_reading.js';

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

// The form under the explanation; grids are its three tables, whose cells
// carry their number in data-number.
export function answerBlock(game, grids) {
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

  function mark(number) {
    for (const grid of grids) {
      for (const old of grid.querySelectorAll('.yours')) {
        old.classList.remove('yours');
        old.querySelector('.yours-label').remove();
      }
      const cell = grid.querySelector(`td[data-number="${number}"]`);
      cell.classList.add('yours');
      const word = element('span', { class: 'word', 'aria-hidden': 'true' }, 'vous');
      cell.append(element('span', { class: 'yours-label' }, word, unseen(', votre nombre')));
    }
  }

  function give(number) {
    error.textContent = '';
    box.removeAttribute('aria-invalid');
    mark(number);
    said.textContent = sentence(game, follow(game, number));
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

  // A tap where the player saw their number; the sentence may be far below.
  grids[0].classList.add('pick');
  grids[0].addEventListener('click', (event) => {
    const cell = event.target.closest('td[data-number]');
    if (!cell) return;
    box.value = cell.dataset.number;
    give(Number(cell.dataset.number));
    const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
    said.scrollIntoView({ block: 'nearest', behavior: still ? 'auto' : 'smooth' });
  });

  return element('div', { class: 'yours-block' }, form, error, said);
}
