import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { allCultures, cultureCard, numberWithSky } from "../../test-support/testCards";
import { seededRandom } from "../lib/random";
import { mixHex } from "../lib/views/canvas";
import { unseenFigureQid } from "./card";
import { type ArtCulture, designFigure } from "./figure";
import { makePainter, makeSceneBuffer, type Stream } from "./painter";
import { composeScene, composeSceneWith, type PixelScene, sceneSalt, tileKind } from "./scene";
import { sceneLayouts } from "./sceneLayouts";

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

/** FNV-1a of the picture's bytes: a short name for a whole still picture. */
function pictureDigest(bytes: Uint8ClampedArray): string {
  let hash = 0x811c9dc5;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, "0");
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
  test("every culture by day and by night draws its known number of values and paints its known picture", () => {
    // Recorded from reviewed portraits. A card's portrait is part of the card:
    // a change here changes what players see and is made on purpose only.
    const known: [ArtCulture, number, boolean, number, string][] = [
      ["stone", 5001, false, 2453, "71c8ee51"],
      ["stone", 5006, true, 2546, "9210c94d"],
      ["china", 5008, false, 2083, "f2d3c959"],
      ["china", 5012, true, 2157, "d86e14ad"],
      ["qing", 5013, false, 2156, "eedda1b2"],
      ["qing", 5014, true, 2253, "f36ce64f"],
      ["republic", 5015, false, 46, "1c53240c"],
      ["republic", 5024, true, 141, "4e95386f"],
      ["korea", 5025, false, 2372, "e10038d9"],
      ["korea", 5027, true, 2446, "2f5c1df7"],
      ["japan", 5028, false, 2342, "c5a6e86f"],
      ["japan", 5040, true, 2455, "a4c98e88"],
      ["india", 5041, false, 2156, "981faedd"],
      ["india", 5054, true, 2222, "f9438efd"],
      ["seasia", 5055, false, 2183, "ae3eeca3"],
      ["seasia", 5070, true, 2304, "07d2f803"],
      ["mesopotamia", 5071, false, 2176, "3c802c66"],
      ["mesopotamia", 5078, true, 2250, "03cd9187"],
      ["persia", 5079, false, 2142, "d99ac479"],
      ["persia", 5110, true, 2220, "0378f343"],
      ["arab", 5111, false, 2462, "e267d88e"],
      ["arab", 5127, true, 2529, "00800260"],
      ["ottoman", 5128, false, 69, "0c2cbd70"],
      ["ottoman", 5139, true, 139, "1e4deeb8"],
      ["swahili", 5140, false, 2103, "77f60577"],
      ["swahili", 5144, true, 2173, "77f34b87"],
      ["eastafrica", 5145, false, 2439, "2fd943a7"],
      ["eastafrica", 5148, true, 2538, "ca0ed76f"],
      ["westafrica", 5149, false, 2278, "faf2b54c"],
      ["westafrica", 5152, true, 2343, "247d2860"],
      ["egypt", 5153, false, 2174, "5f509c33"],
      ["egypt", 5169, true, 2247, "e2c7b3eb"],
      ["classical", 5170, false, 1802, "4cbf729e"],
      ["classical", 5174, true, 1890, "aa5fb815"],
      ["medieval", 5175, false, 2302, "3d08c7d3"],
      ["medieval", 5190, true, 2399, "fdd72171"],
      ["renaissance", 5192, false, 2225, "8748012b"],
      ["renaissance", 5193, true, 2282, "4a0e706f"],
      ["georgian", 5194, false, 2221, "08c394ea"],
      ["georgian", 5203, true, 2272, "37d4cec1"],
      ["victorian", 5204, false, 84, "10421a8b"],
      ["victorian", 5218, true, 152, "5b430814"],
      ["interwar", 5219, false, 98, "a4042c7a"],
      ["interwar", 5222, true, 148, "173b24ca"],
      ["modern", 5223, false, 103, "38684d2d"],
      ["modern", 5226, true, 589, "103be7fc"],
      ["modernRural", 5227, false, 2304, "579b92d9"],
      ["modernRural", 5238, true, 2424, "1f9085a8"],
      ["mesoamerica", 5239, false, 2155, "a041f8df"],
      ["mesoamerica", 5244, true, 2245, "54d3bc04"],
      ["andes", 5245, false, 2435, "d3474054"],
      ["andes", 5246, true, 2525, "91b822e9"],
      ["oceania", 5247, false, 2102, "cb0bad1f"],
      ["oceania", 5255, true, 2170, "442aa54d"],
    ];
    assert.deepEqual(new Set(known.map(([culture]) => culture)), new Set(allCultures));
    for (const [culture, id, night, expectedDraws, digest] of known) {
      assert.equal(numberWithSky(id, night), id, `#${id} has a ${night ? "night" : "day"} sky`);
      const { scene, draws } = countedComposition(cultureCard(culture, { id }));
      assert.equal(draws, expectedDraws, `${culture} #${id} draws`);
      assert.equal(pictureDigest(scene.base), digest, `${culture} #${id} picture`);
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
