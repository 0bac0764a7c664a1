// Small value checks and copies for stored and imported data. Stored data is
// untrusted JSON: these never throw on odd input, and copies define members
// as own properties so a member named "__proto__" stays an ordinary member.

/** True for a non-null object that is not a list. */
export function isPlainObject(x: unknown): x is Record<string, unknown> {
  return typeof x === "object" && x !== null && !Array.isArray(x);
}

/** True for a safe integer with min <= x <= max. */
export function isSafeIntIn(x: unknown, min: number, max: number = Number.MAX_SAFE_INTEGER): x is number {
  return typeof x === "number" && Number.isSafeInteger(x) && x >= min && x <= max;
}

/** True for text of at most `max` UTF-16 code units. */
export function isShortString(x: unknown, max = 2048): x is string {
  return typeof x === "string" && x.length <= max;
}

/** True for a number that is an integer (any size). */
export function isInteger(x: unknown): x is number {
  return typeof x === "number" && Number.isInteger(x);
}

/** Sets a member as an own enumerable data property, whatever its name. */
export function defineMember(target: object, key: string, value: unknown): void {
  Object.defineProperty(target, key, { value, enumerable: true, writable: true, configurable: true });
}

/** The own enumerable members of a value in stored order; none for anything that is not an object. */
export function membersOf(x: unknown): [string, unknown][] {
  if (typeof x !== "object" || x === null) return [];
  // The same pairs as Object.entries, which is several times slower on a
  // large map read from storage (a million cards' typed names).
  const record = x as Record<string, unknown>;
  return Object.keys(record).map((key) => [key, record[key]]);
}

/**
 * Sets a member on a plain object made by the caller (no setters of its
 * own): by assignment, which is much faster than defining it on a large map,
 * except "__proto__", which is defined so it stays an ordinary member.
 */
export function setMember(target: Record<string, unknown>, key: string, value: unknown): void {
  if (key === "__proto__") defineMember(target, key, value);
  else target[key] = value;
}

/** True for an array or an object whose prototype is Object's (or none): what JSON writes member by member. */
function isJsonContainer(x: object): boolean {
  const proto: unknown = Object.getPrototypeOf(x);
  if (Array.isArray(x)) return proto === Array.prototype;
  return (proto === Object.prototype || proto === null) && typeof (x as { toJSON?: unknown }).toJSON !== "function";
}

/** A member value that JSON leaves out of an object (and writes as null in a list). */
export function isJsonAbsent(x: unknown): boolean {
  return x === undefined || typeof x === "function" || typeof x === "symbol";
}

/** Containers nested deeper than this go through the JSON text (which also refuses cycles). */
const cloneDepthLimit = 64;

function cloneJsonValue(value: unknown, depth: number): unknown {
  if (value === null || typeof value === "string" || typeof value === "boolean") return value;
  if (typeof value === "number") return Number.isFinite(value) ? value + 0 : null;
  if (typeof value !== "object" || depth > cloneDepthLimit || !isJsonContainer(value)) {
    const text = JSON.stringify(value);
    return text === undefined ? undefined : JSON.parse(text);
  }
  if (Array.isArray(value)) {
    const list = new Array<unknown>(value.length);
    for (let i = 0; i < value.length; i++) {
      const item: unknown = value[i];
      list[i] = isJsonAbsent(item) ? null : cloneJsonValue(item, depth + 1);
    }
    return list;
  }
  const record = value as Record<string, unknown>;
  const copy: Record<string, unknown> = {};
  for (const key of Object.keys(record)) {
    const member = record[key];
    if (!isJsonAbsent(member)) setMember(copy, key, cloneJsonValue(member, depth + 1));
  }
  return copy;
}

/**
 * The deep copy of stored and imported data: the same result as a round
 * trip through JSON text (members without a JSON value vanish, only JSON
 * values remain, a "__proto__" member stays an own member so no prototype
 * can change), built without the text: lists and plain objects are copied
 * member by member and texts are shared, which is several times faster on a
 * large record (a game state with tens of thousands of favourites and typed
 * names). Anything JSON treats in its own way (a `toJSON`, a boxed value, a
 * class instance) is copied through the text.
 */
export function jsonClone<T>(value: T): T {
  if (isJsonAbsent(value)) return undefined as T;
  return cloneJsonValue(value, 0) as T;
}

/**
 * True only when both values certainly serialise to the same JSON text:
 * equal texts, booleans, nulls and finite numbers, and lists and plain
 * objects whose members (in the same order) are the same data. Anything
 * else (an absent member, a non-finite number, a class instance) answers
 * false unless it is the very same value, so a caller that writes on a
 * difference may write once too often, never once too rarely.
 */
export function sameJsonData(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a === "number" || typeof b === "number") return false; // equal numbers were caught above
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (!isJsonContainer(a) || !isJsonContainer(b) || Array.isArray(a) !== Array.isArray(b)) return false;
  if (Array.isArray(a)) {
    const list = b as unknown[];
    if (a.length !== list.length) return false;
    for (let i = 0; i < a.length; i++) {
      if (isJsonAbsent(a[i]) || !sameJsonData(a[i], list[i])) return false;
    }
    return true;
  }
  const left = a as Record<string, unknown>;
  const right = b as Record<string, unknown>;
  const keys = Object.keys(left);
  const others = Object.keys(right);
  if (keys.length !== others.length) return false;
  for (let i = 0; i < keys.length; i++) {
    const key = keys[i]!;
    if (key !== others[i] || isJsonAbsent(left[key]) || !sameJsonData(left[key], right[key])) return false;
  }
  return true;
}
