// The page's own lines around a run: while the program waits for the
// player, the question's number under its grid (data-question, which the
// console's style shows in the blank line before the prompt, adding no
// height) and the hint after the prompt; and the status at the end, seen and
// said.
//
// elements: { hint, status }; deps: { spoken } (speech/spoken.js), modality
// (console/modality.js).
import { REPROMPT, revealedNumber } from '../game/program_output.js';
import { ANSWER_HINT, CLICK_HINT, questionNumber, REVEAL_KEY_HINT, REVEAL_TAP_HINT, TAP_HINT } from './words.js';

export function createNotices({ hint, status }, { spoken, modality }) {
  let columnsHinted = false;

  function showHint(text) {
    hint.textContent = text;
    hint.hidden = text === '';
  }

  return {
    // At a wait for the player, after lastLine: at the first question of
    // the page, once, that a column answers a tap or a click, which nothing
    // else on screen says; at a re-prompt, what an answer is, and after the
    // reveal, that Enter goes on, each said with it.
    waiting(lastLine, grid) {
      if (grid && !grid.dataset.question) {
        grid.dataset.question = questionNumber(grid.parentNode.querySelectorAll('[data-question]').length + 1);
        spoken.say(grid.dataset.question);
      }
      let text = '';
      if (lastLine === REPROMPT || revealedNumber(lastLine) !== null) {
        const touch = modality.coarsePointer();
        text = lastLine === REPROMPT ? ANSWER_HINT : touch ? REVEAL_TAP_HINT : REVEAL_KEY_HINT;
        spoken.say(text);
      } else if (grid && !columnsHinted) {
        columnsHinted = true;
        text = modality.coarsePointer() ? TAP_HINT : CLICK_HINT;
      }
      showHint(text);
    },

    answered() {
      hint.hidden = true;
    },

    // The page's own words at the end of a run, on screen and said. The
    // program's exit status is in them, as a player's words; as a number it
    // is kept only as the page's state (data-exit-status), for its tests.
    ended(text, exitStatus = null) {
      status.textContent = text;
      if (exitStatus === null) delete status.dataset.exitStatus;
      else status.dataset.exitStatus = exitStatus;
      spoken.say(text);
    },

    clear() {
      showHint('');
      status.textContent = '';
      delete status.dataset.exitStatus;
    },
  };
}
