// One run of the program on the page after another (run.js): its start, the
// first one taking over the opening that index.html already shows, its end,
// and Rejouer. While the program waits for a line, the console is marked
// data-program="waiting", with the count of such waits in data-reads: what a
// test waits on, since the opening is on screen before the program runs.
// data-programs counts the programs started and not yet ended, a replaced
// one among them until it has finished unseen.
//
// elements: { screen, keys, replay, restart, dealLink }; deps: { view, asked, editor, input,
// notices, keepInView, spoken, explanation, modality, dealShare, startProgram,
// cannotStart, waited }: cannotStart(), index.html's notice, when a program
// cannot be compiled or started, as when its script cannot load; dealShare
// (deal/share.js), the link to a run's first deal, offered at its end,
// whose click deals it again; waited(), each time the program waits for
// the player.
import { guardTheEnd } from '../end_guard.js';
import { INCORRECT_NUMBER } from '../game/program_output.js';
import { createPacing } from './pacing.js';
import { Run } from './run.js';
import { ANSWER_HINT, GAME_OVER, NO_WEBASSEMBLY, RESTART, STOPPED_ON_ERROR } from './words.js';

export function createRuns({ screen, keys, replay, restart, dealLink }, deps) {
  const { editor, input, notices, explanation, spoken, view, asked, keepInView, modality, dealShare } = deps;
  let current = null;
  let endedAt = -Infinity;
  const live = new Set();
  const count = () => (screen.dataset.programs = live.size);
  const { mark, marks } = consoleMarks(screen, deps.waited);
  const runDeps = { ...deps, ...marks, turnIfDue: createPacing(), current: () => current };

  function finish(run, exitStatus) {
    if (run.ended) return;
    run.ended = true;
    input.readBy(null);
    restart.hidden = true;
    endedAt = performance.now();
    mark('ended');
    asked.set(null);
    editor.disable();
    let said = exitStatus === 0 ? GAME_OVER : STOPPED_ON_ERROR;
    if (run.errors.includes(INCORRECT_NUMBER)) said += ' ' + ANSWER_HINT;
    notices.ended(said, exitStatus);
    dealShare.offer(run.written.join(''));
    replay.hidden = false;
    replay.focus({ preventScroll: true });
    keepInView.now();
  }

  // opening: the program's output that the console already shows, or null
  // to start on a cleared console; byTouch: the player plays by touch;
  // deal, the draws of a deal to replay (deal/code.js), or null for one at
  // random.
  function start({ byTouch, opening = null, deal = null }) {
    if (typeof WebAssembly !== 'object') {
      screen.hidden = keys.hidden = true;
      notices.ended(NO_WEBASSEMBLY);
      return;
    }
    screen.hidden = keys.hidden = false;
    if (opening === null) view.clear();
    else view.adopt(opening);
    explanation.clear();
    spoken.clear();
    // The line to type on has the focus, so a screen reader reads nothing
    // above the console: the words on the address's code are said before
    // the program's first.
    if (dealShare.said) spoken.say(dealShare.said);
    notices.clear();
    asked.set(null);
    dealShare.clear();
    replay.hidden = true;
    restart.hidden = false;
    editor.enable(byTouch);
    mark('running');
    if (current) abandon(current);
    const run = (current = new Run(opening || '', runDeps));
    input.readBy(run.queue);
    live.add(run);
    count();
    const ended = (exitStatus) => {
      live.delete(run);
      count();
      finish(run, exitStatus);
    };
    const settings = run.settings(ended);
    deps.startProgram(deal ? { ...settings, dealDraws: deal } : settings).catch(() => {
      live.delete(run);
      count();
      abandon(run);
      input.readBy(null);
      editor.disable();
      keys.hidden = restart.hidden = true;
      mark('ended');
      deps.cannotStart();
    });
  }

  // The end of a run stays until the player asks for another. Tab only
  // leaves Rejouer, for the explanation's cue beside it.
  guardTheEnd(replay, () => endedAt);
  listenForAnother({ replay, restart, dealLink }, dealShare, (deal = null) => {
    dealShare.quiet();
    start({ byTouch: modality.touched, deal });
  });

  return { start };
}

// What the console's state says to the tests and the page's style
// (data-program: running, waiting or ended; data-reads: the waits so far):
// mark(state), and the marks a run makes, the wait also handed to waited().
function consoleMarks(screen, waited) {
  let reads = 0;
  const mark = (state) => {
    screen.dataset.program = state;
    if (state === 'waiting') screen.dataset.reads = ++reads;
  };
  const marks = {
    waiting: () => {
      mark('waiting');
      waited();
    },
    running: () => mark('running'),
  };
  return { mark, marks };
}

// Another run, asked for by Rejouer, the link to the same first deal or
// Recommencer: another(deal), deal null for one at random.
function listenForAnother({ replay, restart, dealLink }, dealShare, another) {
  replay.addEventListener('click', () => another());
  // The same first deal again, its code in the address, to be copied from
  // there too.
  dealLink.addEventListener('click', (event) => {
    event.preventDefault();
    history.replaceState(null, '', dealLink.getAttribute('href'));
    another(dealShare.offered);
  });
  // A new deal at once, the game in play dropped: the program that played
  // it is heard no more. The button stays for the new game, but not the
  // focus, or a key's Enter would deal again instead of starting it.
  restart.textContent = RESTART;
  restart.addEventListener('click', () => {
    restart.blur();
    another();
  });
}

// A run replaced in its middle is heard no more; the end of its input lets
// its program finish, unseen, rather than wait for ever.
function abandon(run) {
  if (run.ended) return;
  run.ended = true;
  run.queue.sendEnd();
}
