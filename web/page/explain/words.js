// Words of "Comment je l'ai trouvé".

// The link from "Avec de vraies cartes" to the recipe to print (cartes.html).
export const RECIPE_LINK = 'La recette à imprimer';
