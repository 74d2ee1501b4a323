// « À vous »'s section (practice/section.js), which comes with the page's
// second script: made once that script has loaded (loader.js). A script
// that cannot load is said where the section would be, seen and heard, as
// for the explanation, with a button that tries again.
//
// Returns practice.js's makeSection({ say, after }, closed, retry).
import { loadNotice } from './notice.js';
import { PRACTICE_CANNOT_LOAD } from './words.js';

export function laterSection(learning) {
  let notice = null;
  return ({ say, after }, closed, retry) => {
    notice?.remove();
    notice = null;
    return learning.load().then(
      (parts) => parts.createSection({ say, after }, closed),
      (error) => {
        notice = loadNotice(after.ownerDocument, PRACTICE_CANNOT_LOAD, retry);
        after.after(notice);
        notice.lastElementChild.focus();
        say(PRACTICE_CANNOT_LOAD);
        throw error;
      },
    );
  };
}
