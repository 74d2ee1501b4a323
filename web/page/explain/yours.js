// The number followed through "Comment je l'ai trouvé": the one revealed,
// until the player gives theirs. Every grid and packet of every step marks
// it the same way, a frame and "vous" under it, and the words that speak of
// it are drawn anew for it.
import { element, unseen } from './dom.js';
import { YOURS_SAID, YOURS_WORD } from './words.js';

export function createFollowed(first) {
  let number = first;
  const watchers = [];
  return {
    get number() {
      return number;
    },
    // fn(number) now, and again whenever another number is followed.
    watch(fn) {
      watchers.push(fn);
      fn(number);
    },
    set(given) {
      number = given;
      watchers.forEach((fn) => fn(number));
    },
  };
}

// Marks number in container (a grid, a packet) as the player's, wherever it
// stands (data-number), and no other.
export function markYours(container, number) {
  for (const old of container.querySelectorAll('.yours')) {
    old.classList.remove('yours');
    old.querySelector('.yours-label').remove();
  }
  for (const holder of container.querySelectorAll(`[data-number="${number}"]`)) {
    holder.classList.add('yours');
    const word = element('span', { class: 'word', 'aria-hidden': 'true' }, YOURS_WORD);
    holder.append(element('span', { class: 'yours-label' }, word, unseen(YOURS_SAID)));
  }
}

// A figure that marks the number followed; returned as given.
export function marking(followed, figure) {
  followed.watch((number) => markYours(figure, number));
  return figure;
}

// A step's words, drawn for each number followed.
export function followedWords(followed, wordsOf) {
  const words = element('p');
  followed.watch((number) => (words.textContent = wordsOf(number)));
  return words;
}
