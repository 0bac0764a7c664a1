// The compact forms in which the page build bundles large data tables that the
// page reads only after its start-up (read back by data/figures/packed.ts):
// every number of a table in one text of digits, every text once in a list
// ordered by use, cells by index into it.
// The build checks each packed table against its source as it bundles it
// (data-as-json.mjs), so a table that does not come back exactly fails the
// build instead of reaching a card.

const finalFirst = 0x28;
const continuedFirst = 0x5d;
const finalBase = 52;
const continuedBase = 34;

/** Writes integers as packed digits (see data/figures/packed.ts) and texts as indexes into a list. */
export class TablePacker {
  textUses = new Map();
  cells = [];

  /** A non-negative integer. */
  unsigned(value) {
    if (!Number.isSafeInteger(value) || value < 0) throw new Error(`packed table: ${value} is not an unsigned integer`);
    this.cells.push(value);
  }

  /** A text, written as its index in the list (the most used texts first, so their indexes are short). */
  text(value) {
    if (typeof value !== "string") throw new Error(`packed table: ${JSON.stringify(value)} is not a text`);
    this.textUses.set(value, (this.textUses.get(value) ?? 0) + 1);
    this.cells.push({ text: value });
  }

  /** The list of texts and the digits. */
  finish() {
    // Most used first; a stable sort keeps first use order among equals.
    const texts = [...this.textUses.keys()].sort((a, b) => this.textUses.get(b) - this.textUses.get(a));
    const indexOf = new Map(texts.map((text, index) => [text, index]));
    const out = [];
    for (const cell of this.cells) out.push(packedDigits(typeof cell === "number" ? cell : indexOf.get(cell.text)));
    return { texts, numbers: out.join("") };
  }
}

/** One non-negative integer's digits. */
export function packedDigits(value) {
  let rest = Math.floor(value / finalBase);
  let digits = String.fromCharCode(finalFirst + (value % finalBase));
  while (rest > 0) {
    digits = String.fromCharCode(continuedFirst + (rest % continuedBase)) + digits;
    rest = Math.floor(rest / continuedBase);
  }
  return digits;
}

/** Card number → talent rows ([talent, rank, from-age]) packed, in the table's own key order. */
export function packTalentRows(byNumber) {
  const pack = new TablePacker();
  const entries = Object.entries(byNumber);
  pack.unsigned(entries.length);
  for (const [key, rows] of entries) {
    if (String(Number(key)) !== key) throw new Error(`packed talent rows: the key ${key} is not a card number`);
    pack.unsigned(Number(key));
    pack.unsigned(rows.length);
    for (const row of rows) {
      if (row.length !== 3) throw new Error(`packed talent rows: a row of ${row.length} cells for ${key}`);
      pack.text(row[0]);
      pack.unsigned(row[1]);
      pack.unsigned(row[2]);
    }
  }
  return pack.finish();
}

/**
 * The packed tables by data module (its path below the page folder) and export: the export is a function of no
 * arguments giving the table, the bundle gives it from the packed form through `unpack` of the module `from`.
 */
export const packedTables = {
  "data/figures/stored.ts": {
    storedTalentRows: { pack: packTalentRows, unpack: "unpackTalentRows", from: "./packed" },
  },
};
