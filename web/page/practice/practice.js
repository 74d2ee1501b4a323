// « À vous »: the learner plays the magician, the page the spectator.
// createPractice(root, deps) is the part's one entry: it puts the offer on
// the line under the console, at once, and makes another for the end of the
// explanation; the section itself (section.js) comes with the page's
// second script, after the game's first prompt or when the offer is taken,
// and is built when first opened, so that nothing more of it is paid for
// before then.
import { element } from '../explain/dom.js';
import { OFFER, OPENED } from './offer_words.js';

// deps: { say(text), after: the element the section follows, end: the line
// under the console where the offer stands, makeSection({ say, after },
// closed, retry): the promise of section.js's openSection(), which fails
// when it cannot come (learn/later_practice.js) }. Returns { offer, open }:
// offer() another offer, for the explanation's end.
export function createPractice(root, { say, after, end, makeSection }) {
  let made = null;
  const offerButton = element('button', { type: 'button', class: 'practice-offer', id: 'practice-open' }, OFFER);
  function open() {
    made ||= makeSection({ say, after }, () => offerButton.focus(), open);
    made.then(
      (openSection) => {
        openSection();
        say(OPENED);
      },
      () => (made = null),
    );
  }
  offerButton.addEventListener('click', open);
  end.append(offerButton);

  const offer = () => {
    const another = element('button', { type: 'button', class: 'practice-offer' }, OFFER);
    another.addEventListener('click', open);
    return element('p', { class: 'practice-offer-line' }, another);
  };
  return { offer, open };
}
