// One tap, one answer: a tap or a click answers only the question on screen
// when it landed. The program draws its next question at once, where the
// last one was tapped, under the same finger: the second tap of a double
// tap, or a press begun on the question before, is no answer to it. So
// taps are taken from the moment the next question is shown, but not until
// the tap that answered is this long past, and a tap counts only if its
// press began after that. While taps are taken the console is marked
// data-taps.
const GUARD_MS = 700;

export function createTaps(screen) {
  let takenFrom = Infinity;
  let answeredAt = -Infinity;
  // When the press of the click to come began. A press ends with its click
  // or with none (a touch that scrolled): a click that no press began (a
  // screen reader's, on a phone) counts from itself, never from a press
  // long past.
  let pressedAt = null;
  const pressOf = new WeakMap();
  let timer = null;
  const document = screen.ownerDocument;
  document.addEventListener('pointerdown', (event) => (pressedAt = event.timeStamp), true);
  document.addEventListener('pointercancel', () => (pressedAt = null), true);
  document.addEventListener(
    'click',
    (event) => {
      pressOf.set(event, pressedAt);
      pressedAt = null;
    },
    true,
  );

  function close() {
    clearTimeout(timer);
    timer = null;
    takenFrom = Infinity;
    delete screen.dataset.taps;
  }

  return {
    // The program waits for the player, on what the screen now shows.
    waiting() {
      close();
      takenFrom = Math.max(performance.now(), answeredAt + GUARD_MS);
      timer = setTimeout(() => (screen.dataset.taps = ''), takenFrom - performance.now());
    },

    // An answer went, or nothing is asked: no tap answers until the next wait.
    close,

    // Whether a click answers: from the keyboard (no pointer, detail 0),
    // always; from a pointer, if its press began once taps were taken.
    take(event) {
      if (event.detail === 0) return true;
      const began = pressOf.get(event) ?? event.timeStamp;
      if (began < takenFrom) return false;
      answeredAt = performance.now();
      return true;
    },
  };
}
