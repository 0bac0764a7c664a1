import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { fakePackEnvironment } from "../../test-support/packArtDoubles";
import { registerShellHooks, shellHooks } from "../shell/hooks";
import {
  faceCanvasCache,
  faceCanvasesCurrent,
  faceVersion,
  packFaceCanvases,
  packImageCache,
  packImageUrl,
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
  const saved = shellHooks.currentLanguage;
  let language = "en";
  registerShellHooks({ currentLanguage: () => language });
  try {
    const [front, back] = packFaceCanvases("cn:1");
    const drawn = [faceVersion(front), faceVersion(back)];
    assert.ok(faceCanvasesCurrent("cn:1"));
    packFaceCanvases("cn:1");
    assert.deepEqual([faceVersion(front), faceVersion(back)], drawn, "the same language draws nothing again");

    language = "th";
    assert.ok(!faceCanvasesCurrent("cn:1"), "faces in the old language are not current (the preloader redraws them)");
    const again = packFaceCanvases("cn:1");
    assert.equal(again[0], front, "the same canvases, no new ones");
    assert.equal(again[1], back);
    assert.deepEqual([faceVersion(front), faceVersion(back)], [drawn[0]! + 1, drawn[1]! + 1]);
    assert.ok(faceCanvasesCurrent("cn:1"));
    assert.ok(!faceCanvasesCurrent("base:1"), "a pack never drawn is not current");
  } finally {
    registerShellHooks({ currentLanguage: saved });
  }
});
