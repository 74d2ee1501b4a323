// The words of the page when its second script cannot load.
const CHECK = 'la page n’a pas pu lire son second script. Vérifiez la connexion à Internet, puis réessayez.';
export const CANNOT_LOAD = `L’explication n’a pas pu être chargée : ${CHECK}`;
export const PRACTICE_CANNOT_LOAD = `« À vous » n’a pas pu être chargé : ${CHECK}`;
export const TRY_AGAIN = 'Réessayer';
