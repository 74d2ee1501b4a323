// The words of « À vous »'s offer, apart from the others (words.js): the
// offer is on the page from the start, in its first script, and the rest
// comes with the second.
const NBSP = '\u00a0';

export const OFFER = `À vous${NBSP}: soyez le magicien`;
export const TITLE = 'À vous';
export const OPENED = `${TITLE}${NBSP}: soyez le magicien, sous la console.`;
