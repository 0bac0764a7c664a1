// A data URL of RGBA pixels as they are: an uncompressed 32-bit bitmap whose
// channel masks name the canvas's own byte order (red, green, blue, alpha), so
// the pixels go in with one copy and no per-pixel work, and nothing is
// compressed or checksummed. The engines' own `toDataURL("image/png")`
// compresses, which for the paper grain took several times longer than
// drawing it (the start-up's `visual: paper grain` line); a PNG written here
// instead needs two checksums over every byte, run in script before the
// engine has compiled it. Browsers decode either picture to the same pixels.

/** The file header (14 bytes) and the version-4 information header (108 bytes), which carries the alpha mask. */
const headerBytes = 14 + 108;

/** The bytes of a top-down 32-bit bitmap of `width` × `height` pixels, `rgba` row by row, 4 bytes a pixel. */
export function rgbaBitmap(width: number, height: number, rgba: Uint8Array | Uint8ClampedArray): Uint8Array {
  if (rgba.length !== width * height * 4) throw new RangeError("the pixels do not fill the picture");
  const out = new Uint8Array(headerBytes + rgba.length);
  out.set(bitmapHeaders(width, height));
  out.set(rgba, headerBytes);
  return out;
}

/**
 * The headers of a top-down 32-bit bitmap of `width` × `height` pixels, for
 * the RGBA bytes that follow them (a large picture's pixels go into a `Blob`
 * beside them, with no copy of its own).
 */
export function bitmapHeaders(width: number, height: number): Uint8Array<ArrayBuffer> {
  if (!(width > 0 && height > 0)) throw new RangeError("the pixels do not fill the picture");
  const pixelBytes = width * height * 4;
  const out = new Uint8Array(headerBytes);
  const view = new DataView(out.buffer);
  // File header: "BM", file size, two reserved words, where the pixels start.
  out[0] = 0x42;
  out[1] = 0x4d;
  view.setUint32(2, headerBytes + pixelBytes, true);
  view.setUint32(10, headerBytes, true);
  // Information header, version 4. A negative height stores the rows top-down.
  view.setUint32(14, 108, true);
  view.setInt32(18, width, true);
  view.setInt32(22, -height, true);
  view.setUint16(26, 1, true); // planes
  view.setUint16(28, 32, true); // bits a pixel
  view.setUint32(30, 3, true); // BI_BITFIELDS: the masks below say where each channel is
  view.setUint32(34, pixelBytes, true);
  // Pixels per metre (about 72 dots an inch), no palette.
  view.setUint32(38, 2835, true);
  view.setUint32(42, 2835, true);
  // The masks of a little-endian pixel whose bytes are red, green, blue, alpha.
  view.setUint32(54, 0x000000ff, true);
  view.setUint32(58, 0x0000ff00, true);
  view.setUint32(62, 0x00ff0000, true);
  view.setUint32(66, 0xff000000, true);
  // Colour space "sRGB"; its end points and gamma stay zero.
  view.setUint32(70, 0x73524742, true);
  return out;
}

/** The bitmap's bytes as a `data:image/bmp;base64,` URL. */
export function bitmapDataUrl(bitmap: Uint8Array): string {
  let binary = "";
  // In pieces: one call with every byte as an argument would overflow the stack.
  for (let i = 0; i < bitmap.length; i += 8192) {
    binary += String.fromCharCode.apply(null, bitmap.subarray(i, i + 8192) as unknown as number[]);
  }
  return "data:image/bmp;base64," + btoa(binary);
}
