import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { encodeBase64 } from "../lib/base64";
import { seededRandom } from "../lib/random";
import { setWishIdCount } from "./cardStore";
import {
  type CollectionProxy,
  cardStoreOf,
  collectionFromPages,
  isCardWishMap,
  isCollection,
  pageBytesOf,
  requirePageBytes,
  takeDirtyPosition,
  takeDirtyWishPages,
  wishMapFor,
} from "./collection";
import {
  appendKeyPage,
  decodeCompactKeys,
  decodeWishPage,
  decodeWishPageText,
  encodeCompactKeys,
  encodeKeyPage,
  encodeWishPage,
  encodeWishPageText,
  toCollection,
} from "./saveCodec";

beforeEach(() => setWishIdCount(1000));

/** "1:0", "2:0", … as many as asked. */
const keysUpTo = (count: number, age = 0) => Array.from({ length: count }, (_, i) => `${i + 1}:${age}`);
const store = (c: CollectionProxy) => cardStoreOf(c)!;
const hex = (bytes: Uint8Array | null | undefined) =>
  bytes ? [...bytes].map((b) => b.toString(16).padStart(2, "0")).join(" ") : String(bytes);

test("compact key texts of the two reference keys", () => {
  assert.equal(encodeCompactKeys(["1:0"]), "AAAAAAgA");
  assert.equal(hex(pageBytesOf(toCollection(["1:0"]), 0)), "00 00 00 00 08 00");
  assert.equal(encodeCompactKeys(["100000000001:1463"]), "ukO3QA23");
  assert.equal(hex(pageBytesOf(toCollection(["100000000001:1463"]), 0)), "ba 43 b7 40 0d b7");
  assert.equal(encodeCompactKeys(["1:0", "100000000001:1463"]), "AAAAAAgAukO3QA23");
  assert.equal(encodeCompactKeys([]), "");
});

test("decodeCompactKeys: results and refusals", () => {
  assert.deepEqual([...decodeCompactKeys("")], []);
  assert.deepEqual([...decodeCompactKeys("AAAAAAgA")], ["1:0"]);
  assert.deepEqual([...decodeCompactKeys("AAAAAAgAukO3QA23")], ["1:0", "100000000001:1463"]);
  const refusals: [unknown, string][] = [
    ["AAAAAAAA", "存档包含无效编号或月龄。"], // card number 0
    ["AAAAAA//", "存档包含无效编号或月龄。"], // 1:2047
    ["ukO3QA24", "存档包含无效编号或月龄。"], // 100000000001:1464
    ["ukO3QBAA", "存档包含无效编号或月龄。"], // 100000000002:0
    ["AAAAAAgAAAAAAAgA", "存档中有重复的卡片编号和月龄。"],
    ["AAAAAAgAAAAA", "卡片数据不是有效的紧凑编码。"],
    ["AAAAAAg=", "卡片数据不是有效的紧凑编码。"],
    ["AAAA AgA", "卡片数据不是有效的紧凑编码。"],
    [null, "卡片数据不是有效的紧凑编码。"],
    [["AAAAAAgA"], "卡片数据不是有效的紧凑编码。"],
  ];
  for (const [text, message] of refusals) assert.throws(() => decodeCompactKeys(text), { message }, String(text));
});

test("5,000 random keys survive every encoding round trip", () => {
  const next = seededRandom(77, 1);
  const keys = new Set<string>();
  while (keys.size < 5000) {
    const number = next() < 0.01 ? 100_000_000_001 : 1 + Math.floor(next() * 1e11);
    keys.add(`${number}:${Math.floor(next() * 1464)}`);
  }
  const list = [...keys];
  const collection = toCollection(list);
  assert.equal(collection.length, 5000);
  assert.deepEqual([...collection], list);
  for (const key of list) assert.equal(collection.includes(key), true);
  assert.equal(collection.indexOf(list[4321]!), 4321);

  const text = encodeCompactKeys(collection);
  assert.equal(text.length, 5000 * 8);
  assert.equal(encodeCompactKeys(list), text, "a plain list encodes the same as its collection");
  assert.deepEqual([...decodeCompactKeys(text)], list);

  // Page by page, as the chunked save writes and reads it.
  const pages = [encodeKeyPage(collection, 0, 4096), encodeKeyPage(collection, 4096, 904)];
  assert.equal(pages.join(""), text);
  assert.equal(encodeKeyPage(list, 4096, 904), pages[1]);
  const rebuilt = collectionFromPages([]);
  for (const page of pages) appendKeyPage(rebuilt, page);
  assert.deepEqual([...rebuilt], list);
});

test("toCollection refuses repeated and malformed keys and keeps a collection as it is", () => {
  assert.throws(() => toCollection(["1:0", "2:0", "1:0"]), { message: "存档中有重复的卡片编号和月龄。" });
  assert.throws(() => toCollection(["1:0", "007:5"]), { message: "存档包含无效卡片编号或月龄。" });
  const c = toCollection(["1:0"]);
  assert.equal(toCollection(c), c);
  assert.equal(isCollection(c), true);
  assert.equal(isCollection(["1:0"]), false);
});

test("pages: two pages at 4,097 keys, only the last may be short", () => {
  const c = toCollection(keysUpTo(4097));
  assert.equal(store(c).pages.length, 2);
  assert.equal(pageBytesOf(c, 1)!.length, 6);
  assert.equal(pageBytesOf(c, 0)!.length, 24576);
  assert.equal(pageBytesOf(c, 2), undefined);
  assert.equal(pageBytesOf(keysUpTo(3), 0), undefined, "a plain list has no page bytes");
  assert.throws(
    () => requirePageBytes(c, 2),
    (e: Error) => e instanceof RangeError && e.message === "无效的收藏块",
  );

  const short = collectionFromPages([pageBytesOf(toCollection(keysUpTo(10)), 0)!]);
  assert.throws(() => appendKeyPage(short, encodeCompactKeys(["11:0"])), { message: "存档卡片分页长度错误。" });
  const sizes: [string, Uint8Array][] = [
    ["empty", new Uint8Array(0)],
    ["not a multiple of 6", new Uint8Array(7)],
    ["too long", new Uint8Array(24582)],
  ];
  for (const [name, bytes] of sizes) {
    assert.throws(() => collectionFromPages([bytes]), { message: "存档卡片分页长度错误。" }, name);
  }
});

test("loaded pages are used as they are unless they are views into a larger buffer", () => {
  const bytes = pageBytesOf(toCollection(keysUpTo(4096)), 0)!;
  const owned = collectionFromPages([bytes]);
  assert.equal(store(owned).pages[0], bytes, "no copy");
  assert.equal(requirePageBytes(owned, 0), bytes);

  const big = new Uint8Array(100);
  big.set(pageBytesOf(toCollection(["5:5", "6:6"]), 0)!, 10);
  const view = big.subarray(10, 22);
  const c = collectionFromPages([view]);
  assert.deepEqual([...c], ["5:5", "6:6"]);
  const page = requirePageBytes(c, 0);
  assert.equal(page.buffer.byteLength, 12, "storage gets a buffer of exactly the page");
  big.fill(0);
  assert.deepEqual([...c], ["5:5", "6:6"], "the collection does not share the caller's buffer");

  // A partly used appended page hands out a copy of its used bytes only.
  const grown = toCollection(["1:0"]);
  grown.push("2:0");
  assert.equal(store(grown).pages[0]!.length, 24576);
  assert.equal(requirePageBytes(grown, 0).buffer.byteLength, 12);
});

test("pushing onto a page loaded short moves it to a full page first", () => {
  const tenKeys = keysUpTo(10);
  const c = collectionFromPages([pageBytesOf(toCollection(tenKeys), 0)!]);
  assert.equal(store(c).pages[0]!.length, 60);
  assert.equal(takeDirtyPosition(c), null, "loading marks nothing");
  assert.equal(c.push("99:1"), 11);
  assert.equal(store(c).pages[0]!.length, 24576);
  assert.deepEqual([...c], [...tenKeys, "99:1"]);
  assert.equal(c.includes("99:1"), true);
  assert.equal(takeDirtyPosition(c), 10);
  assert.equal(takeDirtyPosition(c), null);

  // Cut back into the short page and grow again: still every key readable.
  const d = collectionFromPages([pageBytesOf(toCollection(tenKeys), 0)!]);
  d.length = 5;
  d.push("50:0", "51:0", "52:0", "53:0", "54:0", "55:0", "56:0");
  assert.deepEqual([...d], [...tenKeys.slice(0, 5), "50:0", "51:0", "52:0", "53:0", "54:0", "55:0", "56:0"]);
  assert.equal(takeDirtyPosition(d), 5);
});

test("push refuses malformed and repeated keys without changing anything", () => {
  const c = toCollection(["1:0", "2:0"]);
  assert.throws(() => c.push("2:0"), { message: "存档中有重复的卡片编号和月龄。" });
  assert.throws(() => c.push("02:0"), { message: "存档包含无效卡片编号或月龄。" });
  assert.equal(c.length, 2);
  assert.equal(takeDirtyPosition(c), null);
  assert.equal(c.push("3:0", "2097152:0"), 4);
  assert.deepEqual([...c], ["1:0", "2:0", "3:0", "2097152:0"]);
});

test("truncating drops pages, wishes, bucket entries and marks the cut", () => {
  const keys = keysUpTo(5000);
  const c = toCollection(keys);
  const wishes = wishMapFor(c);
  wishes["10:0"] = 3;
  wishes["4500:0"] = 4;
  takeDirtyWishPages(c);
  c.length = 4096;
  assert.equal(c.length, 4096);
  assert.equal(store(c).pages.length, 1);
  assert.deepEqual([...store(c).wishes.keys()], [0], "page 1's table is gone");
  assert.deepEqual(takeDirtyWishPages(c), [1]);
  assert.equal(takeDirtyPosition(c), 4096);
  assert.equal(c.includes("4097:0"), false);
  assert.equal(c.includes("4096:0"), true);
  assert.equal(c[4096], undefined);
  assert.equal(4096 in c, false);
  // Every bucket holds exactly the keys still owned.
  let used = 0;
  for (const bucket of store(c).buckets.values()) used += bucket.used;
  assert.equal(used, 4096);
  assert.equal(c.push("4500:0"), 4097, "a dropped key can be collected again");
  assert.equal(wishes["4500:0"], undefined, "without its old wish");

  for (const bad of [4098, 5000, -1, 1.5, Number.NaN, "4000"]) {
    assert.throws(
      () => {
        (c as { length: unknown }).length = bad;
      },
      (e: Error) => e instanceof RangeError && e.message === "无效的卡片数量",
      String(bad),
    );
  }
  c.length = 0;
  assert.equal(store(c).pages.length, 0);
  assert.equal(store(c).buckets.size, 0);
  assert.deepEqual([...c], []);
});

test("the collection is a read-only list apart from push and length", () => {
  const c = toCollection(["1:0", "2:5", "3:9"]);
  const writes: [string, () => unknown][] = [
    ["element write", () => ((c as unknown as string[])[0] = "9:9")],
    ["write past the end", () => ((c as unknown as string[])[3] = "9:9")],
    ["other property", () => ((c as unknown as Record<string, unknown>).extra = 1)],
    ["delete", () => delete (c as unknown as string[])[0]],
    ["pop", () => (c as unknown as string[]).pop()],
    ["sort", () => (c as unknown as string[]).sort()],
    ["splice", () => (c as unknown as string[]).splice(0, 1)],
    ["defineProperty", () => Object.defineProperty(c, "0", { value: "9:9" })],
  ];
  for (const [name, write] of writes) assert.throws(write, { message: "收藏仅支持追加或截短。" }, name);
  assert.deepEqual([...c], ["1:0", "2:5", "3:9"]);

  // Ordinary read-only list operations.
  assert.equal(Array.isArray(c), true);
  assert.equal(c[1], "2:5");
  assert.equal(c["01" as unknown as number], undefined);
  assert.equal(1 in c, true);
  assert.equal(3 in c, false);
  const sliced = c.slice(-2);
  assert.deepEqual(sliced, ["2:5", "3:9"]);
  assert.equal(isCollection(sliced), false);
  assert.deepEqual(
    c.map((k) => k.length),
    [3, 3, 3],
  );
  assert.deepEqual(
    c.filter((k) => k.endsWith("9")),
    ["3:9"],
  );
  assert.equal(
    c.every((k) => k.includes(":")),
    true,
  );
  assert.equal(
    c.findIndex((k) => k.startsWith("3:")),
    2,
  );
  assert.equal(c.indexOf("2:5"), 1);
  assert.equal(c.indexOf("1:0", 1), -1, "a start index is honoured");
  assert.equal(c.at(-1), "3:9");
  assert.deepEqual(Object.keys(c), ["0", "1", "2"]);
  assert.equal(JSON.stringify(c), '["1:0","2:5","3:9"]');
  assert.equal(c.includes("2:5", 99), true, "a further argument is ignored");

  // Iteration reads the length afresh at every step.
  const seen: string[] = [];
  for (const key of c) {
    seen.push(key);
    if (key === "1:0") c.push("4:0");
  }
  assert.deepEqual(seen, ["1:0", "2:5", "3:9", "4:0"]);
});

// ---------------------------------------------------------------------------
// Wishes

test("wish page records: sparse when strictly smaller, else dense", () => {
  const three = toCollection(keysUpTo(3));
  wishMapFor(three)["2:0"] = 7;
  assert.equal(encodeWishPageText(three, 0), "AQABAAc=");
  assert.equal(hex(encodeWishPage(three, 0)), "01 00 01 00 07");

  const two = toCollection(keysUpTo(2));
  const map = wishMapFor(two);
  map["1:0"] = 5;
  assert.equal(hex(encodeWishPage(two, 0)), "02 00 05 00 00", "4·1 is not below 2·2");
  assert.equal(encodeWishPageText(two, 0), "AgAFAAA=");
  map["2:0"] = 6;
  assert.equal(encodeWishPageText(two, 0), "AgAFAAY=");
  delete map["1:0"];
  delete map["2:0"];
  assert.equal(encodeWishPage(two, 0), null);
  assert.equal(encodeWishPageText(two, 0), "");
  assert.equal(encodeWishPage(two, 7), null, "a page that does not exist has no record");
});

test("a page's table turns dense at its 257th wish and never back", () => {
  const c = toCollection(keysUpTo(4096));
  const map = wishMapFor(c);
  for (let i = 1; i <= 256; i++) map[`${i}:0`] = 1 + (i % 9);
  assert.ok(store(c).wishes.get(0) instanceof Map, "256 wishes stay sparse");
  assert.equal(encodeWishPage(c, 0)![0], 0x01);
  map["257:0"] = 2;
  assert.ok(store(c).wishes.get(0) instanceof Uint16Array, "the 257th turns it dense");
  for (let i = 1; i <= 257; i++) delete map[`${i}:0`];
  assert.ok(store(c).wishes.get(0) instanceof Uint16Array, "emptied, still dense");
  assert.equal(encodeWishPage(c, 0), null);
  assert.deepEqual(Object.keys(map), []);

  // A stored sparse record is held the same way: a map up to 256 wishes, dense from 257 on.
  for (const [count, kind] of [
    [256, Map],
    [257, Uint16Array],
  ] as const) {
    const copy = toCollection(keysUpTo(4096));
    const record = Uint8Array.of(
      0x01,
      ...Array.from({ length: count }, (_, i) => [i >> 8, i & 255, 0, 1 + (i % 9)]).flat(),
    );
    decodeWishPage(copy, 0, record);
    assert.ok(store(copy).wishes.get(0) instanceof kind, `${count} stored wishes`);
    assert.deepEqual(encodeWishPage(copy, 0), record, `${count} stored wishes are written back as they came`);
  }

  // A sparse table that empties is dropped altogether.
  const d = toCollection(keysUpTo(5));
  const dm = wishMapFor(d);
  dm["3:0"] = 4;
  delete dm["3:0"];
  assert.equal(store(d).wishes.size, 0);
});

test("wish page records round-trip through text in every form", () => {
  const c = toCollection(keysUpTo(4096 + 300));
  const map = wishMapFor(c);
  const next = seededRandom(9, 9);
  for (let i = 1; i <= 2500; i++) map[`${i}:0`] = 1 + Math.floor(next() * 999);
  for (let i = 0; i < 40; i++) map[`${4097 + Math.floor(next() * 300)}:0`] = 1 + Math.floor(next() * 999);
  const texts = [encodeWishPageText(c, 0), encodeWishPageText(c, 1)];
  assert.equal(encodeWishPage(c, 0)![0], 0x02);
  assert.equal(encodeWishPage(c, 1)![0], 0x01);

  const copy = toCollection([...c]);
  for (const [k, text] of texts.entries()) decodeWishPageText(copy, k, text);
  assert.deepEqual(takeDirtyWishPages(copy), [], "decoding does not mark pages changed");
  assert.equal(JSON.stringify(wishMapFor(copy)), JSON.stringify(map));

  // The untagged dense form is read as well.
  const two = toCollection(keysUpTo(2));
  decodeWishPage(two, 0, Uint8Array.of(0, 5, 0, 6));
  assert.deepEqual({ ...wishMapFor(two) }, { "1:0": 5, "2:0": 6 });
});

test("wish page refusals", () => {
  const two = toCollection(keysUpTo(2));
  const five = toCollection(keysUpTo(5));
  const text: [CollectionProxy, number, string, string][] = [
    [two, 0, "AgAFAAY", "无效的愿望编码。"], // its "=" missing
    [two, 0, "AgAFAAZ=", "无效的愿望编码。"], // fill bits set
    [two, 0, " AgAFAAY", "无效的愿望编码。"],
    [two, 0, "AgAF\nAAY=", "无效的愿望分页。"], // longer than the largest record
    [two, 0, "AgAFAAYAAAA=", "无效的愿望分页。"],
    [two, 3, "AQABAAc=", "无效的愿望分页。"], // no such page
  ];
  for (const [c, k, t, message] of text) assert.throws(() => decodeWishPageText(c, k, t), { message }, t);

  const records: [CollectionProxy, number, number[], string][] = [
    [five, 0, [1, 0, 3, 0, 1, 0, 3, 0, 2], "无效的愿望记录。"], // slots 3 then 3
    [five, 0, [1, 0, 3, 0, 1, 0, 2, 0, 2], "无效的愿望记录。"], // slots falling
    [five, 0, [1, 0, 5, 0, 1], "无效的愿望记录。"], // slot at r
    [five, 0, [1, 0, 1, 0, 0], "无效的愿望记录。"], // wish 0
    [five, 0, [1, 0, 1, 3, 232], "无效的愿望记录。"], // wish 1000, not below the count
    [two, 0, [2, 0, 1, 3, 232], "未识别的愿望编号。"],
    [two, 0, [0, 1, 3, 232], "未识别的愿望编号。"],
    [two, 0, [2, 0, 1], "愿望分页长度错误。"],
    [two, 0, [3, 0, 1, 0, 1], "愿望分页长度错误。"],
    [two, 0, [], "愿望分页长度错误。"],
    [two, 0, [1, 0, 0, 0, 1, 0, 1, 0, 1], "愿望分页长度错误。"], // sparse beyond 1 + 2r
    [two, 1, [1, 0, 0, 0, 1], "愿望分页损坏。"],
    [two, -1, [1, 0, 0, 0, 1], "愿望分页损坏。"],
    [two, 0.5, [1, 0, 0, 0, 1], "愿望分页损坏。"],
  ];
  for (const [c, k, bytes, message] of records) {
    assert.throws(() => decodeWishPage(c, k, Uint8Array.from(bytes)), { message }, `${k}: ${bytes}`);
  }
  // A sparse record is accepted however many entries it has, up to r / 2; it is
  // written back sparse only while strictly smaller than the dense form.
  const sparseOf = (count: number) => {
    const bytes = new Uint8Array(1 + 4 * count);
    bytes[0] = 0x01;
    for (let i = 0; i < count; i++) {
      bytes[1 + 4 * i] = (2 * i) >> 8;
      bytes[2 + 4 * i] = (2 * i) & 255;
      bytes[4 + 4 * i] = 1;
    }
    return bytes;
  };
  const big = toCollection(keysUpTo(2000));
  decodeWishPage(big, 0, sparseOf(999));
  assert.equal(Object.keys(wishMapFor(big)).length, 999);
  assert.equal(encodeBase64(encodeWishPage(big, 0)!), encodeBase64(sparseOf(999)));
  decodeWishPage(big, 0, sparseOf(1000));
  assert.equal(Object.keys(wishMapFor(big)).length, 1000);
  assert.equal(encodeWishPage(big, 0)!.length, 1 + 2 * 2000, "as large as dense: written dense");
});

test("the wish map: reads, writes, deletes and their refusals", () => {
  const c = toCollection(["1:0", "2:0", "3:0"]);
  const map = wishMapFor(c);
  assert.equal(wishMapFor(c), map, "one map per collection");
  assert.equal(isCardWishMap(map), true);
  assert.equal(isCardWishMap({}), false);
  map["2:0"] = 7;
  assert.equal(map["2:0"], 7);
  assert.equal("2:0" in map, true);
  assert.equal(Object.hasOwn(map, "2:0"), true);
  assert.equal("1:0" in map, false, "owned without a wish");
  assert.equal(map["1:0"], undefined);

  const badWrites: [string, unknown][] = [
    ["2:0", 0],
    ["2:0", 65536],
    ["2:0", 1.5],
    ["2:0", "7"],
    ["2:0", 1000], // not below the wish count
    ["9:0", 7], // not owned
    ["02:0", 7], // not canonical
    ["toString", 7],
  ];
  for (const [key, id] of badWrites) {
    assert.throws(
      () => {
        (map as Record<string, unknown>)[key] = id;
      },
      { message: "无效的收藏愿望。" },
      `${key} = ${id}`,
    );
  }
  assert.equal(map["2:0"], 7);

  for (const key of ["9:0", "02:0", "nonsense", "2:0:1"]) {
    assert.equal(delete map[key], true, key);
    assert.equal(map[key], undefined);
  }
  assert.equal(map["2:0"], 7, "deleting keys that are not owned changes nothing");
  for (const key of ["02:0", " 2:0", "2:00", "toString", "constructor", "__proto__"]) {
    assert.equal((map as Record<string, unknown>)[key], undefined, key);
    assert.equal(key in map, false, key);
  }
  delete map["2:0"];
  assert.equal(map["2:0"], undefined);

  assert.throws(() => wishMapFor(["1:0"]), { message: "愿望缺少对应的收藏。" });
  assert.throws(() => wishMapFor(null), { message: "愿望缺少对应的收藏。" });
});

test("the wish map lists pages in the order their tables were made, slots ascending", () => {
  const c = toCollection(keysUpTo(3 * 4096));
  const map = wishMapFor(c);
  map["8200:0"] = 3; // page 2
  map["5000:0"] = 2; // page 1
  map["40:0"] = 9; // page 0
  map["30:0"] = 8;
  map["8193:0"] = 4;
  assert.deepEqual(Object.keys(map), ["8193:0", "8200:0", "5000:0", "30:0", "40:0"]);
  assert.equal(JSON.stringify(map), '{"8193:0":4,"8200:0":3,"5000:0":2,"30:0":8,"40:0":9}');
  assert.deepEqual(Object.entries(map)[0], ["8193:0", 4]);
  assert.deepEqual(takeDirtyWishPages(c), [2, 1, 0]);
  assert.deepEqual(takeDirtyWishPages(c), []);
});

test("replacing all wishes through an initial map", () => {
  const c = toCollection(keysUpTo(5000));
  const map = wishMapFor(c);
  map["4500:0"] = 1;
  takeDirtyWishPages(c);
  assert.equal(wishMapFor(c, map), map, "its own map changes nothing");
  assert.deepEqual(takeDirtyWishPages(c), []);

  wishMapFor(c, { "3:0": 5, "2:0": 6 });
  assert.deepEqual({ ...map }, { "2:0": 6, "3:0": 5 });
  assert.deepEqual(takeDirtyWishPages(c), [1, 0], "the page that lost its wishes and the page that got some");

  assert.throws(() => wishMapFor(c, { "1:0": 2, "9999:0": 3, "4:0": 4 }), { message: "无效的收藏愿望。" });
  assert.deepEqual({ ...map }, { "1:0": 2 }, "entries before the bad one stay");
});

test("export pages: preconditions and plain lists", () => {
  const list = keysUpTo(4100);
  const bad: [number, number][] = [
    [1, 4096],
    [0, 4095],
    [0, 4097],
    [4096, 5],
    [8192, 0],
    [-4096, 4096],
  ];
  for (const [start, count] of bad) {
    assert.throws(() => encodeKeyPage(list, start, count), { message: "无效的导出分页。" }, `${start}+${count}`);
  }
  assert.throws(() => encodeKeyPage([], 0, 0), { message: "无效的导出分页。" });
  assert.equal(encodeKeyPage(["1:0"], 0, 1), "AAAAAAgA");
  assert.throws(() => encodeKeyPage(["1:0", "1:1464"], 0, 2), { message: "存档包含无效卡片编号或月龄。" });
  assert.throws(() => encodeCompactKeys(["x"]), { message: "存档包含无效卡片编号或月龄。" });

  const c = collectionFromPages([]);
  for (const text of ["", "AAAAAAg=", "AAAAAAgAAAAA", "A".repeat(32768 + 8), "AAAA AgA", 42]) {
    assert.throws(() => appendKeyPage(c, text), { message: "损坏的卡片分页。" }, String(text).slice(0, 20));
  }
});
