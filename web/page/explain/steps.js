// "Comment je l'ai trouvé" one step at a time, each made to fit a screen:
// Précédent and Suivant stay at the top of the screen above the step shown,
// whose heading gives its place ("Étape 2 sur 12"); each step is a region
// named by its heading, and a change of step is said with its words. A
// presenter's clicker turns them too. "Tout voir" shows them all, to read
// at leisure; printed, they all show.
import { element } from './dom.js';
import { holdAtTop } from './held_at_top.js';
import { NEXT, PREVIOUS, SHOW_ALL, stepHeading, stepSaid } from './words.js';

// The keys a presenter's clicker sends, and the way each turns.
const TURNS = { ArrowRight: 1, PageDown: 1, ArrowLeft: -1, PageUp: -1 };
const TYPED_IN = 'input:not([type="radio"]), textarea, select, [contenteditable]';

// Whether a key turns the steps where the focus is: in the section, or on
// nothing while the section fills the screen's middle. The page keys, which
// a presenter's clicker sends, turn them wherever the focus is in the
// section; the arrows never in a field, where they move the caret or the
// choice, nor on a radio button, whose arrows move its choice.
function turnsHere(frame, event) {
  const focused = document.activeElement;
  if (!focused || focused === document.body) {
    const box = frame.getBoundingClientRect();
    return box.top <= innerHeight / 2 && box.bottom >= innerHeight / 2;
  }
  if (!frame.contains(focused)) return false;
  return event.key.startsWith('Page') || !(focused.closest(TYPED_IN) || focused.type === 'radio');
}

// steps: [{ title, words, parts, kind }], words being the step's sentence,
// parts what it shows and kind a class for its layout; frame: the element
// to keep in view; say(text).
export function stepByStep(steps, frame, say) {
  const total = steps.length;
  const regions = steps.map(({ title, words, parts, kind = '' }, at) => {
    const id = `step-${at + 1}`;
    const heading = element('h3', { id }, stepHeading(at + 1, total, title));
    return element('section', { class: `step ${kind}`, 'aria-labelledby': id }, heading, words, ...parts);
  });
  const button = (text, attributes = {}) => element('button', { type: 'button', ...attributes }, text);
  const previous = button(PREVIOUS);
  const next = button(NEXT);
  const whole = button(SHOW_ALL, { 'aria-pressed': 'false' });
  let shown = 0;

  // A button at the first or last step keeps the focus, so as not to drop
  // the player's place, and does nothing.
  function show(at) {
    shown = at;
    regions.forEach((region, index) => (region.hidden = index !== at));
    previous.setAttribute('aria-disabled', String(at === 0));
    next.setAttribute('aria-disabled', String(at === total - 1));
  }

  function go(at) {
    if (at < 0 || at >= total || at === shown) return;
    show(at);
    const region = regions[at];
    say(stepSaid(region.firstChild.textContent, region.children[1].textContent));
    holdAtTop(frame);
  }

  previous.addEventListener('click', () => go(shown - 1));
  next.addEventListener('click', () => go(shown + 1));
  whole.addEventListener('click', () => {
    const all = whole.getAttribute('aria-pressed') !== 'true';
    whole.setAttribute('aria-pressed', String(all));
    frame.classList.toggle('whole', all);
    if (all) regions.forEach((region) => (region.hidden = false));
    else show(shown);
  });
  show(0);

  // A key of the clicker; the focus, were it in the step left, goes to the
  // section rather than nowhere.
  function key(event) {
    const turn = TURNS[event.key];
    if (!turn || event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (frame.hidden || frame.classList.contains('whole') || !turnsHere(frame, event)) return;
    event.preventDefault();
    const left = regions[shown];
    go(shown + turn);
    if (left.hidden && left.contains(document.activeElement)) frame.focus({ preventScroll: true });
  }

  return { nav: element('div', { class: 'step-nav' }, previous, next, whole), regions, key };
}
