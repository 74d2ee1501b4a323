// The words of "Comment je l'ai trouvé", in French as the program's are:
// its steps' headings and sentences, its figures' captions and labels, as
// seen and as heard. The steps' titles stand in their list (step_list.js).
// The tests build what they expect from here, so that a change of wording
// is made once.
import { NBSP } from '../words.js';

export const EXPLANATION_TITLE = "Comment je l'ai trouvé";
export const EXPLANATION_ARRIVED = `${EXPLANATION_TITLE}${NBSP}: l'explication est sous la console.`;
// Ordinals as the explanation writes them, feminine (une ligne, une place,
// une grille, une réponse), and masculine (un nombre, un bloc).
const nth = (count) => (count === 1 ? '1re' : `${count}e`);
const nthMasculine = (count) => (count === 1 ? '1er' : `${count}e`);
const ORDINALS = [1, 2, 3].map(nth);
export const gridCaption = (index) => `${ORDINALS[index]} grille`;

export const PREVIOUS = 'Précédent';
export const NEXT = 'Suivant';
export const SHOW_ALL = 'Tout voir';
export const stepHeading = (at, total, title) => `Étape ${at} sur ${total}${NBSP}: ${title}`;
// A step as said on Suivant: its heading, a full stop unless it ends in one
// or an ellipsis, and its words.
export const stepSaid = (heading, words) => `${heading}${/[.…]$/.test(heading) ? '' : '.'} ${words}`;

// Where the named column goes in a packet, and its thirds.
export const PLACES = ['dessus', 'milieu', 'dessous'];
export const GATHERS = ['1er ramassage', '2e ramassage', '3e ramassage'];
const Capital = (word) => `${word[0].toUpperCase()}${word.slice(1)}`;
// A formula, unbroken from one line to the next.
const unbroken = (formula) => formula.replace(/ /g, NBSP);

// The number followed (the one revealed, or the one the player gave), in
// the words of a step: among a grid's candidates or not; in a packet, its
// place, 9 for each third above it plus its row, and the row it falls on.
// yours: whether it is the player's, as far as the page knows; the number
// revealed that the player said was not theirs is only "le 14".
const theNumber = (number, yours = true) => `${yours ? 'votre' : 'le'} ${number}`;
const TheNumber = (number, yours) => Capital(theNumber(number, yours));
export const yoursInGrid = (number, kept, yours = true) =>
  `${TheNumber(number, yours)}, encadré, ${kept ? 'en est' : "n'en est pas"}.`;
// A place becomes a row as the packet is dealt three to a row: the rule is
// said where a pupil first meets it.
export function yoursInPacket({ number, row, third, place, nextRow, yours = true }) {
  const sum = third ? unbroken(`${9 * third} + ${row} = ${place}`) : String(place);
  return (
    `${TheNumber(number, yours)}, ${nthMasculine(row)} de sa colonne, a la place ${sum}${NBSP}: il tombe ` +
    `sur la ligne ${nextRow} (${unbroken(`${place} ÷ 3`)}, arrondi au-dessus).`
  );
}

export const stepWords = {
  firstGrid: (named) =>
    `Vous avez nommé la colonne ${named}${NBSP}: votre nombre est l'un de ses 9 nombres, cerclés, ` +
    "les candidats, ceux qui peuvent encore être le vôtre. Les 18 autres sont écartés.",
  firstGather: (named) =>
    `Le programme ramasse les colonnes en un paquet, la ${named} au milieu. Ses trois tiers${NBSP}: ` +
    `dessus, places 1 à 9${NBSP}; milieu, 10 à 18, les candidats${NBSP}; dessous, 19 à 27. Distribué ` +
    `trois par ligne, chaque tiers fait trois lignes${NBSP}: le milieu, les lignes 4 à 6.`,
  secondGrid: (named) =>
    `Les 9 candidats remplissent trois lignes entières, 4 à 6, surlignées${NBSP}: trois dans chaque ` +
    `colonne. Quelle que soit la colonne nommée, il en reste 3${NBSP}; vous avez nommé la colonne ` +
    `${named}${NBSP}: les siens sont cerclés.`,
  secondGather: (named) =>
    `Ramassée au milieu, la colonne ${named} a les places 10 à 18. Ses 3 candidats, sur ses lignes 4 à 6, ` +
    `ont les places 9 + 4 à 9 + 6, 13 à 15${NBSP}: le milieu du milieu. Distribuées, ces trois places ` +
    'tombent sur la seule ligne 5.',
  thirdGrid: (named, revealed) =>
    `Les 3 candidats sont sur la ligne 5, surlignée, un par colonne. Vous avez nommé la colonne ${named}${NBSP}: ` +
    `celui qui y reste, ${revealed}, au milieu de la colonne, est le nombre révélé.`,
  // checkAt: the step that finds the wrong answer, when it is not the next.
  revealedYours: (number, revealed, { yours = true, checkAt = null } = {}) => {
    const check = checkAt ? `l'étape ${checkAt}` : "l'étape suivante";
    if (!yours) return `Ce n'est pas le vôtre, avez-vous dit${NBSP}: ${check} cherche la réponse fausse.`;
    return number === revealed
      ? "C'est le vôtre, encadré."
      : `Le vôtre, ${number}, encadré, n'en est pas${NBSP}: voyez ${check}.`;
  },
  yourNumber:
    `Ce n'est pas le vôtre${NBSP}? Donnez-le, ou choisissez-le dans la 1re grille${NBSP}: je nommerai ` +
    'chaque réponse fausse.',
  threeQuestions:
    `Chaque réponse garde une colonne sur trois${NBSP}: elle divise les candidats par 3, de 27 à 9, puis 3, ` +
    `puis 1. D'où trois questions, car ${unbroken('27 = 3 × 3 × 3')}. Avec 81 nombres, ` +
    `${unbroken('3 × 3 × 3 × 3')}, il en faudrait ` +
    'quatre, et avec 9 nombres, deux.',
  // row: where the number revealed stood in the second grid. A sentence
  // for each idea: the third, its block, the row in the block.
  whyRow5: (revealed, row) => {
    const group = Math.ceil(row / 3);
    return [
      'Le 2e ramassage met la colonne nommée dans un tiers du paquet.',
      `Distribué, ce tiers fait un bloc de trois lignes${NBSP}: le 2e ramassage choisit le bloc.`,
      'Dans son tiers, la colonne garde son ordre.',
      'Ses lignes 1 à 3 tombent sur la 1re ligne du bloc, 4 à 6 sur la 2e, 7 à 9 sur la 3e.',
      'Le 1er ramassage choisit donc la ligne du bloc.',
      `Dans votre partie, le ${revealed}, ligne ${row} de la 2e grille, tombe donc sur la ${nth(group)} ligne du bloc.`,
      `Le 2e ramassage, au milieu, a choisi le 2e bloc${NBSP}: sa ${nth(group)} ligne est la ${3 + group}.`,
    ].join(' ');
  },
  base3:
    `Comptez dessus 0, milieu 1, dessous 2. La ligne moins 1 vaut le 1er ramassage plus 3 fois le 2e. ` +
    `Dans votre partie, milieu deux fois${NBSP}: ${unbroken('5 − 1 = 4 = 1 + 3 × 1')}. ` +
    `C'est écrire 4 en base 3, avec les seuls chiffres 0, 1 et 2${NBSP}: 11. ` +
    `Le 2e ramassage donne le chiffre des trois, le 1er celui des unités. ` +
    `Un 3e ramassage, avec de vraies cartes, donne celui des neuf${NBSP}: de 000 à 222, soit 0 à 26.`,
};

// The candidates, answer after answer, with 27 numbers and with 81.
export const CHAINS = [`27 → 9 → 3 → 1${NBSP}: 3 réponses`, `81 → 27 → 9 → 3 → 1${NBSP}: 4 réponses`];

// The grids' labels: "ligne" over the rows' numbers, each row's name as
// heard.
export const ROW_WORD = 'ligne';
export const rowName = (row) => `Ligne ${row}`;
export const SHORT_COLUMN = 'col. ';
export const NAMED_TAG = 'nommée';
export const CANDIDATE = ', candidat';
export const YOURS_WORD = 'vous';
export const YOURS_SAID = ', votre nombre';

// The packet between two grids, and after a third gather.
export const packetCaption = (index) => `Le paquet entre la ${ORDINALS[index]} et la ${ORDINALS[index + 1]} grille`;
export const LAST_PACKET = 'Le 3e paquet';
export const PACKET_LEGEND = `En petit${NBSP}: la place de chaque nombre.`;
export const GATHERED = 'Ramassé';
export const DEALT = 'Distribué, trois par ligne';
export const PLACE_WORD = 'place ';
// A third of the packet, as heard: "Milieu, places 10 à 18 : la colonne 2, nommée".
export const blockName = ({ column, from, to }, third, named) =>
  `${Capital(PLACES[third])}, places ${from} à ${to}${NBSP}: la colonne ${column}` +
  (column === named ? ', nommée' : '');

// The rows a number lands on, by the place of the named column at each of
// two gathers: the second's in rows, the first's in columns.
export const RULE_CAPTION = 'La ligne d’arrivée, selon les deux ramassages';
export const ruleCell = (row) => `ligne ${row}`;
export const PROGRAM_TAG = 'le tour';
// Under the places: the block each third of the second gather falls on,
// the row in it each third of the first gives.
export const RULE_ROWS = ['lignes 1 à 3', 'lignes 4 à 6', 'lignes 7 à 9'];
export const RULE_COLUMNS = ['1re du bloc', '2e du bloc', '3e du bloc'];

// "Quel était votre nombre ?"
export const YOUR_NUMBER_QUESTION = `Quel était votre nombre${NBSP}? `;
export const YOUR_NUMBER_RANGE = 'De 1 à 27';
export const SEE = 'Voir';
export const NOT_A_NUMBER = 'Un nombre de 1 à 27, en chiffres.';
// What the page says of a number followed through the game: wrong, each
// answer that did not name its column ({ at, the answer's index; named, the
// column named; column, the number's }), none when it is the number
// revealed.
const COUNTS = ['', 'une', 'deux', 'trois'];
export function followedSentence({ number, wrong }) {
  if (!wrong.length) {
    return `Votre ${number} est bien le nombre révélé${NBSP}: à chaque réponse, vous avez nommé sa colonne.`;
  }
  if (wrong.length === 1) {
    const [{ at, named, column }] = wrong;
    return (
      `À la ${ORDINALS[at]} réponse, vous avez nommé la colonne ${named}${NBSP}; ` +
      `votre ${number} était dans la colonne ${column}.`
    );
  }
  const [first, ...later] = wrong;
  const each = [
    `à la ${ORDINALS[first.at]}, vous avez nommé la colonne ${first.named}, votre ${number} était dans la ${first.column}`,
    ...later.map(({ at, named, column }) => `à la ${ORDINALS[at]}, la ${named}, il était dans la ${column}`),
  ];
  return `${Capital(COUNTS[wrong.length])} réponses fausses${NBSP}: ${each.join(`${NBSP}; `)}.`;
}

// "Et si…", "Avec de vraies cartes", "À l'envers": a choice for each gather.
const placesSaid = (places) => {
  const words = places.map((place) => PLACES[place]);
  const last = words.pop();
  return `${Capital([...words, ''].join(', ')).replace(/, $/, '')}, puis ${last}`;
};
const sumOf = (places) =>
  unbroken([`1 + ${places[0]} + 3 × ${places[1]}`, ...(places.length > 2 ? [`9 × ${places[2]}`] : [])].join(' + '));
export const whatIfWords = (number, yours = true) =>
  `Et si la colonne nommée allait dessus ou dessous${NBSP}? Votre 1re grille rejouée pour ` +
  `${theNumber(number, yours)}, sa colonne nommée (dessus vaut 0, milieu 1, dessous 2)${NBSP}:`;
// The row number lands on from the places chosen, as a sum; readRow, the
// row that the program reads, and named, the number it names there.
export function whatIfSentence({ places, number, row, readRow, named, yours = true }) {
  const sum = `${placesSaid(places)}${NBSP}: ${sumOf(places)}${NBSP}=${NBSP}${row}${NBSP}: ${theNumber(number, yours)} `;
  return row === readRow
    ? sum + `est sur la ${nth(readRow)} ligne, celle que lit le programme${NBSP}: il le nomme.`
    : sum + `serait sur la ${nth(row)} ligne${NBSP}; le programme, qui lit la ${nth(readRow)}, nommerait ${named}.`;
}

// The opening words of CARDS_WORDS, a link to the recipe to print
// (cartes.html).
export const RECIPE_LINK = 'Avec de vraies cartes';
export const CARDS_WORDS =
  `Avec de vraies cartes, un 3e ramassage, puis on compte depuis le dessus${NBSP}: ` +
  'place 1 + 1er + 3 × 2e + 9 × 3e.';
export function cardsSentence({ places, number, place, row, readRow, named, yours = true }) {
  const read =
    row === readRow
      ? `la ${nth(row)} ligne, celle que lit le programme`
      : `la ${nth(row)} ligne${NBSP}; le programme, qui lit la ${nth(readRow)}, nommerait ${named}`;
  return (
    `${placesSaid(places)}${NBSP}: ${sumOf(places)}${NBSP}=${NBSP}${place}${NBSP}: ${theNumber(number, yours)} est la ` +
    `${nth(place)} carte. Avant, sur ${read}.`
  );
}

export const ARRIVAL_WORDS =
  `À l'inverse, le magicien choisit d'abord où arrivera la carte${NBSP}: les chiffres en base 3 de ` +
  `l'arrivée moins 1, des unités vers le haut, disent où mettre la colonne nommée.`;
export const ARRIVAL_LABEL = `Arrivée voulue${NBSP}: `;
export const ARRIVAL_ROWS = 'Une ligne de la 3e grille, en deux ramassages';
export const ARRIVAL_PLACES = 'Une place du paquet, en trois ramassages';
export const arrivalOption = ({ row, place }) => (row ? `ligne ${row}` : `place ${place}`);
// target: { row } or { place }; landed: where the replay put number.
export function arrivalSentence({ row, place }, places, { number, landed, yours = true }) {
  const target = row || place;
  const digits = [...places].reverse().join('');
  const each = places.map((at, gather) => `${PLACES[at]} (${at}) au ${gather ? nth(gather + 1) : GATHERS[0]}`);
  const where = row ? `sur la ${nth(landed)} ligne` : `à la ${nth(landed)} place`;
  return (
    `${Capital(arrivalOption({ row, place }))}${NBSP}: ${unbroken(`${target} − 1 = ${target - 1} = `)}` +
    `${sumOf(places).slice(4)}, soit ${digits} en base 3${NBSP}: ${each.join(', ')}. ` +
    `${TheNumber(number, yours)} arrive ${where}.`
  );
}

// The 27 places of a third gather in base 3, and the way in for a player
// whose number was not the one revealed.

// The 27 places after a third gather, by the row of the third grid and the
// third that gather puts the named column in; each place minus 1 in base 3.
export const PLACES_CAPTION = 'Après un 3e ramassage, la place et la place moins 1 en base 3';
export const PLACES_GATHER = '3e ramassage';
export const placesOfThird = (third) => `places ${9 * third + 1} à ${9 * third + 9}`;
export const rowHeader = (row) => `ligne ${row}`;
export const placeCell = (place, digits) => `place ${place}, ${place - 1} s’écrit ${digits} en base 3`;

// At the reveal, beside the cue to the explanation: the way in for a player
// whose number was not the one revealed, straight to the wrong answer.
export const NOT_YOURS_CUE = `Ce n'est pas votre nombre${NBSP}?`;
// The step that finds the wrong answer, first when the player took that
// way in; and the number revealed as heard where it is framed.
export const NOT_YOURS_WORDS =
  `Ce n'est pas votre nombre${NBSP}: une réponse au moins n'a pas nommé sa colonne. Donnez-le, ou ` +
  `choisissez-le dans la 1re grille${NBSP}: chaque réponse fausse sera nommée.`;
export const REVEALED_SAID = ', le nombre révélé';
