import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { seededRandom } from "../lib/random";
import { mixHex } from "../lib/views/canvas";
import { boxColours, makePainter, makeSceneBuffer, type PixelPainter, roofColours } from "./painter";
import { type SceneContext, scenePrimitives } from "./primitives";
import { spritePalettes, spriteRows } from "./sprites";

// Pixels as "x,y" → "#rrggbb" (alpha 255), read back from a buffer.
function pixelsOf(buffer: Uint8ClampedArray): Map<string, string> {
  const out = new Map<string, string>();
  for (let p = 0; p < 84 * 44; p++) {
    if (buffer[p * 4 + 3] === 0) continue;
    const hex = [0, 1, 2].map((c) => buffer[p * 4 + c]!.toString(16).padStart(2, "0")).join("");
    out.set(`${p % 84},${Math.floor(p / 84)}`, "#" + hex);
  }
  return out;
}

function paint(draw: (painter: PixelPainter) => void): Map<string, string> {
  const buffer = makeSceneBuffer();
  draw(makePainter(buffer));
  return pixelsOf(buffer);
}

// An independent reference written from the geometry of the isometric block
// and roof, kept deliberately naive: it collects writes in a map in the order
// they happen, so a later write replaces an earlier one like a real painter.
const ix = (x: number, y: number) => 42 + (x - y) * 4;
const iy = (x: number, y: number) => -8 + (x + y) * 2;
const roundUp = (v: number) => Math.floor(v + 0.5);

function put(map: Map<string, string>, x: number, y: number, colour: string) {
  const px = roundUp(x);
  const py = roundUp(y);
  if (px >= 0 && px < 84 && py >= 0 && py < 44) map.set(`${px},${py}`, colour);
}

function referenceBox(
  x: number,
  y: number,
  w: number,
  d: number,
  h: number,
  [top, left, right]: string[],
  lift = 0,
  crenel = false,
) {
  const map = new Map<string, string>();
  const [lx, ly] = [ix(x, y + d), iy(x, y + d)];
  const [bx, by] = [ix(x, y), iy(x, y)];
  const rx = ix(x + w, y);
  const [fx, fy] = [ix(x + w, y + d), iy(x + w, y + d)];
  const bottom = (c: number) => Math.floor(c < fx ? ly + (c - lx + 1) / 2 : fy - (c - fx) / 2) - lift;
  const topEdge = (c: number) => Math.floor(c < bx ? ly - (c - lx + 1) / 2 : by + (c - bx) / 2) - lift;
  for (let c = roundUp(lx); c < roundUp(rx); c++) {
    const sideTop = bottom(c) - h;
    for (let row = topEdge(c) - h; row < sideTop; row++) {
      put(map, c, row, row === sideTop - 1 && h > 0 ? mixHex(top!, "#ffffff", 0.22) : top!);
    }
    for (let row = sideTop; row < sideTop + h; row++) put(map, c, row, c < fx ? left! : right!);
    if (crenel && (c - roundUp(lx)) % 2 === 0) put(map, c, sideTop - 1, c < fx ? left! : right!);
  }
  if (h > 1) {
    const c = roundUp(fx) - 1;
    for (let k = 0; k < h; k++) put(map, c, bottom(c) - 1 - k, mixHex(left!, "#ffffff", 0.14));
  }
  return map;
}

function referenceRoof(x: number, y: number, w: number, d: number, h: number, [lit, shaded]: string[], lift = 0) {
  const map = new Map<string, string>();
  const [lx, ly] = [ix(x, y + d), iy(x, y + d) - lift];
  const [rx, ry] = [ix(x + w, y), iy(x + w, y) - lift];
  const [fx, fy] = [ix(x + w, y + d), iy(x + w, y + d) - lift];
  const [ax, ay] = [ix(x + w / 2, y + d / 2), iy(x + w / 2, y + d / 2) - lift - h];
  for (let c = roundUp(lx); c < roundUp(rx); c++) {
    const bottom = Math.floor(c < fx ? ly + (c - lx + 1) / 2 : fy - (c - fx) / 2);
    const slope = roundUp(
      c < ax ? ly + ((ay - ly) * (c - lx)) / (ax - lx || 1) : ay + ((ry - ay) * (c - ax)) / (rx - ax || 1),
    );
    for (let row = slope; row < bottom; row++) {
      put(map, c, row, c < ax ? (row === slope ? mixHex(lit!, "#ffffff", 0.25) : lit!) : shaded!);
    }
  }
  return { map, apex: { x: roundUp(ax), y: roundUp(ay) } };
}

function referenceOval(cx: number, cy: number, rx: number, ry: number, colour: string, shade?: string) {
  const map = new Map<string, string>();
  for (let dy = -ry; dy <= ry; dy++) {
    for (let dx = -rx; dx <= rx; dx++) {
      if ((dx / rx) ** 2 + (dy / ry) ** 2 <= 1.08) {
        put(map, cx + dx, cy + dy, shade && (dx > 0.25 * rx || dy > 0.45 * ry) ? shade : colour);
      }
    }
  }
  return map;
}

describe("painter", () => {
  test("points round halves upward and ignore everything outside the picture", () => {
    const cases: [number, number, string | null][] = [
      [83.6, 10, null],
      [-0.4, 0, "0,0"],
      [-0.5, 0, "0,0"],
      [-0.6, 0, null],
      [2.5, 3.5, "3,4"],
      [83.4, 43.4, "83,43"],
      [10, 43.5, null],
    ];
    for (const [x, y, expected] of cases) {
      const pixels = paint((p) => p.raw(x, y, "#123456"));
      assert.deepEqual([...pixels.keys()], expected ? [expected] : [], `${x},${y}`);
      if (expected) assert.equal(pixels.get(expected), "#123456");
    }
  });

  test("set passes through the tint, raw never does", () => {
    const buffer = makeSceneBuffer();
    const p = makePainter(buffer, () => "#ff0000");
    p.set(1, 1, "#00ff00");
    p.raw(2, 1, "#00ff00");
    const pixels = pixelsOf(buffer);
    assert.equal(pixels.get("1,1"), "#ff0000");
    assert.equal(pixels.get("2,1"), "#00ff00");
  });

  test("shading clamps and rounds ties to even, and keeps alpha", () => {
    const buffer = makeSceneBuffer();
    const p = makePainter(buffer);
    p.raw(0, 0, "#030500");
    p.raw(1, 0, "#f0ffff");
    p.shade(0, 0, 0.5);
    p.shade(1, 0, 1.25);
    assert.deepEqual([...buffer.slice(0, 8)], [2, 2, 0, 255, 255, 255, 255, 255]);
  });

  const boxCases: [string, [number, number, number, number, number, number, boolean]][] = [
    ["a plain block", [2.5, 8.5, 2, 2, 8, 0, false]],
    ["a flat tile without rim", [3, 3, 2, 1.5, 0, 0, false]],
    ["a one-pixel slab without highlight", [4.2, 5.1, 1.7, 0.6, 1, 0, false]],
    ["a raised block", [8.4, 2.4, 2.2, 2.2, 3, 6, false]],
    ["a crenellated wall", [0, 3, 3, 0.7, 6, 0, true]],
    ["a block cut by the picture's edge", [-1.5, 1.2, 3, 2.8, 9, 2, false]],
  ];
  for (const [label, [x, y, w, d, h, lift, crenel]] of boxCases) {
    test(`box: ${label}`, () => {
      const colours = boxColours("#c8785a", "#a05040");
      const actual = paint((p) => p.box(x, y, w, d, h, colours, lift, { crenel }));
      assert.deepEqual(actual, referenceBox(x, y, w, d, h, colours, lift, crenel));
    });
  }

  test("box faces follow the rounded corners", () => {
    const p = makePainter(makeSceneBuffer());
    const faces = p.box(2.5, 8.5, 2, 2, 8, boxColours("#ffffff", "#888888"));
    assert.deepEqual([faces.fw, faces.rw, faces.h, faces.topX, faces.topY], [8, 8, 8, 18, 10]);
    const pixels = paint((q) => {
      const f = q.box(2.5, 8.5, 2, 2, 8, boxColours("#ffffff", "#888888"));
      f.lf(0, 0, "#ff0000");
      f.rf(0, 7, "#00ff00");
    });
    // The left face's first column has its bottom pixel on row 17; the right face starts at the front corner (18, 21).
    assert.equal(pixels.get("10,17"), "#ff0000");
    assert.equal(pixels.get("18,14"), "#00ff00");
  });

  const roofCases: [string, [number, number, number, number, number, number]][] = [
    ["a house roof", [2.3, 8.3, 2.4, 2.4, 3, 8]],
    ["a wide eave", [-0.45, 0.05, 3.9, 2.9, 5, 6]],
    ["a tall peak", [3.5, 3.5, 4, 4, 19, 0]],
    ["a small spire", [2.45, 9.25, 1.3, 1.3, 7, 12]],
  ];
  for (const [label, [x, y, w, d, h, lift]] of roofCases) {
    test(`roof: ${label}`, () => {
      const colours = roofColours("#565a6c");
      let apex = { x: 0, y: 0 };
      const actual = paint((p) => {
        apex = p.roof(x, y, w, d, h, colours, lift);
      });
      const expected = referenceRoof(x, y, w, d, h, colours, lift);
      assert.deepEqual(actual, expected.map);
      assert.deepEqual(apex, expected.apex);
    });
  }

  test("a degenerate roof draws nothing and does not fail", () => {
    assert.equal(paint((p) => p.roof(5, 5, 0, 0, 4, roofColours("#888888"))).size, 0);
  });

  test("ovals, with and without a shade colour", () => {
    for (const [rx, ry, shade] of [
      [4, 4, "#225566"],
      [4, 3, undefined],
      [2, 2, "#000000"],
      [3, 3, undefined],
    ] as const) {
      const actual = paint((p) => p.oval(40, 20, rx, ry, "#ffeeaa", shade));
      assert.deepEqual(actual, referenceOval(40, 20, rx, ry, "#ffeeaa", shade), `${rx}×${ry}`);
    }
  });
});

function countingContext(night: boolean, seed = 7) {
  const source = seededRandom(seed, 99);
  let draws = 0;
  const context: SceneContext = {
    T: makePainter(makeSceneBuffer()),
    r: () => {
      draws++;
      return source();
    },
    anim: [],
    dark: night ? 0.3 : 0,
    time: night ? "night" : "day",
  };
  return { context, draws: () => draws };
}

describe("primitives", () => {
  test("window slots cost a draw by day and by night; tower windows only at night", () => {
    const cases: [string, number, number, Record<string, number>, number, number][] = [
      ["brickHouse", 2, 8, {}, 12, 12],
      ["brickHouse", 8, 2, {}, 12, 12],
      ["rowHouse", 8, 2, {}, 24, 24],
      ["apartment", 2, 8, { h: 15 }, 32, 32],
      ["apartment", 2, 8, { h: 11 }, 24, 24],
      ["factory", 2, 8, {}, 12, 12],
      ["tower", 8, 2, { h: 21 }, 0, 160],
      ["tower", 2, 8, { h: 18 }, 0, 128],
      ["mudHouse", 8, 2, {}, 1, 1],
      ["stall", 12.1, 9.1, {}, 1, 1],
      ["stall", 12.1, 9.1, { c: "#123456" } as never, 0, 0],
      ["flowers", 7, 1, {}, 9, 9],
      ["eastHouse", 2, 8, {}, 0, 0],
      ["castle", 2, 8, {}, 0, 0],
    ];
    for (const [name, x, y, options, day, night] of cases) {
      for (const [isNight, expected] of [
        [false, day],
        [true, night],
      ] as const) {
        const { context, draws } = countingContext(isNight);
        scenePrimitives[name]!(context, x, y, options);
        assert.equal(draws(), expected, `${name} at (${x}, ${y}) ${isNight ? "night" : "day"}`);
      }
    }
  });

  test("lamps and lanterns glow only at night", () => {
    for (const name of ["lamp", "lantern"]) {
      const day = countingContext(false);
      const night = countingContext(true);
      scenePrimitives[name]!(day.context, 12, 9, {});
      scenePrimitives[name]!(night.context, 12, 9, {});
      const dayPixels = pixelsOf(day.context.T.pixels);
      const nightPixels = pixelsOf(night.context.T.pixels);
      // The tile centre of (12, 9) is (54, 36); the bulb is the second row of the sprite.
      const bulb = `54,${36 - spriteRows[name]!.length + 2}`;
      assert.equal(nightPixels.get(bulb), "#fff6c0", name);
      assert.notEqual(dayPixels.get(bulb), "#fff6c0", name);
    }
  });

  test("moving parts are frame painters and leave the scene buffer alone", () => {
    const cases: [string, Record<string, number>][] = [
      ["boat", {}],
      ["windmill", {}],
      ["fire", {}],
      ["castle", {}],
      ["factory", {}],
      ["tower", { h: 8 }],
      ["cottage", {}],
    ];
    for (const [name, options] of cases) {
      const { context } = countingContext(false);
      scenePrimitives[name]!(context, 2, 8, options);
      const before = context.T.pixels.slice();
      assert.ok(context.anim.length > 0, name);
      const frame = makePainter(makeSceneBuffer());
      for (const painter of context.anim) painter(frame, 2.7);
      assert.deepEqual(context.T.pixels, before, name);
      assert.ok(
        frame.pixels.some((v) => v !== 0),
        name,
      );
    }
  });
});

describe("sprites", () => {
  const table: Record<string, [number, number, string]> = {
    tree: [9, 9, "gGdDo"],
    pine: [7, 9, "gGdo"],
    cypress: [5, 9, "gGdo"],
    palm: [9, 10, "gGo"],
    bamboo: [6, 10, "gG"],
    acacia: [12, 7, "gGdo"],
    baobab: [9, 8, "gGoO"],
    cactus: [6, 7, "gG"],
    bush: [5, 3, "gGd"],
    rock: [5, 3, "lrd"],
    torii: [11, 8, "kr"],
    lamp: [3, 8, "kyY"],
    pole: [7, 10, "k"],
    llama: [5, 6, "w"],
    lantern: [3, 6, "krY"],
    column: [3, 6, "w"],
    cow: [6, 4, "kbw"],
  };

  test("every sprite keeps its size and letters, stands on its bottom row and has a colour for each letter", () => {
    assert.deepEqual(Object.keys(spriteRows).sort(), Object.keys(table).sort());
    for (const [name, [width, height, letters]] of Object.entries(table)) {
      const rows = spriteRows[name]!;
      assert.equal(rows.length, height, name);
      for (const row of rows) assert.equal(row.length, width, `${name}: ${row}`);
      const used = new Set(rows.join("").replace(/\./g, ""));
      assert.deepEqual([...used].sort(), [...letters].sort(), name);
      // What it stands on (trunk, post, legs) is centred under the sprite.
      const feet = [...rows[height - 1]!].flatMap((letter, i) => (letter === "." ? [] : [i]));
      const middle = feet.reduce((sum, i) => sum + i, 0) / feet.length;
      assert.ok(Math.abs(middle - (width - 1) / 2) <= 1, `${name} stands centred: ${rows[height - 1]}`);
      for (const palette of name === "tree" ? ["tree", "blossom", "autumn"] : [name]) {
        assert.deepEqual(Object.keys(spritePalettes[palette]!).sort(), [...letters].sort(), palette);
      }
    }
  });
});
