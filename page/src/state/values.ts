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
  return Object.entries(x);
}

/**
 * A deep copy through JSON text: members without a JSON value vanish and
 * only JSON values remain. JSON.parse defines every member as an own
 * property, "__proto__" included, so no prototype can change.
 */
export function jsonCopy<T>(value: T): T {
  const text = JSON.stringify(value);
  return text === undefined ? (undefined as T) : (JSON.parse(text) as T);
}
