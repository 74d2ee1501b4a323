// The words of « À vous » built from numbers: French ordinals agree with
// their noun (1re grille, 1er ramassage, 1er de sa colonne), never 1e.
// node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { gridCaption, packetCaption, stillThere, wentWrong } from './words.js';

test('ordinals agree with their noun, feminine and masculine', () => {
  const went = { gather: 0, put: 0, wanted: 1, column: 2, row: 1, place: 1, nextRow: 1 };
  const cases = [
    [gridCaption(0), /^1re grille$/],
    [packetCaption(0), /du 1er ramassage$/],
    [wentWrong(7, went), /^Au 1er ramassage.*Mon 7, 1er de sa colonne, a pris la place 1 : .*de la 2e grille\.$/],
    [wentWrong(7, { ...went, gather: 2, row: 2, place: 20, nextRow: null }), /^Au 3e ramassage.*2e de sa colonne, a pris la place 18 \+ 2 = 20\.$/],
    [stillThere({ put: [0, 0], row: 1, column: 1, place: null, wrong: true }), /ligne 1 \+ 0 \+ 3 × 0 = 1 de la 3e grille/],
  ];
  for (const [words, expected] of cases) {
    assert.match(words.replace(/\s+/g, ' '), expected);
    assert.doesNotMatch(words, /\b1e\b/);
  }
});
