// The words of the page when the explanation's own script cannot load.
export const CANNOT_LOAD =
  'L’explication n’a pas pu être chargée : la page n’a pas pu lire son second script. ' +
  'Vérifiez la connexion à Internet, puis réessayez.';
export const TRY_AGAIN = 'Réessayer';
