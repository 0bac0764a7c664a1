// Each refusal of an import, from one small file made wrong in one place, and
// the files that must pass although they look odd.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { progressImage, startWith, storedProgress, validCardKeys } from "../../test-support/transferStates";
import { packCatalogue } from "../draw/catalogue";
import { encodeBase64 } from "../lib/base64";
import { initModel } from "../model";
import { lifespanOf } from "../people/person";
import { wishById } from "../people/wishes";
import type { GameState } from "../state/gameState";
import { crc32Update, crcHex, saveChecksum } from "./crc";
import { assembleSingleFile, chunkedSaveRecords, singleSaveFile } from "./format";
import { transferTexts } from "./texts";
import { importSave } from "./views/runner";

// biome-ignore lint/suspicious/noExplicitAny: fixtures edit parsed files freely
type Json = Record<string, any>;

let state: GameState;
let single: string;
let chunked: string[];

before(() => {
  initModel();
  // Half the cards as favourites and as gifts: the cases below repeat an entry of each list.
  state = startWith(storedProgress(5, 11, { favorites: 0.5, gifted: 0.5 }));
  assert.ok(state.favorites.length > 0 && state.gifted.length > 0, "the fixture holds favourites and gifted cards");
  single = singleSaveFile(state);
  chunked = [...chunkedSaveRecords(state, () => {})];
});

/** The first entry of a list of owned cards that the fixture must hold. */
function firstHeld(list: string[]): string {
  const first = list[0];
  assert.ok(first !== undefined && [...state.keys].includes(first), "the fixture's list holds an owned card");
  return first;
}

/** The single file with a change to its parsed members, its checksum made to fit again. */
function editSingle(change: (file: Json) => void, fitChecksum = true): string {
  const file = JSON.parse(single) as Json;
  change(file);
  const covered: Json = {};
  for (const name of Object.keys(file))
    if (!["format", "version", "checksum"].includes(name)) covered[name] = file[name];
  if (fitChecksum) file.checksum = saveChecksum(JSON.stringify(covered));
  return JSON.stringify(file);
}

/** The chunked file with its records changed, the end checksum made to fit again. */
function editChunked(change: (records: Json[]) => void): string {
  const records = chunked.slice(1, -1).map((line) => JSON.parse(line) as Json);
  change(records);
  const lines = ["VESSAROON3\n", ...records.map((record) => JSON.stringify(record) + "\n")];
  let register = 0xffffffff;
  for (const line of lines) register = crc32Update(register, line);
  return lines.join("") + JSON.stringify({ type: "end", checksum: crcHex(register) }) + "\n";
}

const keysRecord = (records: Json[]) => records.find((record) => record.type === "keys")!;

/** The outcome of importing a file's text (or bytes): "ok" or the refusal's text. */
async function outcome(content: string | Uint8Array | Blob): Promise<string> {
  const file = content instanceof Blob ? content : new Blob([content as BlobPart]);
  try {
    const result = await importSave(file, () => {}, null);
    return result === undefined ? "nothing" : "ok";
  } catch (error) {
    return error instanceof Error ? error.message : String(error);
  }
}

const word = (number: number, age: number) => {
  const bytes = new Uint8Array(6);
  const value = number * 2048 + age;
  const high = Math.floor(value / 2 ** 32);
  bytes.set([high >>> 8, high & 255]);
  new DataView(bytes.buffer).setUint32(2, value % 2 ** 32);
  return encodeBase64(bytes);
};

describe("refusals, each with its text", () => {
  const t = transferTexts;
  const cases: [string, string, () => string | Uint8Array | Blob][] = [
    [
      "a version written as text",
      t.incompatible,
      () =>
        editSingle((f) => {
          f.version = "3";
        }),
    ],
    [
      "another ruleset",
      t.incompatible,
      () =>
        editSingle((f) => {
          f.ruleset = "other";
        }),
    ],
    ["an array at the top", t.notASave, () => "[]"],
    ["JSON of another program", t.notASave, () => '{"name":"kindred","version":3,"save":{}}'],
    [
      "another format's name",
      t.notASave,
      () =>
        editSingle((f) => {
          f.format = "vessaroon-backup";
        }),
    ],
    ["a chunked file whose header is no save's", t.notASave, () => chunked[0] + '{"type":"header"}\n'],
    [
      "an unknown envelope member",
      t.invalid,
      () =>
        editSingle((f) => {
          f.extra = 1;
        }),
    ],
    [
      "a time without milliseconds",
      t.invalid,
      () =>
        editSingle((f) => {
          f.exportedAt = "2026-12-13T10:00:00Z";
        }),
    ],
    [
      "a time with an offset",
      t.invalid,
      () =>
        editSingle((f) => {
          f.exportedAt = "2026-12-13T10:00:00.000+00:00";
        }),
    ],
    [
      "a blank client version",
      t.invalid,
      () =>
        editSingle((f) => {
          f.clientVersion = "  ";
        }),
    ],
    [
      "an unknown language",
      t.invalid,
      () =>
        editSingle((f) => {
          f.preferences = { "kindred-lang": "xx" };
        }),
    ],
    [
      "no preferences",
      t.invalid,
      () =>
        editSingle((f) => {
          delete f.preferences;
        }),
    ],
    [
      "a progress member missing",
      t.invalid,
      () =>
        editSingle((f) => {
          delete f.save.sound;
        }),
    ],
    [
      "a member named __proto__ in the progress",
      t.invalid,
      () => editSingle((f) => void Object.defineProperty(f.save, "__proto__", { value: {}, enumerable: true })),
    ],
    [
      "a member named __proto__ in the trophy record",
      t.invalid,
      () => editSingle((f) => void Object.defineProperty(f.save.trophy, "__proto__", { value: 1, enumerable: true })),
    ],
    [
      "baseLimited false",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.baseLimited = false;
        }),
    ],
    [
      "100 wish history entries",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.wishHistory = Array(100).fill(1);
        }),
    ],
    ["5 market offers", t.invalid, () => editSingle((f) => void f.save.market.offers.pop())],
    [
      "a market offer with markup in its pack id",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.market.offers[0] = "<img src=x onerror=alert(1)>:1";
        }),
    ],
    [
      "a market offer with a further colon part",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.market.offers[0] = "base:1:<b>";
        }),
    ],
    [
      "a pack count of 3.5",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.packs["base:1"] = 3.5;
        }),
    ],
    [
      "a pack key with a leading zero",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.packs["base:01"] = 1;
        }),
    ],
    ["a 5-card draw with 3 rest entries", t.invalid, () => editSingle((f) => void f.save.pending.rest.pop())],
    [
      "a rest entry of another tier",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.pending.rest[0].tier = (f.save.pending.rest[0].tier + 1) % 5;
        }),
    ],
    [
      "the pending pack also parked",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.parked["base:5"] = f.save.pending;
        }),
    ],
    [
      "81 parked draws",
      t.invalid,
      () =>
        editSingle((f) => {
          const packs = [...packCatalogue.keys()].filter((id) => !packCatalogue.get(id)!.famous).map((id) => id + ":1");
          const keys = validCardKeys(81, 99);
          for (const pack of packs
            .filter((pack) => !(pack in f.save.parked))
            .slice(0, 81 - Object.keys(f.save.parked).length)) {
            f.save.packs[pack] = 1;
            f.save.parked[pack] = { cards: [keys.pop()], queue: [], wishId: 0, pack, rest: [] };
          }
          assert.equal(Object.keys(f.save.parked).length, 81);
        }),
    ],
    [
      "80 parked draws pass this rule, and the pack must be owned",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.parked["asia:1"] = { ...f.save.parked["europe:1"], pack: "asia:1" };
        }),
    ],
    [
      "a queue holding a card that is no historical figure",
      t.invalid,
      () => editSingle((f) => void f.save.drama.queue.push("5:0")),
    ],
    ["a favourite not owned", t.invalid, () => editSingle((f) => void f.save.favorites.push("3:0"))],
    ["a favourite twice", t.invalid, () => editSingle((f) => void f.save.favorites.push(firstHeld(f.save.favorites)))],
    ["a gifted card twice", t.invalid, () => editSingle((f) => void f.save.gifted.push(firstHeld(f.save.gifted)))],
    [
      "a wish of a card not owned",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.cardWishes["3:0"] = 1;
        }),
    ],
    [
      "a wish id past the registry",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.cardWishes[f.save.favorites[0] ?? Object.keys(f.save.cardWishes)[0]] = wishById.length;
        }),
    ],
    [
      "a typed name of 21 units",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.nameOverrides[Object.keys(f.save.cardWishes)[0]!] = "a".repeat(21);
        }),
    ],
    [
      "a map key with a leading zero",
      t.badCardKey,
      () =>
        editSingle((f) => {
          f.save.cardWishes["01:0"] = 1;
        }),
    ],
    ["text that is not JSON", t.badJson, () => "{"],
    [
      "a changed wish id",
      t.checksum,
      () =>
        editSingle((f) => {
          f.save.wishHistory[0] = (f.save.wishHistory[0] + 1) % 50;
        }, false),
    ],
    [
      "a number above 2^53, which no reader gets back exactly",
      t.numberTooLarge,
      () =>
        editSingle((f) => {
          f.save.wishHistory[0] = 12345;
        }).replace("[12345", "[9007199254740993"),
    ],
    [
      "a number below -2^53",
      t.numberTooLarge,
      () =>
        editSingle((f) => {
          f.save.wishHistory[0] = 12345;
        }).replace("[12345", "[-9007199254740993"),
    ],
    [
      "no checksum",
      t.checksum,
      () =>
        editSingle((f) => {
          delete f.checksum;
        }, false),
    ],
    [
      "keys of 7 characters",
      "卡片数据不是有效的紧凑编码。",
      () =>
        editSingle((f) => {
          f.save.keys = "AAAAAAg";
        }),
    ],
    [
      "an age of 1,464 months",
      "存档包含无效编号或月龄。",
      () =>
        editSingle((f) => {
          f.save.keys += word(1, 2047);
        }),
    ],
    [
      "a card twice",
      "存档中有重复的卡片编号和月龄。",
      () =>
        editSingle((f) => {
          f.save.keys += f.save.keys.slice(0, 8);
        }),
    ],
    [
      "a card one month older than its lifespan",
      t.invalid,
      () =>
        editSingle((f) => {
          f.save.keys += word(7_777_777, lifespanOf(7_777_777) + 1);
        }),
    ],
    ["invalid UTF-8", t.badUtf8, () => Uint8Array.from([0x7b, 0xff, 0x7d])],
    [
      "UTF-8 cut inside a character",
      t.badUtf8,
      () => Buffer.concat([Buffer.from(single), Buffer.from("名").subarray(0, 2)]),
    ],
    [
      "a file that ends early while read",
      t.emptyRead,
      () =>
        new (class extends Blob {
          override get size() {
            return super.size + 5;
          }
        })([single]),
    ],
    ["a magic line with a carriage return", t.badJson, () => chunked.join("").replaceAll("\n", "\r\n")],
    ["a chunked file without its last line feed", t.unfinishedLine, () => chunked.join("").slice(0, -1)],
    ["an empty line after the end", t.afterEnd, () => chunked.join("") + "\n"],
    ["a chunked file cut after its header", t.earlyEnd, () => chunked.slice(0, 2).join("")],
    ["a changed line of a chunked file", t.checksum, () => chunked.join("").replace('"sound":false', '"sound":true ')],
    ["a line over 4 MiB", t.recordTooLarge, () => "VESSAROON3\n" + " ".repeat(4_194_305) + "\n"],
    ["an unfinished line over 4 MiB", t.recordTooLarge, () => "VESSAROON3\n" + " ".repeat(4_194_305)],
    [
      "a header count above the largest collection",
      t.tooManyCards,
      () =>
        editChunked((r) => {
          r[0]!.keyCount = 10_000_001;
        }),
    ],
    [
      "a header without trophy",
      t.invalid,
      () =>
        editChunked((r) => {
          delete r[0]!.trophy;
        }),
    ],
    [
      "a favourite twice in a page of the chunked file",
      "存档中有重复的卡片编号和月龄。",
      () =>
        editChunked((r) => {
          const page = r.find((record) => record.type === "favorites")!;
          page.keys += page.keys.slice(0, 8);
          r[0]!.favoriteCount += 1;
        }),
    ],
    [
      "a favourite count with no favourites record",
      t.invalid,
      () =>
        editChunked((r) => {
          r[0]!.favoriteCount += 1;
        }),
    ],
    [
      "a keys page with a foreign character",
      "损坏的卡片分页。",
      () =>
        editChunked((r) => {
          keysRecord(r).keys = "!" + keysRecord(r).keys.slice(1);
        }),
    ],
    [
      "name slots 3, 2",
      t.invalid,
      () =>
        editChunked((r) => {
          keysRecord(r).names = [
            [3, "a"],
            [2, "b"],
          ];
        }),
    ],
    [
      "a name slot past the page",
      t.invalid,
      () =>
        editChunked((r) => {
          keysRecord(r).names = [[5, "a"]];
        }),
    ],
    [
      "a wish page too long",
      "无效的愿望分页。",
      () =>
        editChunked((r) => {
          keysRecord(r).wishes = "A".repeat(20);
        }),
    ],
    [
      "a wish page not canonical base64",
      "无效的愿望编码。",
      () =>
        editChunked((r) => {
          keysRecord(r).wishes = "AR==";
        }),
    ],
    [
      "a wish page of a wrong length",
      "愿望分页长度错误。",
      () =>
        editChunked((r) => {
          keysRecord(r).wishes = "AwAA";
        }),
    ],
    [
      "a sparse wish entry with id 0",
      "无效的愿望记录。",
      () =>
        editChunked((r) => {
          keysRecord(r).wishes = encodeBase64(Uint8Array.from([1, 0, 0, 0, 0]));
        }),
    ],
    [
      "a dense wish id past the registry",
      "未识别的愿望编号。",
      () =>
        editChunked((r) => {
          keysRecord(r).wishes = encodeBase64(Uint8Array.from([2, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0]));
        }),
    ],
    [
      "a trophy summary that does not add up",
      "存档奖杯统计不完整。",
      () =>
        editChunked((r) => {
          r[0]!.trophy = { count: 6 };
        }),
    ],
  ];
  for (const [name, text, make] of cases) {
    test(name, async () => {
      const before = JSON.stringify(progressImage(state));
      assert.equal(await outcome(make()), text);
      assert.equal(JSON.stringify(progressImage(state)), before);
    });
  }

  test("a picked JSON file over 64 MiB is refused from its size, before it is read", async () => {
    let read = 0;
    const big = new (class extends Blob {
      override slice(start?: number, end?: number) {
        read += (end ?? 0) - (start ?? 0);
        return super.slice(start, end);
      }
    })([" ".repeat(67_108_865)]);
    assert.equal(await outcome(big), transferTexts.jsonTooLarge);
    assert.equal(read, 262_144);
  });
});

describe("files that pass", () => {
  const cases: [string, () => string][] = [
    ["both forms as written", () => single],
    ["the chunked form as written", () => chunked.join("")],
    ["a re-indented single file", () => JSON.stringify(JSON.parse(single), null, 2)],
    ["a byte-order mark in front", () => "\ufeff" + single],
    [
      "name slots 0 and 4",
      () =>
        editChunked((r) => {
          keysRecord(r).names = [
            [0, ""],
            [4, "𠀀"],
          ];
        }),
    ],
    [
      "an untagged dense wish page",
      () =>
        editChunked((r) => {
          keysRecord(r).wishes = encodeBase64(new Uint8Array(10));
        }),
    ],
    [
      "format and version outside the checksum: a changed checksum order",
      () =>
        assembleSingleFile(
          JSON.stringify({ ...JSON.parse(single), format: undefined, version: undefined, checksum: undefined }),
        ),
    ],
  ];
  for (const [name, make] of cases) test(name, async () => assert.equal(await outcome(make()), "ok"));
});
