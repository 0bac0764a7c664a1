import assert from "node:assert/strict";
import { test } from "node:test";
import { environmentRows } from "./environment";

test("environment rows name each fact in order, in the game's language", () => {
  const rows = environmentRows({
    origin: "vessaryn://app",
    secureContext: true,
    localStorage: false,
    indexedDB: true,
    shellBridge: false,
  });
  assert.deepEqual(rows, [
    ["来源", "vessaryn://app"],
    ["安全上下文", "是"],
    ["本地存储", "不可用"],
    ["IndexedDB", "可用"],
    ["桌面桥接", "浏览器模式"],
  ]);
});
