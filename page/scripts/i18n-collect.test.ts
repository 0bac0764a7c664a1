import assert from "node:assert/strict";
import { test } from "node:test";
import { stringLiterals } from "./i18n-collect";

test("string literals are read from plain strings, template pieces and substitutions, never comments", () => {
  const cases: [source: string, literals: string[]][] = [
    [`const a = "导出"; // "注释"`, ["导出"]],
    [`f('单\\'引', /* "不算" */ "双")`, ["单'引", "双"]],
    // biome-ignore lint/suspicious/noTemplateCurlyInString: the source under test holds a template literal
    ['html`<b>${item("save", "导出存档")}</b>`', ["<b>", "save", "导出存档", "</b>"]],
    // biome-ignore lint/suspicious/noTemplateCurlyInString: the source under test holds a template literal
    ['`外${x ? `内${"深"}` : { a: 1 }.a}尾`', ["外", "内", "深", "", "尾"]],
  ];
  for (const [source, literals] of cases) assert.deepEqual(stringLiterals(source), literals, source);
});
