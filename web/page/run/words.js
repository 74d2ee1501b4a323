// The words of a run, in French as the program's are: the page's line after
// the prompt, the question's place among the program's three, and the end of
// a run, seen and said. The tests build what they
// expect from here, so that a change of wording is made once.

// The page's line after the prompt: at the first question, once, that a
// column answers a tap or a click; at a re-prompt and after a run lost to a
// non-number, what an answer is, which neither the re-prompt nor the report
// says.
export const TAP_HINT = 'Touchez la colonne de votre nombre pour répondre.';
export const CLICK_HINT = 'Cliquez sur la colonne de votre nombre pour répondre, ou tapez 1, 2 ou 3.';
export const ANSWER_HINT = 'Une réponse est un chiffre : 1, 2 ou 3.';
// After the reveal, the program waits for an Enter that its text does not
// ask for.
export const REVEAL_TAP_HINT = 'Touchez Entrée pour continuer.';
export const REVEAL_KEY_HINT = 'Appuyez sur Entrée pour continuer.';

// Under the grid asked about, and said with it.
const QUESTIONS = 3;
export const questionNumber = (at) => `${at === 1 ? '1re' : `${at}e`} question sur ${QUESTIONS}`;

// A new deal at any time during a game; Rejouer at its end.
export const RESTART = 'Recommencer';

// The end of a run, on the status line and said: they tell the program's
// exit status, 0 and 1, in a player's words.
export const GAME_OVER = 'La partie est finie.';
export const STOPPED_ON_ERROR = 'La partie s’est arrêtée sur une erreur.';
export const NO_WEBASSEMBLY =
  'Ce navigateur ne peut pas faire tourner le programme : il lui faut WebAssembly, ' +
  'qui y est absent ou désactivé.';
