// The game just played, from 27 candidates to 1: each grid with its named
// column and its candidates, and between each and the next the packet, its
// thirds named and the number followed given its place and the row it
// falls on. All of it from the game read from the grids (game/reading.js).
import { follow, placeOf } from '../game/reading.js';
import * as Words from '../words.js';
import { element } from './dom.js';
import { gridTable } from './grid.js';
import { packetFigure } from './packet.js';
import { followedWords, marking } from './yours.js';

const PER_ROW = 3;
const THIRD = 9;

// Where number is in the grid before packet index and in that packet.
function inPacket(game, index, number) {
  const { row } = placeOf(game.steps[index].grid, number);
  const place = game.packets[index].numbers.indexOf(number) + 1;
  return { number, row, place, third: Math.floor((place - 1) / THIRD), nextRow: Math.ceil(place / PER_ROW) };
}

// Whether number is still a candidate after answer index.
const kept = (game, number, index) => {
  const { leftAt } = follow(game, number);
  return leftAt < 0 || leftAt > index;
};

// The steps of the game; followed, the number followed (yours.js);
// checkAt, the step that finds a wrong answer, when it is not the one after
// them.
export function narrowingSteps(game, followed, checkAt = null) {
  const [first, second, third] = game.steps;
  const big = (index, band = []) => {
    const { grid, named, candidates } = game.steps[index];
    const table = gridTable(grid, { caption: Words.gridCaption(index), named, ringed: candidates, band });
    return marking(followed, element('div', { class: 'figure' }, table));
  };
  const packet = (index) => {
    const { named, candidates } = game.steps[index];
    const id = `packet-${index + 1}-title`;
    const figure = packetFigure(game.packets[index], { caption: Words.packetCaption(index), id, named, candidates });
    return marking(followed, figure);
  };
  const gridWords = (index, words) =>
    followedWords(followed, (number, yours) => `${words} ${Words.yoursInGrid(number, kept(game, number, index), yours)}`);
  const packetWords = (index, words) =>
    followedWords(followed, (number, yours) => `${words} ${Words.yoursInPacket({ ...inPacket(game, index, number), yours })}`);
  const { stepWords } = Words;
  const revealed = followedWords(
    followed,
    (number, yours) =>
      `${stepWords.thirdGrid(third.named, game.revealed)} ${stepWords.revealedYours(number, game.revealed, { yours, checkAt })}`,
  );
  return [
    { words: gridWords(0, stepWords.firstGrid(first.named)), parts: [big(0)] },
    { words: packetWords(0, stepWords.firstGather(first.named)), parts: [packet(0)] },
    { words: gridWords(1, stepWords.secondGrid(second.named)), parts: [big(1, [4, 5, 6])] },
    { words: packetWords(1, stepWords.secondGather(second.named)), parts: [packet(1)] },
    { words: revealed, parts: [big(2, [5])] },
  ];
}
