// The few DOM calls the console view makes, answered with markup, so that the
// build can run the view under node and write what it lays out into
// index.html (prerender.js): elements, text, and markup inserted whole.
import { escapeHtml } from '../page/console/markup.js';

const escapeAttribute = (text) => escapeHtml(text).replace(/"/g, '&quot;');

class MarkupText {
  constructor(data) {
    this.nodeType = 3;
    this.data = data;
  }

  get markup() {
    return escapeHtml(this.data);
  }
}

class MarkupElement {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.nodeType = 1;
    this.tag = tag;
    this.className = '';
    this.dataset = {};
    this.attributes = [];
    this.children = [];
  }

  get lastChild() {
    return this.children[this.children.length - 1] || null;
  }

  set textContent(text) {
    this.children = text === '' ? [] : [new MarkupText(text)];
  }

  append(...nodes) {
    for (const node of nodes) this.children.push(typeof node === 'string' ? new MarkupText(node) : node);
  }

  setAttribute(name, value) {
    this.attributes.push([name, String(value)]);
  }

  insertAdjacentHTML(where, markup) {
    if (where !== 'beforeend') throw new Error(`insertAdjacentHTML ${where} is not supported`);
    this.children.push({ markup });
  }

  querySelectorAll() {
    throw new Error('the build lays out output; it does not look it up');
  }

  get innerHTML() {
    return this.children.map((child) => child.markup).join('');
  }

  get markup() {
    const data = Object.entries(this.dataset).map(([name, value]) => [`data-${name}`, value]);
    const named = [...(this.className ? [['class', this.className]] : []), ...data, ...this.attributes];
    const attributes = named.map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`).join('');
    return `<${this.tag}${attributes}>${this.innerHTML}</${this.tag}>`;
  }
}

export class MarkupDocument {
  createElement(tag) {
    return new MarkupElement(this, tag);
  }

  createTextNode(data) {
    return new MarkupText(data);
  }
}
