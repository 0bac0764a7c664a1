import assert from "node:assert/strict";
import { test } from "node:test";
import { bitmapDataUrl, bitmapHeaders, rgbaBitmap } from "./bitmap";

// What a bitmap reader takes from the headers: where the pixels are, their
// size and order, and the masks that place each channel.
function readHeaders(bytes: Uint8Array) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  return {
    magic: String.fromCharCode(bytes[0]!, bytes[1]!),
    fileSize: view.getUint32(2, true),
    pixelsAt: view.getUint32(10, true),
    infoSize: view.getUint32(14, true),
    width: view.getInt32(18, true),
    height: view.getInt32(22, true),
    bits: view.getUint16(28, true),
    compression: view.getUint32(30, true),
    masks: [54, 58, 62, 66].map((at) => view.getUint32(at, true).toString(16)),
  };
}

test("a bitmap keeps the pixels as given, top-down, with masks for red, green, blue and alpha bytes", () => {
  const cases: [number, number][] = [
    [1, 1],
    [3, 2],
    [180, 180],
  ];
  for (const [width, height] of cases) {
    const rgba = new Uint8ClampedArray(width * height * 4).map((_, i) => (i * 37 + 11) & 255);
    const bytes = rgbaBitmap(width, height, rgba);
    const headers = readHeaders(bytes);
    assert.deepEqual(
      headers,
      {
        magic: "BM",
        fileSize: bytes.length,
        pixelsAt: 122,
        infoSize: 108,
        width,
        height: -height,
        bits: 32,
        compression: 3,
        masks: ["ff", "ff00", "ff0000", "ff000000"],
      },
      `${width} x ${height}`,
    );
    assert.deepEqual(bytes.subarray(headers.pixelsAt), new Uint8Array(rgba.buffer), `${width} x ${height}`);
    // The headers alone, for pixels put beside them, are the same bytes.
    assert.deepEqual(bitmapHeaders(width, height), bytes.subarray(0, headers.pixelsAt), `${width} x ${height}`);
    const url = bitmapDataUrl(bytes);
    assert.ok(url.startsWith("data:image/bmp;base64,"));
    assert.deepEqual(new Uint8Array(Buffer.from(url.slice(url.indexOf(",") + 1), "base64")), bytes);
  }
});

test("a bitmap refuses pixels that do not fill it exactly, and an empty picture", () => {
  const cases: [number, number, number][] = [
    [2, 2, 15],
    [2, 2, 17],
    [0, 0, 0],
    [0, 5, 0],
  ];
  for (const [width, height, length] of cases) {
    assert.throws(() => rgbaBitmap(width, height, new Uint8Array(length)), RangeError, `${width} x ${height}`);
  }
});
