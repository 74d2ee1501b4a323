// What the section of « À vous » shows of a round at each of its stages: the
// spectator's words and the advice, the piles and how to take them, the
// answer's field, the verdict; where the focus and the view go when a stage
// changes; and what is said of the spectator's answer. The round itself is
// round.js; the section (section.js) acts on it and hands it here.
import { element } from '../explain/dom.js';
import { drawVerdict } from './verdict_view.js';
import {
  DEALT, KEYS, KEYS_THIRD, PLACES, THIRD_GATHER, arrival, columnSaid, countIt, gridCaption, guide, hand,
  nameArrived, nameIt, packetCaption, packetSaid, pile, says,
} from './words.js';

// What to do now, seen and, with what the spectator says, heard.
function adviceFor(round) {
  const guided = round.way === 'guided';
  const stageNow = round.stage();
  const target = round.target;
  if (stageNow === 'count') return target ? nameArrived(target) : countIt(guided);
  if (stageNow === 'name') return target ? nameArrived(target, round.answer()) : nameIt(round.answer(), guided);
  if (target) return round.gathered() === 2 ? `${arrival(target)} ${THIRD_GATHER}` : arrival(target);
  return guided ? guide(round.answer()) : '';
}

// parts: the section's elements (section.js); boardView: its board.js;
// say(text): the page's spoken log.
export function createStageView(parts, { boardView, say }) {
  const { section, spectator, advice, piles, pileGroup, keysHint, held, answer, verdict, again } = parts;
  const mark = (name) => (section.dataset.stage = name);
  const gatherHidden = (hidden) => (pileGroup.hidden = keysHint.hidden = held.hidden = hidden);

  function showHand(round) {
    const taken = round.taken();
    piles.forEach((pileButton, at) => {
      const place = taken.indexOf(at + 1);
      pileButton.setAttribute('aria-pressed', String(place >= 0));
      const where = place >= 0 ? [element('span', { class: 'took' }, ` ${PLACES[place]}`)] : [];
      pileButton.replaceChildren(pile(at + 1), ...where);
    });
    held.textContent = hand(taken);
    boardView.taken(taken);
  }

  const view = {
    ...createFollowing(parts),
    mark,
    showHand,
    dealt: (round, gathered, done) => showDealt({ view, boardView, say }, round, gathered, done),
    drawGrid: (round, grid) => boardView.grid(grid, gridCaption(round.gathered()), round.answer()),
    advise(text) {
      advice.textContent = text;
      say(text);
    },

    // The stage shown: the spectator's words, the advice, the answer's
    // field while a number is to be named, the piles while a gather may be
    // made, and how to take them: in the grid too while gathering, but once
    // the number is to be named, a tap there names it.
    showStage(round) {
      const now = round.stage();
      mark(now);
      keysHint.textContent = now === 'gather' ? KEYS : KEYS_THIRD;
      gatherHidden(!(now === 'gather' || (now === 'name' && round.canGather())));
      spectator.textContent = now === 'count' ? '' : says(round.answer());
      advice.textContent = adviceFor(round);
      answer.form.hidden = !['name', 'count'].includes(now);
      showHand(round);
    },

    // What the spectator answers, heard with the numbers of its column, what
    // came before it (the deal), and the advice.
    sayAnswer(round, before = '') {
      const column = round.answer();
      const numbers = round.grid().map((row) => row[column - 1]);
      say([before, spectator.textContent, columnSaid(column, numbers), advice.textContent].filter(Boolean).join(' '));
    },
    get advice() {
      return advice.textContent;
    },

    // A new round: no packet, no verdict, an empty field.
    clear() {
      boardView.stop();
      boardView.noPacket();
      verdict.replaceChildren();
      again.hidden = true;
      answer.field.value = '';
      answer.error.textContent = '';
    },

    // The verdict and its reason, said; another round offered just above
    // it, with the focus.
    showVerdict(round, result) {
      mark('over');
      answer.form.hidden = true;
      gatherHidden(true);
      advice.textContent = '';
      const said = drawVerdict(verdict, round, result);
      again.hidden = false;
      verdict.scrollIntoView({ block: 'nearest' });
      again.scrollIntoView({ block: 'nearest' });
      again.focus({ preventScroll: true });
      say(said);
    },
  };
  return view;
}

// The packet gathered shown, dealt into the next grid a row at a time, then
// the spectator's answer; after a third gather, the packet alone. The next
// stage is laid out at once, its words unseen until the grid is dealt
// (practice.css): nothing moves when they come. done() once dealt; whether
// the deal takes time.
function showDealt({ view, boardView, say }, round, { packet, grid, named }, done) {
  const caption = packetCaption(round.gathered() - 1);
  boardView.packet(packet, caption, named, !grid);
  if (grid) view.drawGrid(round, grid);
  else boardView.clear();
  view.showStage(round);
  view.keepFocus();
  view.bringIntoView(round);
  if (!grid) {
    say(`${caption}. ${packetSaid(packet.numbers)} ${view.advice}`);
    return false;
  }
  const slow = boardView.deal(() => {
    view.mark(round.stage());
    view.sayAnswer(round, DEALT);
    done();
  });
  if (slow) view.mark('dealing');
  return slow;
}

// Where the focus and the eye go when a stage changes.
function createFollowing({ section, play, board, packetView, answer }) {
  let touched = false;
  return {
    // The learner's last pointer was a finger (or, false, a key pressed).
    touched: (byTouch) => (touched = byTouch),

    // The focus, on what was just hidden or disabled, goes on to what comes
    // next: the number's field, or after a touch, where it would open a
    // keyboard over the grid, the section (keys there do not reach the
    // console).
    keepFocus() {
      const focused = section.ownerDocument.activeElement;
      const lost = !focused || focused === section.ownerDocument.body || focused.disabled || focused.closest('[hidden]');
      if (!lost) return;
      (touched || answer.form.hidden ? section : answer.field).focus({ preventScroll: true });
    },

    // What the learner acts on next, in view: the spectator's words, and the
    // grid, or after a third gather the packet to count.
    bringIntoView(round) {
      play.scrollIntoView({ block: 'start' });
      (round.grid() && round.stage() !== 'count' ? board : packetView).scrollIntoView({ block: 'nearest' });
    },
  };
}
