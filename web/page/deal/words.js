// The page's words about a deal's code: the link to the same deal at the
// end of a game, and what is said of a code that is not one, before the
// page deals at random.
import { NBSP } from '../words.js';

export const DEAL_SHARE = `La même donne, à rejouer ou à envoyer${NBSP}: `;
export const dealLinkText = (code) => `donne ${code}`;

const RANDOM = `${NBSP}: la donne est tirée au hasard.`;
export const DEAL_FAULTS = {
  empty: `Le lien porte un code de donne vide${RANDOM}`,
  long: `Le code de donne du lien est trop long pour en être un${RANDOM}`,
  version: `Le code de donne du lien vient d’une autre version de la page${RANDOM}`,
  altered: `Le code de donne du lien est incomplet ou altéré${RANDOM}`,
  notDeal: `Le lien ne porte pas un code de donne${RANDOM}`,
};
