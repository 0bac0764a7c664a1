import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { crc32 } from "node:zlib";
import { startWith, storedProgress, validCardKeys } from "../../test-support/transferStates";
import { translate } from "../i18n/translate";
import { decodeBase64 } from "../lib/base64";
import { initModel } from "../model";
import { wishMapFor } from "../state/collection";
import { deviceOnlyMembers } from "../state/gameState";
import { encodeCompactKeys } from "../state/saveCodec";
import { crc32Update, crcSliceUnits, isOverSize, saveChecksum } from "./crc";
import { chunkedSaveRecords, downloadName, makeEnvelope, singleSaveFile, singleSaveFileOrNull } from "./format";

before(() => initModel());

const records = (lines: string[]) => lines.slice(1).map((line) => JSON.parse(line) as Record<string, unknown>);
const noReport = () => {};

describe("checksum and size", () => {
  test("the published check value", () => {
    assert.equal(saveChecksum("123456789"), "cbf43926");
    assert.equal(saveChecksum(""), "00000000");
  });

  test("a character beyond the BMP on the slice edge gives the CRC of the whole UTF-8", () => {
    for (const before of [crcSliceUnits - 2, crcSliceUnits - 1, crcSliceUnits]) {
      const text = "a".repeat(before) + "𠀀" + "名".repeat(40) + "\ud800";
      const expected = (crc32(Buffer.from(text, "utf8")) >>> 0).toString(16).padStart(8, "0");
      assert.equal(saveChecksum(text), expected, `pair at ${before}`);
    }
    // Fed in two parts, the register carries over.
    const register = crc32Update(crc32Update(0xffffffff, "VESSAROON3\n"), "{}\n");
    assert.equal(((register ^ 0xffffffff) >>> 0).toString(16).padStart(8, "0"), saveChecksum("VESSAROON3\n{}\n"));
  });

  test("the size rule counts UTF-8 bytes, an unpaired surrogate as three", () => {
    const cases: [string, number, boolean][] = [
      ["a".repeat(10), 10, false],
      ["a".repeat(11), 10, true],
      ["名".repeat(4), 12, false],
      ["名".repeat(5), 12, true],
      ["𠀀𠀀𠀀", 12, false],
      ["𠀀𠀀𠀀a", 12, true],
      ["\ud800\ud800\ud800\ud800", 12, false],
      ["\ud800\ud800\ud800\ud800\ud800", 12, true],
    ];
    for (const [text, limit, over] of cases) assert.equal(isOverSize(text, limit), over, JSON.stringify([text, limit]));
  });
});

describe("the single JSON file", () => {
  test("compact keys: 1:0 and 2:5", () => {
    assert.equal(encodeCompactKeys(["1:0", "2:5"]), "AAAAAAgAAAAAABAF");
    const state = startWith({ keys: ["1:0", "2:5"], baseLimited: true });
    assert.match(singleSaveFile(state), /"save":\{"keys":"AAAAAAgAAAAAABAF",/);
  });

  test("members in order; the checksum covers J and not format, version or checksum", () => {
    const state = startWith(storedProgress(3));
    const text = singleSaveFile(state, makeEnvelope({ "kindred-lang": "ja" }, new Date(Date.UTC(2026, 11, 13))));
    const file = JSON.parse(text) as Record<string, unknown>;
    assert.deepEqual(Object.keys(file), [
      "format",
      "version",
      "ruleset",
      "progressSchema",
      "clientVersion",
      "exportedAt",
      "preferences",
      "save",
      "checksum",
    ]);
    assert.equal(file.exportedAt, "2026-12-13T00:00:00.000Z");
    // Every member of the progress but what stays on the device.
    assert.deepEqual(
      Object.keys(file.save as object),
      Object.keys(state).filter((name) => !deviceOnlyMembers.has(name)),
    );
    const j = text.slice(text.indexOf('"ruleset"') - 1, text.lastIndexOf(',"checksum"')).replace(/^./, "{") + "}";
    assert.equal(file.checksum, saveChecksum(j));
    assert.ok(!text.includes("\n"));
  });

  test("65,535 cards travel as one file, 65,536 never", () => {
    const keys = validCardKeys(65_536, 5);
    assert.notEqual(singleSaveFileOrNull(startWith({ keys: keys.slice(1), baseLimited: true })), null);
    assert.equal(singleSaveFileOrNull(startWith({ keys, baseLimited: true })), null);
  });

  test("download names carry the UTC date", () => {
    assert.equal(downloadName(".cards", new Date(Date.UTC(2026, 0, 2, 23, 59))), "Vessaryn-存档-2026-01-02.cards");
  });
});

describe("the chunked file", () => {
  test("4,096 cards make one keys record, 4,097 two; lists in their own records; the end checksum covers the rest", () => {
    for (const count of [4096, 4097]) {
      const stored = storedProgress(count);
      const state = startWith(stored);
      const lines = [...chunkedSaveRecords(state, noReport)];
      assert.equal(lines[0], "VESSAROON3\n");
      assert.ok(lines.every((line) => line.endsWith("\n") && line.indexOf("\n") === line.length - 1));
      const kinds = records(lines).map((record) => record.type + ":" + (record.start ?? ""));
      const expectedKinds = ["header:", "keys:0", ...(count > 4096 ? ["keys:4096"] : [])];
      if (state.favorites.length) expectedKinds.push("favorites:0");
      if (state.gifted.length) expectedKinds.push("gifted:0");
      assert.deepEqual(kinds, [...expectedKinds, "end:"]);
      const keyRecords = records(lines).filter((record) => record.type === "keys");
      assert.equal((keyRecords[0]!.keys as string).length, 32_768);
      if (count > 4096) assert.equal((keyRecords[1]!.keys as string).length, 8);
      const end = records(lines).at(-1)!;
      assert.equal(end.checksum, saveChecksum(lines.slice(0, -1).join("")));
      const header = records(lines)[0]!;
      assert.equal(header.keyCount, count);
      assert.equal(header.trophy, null);
      assert.equal(Object.hasOwn(header.save as object, "keys"), false);
    }
  });

  test("an empty collection is three lines", () => {
    const lines = [...chunkedSaveRecords(startWith(null), noReport)];
    assert.equal(lines.length, 3);
    assert.equal(JSON.parse(lines[2]!).checksum, saveChecksum(lines[0]! + lines[1]!));
  });

  test("a page of 4,096 cards with 2,047 wishes is sparse, with 2,048 dense", () => {
    const keys = validCardKeys(4096, 9);
    for (const [wishes, tag, bytes] of [
      [2047, 1, 8189],
      [2048, 2, 8193],
    ] as const) {
      const state = startWith({ keys, baseLimited: true });
      const map = wishMapFor(state.keys);
      for (let i = 0; i < wishes; i++) map[keys[i * 2]!] = 1 + (i % 50);
      const page = records([...chunkedSaveRecords(state, noReport)]).find((record) => record.type === "keys")!;
      const decoded = decodeBase64(page.wishes as string)!;
      assert.equal(decoded.length, bytes);
      assert.equal(decoded[0], tag);
    }
  });

  test("typed names travel as ascending [slot, text] pairs of their page", () => {
    const keys = validCardKeys(4100, 2);
    const state = startWith({
      keys,
      baseLimited: true,
      nameOverrides: { [keys[4099]!]: "𠀀", [keys[4097]!]: "<i>", [keys[3]!]: "" },
      pastLives: { [keys[0]!]: "李白" },
    });
    // A name given to a card not held, or under a key that is not canonical, travels nowhere.
    const stranger = validCardKeys(1, 777)[0]!;
    assert.equal(keys.includes(stranger), false);
    state.nameOverrides[stranger] = "x";
    state.pastLives["0" + keys[5]] = "y";
    const pages = records([...chunkedSaveRecords(state, noReport)]).filter((record) => record.type === "keys");
    assert.deepEqual(pages[0]!.names, [[3, ""]]);
    assert.deepEqual(pages[0]!.past, [[0, "李白"]]);
    assert.deepEqual(pages[1]!.names, [
      [1, "<i>"],
      [3, "𠀀"],
    ]);
  });

  test("the export reports each page before it, and stops when the report fails", () => {
    const state = startWith({ keys: validCardKeys(8193, 4), baseLimited: true });
    const seen: (string | undefined)[] = [];
    [...chunkedSaveRecords(state, (text) => void seen.push(text))];
    assert.deepEqual(seen, ["正在导出卡片 0 / 8193", "正在导出卡片 4096 / 8193", "正在导出卡片 8192 / 8193"]);
    // The status line in English keeps the plain digits.
    assert.equal(translate(seen[1]!, "en"), "Exporting cards 4096 / 8193");
    const lines = chunkedSaveRecords(state, (text) => {
      if (text?.includes("4096")) throw new Error("stop");
    });
    assert.throws(() => [...lines], /stop/);
  });

  test("a favourite that is not a canonical key stops the export with the key codec's text", () => {
    const state = startWith({ keys: ["1:0"], baseLimited: true });
    state.favorites = ["01:0"];
    assert.throws(() => [...chunkedSaveRecords(state, noReport)], { message: "存档包含无效卡片编号或月龄。" });
  });
});
