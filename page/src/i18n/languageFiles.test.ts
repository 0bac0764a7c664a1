import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { LanguageFileLoader, type LanguageFileSource } from "./languageFiles";

/** A page with two language files whose fetches the test answers one by one. */
function fakeSource(builds: (data: unknown) => boolean = () => true) {
  const fetches: { name: string; answer: (text: string) => void; fail: (error: Error) => void }[] = [];
  const handed: [string, unknown][] = [];
  const source: LanguageFileSource = {
    files: { ja: "lang-ja.json", fr: "lang-fr.json" },
    fetchText: (name) =>
      new Promise((answer, fail) => {
        fetches.push({ name, answer, fail });
      }),
    provide: (code, data) => void handed.push([code, data]),
    build: (code) => builds([...handed].reverse().find((entry) => entry[0] === code)?.[1]),
  };
  return { loader: new LanguageFileLoader(source), fetches, handed };
}

describe("the language file loader", () => {
  test("a language without a file is there at once and fetches nothing", async () => {
    const { loader, fetches } = fakeSource();
    assert.equal(loader.available("en"), true);
    await loader.load("en");
    assert.equal(fetches.length, 0);
    assert.equal(loader.available("ja"), false);
  });

  test("picks made while the file is on its way share one fetch; once loaded it is never fetched again", async () => {
    const { loader, fetches, handed } = fakeSource();
    const first = loader.load("ja");
    const second = loader.load("ja");
    assert.equal(fetches.length, 1);
    assert.equal(fetches[0]!.name, "lang-ja.json");
    assert.equal(loader.available("ja"), false, "not before its data is in");
    fetches[0]!.answer('{"core":["Vess"]}');
    await Promise.all([first, second]);
    assert.equal(loader.available("ja"), true);
    assert.deepEqual(handed, [["ja", { core: ["Vess"] }]]);
    await loader.load("ja");
    assert.equal(fetches.length, 1);
  });

  const failures: [string, (fetch: ReturnType<typeof fakeSource>["fetches"][number]) => void, RegExp][] = [
    ["an unreachable file", (fetch) => fetch.fail(new Error("lang-fr.json: HTTP 404")), /HTTP 404/],
    ["a file cut short", (fetch) => fetch.answer('{"core":["Vess"'), /JSON/],
    ["data that builds no record", (fetch) => fetch.answer('{"broken":true}'), /no language record/],
  ];
  for (const [what, answer, reason] of failures) {
    test(`${what} rejects, leaves the language unloaded and is fetched again at the next pick`, async () => {
      const { loader, fetches, handed } = fakeSource(
        (data) => (data as { core?: unknown } | undefined)?.core !== undefined,
      );
      const failed = loader.load("fr");
      answer(fetches[0]!);
      await assert.rejects(failed, reason);
      assert.equal(loader.available("fr"), false);
      if (handed.length > 0) assert.deepEqual(handed.at(-1), ["fr", undefined], "half-taken data is taken back");
      const again = loader.load("fr");
      assert.equal(fetches.length, 2, "a new fetch, not the failed one");
      fetches[1]!.answer('{"core":["Vess"]}');
      await again;
      assert.equal(loader.available("fr"), true);
    });
  }
});
