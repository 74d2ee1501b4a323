// The console's blocks of output: the banner, whose lines make one block,
// and each grid, a table of its nine rows under its column headers, the
// grids before the newest muted. Any other node appended to the output
// (append) ends the block it would have gone on.
import * as Output from '../game/program_output.js';
import { bannerLineMarkup, gridHeadMarkup, gridRowMarkup } from './markup.js';
import { gridName } from './words.js';

export class Blocks {
  constructor(output) {
    this.output = output;
    this.reset();
  }

  reset() {
    this.block = null;
    this.rowsInGrid = 0;
    this.grids = 0;
    this.newestGrid = null;
  }

  // The output already shows blocks (index.html's opening): the next line
  // may go on the last of them.
  adopt() {
    const last = this.output.lastChild;
    const grids = this.output.querySelectorAll('[role=table]');
    this.grids = grids.length;
    this.newestGrid = grids[grids.length - 1] || null;
    this.block = last && last.nodeType === 1 && last.dataset.kind ? last : null;
    this.rowsInGrid = this.block === this.newestGrid && this.block ? this.block.childElementCount - 1 : 0;
  }

  end() {
    this.block = null;
  }

  // Any other node, after the blocks; returns it.
  append(node) {
    this.output.append(node);
    this.block = null;
    return node;
  }

  bannerLine(shape) {
    const { block, output } = this;
    if (!block || block.dataset.kind !== 'banner' || output.lastChild !== block) this.block = this.open('banner');
    this.block.insertAdjacentHTML('beforeend', bannerLineMarkup(shape));
  }

  gridRow(shape) {
    const { block, output } = this;
    if (!block || block !== output.lastChild || block !== this.newestGrid || this.rowsInGrid === Output.ROWS) {
      // The grids before the newest are history: they are shown muted.
      if (this.newestGrid) this.newestGrid.dataset.past = '';
      const grid = (this.newestGrid = this.block = this.open('grid'));
      grid.setAttribute('role', 'table');
      grid.setAttribute('aria-label', gridName(++this.grids));
      grid.insertAdjacentHTML('beforeend', gridHeadMarkup());
      this.rowsInGrid = 0;
    }
    this.block.insertAdjacentHTML('beforeend', gridRowMarkup(shape));
    this.rowsInGrid++;
  }

  open(kind) {
    const node = this.output.ownerDocument.createElement('div');
    node.className = 'stdout';
    node.dataset.kind = kind;
    this.output.append(node);
    return node;
  }
}
