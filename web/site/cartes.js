// The recipe's Imprimer: the browser's print, which its style sheet makes one
// A4 page. The button shows only where a script runs to press it.
'use strict';
const button = document.getElementById('print');
button.hidden = false;
button.addEventListener('click', () => window.print());
