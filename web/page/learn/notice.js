// What the page says where a part of its second script would be, when that
// script cannot load: its words and a button that tries again.
import { TRY_AGAIN } from './words.js';

export function loadNotice(document, words, retry) {
  const said = Object.assign(document.createElement('p'), { textContent: words });
  const again = Object.assign(document.createElement('button'), { type: 'button', textContent: TRY_AGAIN });
  again.addEventListener('click', retry);
  const notice = document.createElement('div');
  notice.className = 'alert';
  notice.append(said, again);
  return notice;
}
