// The page's second script (the site's learn.js, named after its content):
// what a game needs only once it has begun, the explanation and « À vous »'s
// section, loaded after its first prompt, or when « À vous » is taken, by
// learn/loader.js. Its one global name is ColumnTrickLearn.
export { createExplanation } from './explain/explanation.js';
export { createSection } from './practice/section.js';
