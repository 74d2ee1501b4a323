// "Et si…" and "Avec de vraies cartes": where the named column goes in each
// packet, on top, in the middle or at the bottom, at first the program's
// middle. Each choice replays the player's first grid for the number
// followed (game/replay.js), its column named at each question as a
// truthful player would: "Et si…" shows the grids so dealt and the row it
// lands on, as a sum; "Avec de vraies cartes" adds a third gather, as a
// magician with real cards makes, and gives the number's place in the
// packet. Both steps share the choices, and say what a change gives.
import { MIDDLE, replay } from '../game/replay.js';
import { bringIntoView, element } from './dom.js';
import { READ_ROW, drawLastPacket, drawReplay, namedBy } from './replay_view.js';
import {
  CARDS_WORDS,
  GATHERS,
  PLACES,
  RECIPE_LINK,
  cardsSentence,
  whatIfSentence,
  whatIfWords,
} from './words.js';
import { followedWords } from './yours.js';

// The places chosen, one per gather, shared by the steps.
export function createChoices() {
  const places = [MIDDLE, MIDDLE, MIDDLE];
  const watchers = [];
  return {
    places,
    watch: (fn) => watchers.push(fn),
    set(at, place) {
      places[at] = place;
      watchers.forEach((fn) => fn());
    },
  };
}

// A fieldset for each of the first count gathers, its radios named
// name-1, name-2…; chose() after a change made here.
function choiceSets(choices, count, name, chose) {
  const sets = GATHERS.slice(0, count).map((gather, at) => {
    const [ordinal, word] = gather.split(' ');
    const legend = element('legend', {}, ordinal, element('span', { class: 'long' }, ` ${word}`), '\u00a0:');
    const set = element('fieldset', {}, legend);
    PLACES.forEach((word, place) => {
      const radio = element('input', { type: 'radio', name: `${name}-${at + 1}`, value: word });
      radio.checked = place === choices.places[at];
      radio.addEventListener('change', () => {
        choices.set(at, place);
        chose();
      });
      set.append(element('label', {}, radio, word));
    });
    return set;
  });
  choices.watch(() =>
    sets.forEach((set, at) =>
      set.querySelectorAll('input').forEach((radio, place) => (radio.checked = place === choices.places[at])),
    ),
  );
  return element('div', { class: `choices of-${count}` }, ...sets);
}

// One of the two steps: count gathers, its words, how it draws a replay and
// what it says of it.
function replayStep(game, { followed, choices, say }, { count, name, words, draw, sentence }) {
  const figure = element('div', { class: 'replay' });
  const said = element('p', { class: 'said' });
  function redraw() {
    const { number, yours } = followed;
    const places = choices.places.slice(0, count);
    const result = replay(game, number, places);
    draw(figure, result, number, yours);
    said.textContent = sentence({ ...result, places, number, yours, readRow: READ_ROW, named: namedBy(result) });
  }
  followed.watch(redraw);
  choices.watch(redraw);
  const chose = () => {
    say(said.textContent);
    bringIntoView(said);
  };
  const parts = [choiceSets(choices, count, name, chose), figure, said];
  return { words, parts, kind: 'what-if' };
}

export const whatIfStep = (game, deps) =>
  replayStep(game, deps, {
    count: 2,
    name: 'gather',
    words: followedWords(deps.followed, whatIfWords),
    draw: drawReplay,
    sentence: whatIfSentence,
  });

export const cardsStep = (game, deps) =>
  replayStep(game, deps, {
    count: 3,
    name: 'cards-gather',
    // Its opening words lead to the recipe to print: a phone has no room
    // for another line.
    words: element('p', {}, element('a', { href: 'cartes.html' }, RECIPE_LINK), CARDS_WORDS.slice(RECIPE_LINK.length)),
    draw: (into, result, number, yours) => drawLastPacket(into, result, number, 'cards-packet-title', yours),
    sentence: cardsSentence,
  });
