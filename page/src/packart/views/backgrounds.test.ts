import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { asContext, TrackingContext } from "../../../test-support/trackingCanvas";
import { foilBackground, gradientBackground, nebulaBackground, shadeHex, symbolBackground } from "./backgrounds";

describe("shadeHex", () => {
  test("darkens by 1 + f below zero, lightens by the fraction f of the way to white", () => {
    const cases: [string, number, string][] = [
      ["#808080", -0.5, "rgb(64,64,64)"],
      ["#c4161c", -0.32, "rgb(133,15,19)"],
      ["#102030", 0.25, "rgb(76,88,100)"],
      ["#000000", 1, "rgb(255,255,255)"],
      ["#ffffff", -1, "rgb(0,0,0)"],
      ["#3a2206", 0, "rgb(58,34,6)"],
    ];
    for (const [colour, f, expected] of cases) assert.equal(shadeHex(colour, f), expected, colour + " " + f);
  });
});

const draw = (paint: (context: CanvasRenderingContext2D) => void, width = 104, height = 150) => {
  const context = new TrackingContext({ width, height });
  paint(asContext(context));
  return context;
};

describe("nebula", () => {
  test("530 stars on a face, 735 on the card back's 1440 × 2880, sized by the unit", () => {
    const face = draw((c) => nebulaBackground(c, 104, 150, 7));
    assert.equal(face.named("arc").length, 530);
    const back = draw((c) => nebulaBackground(c, 1440, 2880, 13), 1440, 2880);
    const stars = back.named("arc");
    assert.equal(stars.length, 735);
    const u = 1440 / 104;
    for (const star of stars) {
      const radius = star.args[2] as number;
      assert.ok(radius >= 0.1 * u - 1e-9 && radius <= 0.62 * u + 1e-9);
    }
    assert.ok(
      stars.some((star) => (star.args[2] as number) > 0.32 * u),
      "some stars are bright",
    );
  });

  test("the same seed draws the same sky; front and back differ", () => {
    const calls = (seed: number) => draw((c) => nebulaBackground(c, 104, 150, seed)).calls;
    assert.deepEqual(calls(7), calls(7));
    assert.notDeepEqual(calls(7), calls(11));
  });
});

describe("foil", () => {
  const geometry = (foil: "blue" | "purple" | "gold", seed: number) =>
    draw((c) => foilBackground(c, 104, 150, foil, seed)).calls.map((call) => [call.name, call.args, call.points]);

  test("every foil of one seed shares its stripes and sparkles; only the colours differ", () => {
    assert.deepEqual(geometry("blue", 7), geometry("gold", 7));
    assert.deepEqual(geometry("purple", 7), geometry("gold", 7));
    assert.notDeepEqual(geometry("gold", 7), geometry("gold", 11));
  });

  test("the stripes are soft-light and compositing returns to normal", () => {
    const context = draw((c) => foilBackground(c, 104, 150, "blue", 7));
    const fills = context.named("fill");
    assert.equal(fills.filter((call) => call.state.globalCompositeOperation === "soft-light").length, 14);
    assert.equal(context.globalCompositeOperation, "source-over");
    assert.equal(fills.length, 14 + 26, "fourteen stripes and twenty-six sparkles");
  });
});

describe("grounds", () => {
  test("the gradient ground and the symbol grounds fill the whole face", () => {
    for (const paint of [
      (c: CanvasRenderingContext2D) => gradientBackground(c, 104, 150, "#c4161c", "#851013"),
      (c: CanvasRenderingContext2D) => symbolBackground(c, 104, 150, "past"),
      (c: CanvasRenderingContext2D) => symbolBackground(c, 104, 150, "namesake"),
    ]) {
      const context = draw(paint);
      const first = context.named("fillRect")[0]!;
      assert.deepEqual(first.args, [0, 0, 104, 150]);
    }
  });

  test("the past ground's wave scales are upper half circles in three sizes", () => {
    const arcs = draw((c) => symbolBackground(c, 104, 150, "past")).named("arc");
    assert.ok(arcs.length > 300);
    assert.deepEqual([...new Set(arcs.map((call) => call.args[2]))], [8, 5.6, 3.2]);
    assert.ok(arcs.every((call) => call.args[3] === Math.PI && call.args[4] === 2 * Math.PI));
  });
});
