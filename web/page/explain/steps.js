// "Comment je l'ai trouvé" one step at a time, each made to fit a screen:
// Précédent and Suivant stay put above the step shown, whose heading gives
// its place ("Étape 2 sur 7"); each step is a region named by its heading,
// and a change of step is said with its words. "Tout voir" shows them all,
// to read at leisure; printed, they all show.
import * as Words from '../words.js';
import { element } from './dom.js';

// steps: [{ title, words, parts, kind }], words being the step's sentence,
// parts what it shows and kind a class for its layout; frame: the element
// to keep in view; say(text).
export function stepByStep(steps, frame, say) {
  const total = steps.length;
  const regions = steps.map(({ title, words, parts, kind = '' }, at) => {
    const id = `step-${at + 1}`;
    const heading = element('h3', { id }, Words.stepHeading(at + 1, total, title));
    return element('section', { class: `step ${kind}`, 'aria-labelledby': id }, heading, words, ...parts);
  });
  const button = (text, attributes = {}) => element('button', { type: 'button', ...attributes }, text);
  const previous = button(Words.PREVIOUS);
  const next = button(Words.NEXT);
  const whole = button(Words.SHOW_ALL, { 'aria-pressed': 'false' });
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
    say(Words.stepSaid(region.firstChild.textContent, region.children[1].textContent));
    const box = frame.getBoundingClientRect();
    if (box.top < 0 || box.bottom > innerHeight) frame.scrollIntoView({ block: 'start' });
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
  return { nav: element('div', { class: 'step-nav' }, previous, next, whole), regions };
}
