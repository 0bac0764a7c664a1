import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { fakePackEnvironment } from "../../../test-support/packArtDoubles";
import { currentLanguage, setCurrentLanguage } from "../../i18n/records";
import {
  bandMargin,
  faceCanvasCache,
  faceCanvasesCurrent,
  faceRowsSince,
  faceVersion,
  packFaceCanvases,
  packFaceCanvasSteps,
  packImageCache,
  packImageUrl,
  squareRows,
  textBands,
  textsFit,
} from "./faceTextures";

const keys = (count: number) => Array.from({ length: count }, (_, i) => `pack${i}:1`);

beforeEach(() => {
  faceCanvasCache.clear();
  packImageCache.clear();
});

test("face canvases are kept for the six (touch: four) most recently used packs", () => {
  for (const [touch, capacity] of [
    [false, 6],
    [true, 4],
  ] as const) {
    fakePackEnvironment(touch);
    faceCanvasCache.clear();
    const packs = keys(capacity + 1);
    for (const key of packs.slice(0, capacity)) packFaceCanvases(key);
    const first = packFaceCanvases(packs[0]!);
    packFaceCanvases(packs[capacity]!);
    assert.equal(faceCanvasCache.size, capacity);
    assert.ok(faceCanvasCache.has(packs[0]!), "a read keeps a pack");
    assert.ok(!faceCanvasCache.has(packs[1]!), "the least recently used goes");
    assert.equal(packFaceCanvases(packs[0]!), first, "the same canvases are served again");
  }
});

test("pack pictures are kept for 36 (touch: 18) packs, the first stored going first whatever is read", () => {
  for (const [touch, capacity] of [
    [false, 36],
    [true, 18],
  ] as const) {
    fakePackEnvironment(touch);
    packImageCache.clear();
    const packs = keys(capacity + 1);
    for (const key of packs.slice(0, capacity)) packImageUrl(key);
    packImageUrl(packs[0]!);
    packImageUrl(packs[capacity]!);
    assert.equal(packImageCache.size, capacity);
    assert.ok(!packImageCache.has(packs[0]!), "a read does not keep the first stored");
    assert.ok(packImageCache.has(packs[1]!));
  }
});

test("kept faces are drawn again over their own canvases after a language change, and only then", () => {
  fakePackEnvironment(false);
  faceCanvasCache.clear();
  const saved = currentLanguage;
  setCurrentLanguage("en");
  try {
    const [front, back] = packFaceCanvases("cn:1");
    const drawn = [faceVersion(front), faceVersion(back)];
    assert.ok(faceCanvasesCurrent("cn:1"));
    packFaceCanvases("cn:1");
    assert.deepEqual([faceVersion(front), faceVersion(back)], drawn, "the same language draws nothing again");

    setCurrentLanguage("th");
    assert.ok(!faceCanvasesCurrent("cn:1"), "faces in the old language are not current (the preloader redraws them)");
    const again = packFaceCanvases("cn:1");
    assert.equal(again[0], front, "the same canvases, no new ones");
    assert.equal(again[1], back);
    assert.deepEqual([faceVersion(front), faceVersion(back)], [drawn[0]! + 1, drawn[1]! + 1]);
    assert.ok(faceCanvasesCurrent("cn:1"));
    assert.ok(!faceCanvasesCurrent("base:1"), "a pack never drawn is not current");
  } finally {
    setCurrentLanguage(saved);
  }
});

test("a band redraw writes every square row a text can reach and reads only rows of its band", () => {
  // The stretch samples a square row at its centre mapped onto the scratch; a
  // smooth filter reads a few scratch rows around it (3 here, far more than any).
  const support = 3;
  for (const size of [1024, 512]) {
    const scratchHeight = Math.round(1.171875 * size);
    const k = scratchHeight / 150;
    const centre = (row: number) => ((row + 0.5) * scratchHeight) / size - 0.5;
    for (const band of [...textBands.front, ...textBands.back]) {
      const [top, bottom] = squareRows(size, scratchHeight, band);
      assert.ok(top < bottom, `rows of ${band} at ${size}`);
      for (const row of [top, bottom - 1]) {
        assert.ok(centre(row) - support >= band[0] * k, `row ${row} reads above ${band} at ${size}`);
        assert.ok(centre(row) + support < band[1] * k, `row ${row} reads below ${band} at ${size}`);
      }
      // The rows just outside would read a text kept the margin inside the band: they must be written.
      const textTop = (band[0] + bandMargin) * k;
      const textBottom = (band[1] - bandMargin) * k;
      assert.ok(centre(top - 1) + support < textTop, `row ${top - 1} would read a text at ${size}`);
      assert.ok(centre(bottom) - support > textBottom, `row ${bottom} would read a text at ${size}`);
    }
  }
});

test("texts fit their bands only with the margin inside one band", () => {
  const [badge, title] = textBands.front;
  const cases: [string, [number, number][], boolean, boolean][] = [
    [
      "badge and title inside",
      [
        [badge![0] + bandMargin, badge![1] - bandMargin],
        [title![0] + 3, title![1] - 3],
      ],
      false,
      true,
    ],
    ["a title reaching into the margin", [[title![0] + 3, title![1] - bandMargin + 0.1]], false, false],
    ["a text across two bands", [[badge![0] + 3, title![1] - 3]], false, false],
    ["a text between the bands", [[50, 60]], false, false],
    ["a long back name inside", [[textBands.back[0]![0] + 2.5, textBands.back[0]![1] - 2.5]], true, true],
    ["a back name in a front band", [[title![0] + 3, title![1] - 3]], true, false],
    ["no texts", [], false, true],
  ];
  for (const [what, reach, back, fits] of cases) assert.equal(textsFit(reach, back), fits, what);
});

test("a kept face without its art rows (no 2D context) is drawn whole and its texture uploaded whole", () => {
  fakePackEnvironment(false);
  const saved = currentLanguage;
  setCurrentLanguage("en");
  try {
    const [front] = packFaceCanvases("cn:1");
    const held = faceVersion(front);
    assert.deepEqual(faceRowsSince(front, held), [], "a texture of this drawing needs nothing");
    setCurrentLanguage("hi");
    packFaceCanvases("cn:1");
    assert.equal(faceVersion(front), held + 1);
    assert.equal(faceRowsSince(front, held), null, "drawn whole: the whole face goes up");
    assert.equal(faceRowsSince(front, held - 1), null, "a texture two drawings behind takes the whole face");
    assert.equal(faceRowsSince({} as HTMLCanvasElement, 0), null, "a canvas that is no kept face goes up whole");
  } finally {
    setCurrentLanguage(saved);
  }
});

test("a pair drawn in steps joins the cache with its last step, in the language current then", () => {
  fakePackEnvironment(false);
  const saved = currentLanguage;
  setCurrentLanguage("en");
  try {
    /** Runs the steps to their end; `between` runs after the given step. */
    const run = (key: string, between: Record<number, () => void> = {}) => {
      const steps = packFaceCanvasSteps(key);
      for (let step = 1; ; step++) {
        const next = steps.next();
        if (next.done) return { pair: next.value, steps: step };
        assert.ok(!faceCanvasCache.has(key), `${key}: not in the cache before the last step`);
        between[step]?.();
      }
    };
    const plain = run("cn:1");
    assert.ok(plain.steps >= 6, "each face in three steps");
    assert.equal(packFaceCanvases("cn:1"), plain.pair, "the cache serves the pair drawn in steps");
    assert.deepEqual(plain.pair.map(faceVersion), [1, 1], "each face drawn once");

    // Other faces drawn meanwhile, at once and in steps, leave a face under way alone (it has its own scratch).
    const others = packFaceCanvasSteps("kr:1");
    const beside = run("us:1", { 1: () => packFaceCanvases("jp:1"), 2: () => others.next() });
    assert.equal(beside.steps, plain.steps, "nothing started again");
    // A language change between two steps: the face under way starts again, the one drawn before takes the new texts.
    const disturbed = run("gold:1", {
      5: () => {
        setCurrentLanguage("fr");
      },
    });
    assert.ok(disturbed.steps > plain.steps, "the disturbed face started again");
    assert.ok(faceCanvasesCurrent("gold:1"), "both faces in the language current at the end");
    assert.deepEqual(disturbed.pair.map(faceVersion), [2, 1], "the front's texts taken to the new language after");
    // A pair already kept is served at once, brought to the language as packFaceCanvases does.
    assert.equal(run("gold:1").steps, 1);
  } finally {
    setCurrentLanguage(saved);
  }
});
