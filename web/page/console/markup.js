// The console's markup: how a banner line, a grid's row and its column
// headers, and the cue before standard error are written, the same in the
// page and in the opening that the build writes into index.html. The text
// inside is the program's own: spaces that merely centre a line on an
// 80-column console stay in it, hidden (class pad); the elements marked
// data-page are the page's own and left out of a copy.
import { ERROR_CUE, columnName } from '../words.js';

export const escapeHtml = (text) =>
  text.replace(/[&<>]/g, (character) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[character]);

// A screen reader hears the banner's words, its frame hidden from it.
export function bannerLineMarkup(shape) {
  const parts = shape.parts.map(({ text, frame }) =>
    frame ? `<span aria-hidden="true">${escapeHtml(text)}</span>` : `<span>${escapeHtml(text)}</span>`,
  );
  return `<span class="pad">${shape.pad}</span>${parts.join('')}\n`;
}

// Each cell carries its column, which a tap on it answers.
export function gridRowMarkup(shape) {
  const cells = shape.cells.map(
    (number, at) =>
      `<span class="pad">${shape.pads[at]}</span><span role="cell" data-column="${at + 1}">` +
      `<span aria-hidden="true">|</span>${number}<span aria-hidden="true">|</span></span>`,
  );
  return `<div role="row">${cells.join('')}<span class="pad">\n</span></div>`;
}

export function gridHeadMarkup() {
  const heads = [1, 2, 3].map(
    (column) => `<span role="columnheader" data-column="${column}">${columnName(column)}</span>`,
  );
  return `<div class="heads" role="row" data-page="">${heads.join('')}</div>`;
}

export const errorCueMarkup = () => `<span class="cue" data-page="">${ERROR_CUE}\n</span>`;
