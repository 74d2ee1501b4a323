// "Comment je l'ai trouvé": once the program has revealed a number, the game
// just played, in steps to follow one at a time (steps.js), each carrying
// one idea: the game from 27 candidates to 1 (narrowing.js), the check of
// a number that was not revealed (answer.js), why it works (reason.js),
// then the rule played with: other places for the named column, a third
// gather as with real cards (what_if.js) and the arrival chosen first
// (arrival.js). The number revealed, or the one the player gives, is
// followed through all of them (yours.js). It is handed its section, the
// cue that names it beside the end of the run, and a way to say that it is
// there; the runs hand it the game read at the reveal (game/reading.js),
// and clear it on a new run.
import * as Words from '../words.js';
import { answerBlock } from './answer.js';
import { arrivalStep } from './arrival.js';
import { element } from './dom.js';
import { smallGrids } from './grid.js';
import { narrowingSteps } from './narrowing.js';
import { reasonSteps } from './reason.js';
import { stepByStep } from './steps.js';
import { cardsStep, createChoices, whatIfStep } from './what_if.js';
import { createFollowed, marking } from './yours.js';

// "Si ce n'était pas le vôtre": the game's grids, small, the first to
// choose a number in, and the form.
function checkStep(game, followed) {
  const grids = smallGrids(
    game.steps.map((step) => step.grid),
    (index) => ({ caption: Words.gridCaption(index), named: game.steps[index].named, ringed: game.steps[index].candidates }),
  );
  const block = answerBlock(game, grids.firstChild, followed);
  return { words: element('p', {}, Words.stepWords.yourNumber), parts: [marking(followed, grids), block] };
}

// The steps of game; say(text) for what a screen reader hears.
function stepsOf(game, say) {
  const followed = createFollowed(game.revealed);
  const deps = { followed, choices: createChoices(), say };
  const steps = [
    ...narrowingSteps(game, followed),
    checkStep(game, followed),
    ...reasonSteps(game),
    whatIfStep(game, deps),
    cardsStep(game, deps),
    arrivalStep(game, deps),
  ];
  return steps.map((step, at) => ({ ...step, title: Words.STEP_TITLES[at] }));
}

// section: the element it fills; cue: the link to it, shown with it;
// say(text): what a screen reader is to hear; offer(), what follows the
// steps (« À vous »), if anything.
export function createExplanation(section, { cue, say, offer }) {
  let steps = null;
  // Taken there: the section's top at the screen's, its focus on it, so
  // that Tab goes on to its buttons.
  cue.addEventListener('click', (event) => {
    event.preventDefault();
    section.scrollIntoView({ block: 'start' });
    section.focus({ preventScroll: true });
  });
  // A presenter's keys turn the steps (steps.js says when).
  section.ownerDocument.addEventListener('keydown', (event) => steps?.key(event));

  // The game, drawn anew into the section, which shows.
  function render(game) {
    steps = stepByStep(stepsOf(game, say), section, say);
    const title = element('h2', { id: 'explanation-title' }, Words.EXPLANATION_TITLE);
    section.replaceChildren(element('div', { class: 'explain-head' }, title, steps.nav), ...steps.regions);
    if (offer) section.append(offer());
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
      steps = null;
      section.hidden = true;
      cue.hidden = true;
      section.classList.remove('whole');
      section.replaceChildren();
    },
  };
}
