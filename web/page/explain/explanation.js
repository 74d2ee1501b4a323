// "Comment je l'ai trouvé": once the program has revealed a number, the game
// just played, in steps to follow one at a time (steps.js): each
// grid with its named column and its candidates, the packet between each
// and the next (packet.js), the player's own number followed through
// the grids (answer.js), and "Et si…" (what_if.js). It is
// handed its section, the cue that names it beside the end of the run, and a
// way to say that it is there; the runs hand it the game read at the reveal
// (game/reading.js), and clear it on a new run.
import * as Words from '../words.js';
import { answerBlock } from './answer.js';
import { element } from './dom.js';
import { gridTable } from './grid.js';
import { packetFigure } from './packet.js';
import { stepByStep } from './steps.js';
import { whatIfStep } from './what_if.js';

const paragraph = (text) => element('p', {}, text);

// The steps of game; say(text) for what a screen reader hears.
function stepsOf(game, say) {
  const [first, second, third] = game.steps;
  const big = (index, band = []) => {
    const { grid, named, candidates } = game.steps[index];
    const table = gridTable(grid, { caption: Words.gridCaption(index), named, ringed: candidates, band });
    return element('div', { class: 'figure' }, table);
  };
  const small = game.steps.map(({ grid, named }, index) =>
    gridTable(grid, { caption: Words.gridCaption(index), named }),
  );
  const whatIf = whatIfStep(game, say);
  const steps = [
    { words: Words.stepWords.firstGrid(first.named), parts: [big(0)] },
    { words: Words.stepWords.firstGather(first.named), parts: [packetFigure(game, 0)] },
    { words: Words.stepWords.secondGrid(second.named), parts: [big(1, [4, 5, 6])] },
    { words: Words.stepWords.secondGather(second.named), parts: [packetFigure(game, 1)] },
    { words: Words.stepWords.thirdGrid(third.named, game.revealed), parts: [big(2, [5])] },
    {
      words: Words.stepWords.yourNumber,
      parts: [element('div', { class: 'grids' }, ...small), answerBlock(game, small, whatIf.follow)],
    },
    { words: whatIf.words, parts: whatIf.parts, kind: 'what-if' },
  ];
  return steps.map((step, at) => ({
    ...step,
    title: Words.STEP_TITLES[at],
    words: typeof step.words === 'string' ? paragraph(step.words) : step.words,
  }));
}

// section: the element it fills; cue: the link to it, shown with it;
// say(text): what a screen reader is to hear.
export function createExplanation(section, { cue, say }) {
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
    const title = element('h2', { id: 'explanation-title' }, Words.EXPLANATION_TITLE);
    section.replaceChildren(element('div', { class: 'explain-head' }, title, nav), ...regions);
    section.hidden = false;
    cue.hidden = false;
    say(Words.EXPLANATION_ARRIVED);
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
