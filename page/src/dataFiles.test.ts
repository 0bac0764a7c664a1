import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { DataFileLoader } from "./dataFiles";

/** Two data files whose fetches the test answers one by one. */
function fakeLoader() {
  const fetches: { name: string; answer: (text: string) => void; fail: (error: Error) => void }[] = [];
  const loader = new DataFileLoader({
    names: ["name-tables.json", "other.json"],
    fetchText: (name) =>
      new Promise((answer, fail) => {
        fetches.push({ name, answer, fail });
      }),
  });
  return { loader, fetches };
}

describe("the data file loader", () => {
  test("fetches each file once; each text is handed over once, and nothing before it arrives", async () => {
    const { loader, fetches } = fakeLoader();
    const loading = loader.load();
    void loader.load();
    assert.deepEqual(
      fetches.map((fetch) => fetch.name),
      ["name-tables.json", "other.json"],
    );
    assert.equal(loader.take("name-tables.json"), undefined, "nothing before it arrives");
    fetches[0]!.answer("[1]");
    fetches[1]!.answer("[2]");
    await loading;
    assert.equal(loader.take("name-tables.json"), "[1]");
    assert.equal(loader.take("name-tables.json"), undefined, "the table keeps what it parsed");
    await loader.load();
    assert.equal(fetches.length, 2);
  });

  test("a file that cannot be read leaves its table to the sources and the other files unharmed", async (t) => {
    const warn = t.mock.method(console, "warn", () => {});
    const { loader, fetches } = fakeLoader();
    const loading = loader.load();
    fetches[0]!.fail(new Error("name-tables.json: HTTP 503"));
    fetches[1]!.answer("[2]");
    await loading;
    assert.equal(loader.take("name-tables.json"), undefined);
    assert.equal(loader.take("other.json"), "[2]");
    assert.equal(warn.mock.callCount(), 1);
  });
});
