// The page's second script (the site's learn.js, named after its content):
// what a game needs only once it has begun, loaded after its first prompt
// by learn/loader.js. Its one global name is ColumnTrickLearn.
export { createExplanation } from './explain/explanation.js';
