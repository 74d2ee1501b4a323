// Writes the page with the program's opening already in its console, laid
// out by the console view itself, so that it is on screen before the
// program's script has even loaded; the script takes it over when the
// program runs. Its style sheet (built) is written into it: the first frame
// waits for no second file, and the page's style is always its own build's.
// Its inline script is minified by esbuild, as the others are: its comments
// are for whoever reads the sources, not worth a player's bytes.
//
//   node prerender.js index.html opening-bytes style.css site/index.html esbuild
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createConsoleView } from '../page/console/view.js';
import { MarkupDocument } from './markup_dom.js';
import { OutputText } from '../page/console/terminal.js';

const [template, opening, style, output, esbuild] = process.argv.slice(2);
const minified = (script) =>
  execFileSync(esbuild, ['--minify', '--loader=js', '--log-level=warning'], { input: script, encoding: 'utf8' }).trim();
const sheet = fs.readFileSync(style, 'utf8').trim();
if (/<\/style/i.test(sheet)) throw new Error(`${style} would end the page's <style> early`);
const link = '<link rel="stylesheet" href="style.css">';
const page = fs.readFileSync(template, 'utf8');
if (!page.includes(link)) throw new Error(`${template} has no ${link}`);
const html = page
  .replace(/(?<=<script>)[^]*?(?=<\/script>)/g, minified)
  .replace(link, () => `<style>${sheet}</style>`);
const text = new OutputText().text(fs.readFileSync(opening));
const console_ = new MarkupDocument().createElement('div');
createConsoleView(console_).showOutput(text);
const place = '<div id="output" role="log" aria-label="Console du tour" aria-live="off"></div>';
if (!html.includes(place)) throw new Error(`${template} has no empty ${place}`);
fs.writeFileSync(output, html.replace(place, () => place.replace('></', `>${console_.innerHTML}</`)));
