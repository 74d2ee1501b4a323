// "Comment je l'ai trouvé": once the program has revealed a number, the game
// just played, in steps to follow one at a time (steps.js), each carrying
// one idea, in the order step_list.js lists them: the game from 27
// candidates to 1 (narrowing.js), the check of a number that was not
// revealed (answer.js), why it works (reason.js), then the rule played
// with: other places for the named column, a third gather as with real
// cards (what_if.js) and the arrival chosen first (arrival.js). The number
// revealed, or the one the player gives, is followed through all of them
// (yours.js). It is handed its section, the cue that names it beside the
// end of the run, and a way to say that it is there; the runs hand it the
// game read at the reveal (game/reading.js), and clear it on a new run.
import { element } from './dom.js';
import { STEPS } from './step_list.js';
import { stepByStep } from './steps.js';
import { createChoices } from './what_if.js';
import { EXPLANATION_ARRIVED, EXPLANATION_TITLE } from './words.js';
import { createFollowed } from './yours.js';

// The steps of game, as step_list.js lists them; say(text) for what a
// screen reader hears.
function stepsOf(game, say) {
  const deps = { followed: createFollowed(game.revealed), choices: createChoices(), say };
  return STEPS.map(({ title, build }) => ({ ...build(game, deps), title }));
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
    const title = element('h2', { id: 'explanation-title' }, EXPLANATION_TITLE);
    section.replaceChildren(element('div', { class: 'explain-head' }, title, steps.nav), ...steps.regions);
    if (offer) section.append(offer());
    section.hidden = false;
    cue.hidden = false;
    say(EXPLANATION_ARRIVED);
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
