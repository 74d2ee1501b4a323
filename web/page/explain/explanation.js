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
// Beside the cue, a second way in, for a player whose number was not the
// one revealed: the steps drawn anew, the check of a wrong answer first,
// the number revealed never called theirs.
import { element } from './dom.js';
import { STEPS } from './step_list.js';
import { stepByStep } from './steps.js';
import { createChoices } from './what_if.js';
import { EXPLANATION_ARRIVED, EXPLANATION_TITLE, NOT_YOURS_CUE } from './words.js';
import { createFollowed } from './yours.js';

// The step that finds a wrong answer, first for a player who said that the
// number revealed is not theirs.
const CHECK = 'your-number';

// The steps of game, as step_list.js lists them; say(text) for what a
// screen reader hears; notYours, the player said that the number revealed
// is not theirs: the check of a wrong answer first.
function stepsOf(game, say, notYours) {
  const followed = createFollowed(game.revealed, !notYours);
  const deps = { followed, choices: createChoices(), say, checkAt: notYours ? 1 : null };
  const steps = STEPS.map(({ id, title, build }) => ({ ...build(game, deps), id, title }));
  if (notYours) steps.unshift(...steps.splice(steps.findIndex(({ id }) => id === CHECK), 1));
  return steps;
}

// section: the element it fills; cue: the link to it, shown with it, and
// notYours, the link for a player whose number was not revealed;
// say(text): what a screen reader is to hear; offer(), what follows the
// steps (« À vous »), if anything.
export function createExplanation(section, { cue, notYours, say, offer }) {
  let steps = null;
  let game = null;
  let doubted = false;
  notYours.textContent = NOT_YOURS_CUE;
  // Taken there: the section's top at the screen's, its focus on it, so
  // that Tab goes on to its buttons.
  const goThere = () => {
    section.scrollIntoView({ block: 'start' });
    section.focus({ preventScroll: true });
  };
  cue.addEventListener('click', (event) => {
    event.preventDefault();
    goThere();
  });
  notYours.addEventListener('click', (event) => {
    event.preventDefault();
    if (!doubted) render(game, true);
    goThere();
  });
  // A presenter's keys turn the steps (steps.js says when).
  section.ownerDocument.addEventListener('keydown', (event) => steps?.key(event));

  // The game, drawn anew into the section, which shows.
  function render(played, notTheirs = false) {
    game = played;
    doubted = notTheirs;
    steps = stepByStep(stepsOf(game, say, notTheirs), section, say);
    const title = element('h2', { id: 'explanation-title' }, EXPLANATION_TITLE);
    section.replaceChildren(element('div', { class: 'explain-head' }, title, steps.nav), ...steps.regions);
    if (offer) section.append(offer());
    section.hidden = false;
    if (!notTheirs) {
      cue.hidden = notYours.hidden = false;
      say(EXPLANATION_ARRIVED);
    }
  }

  return {
    // game: readGame's, or null for output that is not a whole game.
    show(game) {
      if (game) render(game);
    },
    clear() {
      steps = null;
      game = null;
      section.hidden = true;
      cue.hidden = notYours.hidden = true;
      section.classList.remove('whole');
      section.replaceChildren();
    },
  };
}
