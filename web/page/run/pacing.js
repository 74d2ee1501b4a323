// A long paste is read line after line without waiting for the player; the
// page gives the browser a turn after this much of it, so that the tab stays
// responsive, or after as much again as the browser's last turn took: each
// turn lays out the whole console, and turns at a fixed pace would cost the
// square of the paste.
const TURN_MS = 50;

// A function to await before each read that does not wait for the player:
// it gives the browser a turn when one is due.
export function createPacing() {
  let lastTurn = 0;
  let turnAfter = TURN_MS;
  return async function turnIfDue() {
    const now = performance.now();
    if (now - lastTurn <= turnAfter) return;
    await new Promise((resolve) => setTimeout(resolve));
    lastTurn = performance.now();
    turnAfter = Math.max(TURN_MS, lastTurn - now);
  };
}
