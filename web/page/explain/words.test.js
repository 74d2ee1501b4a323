// The page's own words where they are built from numbers: French ordinals
// agree with their noun (1re ligne, 1er bloc), never 1e. node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { gridCaption, stepWords, yoursInPacket } from './words.js';

test('ordinals agree with their noun, feminine and masculine', () => {
  const cases = [
    [gridCaption(0), /^1re grille$/],
    [yoursInPacket({ number: 7, row: 1, third: 1, place: 10, nextRow: 4 }), /Votre 7, 1er de sa colonne/],
    [yoursInPacket({ number: 7, row: 2, third: 0, place: 2, nextRow: 1 }), /Votre 7, 2e de sa colonne/],
    [stepWords.whyRow5(9, 2), /Dans votre partie, le 9, ligne 2 de la 2e grille, tombe donc sur la 1re ligne du bloc\. Le 2e ramassage.*choisi le 2e bloc : sa 1re ligne est la 4\./],
    [stepWords.whyRow5(9, 6), /le 9, ligne 6 de la 2e grille, tombe donc sur la 2e ligne du bloc\..*sa 2e ligne est la 5\./],
    [stepWords.whyRow5(9, 8), /le 9, ligne 8 de la 2e grille, tombe donc sur la 3e ligne du bloc\..*sa 3e ligne est la 6\./],
  ];
  for (const [words, expected] of cases) {
    assert.match(words.replace(/\s+/g, ' '), expected);
    assert.doesNotMatch(words, /\b1e\b/);
  }
});
