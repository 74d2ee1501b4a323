// A deal as a code to open the page on, or to send: the first grid read row
// by row, each number written as its index among those not yet written (in
// ascending order), these 27 indices as one number in mixed radix, in base
// 36; before it the code's version, after it a check. Read back, a code
// cut short, altered or of another version is told apart from a deal, and
// nothing of it is ever taken but these characters.
//
// The program deals cell by cell, column by column, each cell drawing an
// index among the numbers still in its pool, in ascending order: the draws
// that deal a grid are the same kind of index, in the program's order.
const VERSION = '1';
const NUMBERS = 27;
const COLUMNS = 3;
const ROWS = 9;
const BASE = 36n;
const PAYLOAD = 19; // 27! < 36^19
const CHECK = 2;
// Longer than this, a text is not read at all.
export const LONGEST_CODE = 64;

// The indices of the numbers of order among those not yet taken.
function indicesOf(order) {
  const pool = Array.from({ length: NUMBERS }, (_, at) => at + 1);
  return order.map((number) => {
    const at = pool.indexOf(number);
    pool.splice(at, 1);
    return at;
  });
}

// A check of two base-36 characters over the version and the payload.
function checkOf(text) {
  let hash = 0x811c9dc5;
  for (const char of text) hash = Math.imul(hash ^ char.charCodeAt(0), 0x01000193) >>> 0;
  return (hash % 36 ** CHECK).toString(36).padStart(CHECK, '0');
}

const FACTORIAL = Array.from({ length: NUMBERS }, (_, at) => BigInt(at + 1)).reduce((product, n) => product * n, 1n);

// The code of payload, a base-36 text of PAYLOAD characters.
export const sealed = (payload, version = VERSION) => `${version}-${payload}-${checkOf(version + payload)}`;

// The code of grid (9 rows of 3 numbers, each of 1 to 27 once).
export function codeOf(grid) {
  let value = 0n;
  indicesOf(grid.flat()).forEach((index, at) => (value = value * BigInt(NUMBERS - at) + BigInt(index)));
  return sealed(value.toString(36).padStart(PAYLOAD, '0'));
}

// What a text (the part of the address after "donne=") holds: { grid }, or
// { fault }: 'empty', 'long', 'version', 'altered' (cut short or changed:
// its check does not hold) or 'notDeal'.
export function readCode(text) {
  if (text.length > LONGEST_CODE) return { fault: 'long' };
  const code = text.trim().toLowerCase();
  if (code === '') return { fault: 'empty' };
  const parts = /^(\d+)-([0-9a-z]*)-?([0-9a-z]*)$/.exec(code);
  if (!parts) return { fault: 'notDeal' };
  const [, version, payload, check] = parts;
  if (version !== VERSION) return { fault: 'version' };
  if (payload.length !== PAYLOAD || check.length !== CHECK || checkOf(version + payload) !== check) {
    return { fault: 'altered' };
  }
  let value = [...payload].reduce((sum, digit) => sum * BASE + BigInt(parseInt(digit, 36)), 0n);
  if (value >= FACTORIAL) return { fault: 'notDeal' };
  const indices = [];
  for (let radix = 1; radix <= NUMBERS; radix++) {
    indices.unshift(Number(value % BigInt(radix)));
    value /= BigInt(radix);
  }
  const pool = Array.from({ length: NUMBERS }, (_, at) => at + 1);
  const numbers = indices.map((index) => pool.splice(index, 1)[0]);
  return { grid: Array.from({ length: ROWS }, (_, row) => numbers.slice(row * COLUMNS, (row + 1) * COLUMNS)) };
}

// The draws by which the program deals grid.
export function drawsOf(grid) {
  const byColumns = Array.from({ length: COLUMNS }, (_, column) => grid.map((row) => row[column])).flat();
  return indicesOf(byColumns);
}
