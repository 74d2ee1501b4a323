// Words of "Comment je l'ai trouvé" that only the explanation says: the
// places of a third gather written in base 3, and the way in for a player
// whose number was not the one revealed.
const NBSP = '\u00a0';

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
