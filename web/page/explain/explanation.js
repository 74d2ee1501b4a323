// "Comment je l'ai trouvé": once the program has revealed a number, the game
// just played, in steps to follow one at a time (explain_steps.js): each
// grid with its named column and its candidates, the packet between each
// and the next (explain_packet.js), the player's own number followed through
// the grids (explain_answer.js), and "Et si…" (explain_what_if.js). It is
// handed its section, the cue that names it beside the end of the run, and a
// way to say that it is there; the runs hand it the game read at the reveal
// (game_reading.js), and clear it on a new run.
import { answerBlock } from './answer.js';
import { ORDINALS, element } from './dom.js';
import { gridTable } from './grid.js';
import { packetFigure } from './packet.js';
import { stepByStep } from './steps.js';
import { whatIfStep } from './what_if.js';

const paragraph = (text) => element('p', {}, text);
const caption = (index) => `${ORDINALS[index]} grille`;

// The steps of game; say(text) for what a screen reader hears.
function stepsOf(game, say) {
  const [first, second, third] = game.steps;
  const big = (index, band = []) => {
    const { grid, named, candidates } = game.steps[index];
    const table = gridTable(grid, { caption: caption(index), named, ringed: candidates, band });
    return element('div', { class: 'figure' }, table);
  };
  const small = game.steps.map(({ grid, named }, index) =>
    gridTable(grid, { caption: caption(index), named }),
  );
  const whatIf = whatIfStep(game, say);
  return [
    {
      title: 'la 1re grille',
      words:
        `Vous avez nommé la colonne ${first.named}\u00a0: votre nombre est l'un de ses 9 nombres, ` +
        'cerclés. Ce sont les candidats, les nombres qui peuvent encore être le vôtre.',
      parts: [big(0)],
    },
    {
      title: 'le 1er ramassage',
      words:
        `Le programme a ramassé les colonnes en un paquet, la colonne ${first.named} au milieu\u00a0: ` +
        'les 9 candidats y ont les places 10 à 18. Distribuées trois par ligne, ces places tombent ' +
        'sur les lignes 4 à 6.',
      parts: [packetFigure(game, 0)],
    },
    {
      title: 'la 2e grille',
      words:
        'Ainsi distribué, le paquet est la 2e grille\u00a0: les 9 candidats sont sur les lignes 4 à 6, ' +
        `surlignées. Vous avez nommé la colonne ${second.named}\u00a0: il y en reste 3, cerclés.`,
      parts: [big(1, [4, 5, 6])],
    },
    {
      title: 'le 2e ramassage',
      words:
        `Ramassés de même, la colonne ${second.named} au milieu, les 3 candidats ont les places ` +
        '13 à 15, le milieu du milieu du paquet. Distribuées, ces places tombent sur la ligne 5.',
      parts: [packetFigure(game, 1)],
    },
    {
      title: 'la 3e grille',
      words:
        'Les 3 candidats sont sur la ligne 5, surlignée, un par colonne. Vous avez nommé la ' +
        `colonne ${third.named}\u00a0: celui qui y reste, ${game.revealed}, est le nombre révélé.`,
      parts: [big(2, [5])],
    },
    {
      title: 'votre nombre',
      words:
        'Trois réponses désignent toujours un seul des 27 nombres (3 × 3 × 3 = 27). ' +
        "Ce n'est pas le vôtre\u00a0? Une réponse ne désignait pas sa colonne\u00a0: donnez-le, " +
        'ou touchez-le dans la 1re grille.',
      parts: [element('div', { class: 'grids' }, ...small), answerBlock(game, small, whatIf.follow)],
    },
    { title: 'et si…', words: whatIf.words, parts: whatIf.parts, kind: 'what-if' },
  ].map((step) => ({ ...step, words: typeof step.words === 'string' ? paragraph(step.words) : step.words }));
}

// section: the element it fills; cue: the link to it, shown with it;
// say(text): what a screen reader is to hear.
export function createExplanation({ section, cue, say }) {
  // Taken there: the section's top at the screen's, its focus on it, so
  // that Tab goes on to its buttons.
  cue.addEventListener('click', (event) => {
    event.preventDefault();
    section.scrollIntoView({ block: 'start' });
    section.focus({ preventScroll: true });
  });

  // The game, drawn anew into the section, which shows.
  function render(game) {
    const { nav, regions } = stepByStep(stepsOf(game, say), section, say);
    const title = element('h2', { id: 'explanation-title' }, "Comment je l'ai trouvé");
    section.replaceChildren(element('div', { class: 'explain-head' }, title, nav), ...regions);
    section.hidden = false;
    cue.hidden = false;
    say("Comment je l'ai trouvé\u00a0: l'explication est sous la console.");
  }

  return {
    // game: readGame's, or null for output that is not a whole game.
    show(game) {
      if (game) render(game);
    },
    clear() {
      section.hidden = true;
      cue.hidden = true;
      section.classList.remove('whole');
      section.replaceChildren();
    },
  };
}
