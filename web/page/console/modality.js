// How the player is playing: with a finger, or with a keyboard and a mouse.
// What the page offers follows it: the hint of the first question, whether
// the text box takes the focus (and opens a phone's keyboard over the
// console), a stray key's keyboard. Pointers and keys are watched on the
// whole document, since any of them, anywhere, says how the player plays.
export function createModality(document) {
  let touched = false;
  let fingerLast = coarsePointer();
  document.addEventListener('pointerdown', (event) => (touched = fingerLast = event.pointerType === 'touch'), true);
  document.addEventListener('keydown', () => (touched = false), true);
  return {
    // The last thing the player did was a touch.
    get touched() {
      return touched;
    },
    // Of pointers, the last was a finger (at first: the screen is a touch
    // screen).
    get fingerLast() {
      return fingerLast;
    },
    coarsePointer,
  };
}

// The screen's main pointer is a finger: a phone or a tablet.
export const coarsePointer = () => matchMedia('(pointer: coarse)').matches;
