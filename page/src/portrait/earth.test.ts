import assert from "node:assert/strict";
import { afterEach, describe, test } from "node:test";
import { TrackingCanvas, TrackingContext } from "../../test-support/trackingCanvas";
import { earthTexture, earthTexturePixels, globeImage, landPolygons, rowOf, setEarthCanvasMaker } from "./earth";

/** Every canvas the earth painter makes, in order. */
let made: TrackingCanvas[] = [];

function useTrackingCanvases(make: () => TrackingCanvas = () => new TrackingCanvas()): void {
  made = [];
  setEarthCanvasMaker(() => {
    const canvas = make();
    made.push(canvas);
    return canvas as never;
  });
}

afterEach(() => setEarthCanvasMaker(null));

describe("land outlines", () => {
  test("twenty outlines with their point counts and extents", () => {
    // [points, west, east, south, north] in whole degrees.
    const table: [number, number, number, number, number][] = [
      [39, -168, -55, 7, 73],
      [8, -70, -20, 60, 83],
      [20, -81, -35, -53, 12],
      [25, -17, 51, -35, 37],
      [75, -9, 180, 2, 78],
      [15, 114, 153, -39, -11],
      [8, -6, 1, 50, 58],
      [4, -10, -6, 52, 55],
      [4, -24, -14, 63, 66],
      [10, 130, 145, 32, 44],
      [4, 44, 50, -25, -15],
      [5, 109, 118, -4, 7],
      [4, 95, 106, -6, 5],
      [4, 106, 114, -8, -7],
      [6, 131, 150, -9, -1],
      [7, 167, 178, -46, -35],
      [5, 120, 126, 7, 18],
      [4, 80, 82, 6, 9],
      [3, -84, -75, 20, 22],
      [3, -74, -68, 18, 20],
    ];
    assert.equal(landPolygons.length, table.length);
    landPolygons.forEach((outline, index) => {
      const lons = outline.map(([lon]) => lon);
      const lats = outline.map(([, lat]) => lat);
      assert.deepEqual(
        [outline.length, Math.min(...lons), Math.max(...lons), Math.min(...lats), Math.max(...lats)],
        table[index],
        "outline " + (index + 1),
      );
      for (const [lon, lat] of outline) assert.ok(Number.isInteger(lon) && Number.isInteger(lat));
    });
    assert.equal(
      landPolygons.reduce((sum, outline) => sum + outline.length, 0),
      253,
    );
  });

  test("the outlines given in full are exact", () => {
    assert.deepEqual(landPolygons[1], [
      [-55, 60],
      [-44, 60],
      [-22, 70],
      [-20, 78],
      [-35, 83],
      [-58, 82],
      [-70, 77],
      [-55, 70],
    ]);
    assert.deepEqual(landPolygons[10], [
      [44, -16],
      [50, -15],
      [47, -25],
      [44, -23],
    ]);
    assert.deepEqual(landPolygons[18], [
      [-84, 22],
      [-75, 20],
      [-78, 22],
    ]);
  });
});

describe("earth map", () => {
  test("is painted once and the same canvas is returned ever after", () => {
    useTrackingCanvases();
    const first = earthTexture();
    assert.equal(earthTexture(), first);
    assert.equal(made[0], first);
    assert.deepEqual([first.width, first.height], [1024, 512]);
  });

  test("is the same picture on every page load", () => {
    useTrackingCanvases();
    const first = (earthTexture() as unknown as TrackingCanvas).context.calls;
    useTrackingCanvases();
    const second = (earthTexture() as unknown as TrackingCanvas).context.calls;
    assert.ok(first.length > 3000);
    assert.deepEqual(second, first);
  });

  test("2600 specks inside the land, then clouds that wrap across the edges", () => {
    useTrackingCanvases();
    earthTexture();
    const main = made[0]!.context;
    const specks = main.named("ellipse");
    assert.equal(specks.length, 2600);
    // Without a canvas filter only the blurred shadow of the scratch canvas's clouds is laid down.
    const clouds = made[1]!.context.named("ellipse");
    assert.equal(clouds.length, 450);
    for (let cloud = 0; cloud < 150; cloud++) {
      const [left, middle, right] = clouds.slice(cloud * 3, cloud * 3 + 3).map((call) => call.args as number[]);
      assert.equal(middle![0]! - left![0]!, 1024);
      assert.equal(right![0]! - middle![0]!, 1024);
      assert.equal(left![1], middle![1]);
      const tilts = [left![4]!, middle![4]!, right![4]!];
      assert.equal(new Set(tilts).size, 3, "each copy has a tilt of its own");
      for (const tilt of tilts) assert.ok(Math.abs(tilt) <= 0.25);
      assert.ok(Math.abs(middle![1]! - rowOf(0)) <= (72 / 180) * 512 + 1e-9);
    }
    const laid = main.named("drawImage");
    assert.equal(laid.length, 1);
    assert.equal(laid[0]!.args[0], made[1]);
    assert.equal(laid[0]!.state.shadowBlur, 6);
    assert.equal((laid[0]!.args[1] as number) + (laid[0]!.state.shadowOffsetX as number), 0);
  });

  test("with a canvas filter the cloud layer is laid down blurred by 3 pixels", () => {
    class FilteringContext extends TrackingContext {}
    Object.defineProperty(FilteringContext.prototype, "filter", { value: "none", writable: true });
    useTrackingCanvases(() => {
      const canvas = new TrackingCanvas();
      canvas.context = new FilteringContext(canvas);
      return canvas;
    });
    earthTexture();
    const main = made[0]!.context;
    assert.equal(made[1]!.context.named("ellipse").length, 450);
    const laid = main.named("drawImage");
    assert.equal(laid.length, 1);
    assert.deepEqual(laid[0]!.args.slice(1), [0, 0]);
    assert.equal(laid[0]!.state.filter, "blur(3px)");
    assert.equal(laid[0]!.state.shadowBlur, 0);
    assert.equal(main.filter, "none", "the filter ends with the clouds");
  });

  test("its pixels are read once", () => {
    useTrackingCanvases();
    const pixels = earthTexturePixels();
    assert.equal(earthTexturePixels(), pixels);
    assert.equal(made[0]!.context.named("getImageData").length, 1);
    assert.equal(pixels.length, 1024 * 512 * 4);
  });
});

/** A map whose red channel is a quarter of the column, green half the row, blue 0. */
function syntheticMap(): Uint8ClampedArray {
  const data = new Uint8ClampedArray(1024 * 512 * 4);
  for (let v = 0; v < 512; v++) {
    for (let u = 0; u < 1024; u++) {
      const at = (v * 1024 + u) * 4;
      data[at] = u >> 2;
      data[at + 1] = v >> 1;
      data[at + 3] = 255;
    }
  }
  return data;
}

function uniformMap(grey: number): Uint8ClampedArray {
  const data = new Uint8ClampedArray(1024 * 512 * 4).fill(grey);
  return data;
}

const pixel = (image: { size: number; data: Uint8ClampedArray }, i: number, j: number) =>
  Array.from(image.data.subarray((j * image.size + i) * 4, (j * image.size + i) * 4 + 4));

describe("globe", () => {
  test("the centre faces the light fully: texel × 1.15, opaque", () => {
    const image = globeImage(uniformMap(200), 50);
    assert.equal(image.size, 100);
    assert.deepEqual(pixel(image, 50, 50), [230, 230, 230, 255]);
  });

  test("the centre shows the map at the globe's turn, on the equator", () => {
    const map = syntheticMap();
    // At the centre the shade is 1.15; undo it to read the column and row back.
    const column = (longitude: number) => (pixel(globeImage(map, 50, longitude), 50, 50)[0]! / 1.15) * 4;
    const row = (longitude: number) => (pixel(globeImage(map, 50, longitude), 50, 50)[1]! / 1.15) * 2;
    assert.ok(Math.abs(column(0) - 512) <= 8, "longitude 0 looks at the middle column");
    assert.ok(Math.abs(column(Math.PI / 2) - 768) <= 8, "a quarter turn moves a quarter of the map");
    assert.ok(Math.abs(column(-Math.PI / 2) - 256) <= 8);
    assert.ok(Math.abs(row(1.9) - 256) <= 4, "the centre is on the equator whatever the turn");
  });

  test("a full turn draws the same globe", () => {
    const map = syntheticMap();
    const a = globeImage(map, 40, 1.9).data;
    const b = globeImage(map, 40, 1.9 + 2 * Math.PI).data;
    let largest = 0;
    for (let i = 0; i < a.length; i++) largest = Math.max(largest, Math.abs(a[i]! - b[i]!));
    // The turn is applied through cos and sin; a texel boundary may move by one column.
    assert.ok(largest <= 1, "largest channel difference " + largest);
  });

  test("the axis is tilted by .41 radians: the arctic shows at the upper right", () => {
    // Only the arctic (the top 64 rows of the map, north of 67.5°) is green.
    const map = new Uint8ClampedArray(1024 * 512 * 4);
    for (let at = 0; at < 1024 * 64 * 4; at += 4) map[at + 1] = 255;
    const image = globeImage(map, 50, 0);
    // The rim tints every pixel near the edge; compare with a globe of a blank map.
    const blank = globeImage(new Uint8ClampedArray(1024 * 512 * 4), 50, 0);
    let count = 0;
    let sumI = 0;
    let sumJ = 0;
    for (let j = 0; j < 100; j++) {
      for (let i = 0; i < 100; i++) {
        if (pixel(image, i, j)[1]! > pixel(blank, i, j)[1]!) {
          count++;
          sumI += i + 0.5;
          sumJ += j + 0.5;
        }
      }
    }
    assert.ok(count > 20, "arctic pixels: " + count);
    // Seen from the centre, the arctic lies .41 rad clockwise from straight up.
    const angle = Math.atan2(sumI / count - 50, 50 - sumJ / count);
    assert.ok(Math.abs(angle - 0.41) < 0.05, "angle " + angle);
  });

  test("the outermost ring fades and the rim turns bluish", () => {
    const image = globeImage(uniformMap(100), 50);
    const edge = pixel(image, 50, 0);
    assert.ok(edge[3]! > 0 && edge[3]! < 255, "the outermost ring is partly transparent");
    const nearEdge = pixel(image, 50, 2);
    assert.ok(nearEdge[2]! - nearEdge[0]! > 30, "blue leads red at the rim: " + nearEdge);
    assert.deepEqual(pixel(image, 0, 0), [0, 0, 0, 0], "outside the disc nothing is drawn");
  });

  test("a radius under one pixel still gives a tiny image", () => {
    assert.equal(globeImage(uniformMap(100), 0.4).size, 1);
    assert.equal(globeImage(uniformMap(100), 0.9).size, 2);
  });
});
