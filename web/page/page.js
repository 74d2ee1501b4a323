// The page around the program, wired in one place: this module finds the
// page's elements and hands each part what it needs, the console view, the
// line editor, the screen reader's log, the explanation and the runs.
// index.html calls start() once the script has loaded (the bundle's global
// ColumnTrickPage), handing over what was typed while it loaded; the first
// run takes over the opening already on screen.
import { ConsoleView, copyWithoutPageText } from './console/view.js';
import { createExplanation } from './explain/explanation.js';
import { inViewKeeper } from './console/keep_in_view.js';
import { LineEditor } from './console/line_editor.js';
import { startProgram } from './program.js';
import { createRuns } from './run/runs.js';
import { createSpokenLog } from './speech/spoken.js';

export { startProgram };

// typedAhead: { lines, keep }, the lines entered before the script ran and
// the submit handler that kept them. startProgram: the program's start, which
// a test may wrap.
export function start({ typedAhead = { lines: [] }, startProgram: startRun = startProgram } = {}) {
  const byId = (id) => document.getElementById(id);
  const screen = byId('console');
  const output = byId('output');
  const form = byId('line');
  const typed = byId('typed');
  const keys = byId('keys');
  const status = byId('status');
  const cue = byId('explanation-cue');

  const view = new ConsoleView(output);
  const spoken = createSpokenLog(byId('spoken'));
  const explanation = createExplanation({ section: byId('explanation'), cue, say: spoken.say });
  const keepInView = inViewKeeper({ form, end: byId('end'), keys, cue, newestGrid: () => view.newestGrid });
  const editor = new LineEditor({
    screen,
    form,
    typed,
    keys: keys.querySelectorAll('button'),
    columnAt: (node) => view.columnAt(node),
  });
  const runs = createRuns({
    screen,
    keys,
    hint: byId('prompt-hint'),
    status,
    replay: byId('replay'),
    view,
    editor,
    keepInView,
    spoken,
    explanation,
    startProgram: startRun,
  });
  editor.to = runs.input;
  copyWithoutPageText(screen);

  // The phone's on-screen keyboard shrinks the visual viewport.
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => {
      if (document.activeElement === typed) keepInView.now();
    });
  }

  if (typedAhead.keep) form.removeEventListener('submit', typedAhead.keep);
  const typing = typed.value;
  runs.start(matchMedia('(pointer: coarse)').matches, output.textContent);
  typedAhead.lines.forEach((line) => runs.input.line(line));
  typed.value = typing;
  editor.fit();
}
