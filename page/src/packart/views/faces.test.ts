import assert from "node:assert/strict";
import { afterEach, describe, test } from "node:test";
import { speakTestLanguage } from "../../../test-support/testLanguage";
import { asContext, TrackingCanvas, TrackingContext } from "../../../test-support/trackingCanvas";
import { initPackCatalogue, packCatalogue } from "../../draw/catalogue";
import { setEarthCanvasMaker } from "../../portrait/views/earth";
import { drawFamousTitle, drawPackFace, fitPlainTitle, packDescriptor, packGlobeSpin, rarityChips } from "./faces";

initPackCatalogue();
setEarthCanvasMaker(() => new TrackingCanvas(1024, 512) as never);

/** Undoes the language a test speaks. */
let unspeak = () => {};
afterEach(() => {
  unspeak();
  unspeak = () => {};
});

const countries = "cn jp kr in pk vn th ph id tr ir ar eg ng et ke gb fr de it es gr ru us mx br pe au".split(" ");
const themes = "kid youth elder women men genius beauty lucky strong happy warrior".split(" ");

describe("pack descriptors", () => {
  test("every catalogue pack has its family and foil", () => {
    const expected = new Map<string, [string, string | null, string]>();
    for (const id of ["goldFamous"]) expected.set(id, ["famous", "gold", id]);
    for (const id of ["europeFamous", "asiaFamous", "americasFamous", "famous"])
      expected.set(id, ["famous", "purple", id]);
    for (const id of ["past", "namesake"]) expected.set(id, ["symbol", null, id]);
    for (const id of countries) {
      expected.set(id, ["nation", null, id]);
      expected.set(id + "Rare", ["nation", "blue", id]);
    }
    for (const id of ["africa", "asia", "europe", "americas", "oceania", ...themes])
      expected.set(id, ["nation", null, id]);
    for (const id of ["ancient", "antiquity", "medieval", "earlymodern", "modern"]) expected.set(id, ["era", null, id]);
    expected.set("gold", ["jewel", "gold", "gold"]);
    expected.set("superRare", ["jewel", "purple", "superRare"]);
    expected.set("mega", ["jewel", "purple", "mega"]);
    expected.set("base", ["globe", null, "base"]);
    expected.set("rare", ["globe", "blue", "rare"]);
    assert.equal(expected.size, 89);
    for (const id of packCatalogue.keys()) {
      for (const count of [1, 10]) {
        const descriptor = packDescriptor(id + ":" + count);
        assert.deepEqual([descriptor.family, descriptor.foil, descriptor.base], expected.get(id), id);
        assert.equal(descriptor.name, id);
        assert.equal(descriptor.kind, packCatalogue.get(id));
      }
    }
  });

  test("an id the catalogue lacks takes the base pack's record, and its family from the id", () => {
    const unknown = packDescriptor("nowhere:3");
    assert.deepEqual([unknown.family, unknown.foil, unknown.kind], ["globe", null, packCatalogue.get("base")]);
    const twinLike = packDescriptor("xxRare:1");
    assert.deepEqual([twinLike.base, twinLike.family, twinLike.foil], ["xx", "globe", null]);
  });

  test("packGlobeSpin: -99 for the globe packs, -999 for the symbol packs, -2000 for the rest", () => {
    for (const id of packCatalogue.keys()) {
      const expected = id === "base" || id === "rare" ? -99 : id === "past" || id === "namesake" ? -999 : -2000;
      for (const count of [1, 3, 10]) assert.equal(packGlobeSpin(id + ":" + count), expected, id);
    }
  });
});

/** Each code point 1 unit per pixel of font size: a plain stub of text metrics. */
function stubContext(): TrackingContext {
  const context = new TrackingContext();
  context.measure = (font, text) => Array.from(text).length * Number(/([\d.]+)px/.exec(font)![1]);
  return context;
}

describe("plain title", () => {
  test("starting size and gap by length; any shrinking drops the gap", () => {
    const cases: [string, number, number][] = [
      ["稀有包", 12, 1.4],
      ["基础包x", 10.5, 0.5],
      ["超稀有包x", 9, 0.5],
      ["稀有中国包x", 7.6, 0.5],
    ];
    for (const [text, size, gap] of cases) {
      const fit = fitPlainTitle(asContext(stubContext()), text);
      assert.deepEqual([fit.size, fit.gap], [size, gap], text);
    }
    // Ten characters at 7.6 are 76 + 4.5 = 80.5 wide: no shrinking. Twelve are 91.2 + 5.5: shrunk.
    assert.equal(fitPlainTitle(asContext(stubContext()), "一二三四五六七八九十").size, 7.6);
    const twelve = fitPlainTitle(asContext(stubContext()), "一二三四五六七八九十一二");
    assert.equal(twelve.gap, 0);
    assert.ok(twelve.size < 7.6 && twelve.width <= 86);
  });

  test("a title still too wide stops just under size 5, and its plate grows with it", () => {
    unspeak = speakTestLanguage({ 基础包: "An extremely long name for the base pack" });
    const canvas = new TrackingCanvas(104, 150);
    canvas.context.measure = (font, text) => Array.from(text).length * Number(/([\d.]+)px/.exec(font)![1]);
    drawPackFace(canvas, false, false, "base:1");
    const context = canvas.context;
    const letters = context
      .named("fillText")
      .filter((call) => call.state.textBaseline === "alphabetic" && (call.args[2] as number) > 105);
    const size = Number(/([\d.]+)px/.exec(letters[0]!.state.font as string)![1]);
    assert.ok(size < 5 && size > 5 * 0.92, "size " + size);
    const width = 40 * size;
    const first = letters[0]!.args[1] as number;
    assert.ok(Math.abs(first - (52 - width / 2)) < 1e-9, "the run is centred");
    assert.equal(letters.length, 40);
    assert.ok(Math.abs((letters[0]!.args[2] as number) - (107.5 + 0.36 * size)) < 1e-9);
  });
});

describe("famous title", () => {
  const lines = (text: string, back = false) => {
    const context = stubContext();
    // 8.5 px per code point at the starting size.
    drawFamousTitle(asContext(context), text, "#2a0d5e", back);
    return context.named("fillText").map((call) => ({
      text: call.args[0],
      y: call.args[2],
      size: Number(/([\d.]+)px/.exec(call.state.font as string)![1]),
    }));
  };

  test("a name without white space stays on one line, shrunk to exactly 84", () => {
    const [only] = lines("一二三四五六七八九十一二");
    assert.equal(only!.text, "一二三四五六七八九十一二");
    assert.ok(Math.abs(only!.size * 12 - 84) < 1e-9);
    assert.equal(only!.y, 106);
  });

  test("words split where the wider half is narrowest, and shrink only if still too wide", () => {
    const two = lines("Big names of  Asia");
    assert.deepEqual(
      two.map((line) => [line.text, line.y, line.size]),
      [
        ["Big names", 101, 8.5],
        ["of Asia", 111, 8.5],
      ],
    );
    // Two splits equally narrow: the earlier one is kept.
    assert.deepEqual(
      lines("abcd efghi jklm").map((line) => line.text),
      ["abcd", "efghi jklm"],
    );
    const shrunk = lines("Abcdefghijklmn Opqrstuvwxyzab");
    assert.ok(Math.abs(shrunk[0]!.size * 14 - 84) < 1e-9);
    assert.deepEqual(
      lines("Big names of Asia", true).map((line) => line.y),
      [72, 82],
    );
    // A no-break space keeps its two words on one line.
    assert.deepEqual(
      lines("Gói danh\u00a0nhân châu\u00a0Mỹ").map((line) => line.text),
      ["Gói danh\u00a0nhân", "châu\u00a0Mỹ"],
    );
  });
});

describe("chips and badge", () => {
  const chipTexts = (key: string) => {
    const canvas = new TrackingCanvas(104, 150);
    drawPackFace(canvas, false, false, key);
    return canvas.context
      .named("fillText")
      .filter((call) => call.state.textBaseline === "middle" && (call.args[2] as number) > 120)
      .map((call) => [call.args[0], call.state.font]);
  };

  test("the chips follow the pack's weights, larger on famous packs", () => {
    // Drawn on a page in Chinese, the game's own language: its family is KindredZH.
    const small = "750 3.3px KindredZH,sans-serif";
    const large = "750 " + String(3.3 * 1.65) + "px KindredZH,sans-serif";
    assert.deepEqual(chipTexts("gold:1"), [["SSR", small]]);
    assert.deepEqual(
      chipTexts("superRare:1").map(([text]) => text),
      ["SR", "SSR", "UR"],
    );
    assert.deepEqual(
      chipTexts("cnRare:5").map(([text]) => text),
      ["R", "SR", "SSR", "UR"],
    );
    assert.deepEqual(chipTexts("goldFamous:1"), [
      ["SSR", large],
      ["UR", large],
    ]);
  });

  // The tier letters are drawn as they are in every language (the page's translation leaves text without Chinese
  // unchanged, so no language can rename them).
  test("the chip row is centred and its chips show the tier letters", () => {
    const context = stubContext();
    rarityChips(asContext(context), 52, 123.5, ["N", "UR"], 1);
    const texts = context.named("fillText");
    assert.deepEqual(
      texts.map((call) => call.args[0]),
      ["N", "UR"],
    );
    // Widths 3.3 + 2.6 and 6.6 + 2.6, one gap of 1.4: the row spans 52 ± 8.25.
    assert.ok(Math.abs((texts[0]!.args[1] as number) - (52 - 8.25 + 2.95)) < 1e-9);
    assert.equal(context.textAlign, "left");
    assert.equal(context.textBaseline, "alphabetic");
  });

  test("the count badge grows leftwards; its right edge stays at 98", () => {
    const badge = (key: string) => {
      const canvas = new TrackingCanvas(104, 150);
      canvas.context.measure = (font, text) => Array.from(text).length * Number(/([\d.]+)px/.exec(font)![1]) * 0.6;
      drawPackFace(canvas, false, false, key);
      const call = canvas.context.named("fillText").find((entry) => String(entry.args[0]).endsWith("张"))!;
      const text = call.args[0] as string;
      const x = call.args[1] as number;
      return { text, left: x - 3, right: x + canvas.context.measure(call.state.font as string, text) + 3 };
    };
    const one = badge("base:1");
    const ten = badge("base:10");
    assert.deepEqual([one.text, ten.text], ["1张", "10张"]);
    assert.ok(Math.abs(one.right - 98) < 1e-9 && Math.abs(ten.right - 98) < 1e-9);
    assert.ok(ten.left < one.left);
  });
});

describe("faces", () => {
  test("530 star arcs on the base pack's front, and the same sky's 530 on its back", () => {
    for (const back of [false, true]) {
      const canvas = new TrackingCanvas(312, 450);
      drawPackFace(canvas, back, false, "base:1");
      assert.equal(canvas.context.named("arc").length, 530);
    }
  });

  test("the globe is ray-cast at canvas resolution only when asked for", () => {
    const globes = (key: string, withGlobe: boolean) => {
      const canvas = new TrackingCanvas(312, 450);
      drawPackFace(canvas, false, withGlobe, key);
      return canvas.context.named("drawImage").map((call) => [call.args[1], call.args[2], call.state]);
    };
    const [globe] = globes("base:1", true);
    // s = 3: centre (156, 193.8), radius 71.7.
    assert.ok(Math.abs((globe![0] as number) - (156 - 71.7)) < 1e-9);
    assert.ok(Math.abs((globe![1] as number) - (193.8 - 71.7)) < 1e-9);
    assert.equal(globes("base:1", false).length, 0);
    assert.equal(globes("cn:1", true).length, 0, "only globe-family packs carry the earth");
  });

  test("the rare pack has a dark disc behind its globe; the base pack only the glow", () => {
    const discs = (key: string) => {
      const canvas = new TrackingCanvas(104, 150);
      drawPackFace(canvas, false, false, key);
      return canvas.context.named("arc").filter((call) => call.args[2] === 26.5).length;
    };
    assert.equal(discs("rare:1"), 1);
    assert.equal(discs("base:1"), 0);
  });

  test("the back carries the name letter-spaced at baseline 78, in the foil's deep colour", () => {
    const backName = (key: string) => {
      const canvas = new TrackingCanvas(104, 150);
      drawPackFace(canvas, true, true, key);
      const letters = canvas.context.named("fillText");
      return {
        text: letters.map((call) => call.args[0]).join(""),
        colour: letters[0]!.state.fillStyle,
        y: letters[0]!.args[2],
      };
    };
    assert.deepEqual(backName("cn:1"), { text: "中国包", colour: "#ffffff", y: 78 });
    assert.deepEqual(backName("cnRare:1"), { text: "稀有中国包", colour: "#0f2a6e", y: 78 });
    assert.deepEqual(backName("gold:1").colour, "#4a2c05");
  });

  test("a face covers its canvas from the design scale and translates its name", () => {
    unspeak = speakTestLanguage({ 中国包: "China" });
    const canvas = new TrackingCanvas(832, 1200);
    drawPackFace(canvas, false, true, "cn:1");
    const context = canvas.context;
    assert.deepEqual(context.named("setTransform")[0]!.args, [8, 0, 0, 8, 0, 0]);
    assert.deepEqual(context.named("fillRect")[0]!.args, [0, 0, 104, 150]);
    const title = context
      .named("fillText")
      .filter((call) => (call.args[2] as number) > 105 && call.state.textBaseline === "alphabetic")
      .map((call) => call.args[0])
      .join("");
    assert.equal(title, "China");
  });

  test("a name whose letters join, reorder or stack is drawn whole on the front and the back; others letter by letter", () => {
    const names: [string, boolean][] = [
      ["China", true],
      ["中国包", true],
      ["Trung Quốc", true],
      ["حزمة الصين", false],
      ["चीन पैक", false],
      ["แพ็กจีน", false],
    ];
    for (const [name, spaced] of names) {
      unspeak();
      unspeak = speakTestLanguage({ 中国包: name });
      for (const back of [false, true]) {
        const canvas = new TrackingCanvas(104, 150);
        drawPackFace(canvas, back, true, "cn:1");
        const calls = canvas.context
          .named("fillText")
          .filter((call) => String(call.args[0]) !== "" && name.includes(String(call.args[0])));
        const drawn = calls.map((call) => call.args[0]).join("");
        assert.equal(drawn, name, `${name} on the ${back ? "back" : "front"}`);
        assert.equal(
          calls.length === 1,
          !spaced || Array.from(name).length === 1,
          `${name} drawn ${calls.length} times`,
        );
      }
    }
  });
});
