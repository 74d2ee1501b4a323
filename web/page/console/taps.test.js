// One tap, one answer, under node: which clicks answer the question on
// screen, by when their press began. node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { createTaps } from './taps.js';

const GUARD_MS = 700;

function page() {
  const document = new EventTarget();
  const screen = { ownerDocument: document, dataset: {} };
  const fire = (type, props) => {
    const event = new Event(type);
    for (const [name, value] of Object.entries(props)) Object.defineProperty(event, name, { value });
    document.dispatchEvent(event);
    return event;
  };
  // A click, its press begun at pressed (null: no press, as a screen
  // reader's), its release at released; detail 0 for the keyboard's.
  const click = (pressed, released = pressed, detail = 1) => {
    if (pressed !== null) fire('pointerdown', { timeStamp: pressed });
    return fire('click', { timeStamp: released, detail });
  };
  return { taps: createTaps(screen), click, fire, screen };
}

test('a click answers the question on screen only if its press began after it was shown', () => {
  // Times from the moment just before the question is shown; "later" is
  // past any moment the test can take.
  const later = 60000;
  for (const [name, pressed, released, detail, taken] of [
    ['begun after', later, later + 50, 1, true],
    ['begun on the question before', -10, later, 1, false],
    ['from the keyboard', -10, -10, 0, true],
    ['with no press, after', null, later, 1, true],
    ['with no press, before', null, -5, 1, false],
  ]) {
    const { taps, click } = page();
    const shown = performance.now();
    taps.waiting();
    const event = click(pressed === null ? null : shown + pressed, shown + released, detail);
    assert.equal(taps.take(event), taken, name);
  }
});

test('a press that ended without a click is no press of a later click', () => {
  const later = 60000;
  for (const [name, end] of [
    ['a touch that scrolled', (fire, at) => fire('pointercancel', { timeStamp: at })],
    ['a click elsewhere', (fire, at) => fire('click', { timeStamp: at, detail: 1 })],
  ]) {
    const { taps, click, fire } = page();
    const shown = performance.now();
    fire('pointerdown', { timeStamp: shown - 5000 });
    end(fire, shown - 4900);
    taps.waiting();
    assert.equal(taps.take(click(null, shown + later)), true, name);
  }
});

test('after a tap that answered, the next question takes taps only once it has stood a moment', async () => {
  const { taps, click, screen } = page();
  taps.waiting();
  assert.equal(taps.take(click(performance.now() + 1)), true, 'the first tap');
  taps.close();
  assert.equal('taps' in screen.dataset, false, 'none taken once answered');
  taps.waiting();
  const shown = performance.now();
  for (const [after, taken] of [
    [100, false],
    [600, false],
    [GUARD_MS + 50, true],
  ]) {
    assert.equal(taps.take(click(shown + after)), taken, `${after} ms after`);
  }
});

test('the console is marked while taps are taken', async () => {
  const { taps, screen } = page();
  taps.waiting();
  await new Promise((resolve) => setTimeout(resolve, 0));
  assert.equal('taps' in screen.dataset, true);
  taps.close();
  assert.equal('taps' in screen.dataset, false);
});
