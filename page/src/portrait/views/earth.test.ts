import assert from "node:assert/strict";
import { afterEach, describe, test } from "node:test";
import { TrackingCanvas, TrackingContext } from "../../../test-support/trackingCanvas";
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

/** Whether a point lies inside an outline (closed on its first point), by the crossings of a ray to the east. */
function insideOutline(lon: number, lat: number, outline: readonly (readonly [number, number])[]): boolean {
  let inside = false;
  for (let i = 0, j = outline.length - 1; i < outline.length; j = i++) {
    const [x1, y1] = outline[i]!;
    const [x2, y2] = outline[j]!;
    if (y1 > lat !== y2 > lat && lon < ((x2 - x1) * (lat - y1)) / (y2 - y1) + x1) inside = !inside;
  }
  return inside;
}

describe("land outlines", () => {
  // [place, longitude, latitude]: where they are on the Earth, not on the map.
  const land: [string, number, number][] = [
    ["Kansas", -98, 38.5],
    ["Mexico City", -99.1, 19.4],
    ["the Greenland ice sheet", -40, 72],
    ["Brasília", -47.9, -15.8],
    ["Manaus", -60, -3.1],
    ["Kinshasa", 15.3, -4.3],
    ["Cairo", 31.2, 30],
    ["Moscow", 37.6, 55.8],
    ["Paris", 2.35, 48.85],
    ["Delhi", 77.2, 28.6],
    ["Beijing", 116.4, 39.9],
    ["Alice Springs", 133.9, -23.7],
    ["Birmingham", -1.9, 52.5],
    ["Athlone", -7.9, 53.4],
    ["the middle of Iceland", -19, 64.8],
    ["Tokyo", 139.7, 35.7],
    ["Antananarivo", 47.5, -18.9],
    ["the middle of Borneo", 114, 1],
    ["the middle of Sumatra", 101, 0],
    ["Yogyakarta", 110.4, -7.8],
    ["the middle of New Guinea", 140, -5],
    ["Christchurch", 172.6, -43.5],
    ["Manila", 121, 14.6],
    ["Kandy", 80.6, 7.3],
    ["the middle of Cuba", -79, 21.6],
    ["Haiti", -72, 19],
  ];
  const sea: [string, number, number][] = [
    ["the North Atlantic", -40, 30],
    ["the South Atlantic", -15, -30],
    ["the Pacific at the equator", -150, 0],
    ["the North Pacific", -170, 40],
    ["the Indian Ocean", 80, -20],
    ["the Arabian Sea", 65, 15],
    ["the Bay of Bengal", 88, 15],
    ["the Mediterranean", 18, 35],
    ["the North Sea", 3, 56],
    ["Hudson Bay", -85, 60],
    ["the Gulf of Mexico", -90, 25],
    ["the Caribbean", -75, 15],
    ["the Sea of Japan", 135, 40],
    ["the South China Sea", 114, 12],
    ["the Java Sea", 110, -5],
    ["the Coral Sea", 155, -15],
    ["the Tasman Sea", 160, -38],
  ];
  const outlinesHolding = (lon: number, lat: number) =>
    landPolygons.flatMap((outline, index) => (insideOutline(lon, lat, outline) ? [index] : []));

  test("well-known places lie on land, each in one outline, and every outline holds one of them", () => {
    const held = new Set<number>();
    const wrong: string[] = [];
    for (const [place, lon, lat] of land) {
      const outlines = outlinesHolding(lon, lat);
      if (outlines.length !== 1) wrong.push(`${place}: in outlines ${JSON.stringify(outlines)}`);
      for (const index of outlines) held.add(index);
    }
    assert.deepEqual(wrong, []);
    assert.deepEqual(
      landPolygons.map((_, index) => index).filter((index) => !held.has(index)),
      [],
      "outlines that hold no known place",
    );
  });

  test("the open seas, gulfs and bays are water", () => {
    const wrong = sea.filter(([, lon, lat]) => outlinesHolding(lon, lat).length > 0).map(([place]) => place);
    assert.deepEqual(wrong, []);
  });

  test("points are whole degrees on the map, and no outline crosses the date line", () => {
    for (const [index, outline] of landPolygons.entries()) {
      assert.ok(outline.length >= 3, `outline ${index + 1}`);
      for (const [lon, lat] of outline) {
        assert.ok(Number.isInteger(lon) && Number.isInteger(lat), `outline ${index + 1}: ${lon}, ${lat}`);
        assert.ok(Math.abs(lon) <= 180 && Math.abs(lat) <= 90, `outline ${index + 1}: ${lon}, ${lat}`);
      }
    }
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
