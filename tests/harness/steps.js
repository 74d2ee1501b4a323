// The explanation's steps as the page lists them (web/page/explain/
// step_list.js), for the tests to find each by its id rather than by a
// number of their own: a step added, moved or removed there moves here.
'use strict';

const { STEPS } = require('../../web/page/explain/step_list.js');

// The step's place, from 1 as its heading says it; an id that is no step's
// fails the test that asks.
function stepNumber(id) {
  const at = STEPS.findIndex((step) => step.id === id);
  if (at < 0) throw new Error(`no step of the explanation has the id ${id}`);
  return at + 1;
}

module.exports = { STEPS, stepNumber };
