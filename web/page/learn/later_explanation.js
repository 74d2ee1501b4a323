// "Comment je l'ai trouvé" as the runs know it (show at the reveal, clear at
// a new run), standing in for the explanation itself until its script has
// loaded (loader.js): a game revealed before that is shown once it has. A
// script that cannot load is said where the explanation would be, seen and
// heard, as index.html says a program that cannot start, with a button to
// try again that keeps the game.
//
// section, cue, notYours, say and offer as the explanation's own; learning:
// loader.js's; cued(), once the cue is shown later than the reveal, to bring
// it into view as the reveal brought what comes next.
import { loadNotice } from './notice.js';
import { CANNOT_LOAD } from './words.js';

export function createLaterExplanation(section, { cue, notYours, say, offer, learning, cued }) {
  const document = section.ownerDocument;
  let explanation = null;
  let game = null;

  function cannotLoad() {
    const title = Object.assign(document.createElement('h2'), { id: 'explanation-title' });
    // Named as its cue is (index.html's), whose words the explanation's
    // title repeats: its own words are in the script that did not come.
    title.textContent = cue.textContent;
    const retry = () => {
      section.focus({ preventScroll: true });
      show(game);
    };
    section.replaceChildren(title, loadNotice(document, CANNOT_LOAD, retry));
    section.hidden = cue.hidden = false;
    say(CANNOT_LOAD);
  }

  function showWith(parts, shown) {
    explanation ||= parts.createExplanation(section, { cue, notYours, say, offer });
    if (game === shown) explanation.show(shown);
  }

  function show(shown) {
    game = shown;
    // Loaded since the first prompt, as it nearly always is: shown, and its
    // news said, at the reveal itself, before what the run says after it
    // (the key that goes on), as when it was in the first script.
    const parts = learning.ready();
    if (parts) return showWith(parts, shown);
    learning.load().then(
      (parts) => {
        showWith(parts, shown);
        if (game === shown) cued();
      },
      () => {
        if (game !== shown) return;
        cannotLoad();
        cued();
      },
    );
  }

  return {
    // game: readGame's, or null for output that is not a whole game.
    show(shown) {
      if (shown) show(shown);
    },
    clear() {
      game = null;
      if (explanation) return explanation.clear();
      section.hidden = cue.hidden = notYours.hidden = true;
      section.replaceChildren();
    },
  };
}
