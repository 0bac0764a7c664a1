import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { asContext, TrackingContext } from "../../../test-support/trackingCanvas";
import { initPackCatalogue, packCatalogue } from "../../draw/catalogue";
import { emblemFigures, makeEmblemKit } from "./emblemFigures";
import {
  continentOutlines,
  drawEraEmblem,
  drawFamousEmblem,
  drawJewelEmblem,
  drawNationEmblem,
  emblemColours,
  outlinePolygons,
  symbolEmblem,
} from "./emblems";

initPackCatalogue();

describe("figures", () => {
  test("there is one figure for each of the 44 emblem keys", () => {
    assert.equal(Object.keys(emblemColours).length, 44);
    assert.deepEqual(Object.keys(emblemFigures).sort(), Object.keys(emblemColours).sort());
  });

  test("every figure stays inside its ±32 frame, strokes included", () => {
    for (const [key, figure] of Object.entries(emblemFigures)) {
      const context = new TrackingContext();
      const colours = emblemColours[key]!;
      context.fillStyle = colours.figure;
      context.strokeStyle = colours.figure;
      figure(asContext(context), colours.figure, colours.accent, makeEmblemKit(asContext(context)));
      const { minX, minY, maxX, maxY } = context.inked;
      assert.ok(context.fills + context.strokes > 0, key + " draws");
      for (const edge of [minX, minY, maxX, maxY]) {
        assert.ok(Math.abs(edge) <= 32, key + " reaches " + [minX, minY, maxX, maxY].map((v) => v.toFixed(1)));
      }
    }
  });

  test("the nation emblem sits on a glow at 1.06 or a medallion at .74, and restores the context", () => {
    for (const key of Object.keys(emblemColours)) {
      for (const foil of [null, "blue"]) {
        const context = new TrackingContext();
        drawNationEmblem(asContext(context), { base: key, foil });
        assert.equal(context.depth, 0, key);
        assert.deepEqual(context.getTransform(), { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 });
        const { minX, minY, maxX, maxY } = context.inked;
        if (foil) {
          // Everything within the medallion's ring (radius 31 at (52, 68), stroked 1.6 wide).
          assert.ok(minX >= 52 - 31.8 && maxX <= 52 + 31.8 && minY >= 68 - 31.8 && maxY <= 68 + 31.8, key);
        } else {
          const figure = context.calls.filter((call) => call.name !== "fillRect");
          assert.ok(figure.length > 0);
          // The glow covers (0, 14, 104, 100); the figure stays within 1.06 × 32 of (52, 62).
          assert.ok(minX >= 0 && maxX <= 104 && minY >= 14 && maxY <= 114, key);
        }
      }
    }
  });

  test("only the plain figure casts a shadow", () => {
    const shadowsOf = (foil: string | null) => {
      const context = new TrackingContext();
      drawNationEmblem(asContext(context), { base: "pk", foil });
      return context.named("fill").map((call) => call.state.shadowColor);
    };
    assert.ok(
      shadowsOf(null)
        .slice(-2)
        .every((colour) => colour === "rgba(0,0,0,.3)"),
    );
    const medallion = shadowsOf("blue");
    assert.equal(medallion[0], "rgba(0,0,30,.45)", "the medallion's own shadow");
    assert.ok(medallion.slice(1).every((colour) => colour !== "rgba(0,0,0,.3)"));
  });
});

describe("kit", () => {
  test("star: ten points, the first straight up, the inner ones at .42 r", () => {
    const context = new TrackingContext();
    makeEmblemKit(asContext(context)).star(0, 0, 10);
    assert.ok(Math.abs(context.inked.minY + 10) < 1e-9);
    assert.ok(context.inked.maxY < 10 && context.inked.maxY > 8);
  });

  test("crescent clips by the even-odd rule and lifts the clip afterwards", () => {
    const context = new TrackingContext();
    makeEmblemKit(asContext(context)).crescent(-3, 0, 22, 9, -4, 18);
    assert.deepEqual(context.named("clip")[0]!.args, ["evenodd"]);
    assert.equal(context.depth, 0);
  });
});

describe("continent outlines", () => {
  test("each has a mainland and one island within about ±11", () => {
    for (const [name, path] of Object.entries(continentOutlines)) {
      const outlines = outlinePolygons(path);
      assert.equal(outlines.length, 2, name);
      for (const [x, y] of outlines.flat()) assert.ok(Math.abs(x) <= 11 && Math.abs(y) <= 11, name);
    }
    assert.deepEqual(outlinePolygons("M-8-5L-7-9-5-6-6-3Z"), [
      [
        [-8, -5],
        [-7, -9],
        [-5, -6],
        [-6, -3],
      ],
    ]);
  });
});

describe("symbol, era, jewel and famous emblems", () => {
  const draws: [string, (context: CanvasRenderingContext2D) => void][] = [
    ["past", (c) => symbolEmblem(c, "past")],
    ["namesake", (c) => symbolEmblem(c, "namesake")],
    ...["ancient", "antiquity", "medieval", "earlymodern", "modern"].map(
      (era) =>
        [era, (c: CanvasRenderingContext2D) => drawEraEmblem(c, era, "#f0c987")] as [
          string,
          (context: CanvasRenderingContext2D) => void,
        ],
    ),
    ...["gold", "superRare", "mega"].map(
      (id) =>
        [id, (c: CanvasRenderingContext2D) => drawJewelEmblem(c, id)] as [
          string,
          (context: CanvasRenderingContext2D) => void,
        ],
    ),
    ...["goldFamous", "europeFamous", "asiaFamous", "americasFamous", "famous"].map(
      (id) =>
        [id, (c: CanvasRenderingContext2D) => drawFamousEmblem(c, packCatalogue.get(id)!)] as [
          string,
          (context: CanvasRenderingContext2D) => void,
        ],
    ),
  ];

  test("each draws within the face's art area and restores the context", () => {
    for (const [name, draw] of draws) {
      const context = new TrackingContext();
      draw(asContext(context));
      assert.equal(context.depth, 0, name);
      assert.deepEqual(context.getTransform(), { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 }, name);
      const { minX, minY, maxX, maxY } = context.inked;
      assert.ok(minX >= 0 && maxX <= 104 && minY >= 14 && maxY <= 118, name + " " + [minX, minY, maxX, maxY]);
    }
  });

  test("the era scenes stand on the ground near y 92", () => {
    for (const era of ["antiquity", "medieval", "modern"]) {
      // The glow (the fill from y 18) is left out: it reaches below the scene.
      const scene = new TrackingContext();
      drawEraEmblem(asContext(scene), era, "#f4ead0");
      const lowest = Math.max(
        ...scene.calls
          .filter((call) => call.name === "fillRect" && call.args[1] !== 18)
          .map((call) => (call.args[1] as number) + (call.args[3] as number)),
      );
      assert.ok(lowest >= 90 && lowest <= 93, era + " " + lowest);
    }
  });

  test("only the continental famous packs have a badge; goldFamous a laurel; famous two diamonds", () => {
    const arcsAt = (id: string) => {
      const context = new TrackingContext();
      drawFamousEmblem(asContext(context), packCatalogue.get(id)!);
      return {
        badge: context.named("arc").some((call) => call.args[0] === 22 && call.args[2] === 12.5),
        leaves: context.named("ellipse").length,
      };
    };
    assert.deepEqual(arcsAt("europeFamous"), { badge: true, leaves: 0 });
    assert.deepEqual(arcsAt("asiaFamous"), { badge: true, leaves: 0 });
    assert.deepEqual(arcsAt("goldFamous"), { badge: false, leaves: 10 });
    assert.deepEqual(arcsAt("famous"), { badge: false, leaves: 0 });
  });

  test("the mega medal's ×10 is drawn as it stands", () => {
    const context = new TrackingContext();
    drawJewelEmblem(asContext(context), "mega");
    assert.deepEqual(
      context.named("fillText").map((call) => call.args[0]),
      ["×10"],
    );
  });
});
