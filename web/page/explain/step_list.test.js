// The list of the explanation's steps: every step in it whole, and a step
// that lacks its title, its id or its builder refused before any page shows
// it headed "undefined". node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { STEPS, listSteps } from './step_list.js';

const build = () => ({});

test('each step of the explanation has an id of its own, a title and a builder', () => {
  assert.ok(STEPS.length > 0);
  assert.equal(new Set(STEPS.map(({ id }) => id)).size, STEPS.length);
  for (const { id, title, build: built } of STEPS) {
    assert.match(id, /^[a-z0-9-]+$/);
    assert.ok(title.trim(), id);
    assert.equal(typeof built, 'function', id);
  }
});

test('a step without its title, its id or its builder cannot be listed', () => {
  const whole = { id: 'whole', title: 'un titre', build };
  const cases = [
    [{ id: 'untitled', build }, /step 2 \(untitled\): no title/],
    [{ id: 'blank', title: ' ', build }, /step 2 \(blank\): no title/],
    [{ title: 'sans id', build }, /step 2 \(no id\): no id/],
    [{ id: 'Avec espace', title: 'un titre', build }, /no id/],
    [{ id: 'whole', title: 'encore', build }, /step 2 \(whole\): its id is another step's/],
    [{ id: 'unbuilt', title: 'un titre' }, /step 2 \(unbuilt\): nothing builds it/],
  ];
  for (const [entry, refused] of cases) assert.throws(() => listSteps([whole, entry]), refused);
  assert.deepEqual(listSteps([whole]), [whole]);
});
