// The page around the program: the console view, the line editor and the
// runs, tied together; the first run starts at once and takes over the
// opening on screen and what was typed while the script loaded (index.html).
(function () {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const screen = byId('console');
  const form = byId('line');
  const typed = byId('typed');
  const keys = byId('keys');
  const status = byId('status');

  const view = new ConsoleView(byId('output'));
  const keepInView = inViewKeeper({ form, status, keys, newestGrid: () => view.newestGrid });
  const editor = new LineEditor({ screen, form, typed, keys: keys.querySelectorAll('button') });
  const runs = createRuns({
    screen,
    keys,
    status,
    replay: byId('replay'),
    view,
    editor,
    keepInView,
  });
  editor.to = runs.input;
  ConsoleView.copyWithoutPageText(screen);

  // The phone's on-screen keyboard shrinks the visual viewport.
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => {
      if (document.activeElement === typed) keepInView.now();
    });
  }

  const typedAhead = window.typedAhead || { lines: [] };
  if (typedAhead.keep) form.removeEventListener('submit', typedAhead.keep);
  const typing = typed.value;
  runs.start(matchMedia('(pointer: coarse)').matches, byId('output').textContent);
  typedAhead.lines.forEach((line) => runs.input.line(line));
  typed.value = typing;
  editor.fit();
})();
