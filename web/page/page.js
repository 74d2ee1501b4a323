// The page around the program, wired in one place: this module finds the
// page's elements and hands each part what it needs, in an order where each
// is made after what it uses; nothing is wired after it is made.
// index.html calls start() once the script has loaded (the bundle's global
// ColumnTrickPage), handing over what was typed while it loaded; the first
// run takes over the opening already on screen.
import { createAskedGrid } from './console/asked_grid.js';
import { copyProgramText } from './console/copy.js';
import { createKeepInView } from './console/keep_in_view.js';
import { createLineEditor } from './console/line_editor.js';
import { coarsePointer, createModality } from './console/modality.js';
import { createConsoleView } from './console/view.js';
import { createDealShare } from './deal/share.js';
import { createLaterExplanation } from './learn/later_explanation.js';
import { laterSection } from './learn/later_practice.js';
import { createLearning } from './learn/loader.js';
import { createPractice } from './practice/practice.js';
import { startProgram } from './program.js';
import { createProgramInput } from './run/input.js';
import { createNotices } from './run/notices.js';
import { createRuns } from './run/runs.js';
import { createSpokenLog } from './speech/spoken.js';

export { startProgram };

// root: the page's element that holds all of its parts (index.html's main);
// typedAhead: { lines, keep }, the lines entered before the script ran and
// the submit handler that kept them; cannotStart(), index.html's notice that
// the program cannot run, for a program whose start fails; learn: { script,
// style }, the site's names of the second script and its style sheet
// (learn/loader.js); startProgram: the program's start, which a test may
// wrap.
export function start({
  root,
  typedAhead = { lines: [] },
  cannotStart = () => {},
  learn = { script: 'learn.js', style: 'learn.css' },
  startProgram: startRun = startProgram,
}) {
  const byId = (id) => root.querySelector(`#${id}`);
  const [screen, output, form, typed, keys] = ['console', 'output', 'line', 'typed', 'keys'].map(byId);
  const document = root.ownerDocument;

  const modality = createModality(document);
  const view = createConsoleView(output);
  const asked = createAskedGrid();
  const spoken = createSpokenLog(byId('spoken'));
  const learning = createLearning(document, learn);
  const cue = byId('explanation-cue');
  const notYours = byId('not-yours');
  const practice = createPractice(root, {
    say: spoken.say,
    after: byId('explanation'),
    end: byId('end'),
    makeSection: laterSection(learning),
  });
  const explanation = createLaterExplanation(byId('explanation'), {
    cue,
    notYours,
    say: spoken.say,
    offer: practice.offer,
    learning,
    cued: () => keepInView.now(),
  });
  const keepInView = createKeepInView({
    form,
    end: byId('end'),
    keys,
    // The last of the explanation's two ways in, after its cue.
    cue: notYours,
    restart: byId('restart'),
    newestGrid: () => view.newestGrid,
  });
  const notices = createNotices({ hint: byId('prompt-hint'), status: byId('status') }, { spoken, modality });
  const input = createProgramInput({ view, asked, notices, keepInView });
  const editor = createLineEditor(
    { screen, form, typed, keys: keys.querySelectorAll('button') },
    { input, columnAt: asked.columnAt, onColumn: asked.markChosen, onRepeat: spoken.repeat, modality },
  );
  const dealLink = byId('deal-link');
  const dealShare = createDealShare({ notice: byId('deal-notice'), share: byId('deal-share'), link: dealLink });
  const runs = createRuns(
    { screen, keys, replay: byId('replay'), restart: byId('restart'), dealLink },
    {
      ...{ view, asked, editor, input, notices, keepInView, spoken, explanation, modality, dealShare },
      cannotStart,
      startProgram: startRun,
      waited: learning.begin,
    },
  );
  copyProgramText(screen);

  // The phone's on-screen keyboard shrinks the visual viewport; a phone
  // turned, a window resized or a page zoomed lays the console out anew, and
  // the question asked, if any, is what stands in view again.
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => {
      if (document.activeElement === typed) keepInView.now();
    });
  }
  window.addEventListener('resize', () => {
    if (view.gridAsked()) keepInView();
  });

  if (typedAhead.keep) form.removeEventListener('submit', typedAhead.keep);
  const typing = typed.value;
  // The first deal: the one the address names (#donne=…), or at random.
  const deal = dealShare.fromAddress(document.location.hash);
  runs.start({ byTouch: coarsePointer(), opening: output.textContent, deal });
  typedAhead.lines.forEach((line) => input.line(line));
  typed.value = typing;
  editor.fit();
}
