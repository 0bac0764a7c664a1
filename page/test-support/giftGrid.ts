// A grayscale picture of a gift code's grid for the reader's tests in Node:
// white quiet zone, black ring one cell wide and the data cells, drawn with
// whole-pixel cells at any place on a light background.
import type { LumaImage } from "../src/gifts/views/reader";

export interface GridPlacement {
  /** Left and top of the ring's outer edge. */
  left: number;
  top: number;
  /** Side of one cell in pixels. */
  cell: number;
}

/** A light canvas of the given size. */
export function blankLuma(width: number, height: number, shade = 230): LumaImage {
  return { data: new Uint8Array(width * height).fill(shade), width, height };
}

export function fillLuma(image: LumaImage, x: number, y: number, w: number, h: number, value: number): void {
  for (let row = Math.max(0, y); row < Math.min(image.height, y + h); row++) {
    image.data.fill(value, row * image.width + Math.max(0, x), row * image.width + Math.min(image.width, x + w));
  }
}

/** Draws the grid of the given cells (true for black, in cell order) with its ring and quiet zone. */
export function drawGrid(image: LumaImage, cells: readonly boolean[], at: GridPlacement): void {
  const { left, top, cell } = at;
  fillLuma(image, left - cell, top - cell, 16 * cell, 16 * cell, 255);
  fillLuma(image, left, top, 14 * cell, 14 * cell, 0);
  fillLuma(image, left + cell, top + cell, 12 * cell, 12 * cell, 255);
  cells.forEach((black, k) => {
    if (black) fillLuma(image, left + cell * (1 + (k % 12)), top + cell * (1 + Math.floor(k / 12)), cell, cell, 0);
  });
}
