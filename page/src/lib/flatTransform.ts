// Where 3D transforms are drawn flat (a web view that paints the page straight
// into its window, without composing layers), a transform keeps only what it
// does to x and y: no perspective, no depth, and no back face is ever hidden.
// An element then shows its back exactly when that flat part mirrors it.

/**
 * Whether an element with this computed transform ("none", "matrix(a, b, c, d, e, f)" or
 * "matrix3d(...)", column-major) is drawn mirrored, its back towards the viewer, when drawn flat.
 */
export function mirroredWhenFlat(transform: string): boolean {
  const found = /^matrix(3d)?\(([^)]*)\)$/.exec(transform.trim());
  if (!found) return false;
  const values = found[2]!.split(",").map(Number);
  // The x and y columns' first two rows: a, b, c, d of matrix(); m11, m12, m21, m22 of matrix3d().
  const [a, b, c, d] = found[1] ? [values[0], values[1], values[4], values[5]] : values;
  if (![a, b, c, d].every((value) => typeof value === "number" && Number.isFinite(value))) return false;
  return a! * d! - b! * c! < 0;
}
