// What a game does not need before its first prompt, "Comment je l'ai
// trouvé", is in a script and a style sheet of its own (the site's
// learn.js and learn.css, from page/learn.js), loaded once the program
// first waits for the player, or as soon as it is asked for: the opening and
// the program's start pay nothing for it. A classic script, as the first
// one, so that the page still opens from file://; its one global name is
// ColumnTrickLearn.
//
// files: { script, style }, their names in the site, as index.html has them.
export function createLearning(document, files) {
  let loading = null;
  let ready = null;

  // The element added to the head, once it has loaded.
  function added(tag, attributes) {
    const node = Object.assign(document.createElement(tag), attributes);
    const loaded = new Promise((resolve, reject) => {
      node.onload = () => resolve(node);
      node.onerror = () => reject(new Error(`${attributes.src || attributes.href} did not load`));
    });
    document.head.append(node);
    return { node, loaded };
  }

  // The parts that the script offers; a script missing, or cut short (it
  // loads, but does not run), fails the promise, and the next call tries
  // again with new elements.
  function load() {
    if (loading) return loading;
    const style = added('link', { rel: 'stylesheet', href: files.style });
    const script = added('script', { src: files.script });
    loading = Promise.all([style.loaded, script.loaded]).then(() => {
      const parts = document.defaultView.ColumnTrickLearn;
      if (!parts) throw new Error(`${files.script} did not run`);
      ready = parts;
      return parts;
    });
    loading.catch(() => {
      loading = null;
      style.node.remove();
      script.node.remove();
    });
    return loading;
  }

  // The first load, at the game's first prompt (or before, when asked): a
  // failure then is said when the explanation is wanted, which tries again.
  let begun = false;
  function begin() {
    if (begun) return;
    begun = true;
    load().catch(() => {});
  }

  // The parts, once loaded, for a caller that must act at once (null before).
  return { load, begin, ready: () => ready };
}
