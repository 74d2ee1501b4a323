// The number followed through "Comment je l'ai trouvé": the one revealed,
// until the player gives theirs. Every grid and packet of every step marks
// it the same way, a frame and "vous" under it, and the words that speak of
// it are drawn anew for it. The number revealed that the player said was
// not theirs is followed all the same, framed, but never called theirs:
// no "vous", no "votre", until they give their own.
import { element, unseen } from './dom.js';
import { REVEALED_SAID, YOURS_SAID, YOURS_WORD } from './words.js';

// first: the number revealed; yours: whether it may be called the
// player's.
export function createFollowed(first, yours = true) {
  let number = first;
  let theirs = yours;
  const watchers = [];
  return {
    get number() {
      return number;
    },
    get yours() {
      return theirs;
    },
    // fn(number, yours) now, and again whenever another number is followed.
    watch(fn) {
      watchers.push(fn);
      fn(number, theirs);
    },
    // A number the player gave: theirs.
    set(given) {
      number = given;
      theirs = true;
      watchers.forEach((fn) => fn(number, theirs));
    },
  };
}

// Marks number in container (a grid, a packet) as the player's, wherever it
// stands (data-number), and no other; not yours, it is framed and said to
// be the number revealed.
export function markYours(container, number, yours = true) {
  for (const old of container.querySelectorAll('.yours')) {
    old.classList.remove('yours');
    old.querySelector('.yours-label').remove();
  }
  for (const holder of container.querySelectorAll(`[data-number="${number}"]`)) {
    holder.classList.add('yours');
    const label = element('span', { class: 'yours-label' });
    if (yours) label.append(element('span', { class: 'word', 'aria-hidden': 'true' }, YOURS_WORD));
    label.append(unseen(yours ? YOURS_SAID : REVEALED_SAID));
    holder.append(label);
  }
}

// A figure that marks the number followed; returned as given.
export function marking(followed, figure) {
  followed.watch((number, yours) => markYours(figure, number, yours));
  return figure;
}

// A step's words, drawn for each number followed.
export function followedWords(followed, wordsOf) {
  const words = element('p');
  followed.watch((number, yours) => (words.textContent = wordsOf(number, yours)));
  return words;
}
