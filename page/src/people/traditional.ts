// Simplified to Traditional Chinese, for texts shown in Traditional Chinese and
// for the Japanese form of East Asian names. Characters convert one by one,
// corrected by word overrides and the 里/裡 context rule; personal names
// convert by a table of their own so that surnames keep their form.
//
// It sits with the names because the names need it (the Japanese form of a
// name is its Traditional form); page translation, above, uses it as well.

import { storedFamousTable } from "../../data/figures/stored";
import { addedFamousRows, FamousColumn, isFigureInPlay } from "../figures/numbers";
import { romanizedNames } from "./nameMemory";
import { insideBefore, nameChars, traditionalCharPairs, traditionalWords } from "./traditionalData";

interface Converter {
  chars: Map<string, string>;
  names: Map<string, string>;
  /** First character → override words starting with it, longest first, then in table order. */
  words: Map<string, (readonly [string, string])[]>;
  inside: Set<string>;
}

let converter: Converter | null = null;
let famousNames: Set<string> | null = null;
const cache = new Map<string, string>();
/** Marks a name's cache key; no ordinary text starts with this control character. */
const nameKeyPrefix = "\u0001";

/** The cache is emptied when a new text arrives while it holds more than this. */
const cacheLimit = 20000;

/** Builds the tables and the word order; called once at start-up, idempotent. */
export function initTraditional(): void {
  if (converter) return;
  const chars = new Map<string, string>();
  for (const pair of traditionalCharPairs.split(" ")) chars.set(pair.charAt(0), pair.charAt(1));
  const ordered = traditionalWords
    .map((word, index) => ({ word, index }))
    .sort((a, b) => b.word[0].length - a.word[0].length || a.index - b.index);
  const words = new Map<string, (readonly [string, string])[]>();
  for (const { word } of ordered) {
    const first = word[0].charAt(0);
    const group = words.get(first);
    if (group) group.push(word);
    else words.set(first, [word]);
  }
  converter = { chars, names: new Map(nameChars), words, inside: new Set(insideBefore) };
}

function convertChars(text: string, table: Map<string, string>, names?: Map<string, string>): string {
  let out = "";
  for (const char of text) out += names?.get(char) ?? table.get(char) ?? char;
  return out;
}

function convertText(text: string, conv: Converter): string {
  let out = "";
  let stretch = 0;
  let i = 0;
  while (i < text.length) {
    const char = text.charAt(i);
    let match: string | null = null;
    let length = 0;
    for (const [simplified, traditional] of conv.words.get(char) ?? []) {
      if (text.startsWith(simplified, i)) {
        match = traditional;
        length = simplified.length;
        break;
      }
    }
    if (match === null && char === "里" && i > 0 && conv.inside.has(text.charAt(i - 1))) {
      match = "裡";
      length = 1;
    }
    if (match === null) {
      i++;
      continue;
    }
    out += convertChars(text.slice(stretch, i), conv.chars) + match;
    i += length;
    stretch = i;
  }
  return out + convertChars(text.slice(stretch), conv.chars);
}

/**
 * The displayed names of the figures in play (`isFigureInPlay`, and the two
 * written into the program), read from the stored table itself so
 * that the converter depends on data only.
 */
function figureNames(): Set<string> {
  const names = new Set<string>();
  for (const row of storedFamousTable())
    if (isFigureInPlay(row[FamousColumn.deathMonthIndex] !== null, row[FamousColumn.originalName]))
      names.add(row[FamousColumn.name]);
  for (const row of addedFamousRows) names.add(row[FamousColumn.name]);
  return names;
}

/** The text in Traditional characters; never fails, unknown characters pass unchanged. */
export function toTraditional(text: string): string {
  // Names and ordinary texts are remembered apart: the same characters convert
  // differently as a name (surnames keep their form), so one kind's cached
  // result must never answer for the other.
  famousNames ??= figureNames();
  const isName = romanizedNames.has(text) || famousNames.has(text);
  const key = isName ? nameKeyPrefix + text : text;
  const cached = cache.get(key);
  if (cached !== undefined) return cached;
  initTraditional();
  const conv = converter!;
  const result = isName ? convertChars(text, conv.chars, conv.names) : convertText(text, conv);
  if (cache.size > cacheLimit) cache.clear();
  cache.set(key, result);
  return result;
}

/** Number of remembered conversions (the cache is bounded by emptying it whole). */
export function traditionalCacheSize(): number {
  return cache.size;
}
