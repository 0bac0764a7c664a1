import assert from "node:assert/strict";
import { test } from "node:test";
import { startDrawState } from "../../../test-support/drawState";
import { unseenCardsMarkup } from "./unseen";

test("the sheet of unseen cards names each card as the player owns it, its typed name escaped", () => {
  startDrawState({
    keys: ["12:0", "13:2"],
    nameOverrides: { "13:2": '<b id="x">A</b>' },
    baseLimited: true,
  });
  const text = unseenCardsMarkup(["13:2", "12:0"] as never, "en").text;
  assert.deepEqual(
    [...text.matchAll(/data-unseen-key="([^"]*)"/g)].map((match) => match[1]),
    ["13:2", "12:0"],
    "one row per card, in the order given",
  );
  assert.ok(text.includes("&lt;b id=&quot;x&quot;&gt;A&lt;/b&gt;"), `the typed name, as text: ${text}`);
  assert.ok(!text.includes("<b "), "no markup of the player's");
});
