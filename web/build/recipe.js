// Writes the recipe for real cards (site/cartes.html) from its template:
// the deal, places 1 to 27 laid out row by row, and the table of the 27
// places after a third gather, each with where the named column goes at
// each gather, as the explanation's arrival step reckons it (base3.js).
//
//   node recipe.js cartes.html site/cartes.html
import fs from 'node:fs';
import { placesFor } from '../page/explain/base3.js';
import { GATHERS, PLACES } from '../page/explain/words.js';

const [template, output] = process.argv.slice(2);
const COLUMNS = 3;
const ROWS = 9;
const row = (cells) => `<tr>${cells.join('')}</tr>`;

const deal = [
  '<table class="recipe-grid">',
  `<thead>${row(['<td></td>', ...[1, 2, 3].map((column) => `<th scope="col">Colonne ${column}</th>`)])}</thead>`,
  '<tbody>',
  ...Array.from({ length: ROWS }, (_, at) =>
    row([
      `<th scope="row">Ligne ${at + 1}</th>`,
      ...Array.from({ length: COLUMNS }, (_, column) => `<td>${at * COLUMNS + column + 1}</td>`),
    ]),
  ),
  '</tbody></table>',
].join('\n');

// Three tables of nine places side by side, so that the page holds them.
const places = [0, 1, 2]
  .map((third) => {
    const first = third * ROWS + 1;
    // "1er ramassage" is heard whole; "1er" is seen, under the tables' title.
    const heads = [
      '<th scope="col">Place</th>',
      ...GATHERS.map((gather) => gather.split(' ')).map(
        ([ordinal, word]) => `<th scope="col">${ordinal}<span class="visually-hidden"> ${word}</span></th>`,
      ),
    ];
    const rows = Array.from({ length: ROWS }, (_, at) => {
      const place = first + at;
      return row([`<th scope="row">${place}</th>`, ...placesFor({ place }).map((digit) => `<td>${PLACES[digit]}</td>`)]);
    });
    return [
      '<table class="recipe-table">',
      `<caption>Places ${first} à ${first + ROWS - 1}</caption>`,
      `<thead>${row(heads)}</thead>`,
      `<tbody>${rows.join('\n')}</tbody></table>`,
    ].join('\n');
  })
  .join('\n');

const html = fs.readFileSync(template, 'utf8');
for (const mark of ['<!-- deal -->', '<!-- places -->']) {
  if (!html.includes(mark)) throw new Error(`${template} has no ${mark}`);
}
fs.writeFileSync(output, html.replace('<!-- deal -->', () => deal).replace('<!-- places -->', () => places));
