// What the page says of each write of the program, on the writes of the
// console program with the deal fixed (tests/data): a grid column by column,
// then the line it waits on, without the " :" that ends a prompt.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { utterance } = require('./spoken.js');

const transcript = fs.readFileSync(path.join(__dirname, '../tests/data/zero_deal_2_2_2.txt'), 'latin1');

// The program's writes, each up to the read that follows it.
function writes(text) {
  const ends = /(commencer\.\r\n|\?  :  |est le : \d+|programme\.)/g;
  const found = [];
  let from = 0;
  for (const match of text.matchAll(ends)) {
    found.push(text.slice(from, match.index + match[0].length));
    from = match.index + match[0].length;
  }
  return found;
}

const column = (...numbers) => numbers.map((number) => String(number).padStart(2, '0')).join(', ');

test('each write of a game is said as its grid by columns, then its last line', () => {
  const [opening, first, second, third, reveal, closing] = writes(transcript);
  const cases = [
    [opening, 'Si vous ete pret appuyiez sur ENTER pour commencer.'],
    [
      first,
      `Colonne 1 : ${column(1, 2, 3, 4, 5, 6, 7, 8, 9)}. Colonne 2 : ${column(10, 11, 12, 13, 14, 15, 16, 17, 18)}. ` +
        `Colonne 3 : ${column(19, 20, 21, 22, 23, 24, 25, 26, 27)}. Dans quelle colonne se trouve votre numero ?`,
    ],
    [
      second,
      `Colonne 1 : ${column(1, 4, 7, 10, 13, 16, 19, 22, 25)}. Colonne 2 : ${column(2, 5, 8, 11, 14, 17, 20, 23, 26)}. ` +
        `Colonne 3 : ${column(3, 6, 9, 12, 15, 18, 21, 24, 27)}. Dans quelle colonne ce trouve votre numero ?`,
    ],
    [third, /^Colonne 1 : 01, 10, 19, 02, 11, 20, 03, 12, 21\. .* Dans quelle colonne ce trouve votre numero \?$/],
    ['Entrer un choix correct  :  ', 'Entrer un choix correct'],
    [reveal, 'Le numero que vous avez choisie est le : 14'],
    [closing, 'Merci de votre test. Appuyiez sur entrer pour quitter le programme.'],
    ['\r\n', ''],
  ];
  for (const [write, said] of cases) {
    if (said instanceof RegExp) assert.match(utterance(write), said);
    else assert.equal(utterance(write), said);
  }
});

test('rows cut short are no grid, and the banner says nothing', () => {
  const rows = transcript.split('\r\n').filter((line) => line.includes('|'));
  const eight = '\r\n' + rows.slice(0, 8).join('\r\n') + '\r\n\r\nDans quelle colonne se trouve votre numero ?  :  ';
  assert.equal(utterance(eight), 'Dans quelle colonne se trouve votre numero ?');
  const banner = transcript.slice(0, transcript.indexOf('Le programme'));
  assert.equal(utterance(banner), '');
});
