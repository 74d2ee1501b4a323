// The words of « À vous », where the learner plays the magician and the page
// the spectator, who speaks in the first person (« Mon nombre est dans la
// colonne 2 »). The same words as the explanation's for the same things: the
// thirds of a packet (dessus, milieu, dessous, counted 0, 1 and 2), a
// number's place in it, the row it falls on, the sums 1 + c1 + 3 × c2.
const NBSP = '\u00a0';
const nth = (count) => (count === 1 ? '1re' : `${count}e`);
const nthMasculine = (count) => (count === 1 ? '1er' : `${count}e`);
// A formula, unbroken from one line to the next.
const unbroken = (formula) => formula.replace(/ /g, NBSP);

export const PLACES = ['dessus', 'milieu', 'dessous'];
const PLACED = ['dessus', 'au milieu', 'dessous'];
export const GATHERS = ['1er ramassage', '2e ramassage', '3e ramassage'];
export const gridCaption = (index) => `${nth(index + 1)} grille`;

export { OFFER, OPENED, TITLE } from './offer_words.js';
export const INTRO =
  `Je choisis en secret un nombre de 1 à 27 et je vous dis dans quelle colonne il est. Ramassez les ` +
  `colonnes comme des tas de cartes, une à une${NBSP}: la 1re prise va dessus, la 2e au milieu, la ` +
  `3e dessous${NBSP}; une colonne prise se repose tant que la 3e ne l'est pas. Je distribue le paquet ` +
  `trois par ligne et je vous redis la colonne. Après ma 3e réponse, trouvez mon nombre.`;
export const MODE_LEGEND = 'Façon de jouer';
export const MODE_NAMES = {
  guided: `Guidé${NBSP}: je dis quoi faire et vérifie chaque ramassage`,
  alone: `Seul${NBSP}: vérifié à la fin`,
  arrival: `L'arrivée d'abord${NBSP}: je dis où amener mon nombre`,
};
export const NEW_ROUND = 'Je choisis un nombre';
export const ANOTHER_ROUND = 'Une autre partie';
export const CLOSE = 'Fermer';
export const count = (games, wins) => `Parties${NBSP}: ${games}, réussies${NBSP}: ${wins}.`;

// The spectator's answer, and what the learner does.
export const says = (column) => `Mon nombre est dans la colonne ${column}.`;
export const PILES = 'Les colonnes à ramasser';
export const pile = (column) => `Colonne ${column}`;
export const KEYS =
  `Touchez ou cliquez une colonne, ou tapez 1, 2 ou 3, pour la prendre${NBSP}; de nouveau pour la reposer.`;
export const KEYS_THIRD =
  `Pour un 3e ramassage, prenez les colonnes par ces boutons ou par les touches 1, 2 et 3${NBSP}; ` +
  'dans la grille, toucher un nombre le nomme.';
export const took = (column, place) => `Colonne ${column} prise, ${PLACED[place]}.`;
export const putBack = (column) => `Colonne ${column} reposée.`;
export const hand = (taken) =>
  taken.length === 0
    ? 'Rien dans votre main.'
    : `Dans votre main${NBSP}: ${taken.map((column, at) => `${PLACES[at]} la ${column}`).join(', ')}.`;
export const packetCaption = (index) => `Votre paquet du ${GATHERS[index]}`;
export const DEALT = 'Distribué, trois par ligne.';

// What to do next: said in the guided way before each gather, and in every
// way once the numbers are to be named.
const others = (column) => [1, 2, 3].filter((other) => other !== column);
export function guide(column) {
  const [one, other] = others(column);
  return (
    `Prenez d'abord la colonne ${one} ou la ${other}, puis la ${column}, la mienne, au milieu, ` +
    'puis la dernière.'
  );
}
// A take refused in the guided way: the spectator's column too soon, or
// another where it belongs.
export function refused(column, asked) {
  const [one, other] = others(column);
  return asked === column
    ? `Pas encore la colonne ${column}${NBSP}: c'est la mienne, elle va au milieu. ` +
        `Prenez d'abord la ${one} ou la ${other}.`
    : `Maintenant la colonne ${column}, la mienne, au milieu.`;
}
export const nameIt = (column, guided) =>
  guided
    ? `Mon nombre est au milieu de la colonne ${column}, sur la ligne 5${NBSP}: touchez-le ou tapez-le. ` +
      `Ou ramassez une 3e fois, la ${column} au milieu, et prenez la 14e carte.`
    : `Quel est mon nombre${NBSP}? Touchez-le dans la grille ou tapez-le${NBSP}; ou ramassez une 3e fois et comptez.`;
export const countIt = (guided) =>
  guided
    ? `Comptez depuis le dessus${NBSP}: mon nombre est la 14e carte. Touchez-la ou tapez-la.`
    : `Quelle carte est la mienne${NBSP}? Touchez-la dans le paquet ou tapez-la.`;
const arrivalName = ({ row, place }) =>
  row ? `sur la ligne ${row} de la 3e grille` : `à la place ${place} du paquet, après un 3e ramassage`;
export const arrival = (target) => `Amenez mon nombre ${arrivalName(target)}.`;
export const THIRD_GATHER = 'Ramassez une 3e fois.';
export const nameArrived = ({ row, place }, column) =>
  row
    ? `Mon nombre est dans la colonne ${column}${NBSP}: lequel est sur la ligne ${row}${NBSP}? Touchez-le ou tapez-le.`
    : `Quelle carte est à la place ${place}${NBSP}? Touchez-la ou tapez-la.`;

// The number named.
export const ANSWER_LABEL = `Mon nombre${NBSP}: `;
export const ANSWER_RANGE = 'De 1 à 27';
export const ANSWER = 'Répondre';
export const NOT_A_NUMBER = 'Un nombre de 1 à 27, en chiffres.';

// The verdict and its reason, replayed on the round: the first gather that
// put the spectator's column elsewhere than wanted, where the number went
// then, and where a magician would still find it.
const sumOf = (places) =>
  unbroken([`1 + ${places[0]} + 3 × ${places[1]}`, ...(places.length > 2 ? [`9 × ${places[2]}`] : [])].join(' + '));

export function verdict({ found, named, secret, target }) {
  if (found) return `Oui, c'est mon nombre${NBSP}: ${secret}${NBSP}!`;
  if (named === secret) return `C'est bien mon nombre, ${secret}, mais il n'est pas arrivé ${arrivalName(target)}.`;
  return `Non, vous avez nommé ${named}${NBSP}; mon nombre était ${secret}.`;
}

// went: { gather, put, wanted, column, row, place, nextRow }, row being the
// number's in its column before that gather.
export function wentWrong(secret, { gather, put, wanted, column, row, place, nextRow }) {
  const third = Math.floor((place - 1) / 9);
  const sum = third ? unbroken(`${9 * third} + ${row} = ${place}`) : String(place);
  const fell = nextRow ? `${NBSP}: il est tombé sur la ligne ${nextRow} de la ${nth(gather + 2)} grille.` : '.';
  return (
    `Au ${GATHERS[gather]}, vous avez mis la colonne ${column}, la mienne, ${PLACED[put]} (${put}) et non ` +
    `${PLACED[wanted]} (${wanted}). Mon ${secret}, ${nthMasculine(row)} de sa colonne, a pris la place ${sum}${fell}`
  );
}

// Where the number was at the end, from the places of the spectator's
// column at each gather (put): its row in the last grid and, after a third
// gather, its place in the packet.
export function stillThere({ put, row, column, place, wrong }) {
  const where =
    `sur la ligne ${sumOf(put.slice(0, 2))}${NBSP}=${NBSP}${row} de la 3e grille, dans la colonne ${column} ` +
    'de ma 3e réponse' +
    (place ? `, puis, après le 3e ramassage, à la place ${sumOf(put)}${NBSP}=${NBSP}${place} du paquet` : '');
  return wrong
    ? `Un magicien l'aurait encore trouvé${NBSP}: ${where}.`
    : `Vos ramassages étaient justes${NBSP}: mon nombre était ${where}.`;
}

// The spectator's number in the verdict's figures: framed, a word under it.
export const MINE_WORD = 'le mien';
export const MINE_SAID = ', mon nombre';
export const REPLAYED = 'Votre partie rejouée';
// Said, not shown (the grid shows it), after each answer: the numbers of
// the spectator's column, for a learner who plays by ear.
export const columnSaid = (column, numbers) => `Colonne ${column}, de haut en bas${NBSP}: ${numbers.join(', ')}.`;
export const packetSaid = (numbers) => `Du dessus${NBSP}: ${numbers.join(', ')}.`;
