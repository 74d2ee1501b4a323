// The steps of "Comment je l'ai trouvé", in the order they are shown: each
// its id, its title (the idea it carries, in its heading "Étape 6 sur 12 :
// une réponse fausse") and the function of its module that builds it from
// the game and { followed, choices, say } (explanation.js). A step is added
// here, with its module and its words; the tests find the steps here too.
import { yourNumberStep } from './answer.js';
import { arrivalStep } from './arrival.js';
import { firstGatherStep, firstGridStep, secondGatherStep, secondGridStep, thirdGridStep } from './narrowing.js';
import { base3Step, threeQuestionsStep, whyRow5Step } from './reason.js';
import { cardsStep, whatIfStep } from './what_if.js';

// The list as given, once each entry is whole: an id of its own, a title
// and a builder; a step without them would be shown headed "undefined".
export function listSteps(entries) {
  const ids = new Set();
  for (const [at, entry] of entries.entries()) {
    const { id, title, build } = entry;
    const which = `step ${at + 1} (${id || 'no id'})`;
    if (typeof id !== 'string' || !/^[a-z0-9]+(-[a-z0-9]+)*$/.test(id)) throw new Error(`${which}: no id`);
    if (ids.has(id)) throw new Error(`${which}: its id is another step's`);
    if (typeof title !== 'string' || !title.trim()) throw new Error(`${which}: no title`);
    if (typeof build !== 'function') throw new Error(`${which}: nothing builds it`);
    ids.add(id);
  }
  return Object.freeze(entries.map((entry) => Object.freeze({ ...entry })));
}

export const STEPS = listSteps([
  { id: 'first-grid', title: 'de 27 à 9, la 1re réponse', build: firstGridStep },
  { id: 'first-gather', title: 'les trois tiers', build: firstGatherStep },
  { id: 'second-grid', title: 'de 9 à 3, la 2e réponse', build: secondGridStep },
  { id: 'second-gather', title: 'le milieu du milieu', build: secondGatherStep },
  { id: 'third-grid', title: 'de 3 à 1, la 3e réponse', build: thirdGridStep },
  { id: 'your-number', title: 'une réponse fausse', build: yourNumberStep },
  { id: 'three-questions', title: 'pourquoi trois questions', build: threeQuestionsStep },
  { id: 'why-row-5', title: 'pourquoi la ligne 5', build: whyRow5Step },
  { id: 'base-3', title: 'en base 3', build: base3Step },
  { id: 'what-if', title: 'et si… ailleurs', build: whatIfStep },
  { id: 'cards', title: 'de vraies cartes', build: cardsStep },
  { id: 'arrival', title: "l'arrivée d'abord", build: arrivalStep },
]);
