// The page's own words, in French as the program's are: what it shows and
// says around the program (the hints, the end of a run, the labels of the
// console) and the words of "Comment je l'ai trouvé". What the program itself
// writes is in game/program_output.js. The tests build what they expect from
// here, so that a change of wording is made once.
const NBSP = '\u00a0';

// --- Around the console -------------------------------------------------------

// The page's line after the prompt: at the first question, once, that a
// column answers a tap or a click; at a re-prompt and after a run lost to a
// non-number, what an answer is, which neither the re-prompt nor the report
// says.
export const TAP_HINT = 'Touchez la colonne de votre nombre pour répondre.';
export const CLICK_HINT = 'Cliquez sur la colonne de votre nombre pour répondre, ou tapez 1, 2 ou 3.';
export const ANSWER_HINT = 'Une réponse est un chiffre : 1, 2 ou 3.';
// After the reveal, the program waits for an Enter that its text does not
// ask for.
export const REVEAL_TAP_HINT = 'Touchez Entrée pour continuer.';
export const REVEAL_KEY_HINT = 'Appuyez sur Entrée pour continuer.';

// A new deal at any time during a game; Rejouer at its end.
export const RESTART = 'Recommencer';

// The end of a run, on the status line and said: they tell the program's
// exit status, 0 and 1, in a player's words.
export const GAME_OVER = 'La partie est finie.';
export const STOPPED_ON_ERROR = 'La partie s’est arrêtée sur une erreur.';
export const cannotStart = (error) => `Le programme n’a pas pu démarrer : ${error}`;
export const NO_WEBASSEMBLY =
  'Ce navigateur ne peut pas faire tourner le programme : il lui faut WebAssembly, ' +
  'qui y est absent ou désactivé.';

// The console's labels: a grid's name and its column headers, and the cue
// before standard error, seen and heard.
export const gridName = (count) => `Grille ${count}`;
export const columnName = (column) => `Colonne ${column}`;
export const ERROR_CUE = 'Sortie d’erreur :';

// --- "Comment je l'ai trouvé" -------------------------------------------------

export const EXPLANATION_TITLE = "Comment je l'ai trouvé";
export const EXPLANATION_ARRIVED = `${EXPLANATION_TITLE}${NBSP}: l'explication est sous la console.`;
export const ORDINALS = ['1re', '2e', '3e'];
export const gridCaption = (index) => `${ORDINALS[index]} grille`;

export const PREVIOUS = 'Précédent';
export const NEXT = 'Suivant';
export const SHOW_ALL = 'Tout voir';
export const stepHeading = (at, total, title) => `Étape ${at} sur ${total}${NBSP}: ${title}`;
// A step as said on Suivant: its heading, a full stop unless it ends in one
// or an ellipsis, and its words.
export const stepSaid = (heading, words) => `${heading}${/[.…]$/.test(heading) ? '' : '.'} ${words}`;

// The steps' titles, in order, and the words of each, from the game read.
export const STEP_TITLES = [
  'la 1re grille',
  'le 1er ramassage',
  'la 2e grille',
  'le 2e ramassage',
  'la 3e grille',
  'votre nombre',
  'et si…',
];

export const stepWords = {
  firstGrid: (named) =>
    `Vous avez nommé la colonne ${named}${NBSP}: votre nombre est l'un de ses 9 nombres, ` +
    'cerclés. Ce sont les candidats, les nombres qui peuvent encore être le vôtre.',
  firstGather: (named) =>
    `Le programme a ramassé les colonnes en un paquet, la colonne ${named} au milieu${NBSP}: ` +
    'les 9 candidats y ont les places 10 à 18. Distribuées trois par ligne, ces places tombent ' +
    'sur les lignes 4 à 6.',
  secondGrid: (named) =>
    `Ainsi distribué, le paquet est la 2e grille${NBSP}: les 9 candidats sont sur les lignes 4 à 6, ` +
    `surlignées. Vous avez nommé la colonne ${named}${NBSP}: il y en reste 3, cerclés.`,
  secondGather: (named) =>
    `Ramassés de même, la colonne ${named} au milieu, les 3 candidats ont les places ` +
    '13 à 15, le milieu du milieu du paquet. Distribuées, ces places tombent sur la ligne 5.',
  thirdGrid: (named, revealed) =>
    'Les 3 candidats sont sur la ligne 5, surlignée, un par colonne. Vous avez nommé la ' +
    `colonne ${named}${NBSP}: celui qui y reste, ${revealed}, est le nombre révélé.`,
  yourNumber:
    'Trois réponses désignent toujours un seul des 27 nombres (3 × 3 × 3 = 27). ' +
    `Ce n'est pas le vôtre${NBSP}? Une réponse ne désignait pas sa colonne${NBSP}: donnez-le, ` +
    'ou touchez-le dans la 1re grille.',
};

// The grids' labels: "ligne" over the rows' numbers, each row's name as
// heard.
export const ROW_WORD = 'ligne';
export const rowName = (row) => `Ligne ${row}`;
export const SHORT_COLUMN = 'col. ';
export const NAMED_TAG = 'nommée';
export const CANDIDATE = ', candidat';
export const YOURS_WORD = 'vous';
export const YOURS_SAID = ', votre nombre';

// The packet between two grids.
export const packetCaption = (index) => `Le paquet entre la ${ORDINALS[index]} et la ${ORDINALS[index + 1]} grille`;
export const PACKET_LEGEND = `En petit, devant chaque nombre${NBSP}: sa place dans le paquet.`;
export const GATHERED = 'Ramassé';
export const DEALT = 'Distribué, trois par ligne';
export const PLACE_WORD = 'place ';
export const blockName = ({ column, from, to }, named) =>
  `La colonne ${column}` + (column === named ? ', nommée, au milieu' : '') + `${NBSP}: places ${from} à ${to}`;

// "Quel était votre nombre ?"
export const YOUR_NUMBER_QUESTION = `Quel était votre nombre${NBSP}? `;
export const YOUR_NUMBER_RANGE = 'De 1 à 27';
export const SEE = 'Voir';
export const NOT_A_NUMBER = 'Un nombre de 1 à 27, en chiffres.';
// What the page says of a number followed through the game: leftAt, the
// index of the answer that did not name its column (-1 for none), named the
// column then named and column the number's.
export function followedSentence({ number, leftAt, named, column }) {
  if (leftAt < 0) return `Votre ${number} est bien le nombre révélé${NBSP}: à chaque réponse, vous avez nommé sa colonne.`;
  return (
    `À la ${ORDINALS[leftAt]} réponse, vous avez nommé la colonne ${named}${NBSP}; ` +
    `votre ${number} était dans la colonne ${column}.`
  );
}

// "Et si…": where the named column goes in each packet.
export const PLACES = ['dessus', 'milieu', 'dessous'];
export const GATHERS = ['1er ramassage', '2e ramassage'];
export const whatIfWords = (number) =>
  `Et si la colonne nommée allait dessus ou dessous${NBSP}? Votre 1re grille rejouée pour ` +
  `votre ${number} (dessus vaut 0, milieu 1, dessous 2)${NBSP}:`;
// The row number lands on from the places chosen, as a sum; readRow, the
// row that the program reads.
export function whatIfSentence(places, row, readRow) {
  const [first, second] = places.map((place) => PLACES[place]);
  const sum =
    `${first[0].toUpperCase()}${first.slice(1)}, puis ${second}${NBSP}: ` +
    `1 + ${places[0]} + 3 × ${places[1]} = ${row}${NBSP}: votre nombre `;
  return row === readRow
    ? sum + `est sur la ${readRow}e ligne de la colonne nommée, celle que le programme lit${NBSP}: il le nomme.`
    : sum +
        `serait sur la ${row}e ligne de la colonne nommée, et le programme, qui lit toujours ` +
        `la ${readRow}e, nommerait un autre nombre.`;
}
