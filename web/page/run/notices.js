// The page's own lines around a run: the hint after the prompt, while the
// program waits for the player, and the status at the end, seen and said.
//
// elements: { hint, status }; deps: { spoken } (speech/spoken.js), modality
// (console/modality.js).
import { REPROMPT } from '../game/program_output.js';
import * as Words from '../words.js';

export function createNotices({ hint, status }, { spoken, modality }) {
  let columnsHinted = false;

  function showHint(text) {
    hint.textContent = text;
    hint.hidden = text === '';
  }

  return {
    // At a wait for the player, after lastLine: at the first question of
    // the page, once, that a column answers a tap or a click, which nothing
    // else on screen says; at a re-prompt, what an answer is, said with it.
    waiting(lastLine, grid) {
      let text = '';
      if (lastLine === REPROMPT) {
        text = Words.ANSWER_HINT;
        spoken.say(text);
      } else if (grid && !columnsHinted) {
        columnsHinted = true;
        text = modality.coarsePointer() ? Words.TAP_HINT : Words.CLICK_HINT;
      }
      showHint(text);
    },

    answered() {
      hint.hidden = true;
    },

    // The page's own words at the end of a run, on screen and said; the
    // program's exit status, which is no player's concern, in its title.
    ended(text, exitStatus = null) {
      status.textContent = text;
      status.title = exitStatus === null ? '' : Words.exitStatusTitle(exitStatus);
      spoken.say(text);
    },

    clear() {
      status.textContent = status.title = '';
    },
  };
}
