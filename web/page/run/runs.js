// One run of the program on the page after another: its start (the first
// one taking over the opening that index.html already shows), what it reads
// and writes, its end, and Rejouer. While the program waits for a line, the
// console is marked data-program="waiting", with the count of such waits in
// data-reads: what a test waits on, since the opening is on screen before the
// program runs.
import { readGame } from '../game/reading.js';
import { INCORRECT_NUMBER, REPROMPT, revealedNumber } from '../game/program_output.js';
import { InputQueue, OutputText, endOfFileBytes } from '../console/terminal.js';

// Keys pressed this soon after the end do not start another run: they are
// the tail of the keystroke that ended it, or a double press.
const END_GUARD_MS = 500;
// A long paste is read line after line without waiting; the page gives the
// browser a turn after this much of it, so that the tab stays responsive,
// or after as much again as the browser's last turn took: each turn lays
// out the whole console, and turns at a fixed pace would cost the square of
// the paste.
const TURN_MS = 50;
// What an answer is: the program's re-prompt does not say, nor its report.
const ANSWER_HINT = 'Une réponse est un chiffre : 1, 2 ou 3.';

// parts: the elements { screen, keys, hint, status, replay }, hint being the
// page's line after the prompt; the console view, the line editor and
// keepInView; spoken, the screen reader's log; explanation; and startProgram
// (program.js).
export function createRuns(parts) {
  const { screen, keys, hint, status, replay, view, editor, keepInView, spoken, explanation, startProgram } = parts;
  let run = null;
  let columnsHinted = false;
  let endedAt = -Infinity;
  let lastTurn = 0;
  let turnAfter = TURN_MS;
  let reads = 0;

  const open = () => run && !run.ended;

  // The page's own words at the end of a run, on screen and said; the
  // program's exit status, which is no player's concern, in its title.
  function showStatus(text, exitStatus = null) {
    status.textContent = text;
    status.title = exitStatus === null ? '' : 'Code de sortie du programme : ' + exitStatus;
    spoken.say(text);
  }

  // The page's line after the prompt, at a wait for the player: at the
  // first question of the page, once, that a column answers a tap or a
  // click, which nothing else on screen says; at a re-prompt, what an
  // answer is, said with it.
  function showHint(grid) {
    let text = '';
    if (view.lastLine === REPROMPT) {
      text = ANSWER_HINT;
      spoken.say(text);
    } else if (grid && !columnsHinted) {
      columnsHinted = true;
      text = matchMedia('(pointer: coarse)').matches
        ? 'Touchez la colonne de votre nombre pour répondre.'
        : 'Cliquez sur la colonne de votre nombre pour répondre, ou tapez 1, 2 ou 3.';
    }
    hint.textContent = text;
    hint.hidden = text === '';
  }

  function setState(state) {
    screen.dataset.program = state;
    if (state === 'waiting') screen.dataset.reads = ++reads;
  }

  // The program's standard output, unless the console shows it already
  // (the opening). Should the program write anything else, the console
  // shows what it did write instead.
  function wrote(thisRun, text) {
    thisRun.written.push(text);
    spoken.programWrote(text);
    if (thisRun.ahead !== '' && thisRun.ahead.startsWith(text)) {
      thisRun.ahead = thisRun.ahead.slice(text.length);
      thisRun.aheadShown += text;
      return;
    }
    settleOpening(thisRun);
    view.program(text);
    keepInView();
  }

  function settleOpening(thisRun) {
    if (thisRun.ahead === '') return;
    thisRun.ahead = '';
    view.clear();
    view.program(thisRun.aheadShown);
  }

  // Each read: the game explained once its number is revealed; and if the
  // program is to wait for the player, the grid asked about taking taps.
  async function reading(thisRun) {
    settleOpening(thisRun);
    if (!thisRun.explained && revealedNumber(view.lastLine) !== null) {
      thisRun.explained = true;
      explanation.show(readGame(thisRun.written.join('')));
    }
    if (!thisRun.input.empty) {
      const now = performance.now();
      if (now - lastTurn > turnAfter) {
        await new Promise((resolve) => setTimeout(resolve));
        lastTurn = performance.now();
        turnAfter = Math.max(TURN_MS, lastTurn - now);
      }
      return;
    }
    const grid = view.asking();
    view.setAsked(grid);
    showHint(grid);
    keepInView.now();
    setState('waiting');
  }

  function send(bytes, echo) {
    if (!open()) return;
    view.setAsked(null);
    hint.hidden = true;
    if (echo !== '') view.echo(echo);
    run.input.send(bytes);
    keepInView();
  }

  const encoder = new TextEncoder();
  const input = {
    line: (text) => send(encoder.encode(text + '\n'), text + '\n'),
    partial: (text) => send(encoder.encode(text), text),
    end: () => send(new Uint8Array(0), ''),
    endAfter: (text) => send(endOfFileBytes(text), text + '^Z\n'),
    chose: (column) => view.markChosen(column),
    repeat: () => spoken.repeat(),
  };

  // why: the page's words for the end, when it knows better than the status.
  function finish(thisRun, exitStatus, why = null) {
    if (thisRun.ended) return;
    thisRun.ended = true;
    endedAt = performance.now();
    setState('ended');
    view.setAsked(null);
    editor.disable();
    let said = why ?? (exitStatus === 0 ? 'La partie est finie.' : 'La partie s’est arrêtée sur une erreur.');
    if (thisRun.errors.includes(INCORRECT_NUMBER)) said += ' ' + ANSWER_HINT;
    showStatus(said, why === null ? exitStatus : null);
    replay.hidden = false;
    replay.focus({ preventScroll: true });
    keepInView.now();
  }

  function cannotRun() {
    screen.hidden = true;
    keys.hidden = true;
    showStatus(
      'Ce navigateur ne peut pas faire tourner le programme : il lui faut WebAssembly, ' +
      'qui y est absent ou désactivé.',
    );
  }

  // opening: the program's output the console already shows, or null to
  // start on a cleared console.
  function start(byTouch, opening = null) {
    if (typeof WebAssembly !== 'object') {
      cannotRun();
      return;
    }
    screen.hidden = false;
    keys.hidden = false;
    if (opening === null) view.clear();
    else view.adopt(opening);
    explanation.clear();
    spoken.clear();
    status.textContent = status.title = '';
    view.setAsked(null);
    replay.hidden = true;
    editor.enable(byTouch);
    setState('running');

    const thisRun = {
      input: new InputQueue(),
      ended: false,
      errors: '',
      written: [],
      explained: false,
      ahead: opening || '',
      aheadShown: '',
    };
    const streams = { 1: new OutputText(), 2: new OutputText() };
    run = thisRun;
    startProgram({
      consoleRead: async (capacity) => {
        if (run === thisRun) await reading(thisRun);
        const bytes = await thisRun.input.read(capacity);
        if (run === thisRun && !thisRun.ended) setState('running');
        return bytes;
      },
      consoleWrite: (stream, bytes) => {
        if (run !== thisRun) return;
        const text = streams[stream].text(bytes);
        if (stream === 1) return wrote(thisRun, text);
        settleOpening(thisRun);
        thisRun.errors += text;
        view.error(text);
        spoken.errorWrote(text);
        keepInView();
      },
      programEnded: (exitStatus) => finish(thisRun, exitStatus),
      // A program that aborts never hands over its status; the page must
      // still say that it ended and offer another run.
      onAbort: () => finish(thisRun, 1),
    }).catch((error) => {
      settleOpening(thisRun);
      finish(thisRun, 1, 'Le programme n’a pas pu démarrer : ' + error);
    });
  }

  // The end of a run stays until the player asks for another: not by the
  // key that ended it, held or pressed twice. Tab only leaves Rejouer, for
  // the explanation's cue beside it.
  replay.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') return;
    if (event.repeat || event.timeStamp - endedAt < END_GUARD_MS) event.preventDefault();
  });
  replay.addEventListener('click', () => start(editor.touched));

  return { start, input };
}
