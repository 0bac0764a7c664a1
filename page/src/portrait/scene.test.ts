import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { allCultures, cultureCard, numberWithSky } from "../../test-support/testCards";
import { seededRandom } from "../state/random";
import { mixHex } from "./canvas";
import { unseenFigureQid } from "./card";
import { designFigure } from "./figure";
import { makePainter, makeSceneBuffer, type Stream } from "./painter";
import { composeScene, composeSceneWith, type PixelScene, sceneSalt, tileKind } from "./scene";
import { type SceneLayout, sceneLayouts } from "./sceneLayouts";

function frame(scene: PixelScene, t: number): Uint8ClampedArray {
  const buffer = makeSceneBuffer();
  buffer.set(scene.base);
  const painter = makePainter(buffer);
  for (const paint of scene.anim) paint(painter, t + scene.phase);
  return buffer;
}

function pixel(buffer: Uint8ClampedArray, x: number, y: number): string {
  const at = (y * 84 + x) * 4;
  return "#" + [0, 1, 2].map((c) => buffer[at + c]!.toString(16).padStart(2, "0")).join("");
}

// ---------------------------------------------------------------------------
// An independent model of how many values a composition takes from its scene
// stream, written from the rules of composition rather than from its code.
// It makes the same picks from its own copy of the stream, so a draw taken
// out of order changes a pick and the total.

const windowDraws: Record<string, (x: number, options: Record<string, unknown>, night: boolean) => number> = {
  brickHouse: () => 12,
  rowHouse: () => 24,
  factory: () => 12,
  apartment: (_x, o) => ((o.h ?? 15) === 11 ? 24 : 32),
  // Bands every other row below h − 1, 8 + 8 face pixels each, only at night.
  tower: (_x, o, night) => (night ? 16 * Math.floor(((o.h as number) - 1) / 2) : 0),
  mudHouse: () => 1,
  stall: () => 1,
  flowers: () => 9,
};

function modelTile(setting: SceneLayout, x: number, y: number): string {
  const m = new Set(setting.mods);
  if (m.has("sea") && x + y <= 8) return "w";
  if (m.has("sea") && x + y === 9) return "s";
  if (m.has("river") && (x + y === 17 || x + y === 18)) return "w";
  if (m.has("pondR") && (x - 13.6) ** 2 + (y - 6.8) ** 2 < 2.9) return "w";
  if (m.has("pondL") && (x - 6.8) ** 2 + (y - 13.6) ** 2 < 2.9) return "w";
  if (m.has("road") && (y === 12 || y === 13)) return "a";
  if (m.has("plaza") && Math.abs(x - 10) <= 2 && Math.abs(y - 10) <= 2) return "pk".includes(setting.g) ? "t" : "p";
  if (m.has("path") && x === 10 && y < 10) return "t";
  if (x >= 12 && y >= 9 && y <= 14 && m.has("fieldR")) return "f";
  if (x >= 12 && y >= 9 && y <= 14 && m.has("paddyR")) return "r";
  if (y >= 12 && x >= 6 && x <= 10 && m.has("fieldL")) return "f";
  if (y >= 12 && x >= 6 && x <= 10 && m.has("paddyL")) return "r";
  return setting.g;
}

function modelDraws(id: number, setting: SceneLayout): number {
  const source = seededRandom(id, sceneSalt);
  let taken = 0;
  const r = () => {
    taken++;
    return source();
  };
  const pick = <T>(list: readonly T[]) => list[Math.floor(r() * list.length)];
  let v = r() * 16;
  let time = "day";
  for (const [weight, when] of [
    [6, "day"],
    [3, "day"],
    [3, "dusk"],
    [2, "dawn"],
    [2, "night"],
  ] as const) {
    v -= weight;
    if (v < 0) {
      time = when;
      break;
    }
  }
  const night = time === "night";
  r(); // the sun's side
  for (let row = 0; row < 44; row++) {
    for (let col = 0; col < 84; col++) {
      const u = (col + 0.5 - 42) / 4;
      const w = (row + 0.5 + 8) / 2;
      const X = (u + w) / 2;
      const Y = (w - u) / 2;
      if (X < 0 || Y < 0) continue;
      const letter = modelTile(setting, Math.floor(X), Math.floor(Y));
      const onLine = X - Math.floor(X) < 0.13 || Y - Math.floor(Y) < 0.13;
      if (!onLine && "gjmysd".includes(letter)) r();
    }
  }
  const placed: [string, number, Record<string, unknown>][] = [];
  const name = (c: unknown) => (c === null || c === undefined ? null : typeof c === "string" ? c : (c as [string])[0]);
  const opts = (c: unknown) => (Array.isArray(c) ? (c[1] as Record<string, unknown>) : {});
  const landmark = pick(setting.M);
  if (name(landmark)) placed.push([name(landmark)!, 4, opts(landmark)]);
  const left = pick(setting.L);
  if (name(left)) placed.push([name(left)!, 2, opts(left)]);
  const right = pick(setting.R);
  if (name(right)) placed.push([name(right)!, 8, opts(right)]);
  if (!name(landmark)) {
    const back = setting.props.filter(
      (p) => !["stall", "cow", "llama", "haystack", "well", "lantern", "lamp"].includes(p),
    );
    for (let k = 0; k < 4; k++) if (r() < 0.7) placed.push([pick(back) ?? "", 0, {}]);
  }
  placed.push([setting.near, 12, {}]);
  const slots = [1, 7, 7, 1, 2, 6, 6, 2, 0, 9, 9, 0, 12, 5, 5, 12, 12, 7, 7, 12, 14, 6, 6, 14, 13, 10, 10, 13];
  slots.push(15, 9, 9, 15, 16, 8, 8, 16);
  for (let k = 0; k < slots.length; k += 2) {
    const [x, y] = [slots[k]!, slots[k + 1]!];
    const letter = modelTile(setting, x, y);
    if (letter === "w") {
      if (setting.water && r() < 0.7) pick(setting.water);
    } else if (letter !== "a" && r() < (x + y > 20 ? 0.62 : 0.8)) {
      const prop = pick(setting.props)!;
      if (!"fr".includes(letter) || prop === "haystack" || prop === "cow") placed.push([prop, x, {}]);
    }
  }
  if (setting.mods.includes("sea")) {
    r();
    r();
  }
  for (const [primitive, x, options] of placed) {
    const count = windowDraws[primitive]?.(x, primitive === "tower" ? { h: 22, ...options } : options, night) ?? 0;
    for (let k = 0; k < count; k++) r();
  }
  const skyLife = night ? 26 * 3 : 4;
  const creatures: Record<string, number> = { bird: 5, butterfly: 4, petal: 21, leaf: 21, sand: 15 };
  let life = skyLife;
  for (const kind of setting.amb) if (!(night && (kind === "bird" || kind === "butterfly"))) life += creatures[kind]!;
  if (night && "gjmy".includes(setting.g)) life += 21;
  return taken + life;
}

function countedComposition(card: ReturnType<typeof cultureCard>): { scene: PixelScene; draws: number } {
  const source = seededRandom(card.id, sceneSalt);
  let draws = 0;
  const counting: Stream = () => {
    draws++;
    return source();
  };
  return { scene: composeSceneWith(card, designFigure(card), counting), draws };
}

describe("scene composition", () => {
  test("every culture by day and by night takes exactly the draws of the model", () => {
    let id = 5000;
    for (const culture of allCultures) {
      for (const night of [false, true]) {
        id = numberWithSky(id + 1, night);
        const card = cultureCard(culture, { id });
        const { draws } = countedComposition(card);
        assert.equal(draws, modelDraws(id, sceneLayouts[culture]), `${culture} ${night ? "night" : "day"} #${id}`);
      }
    }
  });

  test("the same card gives the same bytes, and frames at equal times are equal", () => {
    for (const culture of ["china", "modern", "swahili", "egypt"] as const) {
      const card = cultureCard(culture, { id: 123456789 });
      const first = composeScene(card);
      const second = composeScene(card);
      assert.deepEqual(first.base, second.base);
      assert.equal(first.phase, second.phase);
      for (const t of [0, 1.3, 47.25]) assert.deepEqual(frame(first, t), frame(second, t));
      // Drawing frames in another order changes nothing.
      const later = frame(first, 47.25);
      frame(first, 3);
      assert.deepEqual(frame(first, 47.25), later);
      assert.notDeepEqual(frame(first, 0), frame(first, 1.3));
    }
  });

  test("a sky draw exactly on a weight boundary takes the next row", () => {
    const card = cultureCard("classical", { id: 42 });
    const real = seededRandom(42, sceneSalt);
    let first = true;
    const scripted: Stream = () => {
      if (first) {
        first = false;
        return 6 / 16;
      }
      return real();
    };
    const scene = composeSceneWith(card, designFigure(card), scripted);
    assert.equal(pixel(scene.base, 0, 0), "#8fd3ff");
  });

  test("the horizon rim and the picture's corners", () => {
    let id = 9000;
    while (seededRandom(id, sceneSalt)() * 16 >= 9) id++; // a day sky: no tint
    const scene = composeScene(cultureCard("classical", { id }));
    assert.equal(pixel(scene.base, 0, 12), mixHex("#a8b888", "#ffffff", 0.25));
    assert.equal(pixel(scene.base, 83, 12), mixHex("#a8b888", "#ffffff", 0.25));
    // Above the rim the sky shows through: its colour lies on the gradient, not the ground.
    assert.ok(!["#a8b888", "#a2b282", "#909f72"].includes(pixel(scene.base, 0, 11)));
  });

  test("tile letters", () => {
    const cases: [string, number, number, string][] = [
      ["swahili", 4, 4, "w"],
      ["swahili", 5, 4, "s"],
      ["swahili", 10, 10, "s"],
      ["egypt", 9, 8, "w"],
      ["egypt", 13, 10, "f"],
      ["india", 13, 7, "w"],
      ["india", 10, 10, "p"],
      ["ottoman", 10, 10, "t"],
      ["stone", 6, 13, "w"],
      ["republic", 3, 12, "a"],
      ["china", 10, 3, "t"],
      ["china", 8, 14, "r"],
      ["seasia", 12, 9, "r"],
      ["georgian", 7, 15, "f"],
      ["georgian", 11, 15, "g"],
      ["modern", 10, 10, "p"],
    ];
    for (const [culture, x, y, letter] of cases) {
      assert.equal(tileKind(sceneLayouts[culture as keyof typeof sceneLayouts], x, y), letter, `${culture} ${x},${y}`);
    }
  });

  test("the figure shown without a person keeps its scene but has no person", () => {
    const history = { country: "CN", categoryIndex: 1, occupation: "PHILOSOPHER", qid: "Q-other" };
    const card = cultureCard("china", { id: 31337, historical: history });
    const seen = composeScene(card);
    const unseen = composeScene({ ...card, historical: { ...history, qid: unseenFigureQid } });
    assert.equal(unseen.anim.length, seen.anim.length - 1);
    assert.notDeepEqual(unseen.base, seen.base);
    // Only the shadow under the feet differs in the still picture.
    for (let p = 0; p < 84 * 44; p++) {
      const same = [0, 1, 2].every((c) => unseen.base[p * 4 + c] === seen.base[p * 4 + c]);
      if (!same) assert.ok(Math.abs((p % 84) - 42) <= 4 && [34, 35].includes(Math.floor(p / 84)));
    }
  });
});
