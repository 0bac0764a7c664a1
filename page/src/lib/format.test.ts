import assert from "node:assert/strict";
import { test } from "node:test";
import { formatCount } from "./format";

test("formatCount", () => {
  const counts: [number, string][] = [
    [0, "0"],
    [7, "7"],
    [999, "999"],
    [1000, "1,000"],
    [3600, "3,600"],
    [1234567, "1,234,567"],
    [-1234, "-1,234"],
    [100_000_000_000, "100,000,000,000"],
    [100_000_000_001, "100,000,000,001"],
  ];
  for (const [n, text] of counts) {
    assert.equal(formatCount(n), text);
    assert.equal(formatCount(n), n.toLocaleString("zh-CN"), `agrees with the zh-CN locale for ${n}`);
  }
});
