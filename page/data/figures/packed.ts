// The figures' talent rows in the compact form the page build bundles them in
// (scripts/packed-tables.mjs writes it): every number of the table in one text
// of digits, every text once in a list, read by index. As JSON the rows were
// half a megabyte of the game script, which every start reads before its first
// statement; packed they are about a quarter of that. Reading them takes
// longer than parsing the JSON did, but the page reads them at the first
// lookup of a figure's talents, after its start-up, not at every start.
//
// A number is written high digit first: digits before the last from
// `continued` ("]" to "~", base 34), the last from `final` ("(" to "[", base
// 52). No digit is a quote or a backslash, so the text goes into the script as
// it is. Every number is a non-negative integer; arithmetic on doubles keeps
// card-sized ones exact.

const finalFirst = 0x28;
const continuedFirst = 0x5d;
const finalBase = 52;
const continuedBase = 34;

/** Every number of a packed text, in order. (One loop over the text, which the engines compile sooner than a call per number.) */
export function unpackNumbers(text: string): number[] {
  const values: number[] = [];
  let value = 0;
  for (let at = 0; at < text.length; at++) {
    const code = text.charCodeAt(at);
    if (code >= continuedFirst) {
      value = value * continuedBase + (code - continuedFirst);
    } else if (code >= finalFirst) {
      values.push(value * finalBase + (code - finalFirst));
      value = 0;
    } else {
      throw new Error(`packed numbers: a character that is no digit at ${at}`);
    }
  }
  if (text.length > 0 && text.charCodeAt(text.length - 1) >= continuedFirst) {
    throw new Error("packed numbers: the last number is cut short");
  }
  return values;
}

/**
 * Card number → talent rows ([talent, rank, from-age]), from their packed form: the card count, then per card
 * its number, its row count and its rows, each talent as its index in `texts`. Throws on a text index outside
 * `texts` and unless the numbers end with the last card.
 */
export function unpackTalentRows(
  texts: readonly string[],
  packed: string,
): Record<string, (readonly [string, number, number])[]> {
  const n = unpackNumbers(packed);
  let p = 0;
  const count = n[p++] ?? 0;
  const byNumber: Record<string, (readonly [string, number, number])[]> = {};
  for (let i = 0; i < count; i++) {
    const key = String(n[p++]);
    const length = n[p++]!;
    const rows: (readonly [string, number, number])[] = [];
    for (let r = 0; r < length; r++) {
      const talent = texts[n[p++]!];
      if (talent === undefined) throw new Error(`packed talent rows: no talent of index ${n[p - 1]}`);
      rows.push([talent, n[p++]!, n[p++]!]);
    }
    byNumber[key] = rows;
  }
  if (p !== n.length) throw new Error(`packed talent rows: ${n.length} numbers for ${p}`);
  return byNumber;
}
