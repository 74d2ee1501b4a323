// What the program writes that the browser tests wait for and read: its
// prompts, the reveal, the closing line, the banner's frame and a grid row
// as the page shows them (line ends as LF); and the grids read from it.
'use strict';

const ROW = / {32}\|(\d\d)\|  \|(\d\d)\|  \|(\d\d)\|$/gm;

// Every grid row in the text, each as its 3 numbers.
const gridRows = (text) => [...text.matchAll(ROW)].map((match) => match.slice(1).map(Number));

// The column, 1 to 3, that holds a number in a grid of rows.
const columnOf = (grid, number) => grid.find((row) => row.includes(number)).indexOf(number) + 1;

module.exports = {
  START: 'Si vous ete pret appuyiez sur ENTER pour commencer.',
  FIRST: 'Dans quelle colonne se trouve votre numero ?  :  ',
  LATER: 'Dans quelle colonne ce trouve votre numero ?  :  ',
  REPROMPT: 'Entrer un choix correct  :  ',
  REVEAL: /Le numero que vous avez choisie est le : (\d+)$/,
  CLOSING: 'Merci de votre test. Appuyiez sur entrer pour quitter le programme.',
  BANNER: ' '.repeat(17) + '/'.repeat(43),
  gridRows,
  columnOf,
};
