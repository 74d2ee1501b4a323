// After each write: the line being typed in view, above an on-screen
// keyboard; with it the newest grid's first row where the height allows, and
// the on-screen keys, or as many of these as fit; and last, where there is
// room still, Recommencer under them. Measured once a frame,
// however many writes came in it: a layout for each line of a long paste
// would cost the square of its length.
// parts: { form, end, keys, cue, restart, newestGrid() }: end is what stands
// in the line's place once the run is over (its status and Rejouer); cue, in
// end, names the explanation from the reveal on; restart, in end too, starts
// a new deal during a game.
function keepInView(parts) {
  const view = window.visualViewport;
  const top = view ? view.offsetTop : 0;
  const height = (view ? view.height : window.innerHeight) - 4;
  const lineElement = parts.form.hidden ? parts.end : parts.form;
  const line = lineElement.getBoundingClientRect();
  // Once the number is revealed, no grid is asked about: the cue to the
  // explanation has its place.
  const cued = !parts.cue.hidden;
  const grid = cued ? null : parts.newestGrid();
  const first = grid ? grid.getBoundingClientRect().top : line.top;
  const keysBottom = Math.max(
    line.bottom,
    parts.keys.hidden ? line.bottom : parts.keys.getBoundingClientRect().bottom,
    cued ? parts.cue.getBoundingClientRect().bottom : line.bottom,
  );
  let upper = first;
  let lower = parts.restart.hidden ? keysBottom : Math.max(keysBottom, parts.restart.getBoundingClientRect().bottom);
  if (lower - upper > height) lower = keysBottom;
  if (lower - upper > height) lower = line.bottom;
  if (lower - upper > height) {
    upper = line.top;
    lower = keysBottom - upper <= height ? keysBottom : line.bottom;
  }
  if (lower > top + height) window.scrollBy(0, lower - top - height);
  else if (upper < top) window.scrollBy(0, upper - top);
  // The page may be scrolled to its end and the line still under a phone's
  // keyboard: only the visual viewport can move then, which scrollBy leaves.
  const now = lineElement.getBoundingClientRect();
  if (now.bottom > top + height + 4 || now.top < top) lineElement.scrollIntoView({ block: 'end' });
}

// A function that keeps the parts in view at the next frame; its now()
// does it at once, where a test or the player looks next.
export function createKeepInView(parts) {
  let asked = false;
  const keep = () => {
    if (asked) return;
    asked = true;
    requestAnimationFrame(() => {
      asked = false;
      keepInView(parts);
    });
  };
  keep.now = () => keepInView(parts);
  return keep;
}
