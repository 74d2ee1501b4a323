// "Comment je l'ai trouvé": once the program has revealed a number, the game
// just played in four steps under the console, its grids as tables with the
// packet between each and the next (explain_packet.js), and under it all the
// player's own number followed through the grids (explain_answer.js). It is
// handed its section and a way to say that it is there; the runs hand it the
// game read at the reveal (game_reading.js), and clear it on a new run.
import { answerBlock } from './explain_answer.js';
import { ORDINALS, element, unseen } from './explain_dom.js';
import { packetFigure } from './explain_packet.js';

function gridTable(step, index) {
  const candidates = new Set(step.candidates);
  const isNamed = (column) => (column === step.named ? { class: 'named' } : {});
  const head = element('tr', {}, element('td'));
  for (let column = 1; column <= 3; column++) {
    const header = element('th', { scope: 'col', ...isNamed(column) });
    const short = element('span', { 'aria-hidden': 'true' }, 'col. ');
    header.append(unseen('Colonne '), short, String(column));
    if (column === step.named) {
      header.append(unseen(', '), element('span', { class: 'tag' }, 'nommée'));
    }
    head.append(header);
  }
  const body = element('tbody');
  step.grid.forEach((row, rowIndex) => {
    const rowHeader = element('th', { scope: 'row' }, unseen('Ligne '), String(rowIndex + 1));
    const line = element('tr', {}, rowHeader);
    row.forEach((number, columnIndex) => {
      const cell = element('td', { ...isNamed(columnIndex + 1), 'data-number': number });
      if (candidates.has(number)) {
        cell.classList.add('candidate');
        cell.append(element('span', { class: 'mark' }, String(number)), unseen(', candidat'));
      } else {
        cell.append(String(number));
      }
      line.append(cell);
    });
    body.append(line);
  });
  return element(
    'table',
    { class: 'grid' },
    element('caption', {}, `${ORDINALS[index]} grille`),
    element('thead', {}, head),
    body,
  );
}

const paragraph = (text, attributes = {}) => element('p', attributes, text);

// The four steps, with the packet before each grid but the first.
function stepList(game, grids) {
  const [first, second, third] = game.steps;
  return element(
    'ol',
    { class: 'steps' },
    element(
      'li',
      {},
      paragraph(
        `Vous avez nommé la colonne ${first.named}\u00a0: votre nombre est l'un de ces 9.`,
      ),
      grids[0],
    ),
    element(
      'li',
      { class: 'packet-step' },
      paragraph(
        `Le programme a ramassé les colonnes en un paquet, la colonne ${first.named} au ` +
          "milieu, puis l'a redistribué ligne par ligne\u00a0:",
      ),
      packetFigure(game, 0),
      paragraph(
        'Les 9 candidats, places 10 à 18 du paquet, sont retombés sur les lignes 4 à 6. ' +
          `Dans la colonne ${second.named}, que vous avez nommée, il en reste 3.`,
        { class: 'after' },
      ),
      grids[1],
    ),
    element(
      'li',
      { class: 'packet-step' },
      paragraph(
        `Ramassés de même, la colonne ${second.named} au milieu, ces 3 candidats sont au ` +
          'milieu du milieu du paquet\u00a0:',
      ),
      packetFigure(game, 1),
      paragraph(
        'Ils sont retombés sur la ligne 5, un par colonne. La colonne ' +
          `${third.named} en garde un seul\u00a0: ${third.candidates.join(', ')}.`,
        { class: 'after' },
      ),
      grids[2],
    ),
    element(
      'li',
      {},
      paragraph(
        `Le nombre révélé, ${game.revealed}, est celui du milieu de la colonne ` +
          `${third.named}, sur la ligne 5. Ramassé une fois de plus avec cette colonne au ` +
          'milieu, il serait le 14e des 27\u00a0: le milieu du paquet.',
      ),
    ),
  );
}

// section: the element it fills; say(text): what a screen reader is to hear.
export function createExplanation({ section, say }) {
  // The game, drawn anew into the section, which shows.
  function render(game) {
    const grids = game.steps.map(gridTable);
    section.replaceChildren(
      element('h2', { id: 'explanation-title' }, "Comment je l'ai trouvé"),
      stepList(game, grids),
      paragraph(
        "Ce n'est pas le vôtre\u00a0? Trois réponses, quelles qu'elles soient, désignent " +
          "toujours un et un seul des 27 nombres (3 × 3 × 3 = 27)\u00a0: le programme nomme " +
          'toujours le milieu de la dernière colonne nommée. Une réponse ne désignait donc ' +
          'pas la colonne de votre nombre. Donnez-le, ou touchez-le dans la 1re grille\u00a0: ' +
          'il sera marqué dans chaque grille, avec la réponse où il a quitté les candidats.',
      ),
      answerBlock(game, grids),
    );
    section.hidden = false;
    say("Comment je l'ai trouvé\u00a0: l'explication est sous la console.");
  }

  return {
    // game: readGame's, or null for output that is not a whole game.
    show(game) {
      if (game) render(game);
    },
    clear() {
      section.hidden = true;
      section.replaceChildren();
    },
  };
}
