// The first run's take-over of the opening that index.html shows before the
// script has loaded (written in at build time, build/prerender.js): the
// program writes those bytes again, and while what it writes is what the
// console shows next, it is taken as shown, not drawn twice. At the first
// difference, or once the program reads, the console is laid out anew from
// what the program did write, and goes on from there.
//
// shown: the program's output that the console shows, or '' for none.
export function createOpeningTakeOver(view, shown) {
  let notWrittenYet = shown;
  let writtenAgain = '';

  // Whether text is what the console shows already.
  function alreadyShown(text) {
    if (notWrittenYet === '' || !notWrittenYet.startsWith(text)) return false;
    notWrittenYet = notWrittenYet.slice(text.length);
    writtenAgain += text;
    return true;
  }

  // The console as the program wrote it so far, if it still showed the
  // opening.
  function settle() {
    if (notWrittenYet === '') return;
    notWrittenYet = '';
    view.clear();
    view.showOutput(writtenAgain);
  }

  return { alreadyShown, settle };
}
