import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { giftQuotaAdditions, giftQuotaTexts } from "../../data/i18n/giftQuota";
import { startDrawState } from "../../test-support/drawState";
import { generatedTierKeys } from "../../test-support/tierCards";
import { translations } from "../i18n/records";
import { extendTranslations } from "../i18n/tables";
import { translate } from "../i18n/translate";
import { initModel } from "../model";
import { formatLocalDate } from "../shell/format";
import type { CardKey } from "../state/cardKey";
import { addGiftToState, dailyGiftLimit, giftFreeToday, giftQuotaText, todayGiftRecord } from "./claims";

before(() => initModel());

describe("the daily gift quota", () => {
  test("today's record turns over on a new local day and keeps today's count; reading it stores nothing", () => {
    const evening = new Date(2026, 11, 13, 23, 59, 59);
    const morning = new Date(2026, 11, 14, 0, 0, 1);
    const state = { giftDay: null as { day: string; count: number } | null };
    assert.deepEqual(todayGiftRecord(state, evening), { day: "2026-12-13", count: 0 });
    assert.equal(state.giftDay, null, "no record before the first claim");
    state.giftDay = { day: "2026-12-13", count: 3 };
    assert.equal(giftFreeToday(todayGiftRecord(state, evening)), false);
    assert.deepEqual(todayGiftRecord(state, morning), { day: "2026-12-14", count: 0 });
    assert.equal(giftFreeToday(todayGiftRecord(state, morning)), true);
    assert.deepEqual(state.giftDay, { day: "2026-12-13", count: 3 }, "yesterday's record stays until a claim");
    assert.equal(formatLocalDate(new Date(812, 0, 5)), "0812-01-05");
  });

  test("a claim stores today's record: started at 1 on a new day, one more on the same day", () => {
    const state = startDrawState({ giftDay: { day: "2026-12-13", count: 3 } });
    const [key, other] = generatedTierKeys as CardKey[];
    const morning = new Date(2026, 11, 14, 9, 0, 0);
    addGiftToState(state, key!, 0, morning);
    assert.deepEqual(state.giftDay, { day: "2026-12-14", count: 1 });
    addGiftToState(state, other!, 0, morning);
    assert.deepEqual(state.giftDay, { day: "2026-12-14", count: 2 });
  });

  test("the quota line never shows more than the limit", () => {
    const lines = [0, 2, 3, 7].map((count) => giftQuotaText({ day: "2026-12-13", count }));
    assert.deepEqual(lines, [
      "今日已领取 0 / 3 份礼物",
      "今日已领取 2 / 3 份礼物",
      "今日已领取 3 / 3 份礼物",
      "今日已领取 3 / 3 份礼物",
    ]);
    assert.equal(dailyGiftLimit, 3);
  });

  test("the quota line and the limit message read in every language the tables hold", () => {
    extendTranslations(giftQuotaAdditions());
    assert.deepEqual(Object.keys(giftQuotaTexts), "en ja ko es pt fr de it ru ar hi id tr vi th".split(" "));
    const held = Object.entries(giftQuotaTexts).filter(([code]) => translations.has(code));
    assert.ok(held.some(([code]) => code === "en"));
    for (const [code, [template, limit]] of held) {
      // A right-to-left language shows each number between isolates.
      const slot = (value: string) => (code === "ar" ? "\u2068" + value + "\u2069" : value);
      assert.equal(
        translate("今日已领取 2 / 3 份礼物", code),
        template.replace("$1", slot("2")).replace("$2", slot("3")),
        code,
      );
      assert.equal(translate("今日礼物已领完", code), limit, code);
    }
    assert.equal(translate("今日已领取 1 / 3 份礼物", "zh"), "今日已领取 1 / 3 份礼物");
    assert.equal(translate("今日已领取 1 / 3 份礼物", "zh-Hant"), "今日已領取 1 / 3 份禮物");
  });
});
