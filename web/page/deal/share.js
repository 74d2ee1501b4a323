// A deal to replay: the code in the page's address (#donne=…) read as data,
// its draws handed to the first run's program, or, for a code that is not
// one, the page's plain words on it and a deal at random; and at the end of
// a game, the link to the same first deal.
//
// elements: { notice, share, link }: the line that tells of a bad code, the
// line that offers the link (its words, then the link), and the link.
import { readGameGrids } from '../game/reading.js';
import { codeOf, drawsOf, readCode } from './code.js';
import { DEAL_FAULTS, DEAL_SHARE, dealLinkText } from './words.js';

const KEY = 'donne=';

// The code's text in a fragment, or null where there is none.
function codeIn(hash) {
  const fragment = hash.replace(/^#/, '');
  if (!fragment.startsWith(KEY)) return null;
  const text = fragment.slice(KEY.length);
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

export function createDealShare({ notice, share, link }) {
  let draws = null;
  share.firstElementChild.textContent = DEAL_SHARE;
  const say = (text) => {
    notice.textContent = text;
    notice.hidden = text === '';
  };

  return {
    // The draws of the deal that hash names, or null: none given, or a
    // code that is not one, then said.
    fromAddress(hash) {
      const text = codeIn(hash);
      say('');
      if (text === null) return null;
      const read = readCode(text);
      if (read.fault) {
        say(DEAL_FAULTS[read.fault]);
        return null;
      }
      return drawsOf(read.grid);
    },

    // At the end of a run: the link to its first deal, if it dealt one.
    offer(written) {
      const [grid] = readGameGrids(written);
      if (!grid) return;
      const code = codeOf(grid);
      link.href = `#${KEY}${code}`;
      link.textContent = dealLinkText(code);
      draws = drawsOf(grid);
      share.hidden = false;
    },

    // The draws of the deal offered, for the link's own click.
    get offered() {
      return draws;
    },

    // The words said of the address's code, or ''.
    get said() {
      return notice.textContent;
    },

    // A new run: no link yet. quiet(): the words on the address's code
    // too, once the player has asked for another deal.
    clear() {
      share.hidden = true;
    },
    quiet() {
      say('');
    },
  };
}
