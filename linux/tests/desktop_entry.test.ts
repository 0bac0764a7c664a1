// The installed desktop entry speaks every language the game does: its
// generic name and comment are there in each full language and in both
// forms of Chinese, and the comment is the game's own line for itself (the
// home screen's subtitle) in that language, so the menu and the game agree.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { coreKeys } from "../../page/data/i18n/keys";
import { fullLanguageFiles, languageData } from "../../page/data/i18n/index";
import { initTraditional, toTraditional } from "../../page/src/people/traditional";

const entry = readFileSync(new URL("../app.lumenfold.kindredvault.desktop", import.meta.url), "utf8");
const tagline = "从地球历史上的所有人类中抽一个！";

/** The value of `key` (with its locale, as `Comment[ja]`) in the [Desktop Entry] group. */
function valueOf(key: string): string | undefined {
  const line = entry.split("\n").find((text) => text.startsWith(key + "="));
  return line?.slice(key.length + 1);
}

/** The desktop locale of a language of the game: the game's Chinese is Simplified, its Traditional is Taiwan's. */
const locales: [string, string][] = [
  ["zh_CN", tagline],
  ...fullLanguageFiles
    .filter(({ code }) => code !== "en")
    .map(({ code }): [string, string] => [code, languageData[code]!.core[coreKeys.indexOf(tagline)]!]),
];

test("every language of the game has the entry's generic name and its own line as the comment", () => {
  initTraditional();
  const expected: [string, string][] = [...locales, ["zh_TW", toTraditional(tagline)]];
  assert.equal(valueOf("Comment"), languageData.en!.core[coreKeys.indexOf(tagline)]);
  assert.ok(valueOf("GenericName"));
  for (const [locale, line] of expected) {
    assert.ok(line, locale + ": the game has its line");
    assert.equal(valueOf(`Comment[${locale}]`), line, locale);
    const generic = valueOf(`GenericName[${locale}]`);
    assert.ok(generic && generic !== valueOf("GenericName"), locale + ": a generic name of its own");
  }
  // No language that the game does not have (a stale or mistyped locale).
  const known = new Set(expected.map(([locale]) => locale));
  for (const [, key, locale] of entry.matchAll(/^(\w+)\[([^\]]+)\]=/gm))
    assert.ok(known.has(locale!), `${key}[${locale}] is not a language of the game`);
});
