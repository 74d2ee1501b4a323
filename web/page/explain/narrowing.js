// The game just played, from 27 candidates to 1: each grid with its named
// column and its candidates, and between each and the next the packet, its
// thirds named and the number followed given its place and the row it
// falls on. All of it from the game read from the grids (game/reading.js).
import { follow, placeOf } from '../game/reading.js';
import { element } from './dom.js';
import { gridTable } from './grid.js';
import { packetFigure } from './packet.js';
import { gridCaption, packetCaption, stepWords, yoursInGrid, yoursInPacket } from './words.js';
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

// The figures and words of the steps, from game and the number followed
// (yours.js).
function bigGrid(game, followed, index, band = []) {
  const { grid, named, candidates } = game.steps[index];
  const table = gridTable(grid, { caption: gridCaption(index), named, ringed: candidates, band });
  return marking(followed, element('div', { class: 'figure' }, table));
}

function packet(game, followed, index) {
  const { named, candidates } = game.steps[index];
  const id = `packet-${index + 1}-title`;
  const figure = packetFigure(game.packets[index], { caption: packetCaption(index), id, named, candidates });
  return marking(followed, figure);
}

const gridWords = (game, followed, index, words) =>
  followedWords(followed, (number, yours) => `${words} ${yoursInGrid(number, kept(game, number, index), yours)}`);
const packetWords = (game, followed, index, words) =>
  followedWords(followed, (number, yours) => `${words} ${yoursInPacket({ ...inPacket(game, index, number), yours })}`);

// The steps, each of game and { followed }, as step_list.js lists them.
export const firstGridStep = (game, { followed }) => ({
  words: gridWords(game, followed, 0, stepWords.firstGrid(game.steps[0].named)),
  parts: [bigGrid(game, followed, 0)],
});
export const firstGatherStep = (game, { followed }) => ({
  words: packetWords(game, followed, 0, stepWords.firstGather(game.steps[0].named)),
  parts: [packet(game, followed, 0)],
});
export const secondGridStep = (game, { followed }) => ({
  words: gridWords(game, followed, 1, stepWords.secondGrid(game.steps[1].named)),
  parts: [bigGrid(game, followed, 1, [4, 5, 6])],
});
export const secondGatherStep = (game, { followed }) => ({
  words: packetWords(game, followed, 1, stepWords.secondGather(game.steps[1].named)),
  parts: [packet(game, followed, 1)],
});
// checkAt: the step that finds a wrong answer, when it is not the next one.
export function thirdGridStep(game, { followed, checkAt = null }) {
  const words = followedWords(followed, (number, yours) => {
    const said = stepWords.revealedYours(number, game.revealed, { yours, checkAt });
    return `${stepWords.thirdGrid(game.steps[2].named, game.revealed)} ${said}`;
  });
  return { words, parts: [bigGrid(game, followed, 2, [5])] };
}
