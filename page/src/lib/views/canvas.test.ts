import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { test } from "node:test";
import { lruGet, lruPut } from "../lru";
import { fillSpacedText, type GrainCanvas, hexToRgb, mixHex, paperTexture, paperTextures, rgbaOf } from "./canvas";
import { detectTouchDevice } from "./device";

test("colour texts: channels, mixes rounding halves up, shortest alpha", () => {
  const cases: [string, string][] = [
    [mixHex("#000000", "#ffffff", 0.5), "#808080"],
    [mixHex("#102030", "#405060", 0), "#102030"],
    [mixHex("#102030", "#405060", 1), "#405060"],
    [mixHex("#000000", "#030303", 0.5), "#020202"],
    [mixHex("#ff0000", "#00ff00", 0.25), "#bf4000"],
    [rgbaOf("#ff8000", 0.25), "rgba(255,128,0,0.25)"],
    [rgbaOf("#0a0b0c", 1), "rgba(10,11,12,1)"],
    [rgbaOf("#0a0b0c", 0.5), "rgba(10,11,12,0.5)"],
  ];
  for (const [actual, expected] of cases) assert.equal(actual, expected);
  assert.deepEqual(hexToRgb("#A0b1C2"), [160, 177, 194]);
});

function recordingContext() {
  const calls: string[] = [];
  const widths: Record<string, number> = { A: 10, B: 6, "🙂": 12 };
  return {
    calls,
    context: {
      textAlign: "center" as CanvasTextAlign,
      measureText: (text: string) => ({ width: widths[text] ?? 8 }),
      fillText(text: string, x: number, y: number) {
        calls.push(`${text}@${x},${y}`);
      },
    },
  };
}

test("spaced text is centred as a whole, one code point at a time", () => {
  const cases: [string, string[]][] = [
    ["", []],
    ["A", ["A@45,20"]],
    // widths 10 + 12 + 6 and two gaps of 2: 32 wide, so the run starts at 34.
    ["A🙂B", ["A@34,20", "🙂@46,20", "B@60,20"]],
  ];
  for (const [text, expected] of cases) {
    const { calls, context } = recordingContext();
    fillSpacedText(context, text, 50, 20, 2);
    assert.deepEqual(calls, expected, text);
    if (text) assert.equal(context.textAlign, "left");
  }
});

// A canvas that keeps its pixels and a log of the strokes as its "PNG".
function fakeCanvas(): GrainCanvas {
  const log: string[] = [];
  let pixels: Uint8ClampedArray = new Uint8ClampedArray(0);
  const context = {
    lineCap: "butt" as CanvasLineCap,
    strokeStyle: "" as string,
    lineWidth: 1,
    createImageData: (w: number, h: number) => ({ data: new Uint8ClampedArray(w * h * 4), width: w, height: h }),
    putImageData(data: { data: Uint8ClampedArray }) {
      pixels = data.data;
    },
    beginPath() {},
    moveTo(x: number, y: number) {
      log.push(`M${x},${y}`);
    },
    quadraticCurveTo(cx: number, cy: number, x: number, y: number) {
      log.push(`Q${cx},${cy},${x},${y}`);
    },
    stroke() {
      log.push(`S${context.strokeStyle}/${context.lineWidth}/${context.lineCap}`);
    },
  };
  return {
    width: 0,
    height: 0,
    getContext: () => context as never,
    toDataURL: () => Buffer.from(pixels).toString("base64") + "|" + log.join(";"),
  };
}

test("the paper grain is the same picture on every call and scales with strength", () => {
  const first = paperTexture(1, fakeCanvas);
  assert.equal(paperTexture(1, fakeCanvas), first);
  const [pixels, strokes] = first.split("|") as [string, string];
  const bytes = Buffer.from(pixels, "base64");
  assert.equal(bytes.length, 180 * 180 * 4);
  let maxAlpha = 0;
  for (let i = 0; i < bytes.length; i += 4) {
    assert.ok(bytes[i] === 70 || bytes[i] === 255);
    maxAlpha = Math.max(maxAlpha, bytes[i + 3]!);
  }
  assert.equal(maxAlpha, 21);
  assert.equal(strokes.split(";").filter((op) => op.startsWith("S")).length, 220);
  assert.match(strokes, /Srgba\(90,70,40,0\.1\)\/[\d.]+\/round/);
  const desk = paperTexture(0.55, fakeCanvas);
  assert.notEqual(desk, first);
  assert.match(desk, /rgba\(255,255,255,0\.165\d*\)/);
});

test("the grains drawn together are each the picture drawn alone, and the pictures players have seen", () => {
  const together = paperTextures([1, 0.55], fakeCanvas);
  assert.deepEqual(together, [paperTexture(1, fakeCanvas), paperTexture(0.55, fakeCanvas)]);
  // The fake canvas's record (every pixel, every stroke with its colour and width) of each grain, as
  // drawn before the strengths were drawn together: a changed draw order or value changes the grain.
  const fingerprint = (text: string) => createHash("sha256").update(text).digest("hex");
  assert.deepEqual(together.map(fingerprint), [
    "20784c4aca5696e05f57c83f80798705840d2f7f56bb18a0209ba870c615cd7e",
    "436247843d8fa6160ca7de05cb2d99b51529460c676568a503ce421c677050b4",
  ]);
});

test("lru maps evict the oldest entry, and a get refreshes it", () => {
  const evicted: number[] = [];
  const map = new Map<string, number>();
  lruPut(map, "a", 1, 2, (v) => evicted.push(v));
  lruPut(map, "b", 2, 2, (v) => evicted.push(v));
  assert.equal(lruGet(map, "a"), 1);
  assert.equal(lruGet(map, "zz"), undefined);
  lruPut(map, "c", 3, 2, (v) => evicted.push(v));
  assert.deepEqual([...map.keys()], ["a", "c"]);
  assert.deepEqual(evicted, [2]);
  // Putting an existing key moves it to the end without evicting anything.
  lruPut(map, "a", 9, 2);
  assert.deepEqual(
    [...map.entries()],
    [
      ["c", 3],
      ["a", 9],
    ],
  );
});

test("touch devices: coarse pointer, mobile agents in any case, touch Macs", () => {
  const base = {
    coarsePointer: false,
    userAgent: "Mozilla/5.0 (X11; Linux x86_64)",
    platform: "Linux",
    maxTouchPoints: 0,
  };
  const cases: [Partial<typeof base>, boolean][] = [
    [{}, false],
    [{ coarsePointer: true }, true],
    [{ userAgent: "Mozilla/5.0 (Linux; ANDROID 14)" }, true],
    [{ userAgent: "Mozilla/5.0 (iPad; CPU OS 17)" }, true],
    [{ platform: "MacIntel", maxTouchPoints: 5 }, true],
    [{ platform: "MacIntel", maxTouchPoints: 1 }, false],
  ];
  for (const [change, expected] of cases) assert.equal(detectTouchDevice({ ...base, ...change }), expected);
});
