// "Comment je l'ai trouvé": once the program has revealed a number, the game
// just played in four steps under the console, its grids as tables. The page
// hands over the game read at the reveal (game_reading.js), and clears it all
// on a new run (the global Explanation).
(function () {
  'use strict';

  const section = document.getElementById('explanation');
  const news = document.getElementById('explanation-news');
  const ORDINALS = ['1re', '2e', '3e'];

  function element(tag, attributes, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) node.setAttribute(name, value);
    node.append(...children);
    return node;
  }

  // Read by a screen reader, not shown: what the layout already says.
  const unseen = (text) => element('span', { class: 'visually-hidden' }, text);

  function gridTable(step, index) {
    const candidates = new Set(step.candidates);
    const isNamed = (column) => (column === step.named ? { class: 'named' } : {});
    const head = element('tr', {}, element('td'));
    for (let column = 1; column <= 3; column++) {
      const header = element('th', { scope: 'col', ...isNamed(column) });
      const short = element('span', { 'aria-hidden': 'true' }, 'col. ');
      header.append(unseen('Colonne '), short, String(column));
      if (column === step.named) {
        header.append(unseen(', '), element('span', { class: 'tag' }, 'nommée'));
      }
      head.append(header);
    }
    const body = element('tbody');
    step.grid.forEach((row, rowIndex) => {
      const rowHeader = element('th', { scope: 'row' }, unseen('Ligne '), String(rowIndex + 1));
      const line = element('tr', {}, rowHeader);
      row.forEach((number, columnIndex) => {
        const cell = element('td', isNamed(columnIndex + 1));
        if (candidates.has(number)) {
          cell.classList.add('candidate');
          cell.append(element('span', { class: 'mark' }, String(number)), unseen(', candidat'));
        } else {
          cell.append(String(number));
        }
        line.append(cell);
      });
      body.append(line);
    });
    return element(
      'table',
      { class: 'grid' },
      element('caption', {}, `${ORDINALS[index]} grille`),
      element('thead', {}, head),
      body,
    );
  }

  function render(game) {
    const [first, second, third] = game.steps;
    const texts = [
      `Vous avez nommé la colonne ${first.named}\u00a0: votre nombre est l'un de ces 9.`,
      `Le programme a ramassé les colonnes en mettant la colonne ${first.named} au milieu ` +
        'du paquet, puis a redistribué les nombres ligne par ligne\u00a0: ces 9 candidats sont ' +
        `retombés sur les lignes 4 à 6. Dans la colonne ${second.named}, que vous avez ` +
        'nommée, il en reste 3.',
      'Ramassés au milieu de la colonne nommée, donc au milieu du milieu du paquet, ces 3 ' +
        'candidats sont retombés sur la ligne 5, un par colonne. La colonne ' +
        `${third.named} en garde un seul\u00a0: ${third.candidates.join(', ')}.`,
    ];
    const steps = element('ol', { class: 'steps' });
    game.steps.forEach((step, index) =>
      steps.append(element('li', {}, element('p', {}, texts[index]), gridTable(step, index))),
    );
    steps.append(
      element(
        'li',
        {},
        element(
          'p',
          {},
          `Le nombre révélé, ${game.revealed}, est celui du milieu de la colonne ` +
            `${third.named}, sur la ligne 5. Ramassé une fois de plus avec cette colonne au ` +
            'milieu, il serait le 14e des 27\u00a0: le milieu du paquet.',
        ),
      ),
    );
    section.replaceChildren(
      element('h2', { id: 'explanation-title' }, "Comment je l'ai trouvé"),
      steps,
      element(
        'p',
        {},
        "Ce n'est pas le vôtre ? Trois réponses, quelles qu'elles soient, désignent " +
          "toujours un et un seul des 27 nombres (3 × 3 × 3 = 27)\u00a0: le programme nomme " +
          'toujours le milieu de la dernière colonne nommée. Une réponse ne désignait donc ' +
          "pas la colonne de votre nombre\u00a0: dans les grilles ci-dessus, il quitte les " +
          'candidats à cette réponse-là.',
      ),
    );
  }

  // game: GameReading.readGame's, or null for output that is not a whole game.
  function show(game) {
    if (!game) return;
    render(game);
    section.hidden = false;
    news.textContent = "Comment je l'ai trouvé\u00a0: l'explication est sous la console.";
  }

  function clear() {
    section.hidden = true;
    section.replaceChildren();
    news.textContent = '';
  }

  globalThis.Explanation = { show, clear };
})();
