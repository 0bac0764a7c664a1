// The shell's file dialogs and its failures, in every full language: what the
// page sends with a command is the player's language and passes the shell's
// rule for a suggested name, and every sentence a shell failure becomes is
// worded in that language, never left in Chinese or as the system's text.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { languageData } from "../../data/i18n/index";
import { languageList } from "../i18n/languages";
import { cjkTest } from "../i18n/records";
import { translate } from "../i18n/translate";
import { initModel } from "../model";
import { exportDialogWords, importDialogWords } from "./dialogWords";
import { saveFileName } from "./format";
import { shellFileTexts } from "./texts";
import { transferErrorParts } from "./views/runner";

before(() => initModel());

const fullLanguages = Object.keys(languageData);
const day = new Date(Date.UTC(2026, 11, 16, 23, 59));
const utf8 = (text: string) => new TextEncoder().encode(text).length;
const hasControl = (text: string) => [...text].some((c) => c.charCodeAt(0) < 0x20 || c.charCodeAt(0) === 0x7f);

/** The shell's rule for a suggested name (desktop/core/commands.hpp `dialog_words`). */
function shellTakesName(name: string, extension: string): boolean {
  return (
    utf8(name) <= 120 &&
    !/[/\\]/.test(name) &&
    !hasControl(name) &&
    !name.startsWith(".") &&
    name.endsWith(extension) &&
    name.length > extension.length
  );
}

describe("the shell's dialogs", () => {
  test("speak the player's language in every full language, with a name the shell takes", () => {
    assert.ok(fullLanguages.length >= 15);
    for (const code of fullLanguages) {
      const writer = exportDialogWords(".cards", day, code);
      const single = exportDialogWords(".json", day, code);
      const reader = importDialogWords(code);
      for (const [what, text] of Object.entries({
        "export title": writer.title,
        "import title": reader.title,
        "export filter": writer.filter,
        "import filter": reader.filter,
        name: writer.name!,
      })) {
        // Japanese writes some of its words in kanji, which are CJK too: its texts must differ from the Chinese.
        if (code === "ja") assert.doesNotMatch(text, /存档|导/, `${code} ${what}: ${text}`);
        else assert.ok(!cjkTest(text), `${code} ${what} shows Chinese: ${text}`);
        assert.ok(utf8(text) <= 200 && !hasControl(text), `${code} ${what} is too long for the shell`);
      }
      assert.ok(shellTakesName(writer.name!, ".cards"), `${code}: ${writer.name}`);
      assert.ok(shellTakesName(single.name!, ".json"), `${code}: ${single.name}`);
      assert.match(writer.name!, /^Vessaryn-.+-2026-12-16\.cards$/);
      assert.match(reader.filter, /\(\.cards, \.json\)$/);
    }
  });

  test("Chinese players read Chinese, both forms; the browser's download takes the same name", () => {
    assert.deepEqual(exportDialogWords(".json", day, "zh"), {
      title: "导出存档",
      filter: "Vessaryn 存档 (.json)",
      name: "Vessaryn-存档-2026-12-16.json",
    });
    assert.equal(exportDialogWords(".cards", day, "zh-Hant").name, "Vessaryn-存檔-2026-12-16.cards");
    assert.equal(saveFileName(".json", day, "de"), "Vessaryn-Spielstand-2026-12-16.json");
    for (const language of languageList.map(([code]) => code)) {
      assert.ok(shellTakesName(saveFileName(".json", day, language), ".json"), language);
    }
  });
});

describe("the shell's failures", () => {
  // Every text the shell rejects a save-file command with, and system failures of each kind.
  const shellTexts = [
    ...shellFileTexts,
    "存档文件超过 64 MiB。",
    "存档不是有效的 JSON 文件。",
    "文件会话已关闭",
    "存档会话不可用",
    "单次写入超限",
    "请选择可读取的存档",
    "请选择可写的存档",
    "目标文件夹无效",
    "命令未完成",
    "导出未完成：task cancelled",
    "无法使用所选文件：not a local file: sftp://host/save.json",
    "写入存档失败：No such file or directory (os error 2)",
    "写入存档失败：Input/output error (os error 5)",
    "failed to persist temporary file: Read-only file system (os error 30)",
    "No space left on device (os error 28) at path /m/.tmp-vessaryn-a1b2c3",
    "too many temporary files exist",
    "task failed: bad_alloc",
    "invalid args `text` for command `export_save_json`: invalid type: number, expected a string",
  ];

  test("reach the player as sentences of the game's, worded in every full language", () => {
    for (const text of shellTexts) {
      const parts = transferErrorParts(text);
      assert.ok(parts.length > 0, text);
      for (const part of parts) {
        assert.ok(cjkTest(part), `${text}: "${part}" is no sentence of the game's`);
        for (const code of fullLanguages) {
          const worded = translate(part, code);
          if (code === "ja") assert.notEqual(worded, part, `${text}: not worded in ja`);
          else assert.ok(!cjkTest(worded), `${text}: "${part}" stays Chinese in ${code}`);
          assert.doesNotMatch(worded, /os error|No such file|\btmp\b/, `${text}: the system's words reach ${code}`);
        }
      }
    }
  });
});
