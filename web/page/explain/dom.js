// The element helpers of "Comment je l'ai trouvé": its parts are built from
// the game read, never from markup.
export function element(tag, attributes, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) node.setAttribute(name, value);
  node.append(...children);
  return node;
}

// Read by a screen reader, not shown: what the layout already says.
export const unseen = (text) => element('span', { class: 'visually-hidden' }, text);

// What changed, brought on screen where it is not: smoothly, unless the
// system asks for no motion. (A scroll margin keeps it clear of the step's
// buttons, which stay at the top.)
export function bringIntoView(node) {
  const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
  node.scrollIntoView({ block: 'nearest', behavior: still ? 'auto' : 'smooth' });
}
