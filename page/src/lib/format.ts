// Generic text forms of numbers.

/**
 * An integer in decimal with the zh-CN digit grouping ("100,000,000,000").
 * Written by hand rather than through Intl so that the text does not depend
 * on the locale data an engine ships with.
 */
export function formatCount(n: number): string {
  if (!Number.isInteger(n) || Math.abs(n) >= 1e21) return n.toLocaleString("zh-CN");
  const digits = String(Math.abs(n));
  let out = "";
  for (let end = digits.length; end > 0; end -= 3) {
    const piece = digits.slice(Math.max(0, end - 3), end);
    out = out === "" ? piece : piece + "," + out;
  }
  return n < 0 ? "-" + out : out;
}
