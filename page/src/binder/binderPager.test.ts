import assert from "node:assert/strict";
import { beforeEach, describe, test } from "node:test";
import {
  BinderPager,
  BinderSortRows,
  binderPageCache,
  dropBinderPageCache,
  type PagerEnvironment,
  type SortEntry,
} from "./binderPager";

/** Keys "c:0" for c = 0..n−1, so a listed key names its collection index. */
function collection(n: number): string[] {
  return Array.from({ length: n }, (_, c) => `${c}:0`);
}
const index = (key: string) => Number(key.slice(0, key.indexOf(":")));

/** Entries from a function of the index; counts how many were computed. */
function rowsOf(entry: (c: number) => SortEntry) {
  const counted = { calls: 0 };
  const rows = new BinderSortRows((key) => {
    counted.calls++;
    return entry(index(key));
  });
  return { rows, counted };
}

const entry = (tier: number, first: number, life = 600): SortEntry => ({ tier, values: [first, 1, 2, 3, 4, 5, life] });

/** A page environment whose clock moves by `tick` ms each reading and whose timers run when told. */
function fakePage(tick = 0) {
  let time = 0;
  const queue: (() => void)[] = [];
  const env: PagerEnvironment & { shown: boolean; runAll(): number } = {
    shown: true,
    now: () => (time += tick),
    later: (run) => queue.push(run),
    binderShown: () => env.shown,
    runAll() {
      let ran = 0;
      while (queue.length) {
        queue.shift()!();
        ran++;
      }
      return ran;
    },
  };
  return env;
}

/** Read through a call, so the checks before it do not narrow the live binding. */
const cachedStamp = (): string | undefined => binderPageCache?.stamp;

beforeEach(() => dropBinderPageCache());

describe("BinderPager", () => {
  test("newest first without filters is read backwards and builds nothing", () => {
    const keys = collection(45);
    const { rows, counted } = rowsOf(() => entry(0, 1));
    const result = BinderPager(keys, null, null, -1, rows, () => {}, fakePage())!;
    assert.equal(result.length, 45);
    assert.deepEqual(result.page(0, 3).map(index), [44, 43, 42]);
    assert.deepEqual(result.page(40, 20).map(index), [4, 3, 2, 1, 0]);
    assert.equal(counted.calls, 0);
    assert.equal(binderPageCache, null);
  });

  test("a page across a 256-index block boundary of one group keeps the newest-first order", () => {
    const keys = collection(600);
    // Every card of tier 1 has the same value: one group of 300 members in two blocks.
    const { rows } = rowsOf((c) => entry(c % 2, 7));
    const result = BinderPager(keys, null, 1, 0, rows, () => {}, fakePage())!;
    assert.equal(result.length, 300);
    const page = result.page(250, 20).map(index);
    assert.deepEqual(
      page,
      Array.from({ length: 20 }, (_, k) => 599 - 2 * (250 + k)),
    );
    assert.deepEqual(result.page(290, 20).map(index), [19, 17, 15, 13, 11, 9, 7, 5, 3, 1]);
    assert.deepEqual(result.page(300, 20), []);
  });

  test("sorts from the highest value down; equal values keep the newest first; no lifespan lies last", () => {
    const keys = collection(6);
    const firsts = [5, 9, 5, 1, 9, 5];
    const lives = [700, -1, 900, 700, -1, 1000];
    const { rows } = rowsOf((c) => entry(0, firsts[c]!, lives[c]));
    const byFirst = BinderPager(keys, null, null, 0, rows, () => {}, fakePage())!;
    assert.deepEqual(byFirst.page(0, 20).map(index), [4, 1, 5, 2, 0, 3]);
    // Skipping whole groups: from position 3 the second group of three is entered at its second member.
    assert.deepEqual(byFirst.page(3, 2).map(index), [2, 0]);
    const byLife = BinderPager(keys, null, null, 6, rows, () => {}, fakePage())!;
    assert.deepEqual(byLife.page(0, 20).map(index), [5, 2, 3, 0, 4, 1]);
  });

  test("favourites and tier filters combine", () => {
    const keys = collection(10);
    const { rows } = rowsOf((c) => entry(c < 5 ? 2 : 0, c));
    const favourites = new Set(["1:0", "3:0", "7:0"]);
    assert.deepEqual(
      BinderPager(keys, favourites, null, -1, rows, () => {}, fakePage())!
        .page(0, 20)
        .map(index),
      [7, 3, 1],
    );
    assert.deepEqual(
      BinderPager(keys, favourites, 2, -1, rows, () => {}, fakePage())!
        .page(0, 20)
        .map(index),
      [3, 1],
    );
    assert.equal(BinderPager(keys, new Set(), null, -1, rows, () => {}, fakePage())!.length, 0);
  });

  test("the listing is cached by its stamp and rebuilt when the collection grows", () => {
    const keys = collection(10);
    const { rows } = rowsOf((c) => entry(0, c));
    const first = BinderPager(keys, null, null, 0, rows, () => {}, fakePage());
    assert.equal(
      BinderPager(keys, null, null, 0, rows, () => {}, fakePage()),
      first,
    );
    assert.equal(cachedStamp(), "10/-1/null/0");
    keys.push("10:0");
    const grown = BinderPager(keys, null, null, 0, rows, () => {}, fakePage())!;
    assert.notEqual(grown, first);
    assert.deepEqual(grown.page(0, 1).map(index), [10]);
  });

  test("a large collection is built in slices, then reports ready once", () => {
    const keys = collection(20_000);
    const { rows, counted } = rowsOf((c) => entry(c % 5, c % 97));
    const env = fakePage(0.05);
    let ready = 0;
    assert.equal(
      BinderPager(keys, null, 3, 0, rows, () => ready++, env),
      undefined,
    );
    // Asking again while it runs starts no second build.
    assert.equal(
      BinderPager(keys, null, 3, 0, rows, () => ready++, env),
      undefined,
    );
    assert.ok(env.runAll() > 1, "more than one slice");
    assert.equal(ready, 1);
    assert.equal(counted.calls, 20_000);
    const result = BinderPager(keys, null, 3, 0, rows, () => ready++, env)!;
    assert.equal(result.length, 4000);
    const top = result.page(0, 3).map(index);
    assert.ok(top.every((c) => c % 97 === 96 && c % 5 === 3));
    assert.ok(top[0]! > top[1]! && top[1]! > top[2]!);
  });

  test("leaving the binder abandons a build; a newer one supersedes it", () => {
    const keys = collection(20_000);
    const { rows } = rowsOf((c) => entry(0, c % 3));
    const env = fakePage(0.05);
    let ready = 0;
    BinderPager(keys, null, null, 1, rows, () => ready++, env);
    env.shown = false;
    env.runAll();
    assert.equal(binderPageCache, null);
    assert.equal(ready, 0);
    env.shown = true;
    BinderPager(keys, null, null, 1, rows, () => ready++, env);
    BinderPager(keys, null, null, 2, rows, () => ready++, env);
    env.runAll();
    assert.equal(ready, 1, "only the newer build reports");
    assert.equal(cachedStamp(), "20000/-1/null/2");
  });
});

describe("BinderSortRows", () => {
  const never = () => false;

  test("computes each card once and extends as the collection grows", () => {
    const keys = collection(5);
    const { rows, counted } = rowsOf((c) => entry(c % 5, 10 * c));
    assert.ok(rows.extend(keys, never));
    keys.push("5:0", "6:0");
    assert.equal(rows.covers(keys), false);
    assert.ok(rows.extend(keys, never));
    assert.equal(counted.calls, 7);
    assert.equal(rows.value(6, 0), 60);
    assert.equal(rows.tier(6), 1);
  });

  test("a truncated or replaced collection drops its rows", () => {
    const keys = collection(8);
    const { rows, counted } = rowsOf((c) => entry(0, c));
    rows.extend(keys, never);
    keys.length = 4;
    keys.push("40:0");
    assert.equal(rows.covers(keys), false, "the key at the last computed index changed");
    rows.extend(keys, never);
    assert.equal(rows.value(4, 0), 40);
    assert.equal(counted.calls, 8 + 5);
  });

  test("a slice ends right after the card that used up its time, however few cards that is", () => {
    const keys = collection(40);
    let clock = 0;
    // Costly cards (a historical figure's takes milliseconds): 5 ms each against a 12 ms slice.
    const rows = new BinderSortRows((key) => {
      clock += 5;
      return entry(0, index(key));
    });
    const slices: number[] = [];
    for (let guard = 0; guard < 40 && !rows.covers(keys); guard++) {
      const start = clock;
      const before = rows.count;
      rows.extend(keys, () => clock - start > 12);
      slices.push(rows.count - before);
    }
    assert.deepEqual(new Set(slices), new Set([3, 1]), "three cards a slice, the last slice the card left over");
    assert.equal(
      slices.reduce((a, b) => a + b),
      40,
    );
  });

  test("values outside 16 bits or not whole are kept exactly", () => {
    const keys = collection(3);
    const { rows } = rowsOf((c) => ({ tier: 0, values: [[40000, 2.5, -1][c]!, 0, 0, 0, 0, 0, -1] }));
    rows.extend(keys, never);
    assert.deepEqual(
      [0, 1, 2].map((c) => rows.value(c, 0)),
      [40000, 2.5, -1],
    );
    assert.equal(rows.value(0, 6), -1);
  });

  test("the stored form carries rows over exactly, wide values included, and only onto the next index", () => {
    const keys = collection(6);
    const { rows } = rowsOf((c) => ({ tier: c % 5, values: [c === 4 ? 70000 : c, 1, 2, 3, 4, 5, c === 2 ? -1 : 900] }));
    rows.extend(keys, never);
    assert.equal(rows.rowsOf(keys, 2, 7), null, "past the computed rows");
    const head = rows.rowsOf(keys, 0, 3)!;
    const tail = rows.rowsOf(keys, 3, 6)!;
    const { rows: copy, counted } = rowsOf(() => assert.fail("adopted rows are not built"));
    assert.equal(copy.adopt(keys, 3, tail), false, "a gap before the stored rows");
    assert.ok(copy.adopt(keys, 0, head));
    assert.ok(copy.adopt(keys, 3, tail));
    assert.ok(copy.covers(keys));
    assert.equal(counted.calls, 0);
    for (let c = 0; c < 6; c++) {
      assert.equal(copy.tier(c), rows.tier(c));
      for (let k = 0; k < 7; k++) assert.equal(copy.value(c, k), rows.value(c, k));
    }
    assert.equal(copy.value(4, 0), 70000);
  });
});

describe("BinderPager with rows being read in", () => {
  test("waits for arriving rows instead of building them, then builds what is still missing", () => {
    const keys = collection(30);
    const { rows, counted } = rowsOf((c) => entry(0, c));
    const env = Object.assign(fakePage(), { arriving: true, rowsArriving: () => env.arriving });
    let ready = 0;
    assert.equal(
      BinderPager(keys, null, null, 0, rows, () => ready++, env),
      undefined,
    );
    env.runAll = (
      (runAll) => () =>
        env.arriving ? 0 : runAll()
    )(env.runAll);
    assert.equal(counted.calls, 0);
    env.arriving = false;
    assert.equal(env.runAll(), 1);
    assert.equal(ready, 1);
    const result = BinderPager(keys, null, null, 0, rows, () => ready++, env)!;
    assert.equal(counted.calls, 30);
    assert.deepEqual(result.page(0, 2).map(index), [29, 28]);
  });

  test("rows that arrive only in part never give a listing of part of the collection", () => {
    const keys = collection(300);
    const stored = rowsOf((c) => entry(c % 5, c));
    stored.rows.extend(keys, () => false, 200);
    const { rows, counted } = rowsOf((c) => entry(c % 5, c));
    const env = Object.assign(fakePage(1), { arriving: true, rowsArriving: () => env.arriving });
    let ready = 0;
    assert.equal(
      BinderPager(keys, null, 2, 0, rows, () => ready++, env),
      undefined,
    );
    // A first part arrives; the reader is still at work, so the listing waits on.
    assert.ok(rows.adopt(keys, 0, stored.rows.rowsOf(keys, 0, 100)!));
    env.runAll = (
      (runAll) => () =>
        env.arriving ? 0 : runAll()
    )(env.runAll);
    assert.equal(env.runAll(), 0);
    assert.equal(
      BinderPager(keys, null, 2, 0, rows, () => ready++, env),
      undefined,
      "asked again meanwhile",
    );
    assert.ok(rows.adopt(keys, 100, stored.rows.rowsOf(keys, 100, 200)!));
    // The reader ends with a third of the cards still without rows: the listing makes them before it lists.
    env.arriving = false;
    assert.equal(env.runAll() > 0, true);
    assert.equal(ready, 1);
    assert.equal(counted.calls, 100);
    const result = BinderPager(keys, null, 2, 0, rows, () => ready++, env)!;
    assert.equal(result.length, 60);
    assert.deepEqual(result.page(0, 3).map(index), [297, 292, 287]);
  });
});
