// A step turned stands at the top of the screen, whole: also while a scroll
// the browser began before the turn runs on (its own, for a page key pressed
// in a field: smooth, and slow on a busy machine), which would otherwise
// carry the step off the screen once placed. Each scroll puts the section
// back, until the reader does anything of their own.
const READER_INPUT = ['keydown', 'pointerdown', 'wheel', 'touchstart'];
let release = () => {};

export function holdAtTop(frame) {
  release();
  const place = () => {
    const { top, bottom } = frame.getBoundingClientRect();
    if (Math.abs(top) >= 1 && (top < 0 || bottom > innerHeight)) frame.scrollIntoView({ block: 'start' });
  };
  release = () => {
    removeEventListener('scroll', place);
    for (const type of READER_INPUT) removeEventListener(type, release, true);
    release = () => {};
  };
  addEventListener('scroll', place, { passive: true });
  for (const type of READER_INPUT) addEventListener(type, release, { capture: true, passive: true });
  place();
}
