// A step turned stands at the top of the screen, whole: also while a scroll
// the browser began before the turn runs on (its own, for a page key pressed
// in a field: smooth, and slow on a busy machine), which would otherwise
// carry the step off the screen once placed. Each scroll puts the section
// back, until a scroll ends with the section in its place (or, in an engine
// that tells no end of a scroll, a scroll leaves it there), or the reader
// does anything of their own; a turn that finds it in place holds nothing.
const READER_INPUT = ['keydown', 'pointerdown', 'wheel', 'touchstart'];
let release = () => {};

export function holdAtTop(frame) {
  release();
  let moved = true;
  const place = () => {
    const { top, bottom } = frame.getBoundingClientRect();
    moved = Math.abs(top) >= 1 && (top < 0 || bottom > innerHeight);
    if (moved) frame.scrollIntoView({ block: 'start' });
    else if (!('onscrollend' in window)) release();
  };
  const ended = () => moved || release();
  release = () => {
    removeEventListener('scroll', place);
    removeEventListener('scrollend', ended);
    for (const type of READER_INPUT) removeEventListener(type, release, true);
    release = () => {};
  };
  addEventListener('scroll', place, { passive: true });
  addEventListener('scrollend', ended);
  for (const type of READER_INPUT) addEventListener(type, release, { capture: true, passive: true });
  place();
  if (!moved) release();
}
