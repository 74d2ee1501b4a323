// The words the runs add to the program's: where the player looks, the
// question's place among the program's three.
const QUESTIONS = 3;

export const questionNumber = (at) => `${at === 1 ? '1re' : `${at}e`} question sur ${QUESTIONS}`;
