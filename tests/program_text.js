// What the program writes that the browser tests wait for and read: its
// prompts, the reveal, the closing line, the banner's frame and a grid row
// as the page shows them (line ends as LF).
'use strict';

module.exports = {
  START: 'Si vous ete pret appuyiez sur ENTER pour commencer.',
  FIRST: 'Dans quelle colonne se trouve votre numero ?  :  ',
  LATER: 'Dans quelle colonne ce trouve votre numero ?  :  ',
  REPROMPT: 'Entrer un choix correct  :  ',
  REVEAL: /Le numero que vous avez choisie est le : (\d+)$/,
  CLOSING: 'Merci de votre test. Appuyiez sur entrer pour quitter le programme.',
  BANNER: ' '.repeat(17) + '/'.repeat(43),
  ROW: / {32}\|(\d\d)\|  \|(\d\d)\|  \|(\d\d)\|$/gm,
};
