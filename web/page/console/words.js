// The console's own words: a grid's name, seen by a screen reader. Its
// columns' names and the cue before standard error are shared (../words.js);
// the labels written before the script runs stay in index.html.
export const gridName = (count) => `Grille ${count}`;
