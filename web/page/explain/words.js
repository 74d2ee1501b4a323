// Words of "Comment je l'ai trouvé".

// The opening words of "Avec de vraies cartes" (CARDS_WORDS), a link to the
// recipe to print (cartes.html): on a phone the step has no room for
// another line.
export const RECIPE_LINK = 'Avec de vraies cartes';
