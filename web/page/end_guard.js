// A button that appears at the end of something, with the focus on it:
// the keys pressed this soon after that end do not press it, nor a key
// held down. They are the tail of the keystroke that ended it, or a
// double press, and would skip what the end shows. Tab still leaves it.
const END_GUARD_MS = 500;

// endedAt(): when the end came, in performance.now()'s time.
export function guardTheEnd(button, endedAt) {
  button.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') return;
    if (event.repeat || event.timeStamp - endedAt() < END_GUARD_MS) event.preventDefault();
  });
}
