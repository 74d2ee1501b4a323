// A copy of the console is the program's text and the echo, with the spaces
// the layout hides and without the page's own labels (data-page). The copy
// event goes to the document, not to the console.
export function copyProgramText(screen) {
  screen.ownerDocument.addEventListener('copy', (event) => {
    const selection = window.getSelection();
    if (selection.rangeCount === 0 || selection.isCollapsed) return;
    const range = selection.getRangeAt(0);
    if (!screen.contains(range.commonAncestorContainer)) return;
    const copied = range.cloneContents();
    copied.querySelectorAll('[data-page]').forEach((node) => node.remove());
    event.clipboardData.setData('text/plain', copied.textContent);
    event.preventDefault();
  });
}
