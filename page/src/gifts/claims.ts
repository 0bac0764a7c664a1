// The rules of a gift claim, apart from the dialogs: the daily quota (three
// claims per local calendar day), the checks a code must pass before its card
// is previewed, and the one change of the game state that a claim makes.

import { cardFromKey } from "../people/card";
import { personWithOverrides } from "../people/person";
import type { CardRecord } from "../people/types";
import { applyStoredWish } from "../people/wishes";
import { formatLocalDate } from "../shell/format";
import { type CardKey, formCardKey } from "../state/cardKey";
import { type GameState, type GiftDayCount, isCardKey } from "../state/gameState";
import { giftCodec, isCodeShaped } from "./codec";

/** What a gift claim did: the card's tier when claimed, else why not. */
export type GiftClaim =
  | { readonly claimed: true; readonly tier: number }
  | { readonly claimed: false; readonly why: "limit" | "owned" };

/** Claims allowed per local calendar day. */
export const dailyGiftLimit = 3;

/** The refusals a player sees, as the page writes them (translated by the page). */
export const giftTexts = Object.freeze({
  unreadable: "无法识别",
  notACode: "无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX",
  mistyped: "代码无效：可能有个字输错了，请逐个核对。",
  owned: "已拥有这张卡",
  limit: "今日礼物已领完",
});

/**
 * Today's record as it reads now: the stored one when it is today's, else a
 * fresh count of 0 for today. A read: the views show it and the claim tests
 * it; only a claim stores a record (`addGiftToState`).
 */
export function todayGiftRecord(state: Pick<GameState, "giftDay">, now: Date = new Date()): Readonly<GiftDayCount> {
  const today = formatLocalDate(now);
  return state.giftDay && state.giftDay.day === today ? state.giftDay : { day: today, count: 0 };
}

/** True while a gift is still free today. */
export function giftFreeToday(record: Readonly<GiftDayCount>): boolean {
  return record.count < dailyGiftLimit;
}

/** The quota line; the count never shows above the limit. */
export function giftQuotaText(record: Readonly<GiftDayCount>): string {
  return "今日已领取 " + Math.min(record.count, dailyGiftLimit) + " / " + dailyGiftLimit + " 份礼物";
}

/** True when the card came as a gift. */
export function isGiftedCard(state: Pick<GameState, "gifted">, key: CardKey): boolean {
  return Array.isArray(state.gifted) && state.gifted.includes(key);
}

/** A code that passed every check: the card it carries and the canonical code. */
export interface CheckedGift {
  key: CardKey;
  wish: number;
  code: string;
  card: CardRecord;
}

/**
 * The gift a code carries, or the refusal text: no valid code, no person, a
 * key the card-key check refuses (excluded numbers among them), an age past
 * the person's greatest, or a card already owned.
 */
export function checkGiftCode(text: unknown, state: Pick<GameState, "keys">): CheckedGift | string {
  const payload = giftCodec.decode(text);
  // A code of the right shape that fails its check was mistyped; other text is shown what a code looks like.
  if (!payload) return isCodeShaped(text) ? giftTexts.mistyped : giftTexts.notACode;
  let maxAge: number;
  try {
    maxAge = personWithOverrides(payload.id).maxAge;
  } catch {
    return giftTexts.unreadable;
  }
  const key = formCardKey(payload.id, payload.age);
  if (!isCardKey(key) || payload.age > maxAge) return giftTexts.unreadable;
  if (state.keys.includes(key)) return giftTexts.owned;
  const card = applyStoredWish(cardFromKey(key), payload.wish);
  return { key, wish: payload.wish, code: giftCodec.encode(payload.id, payload.age, payload.wish), card };
}

/**
 * Adds a claimed gift to the state, in this order: the key to the
 * collection, the wish when it differs from the card's own, the key to the
 * gifted list, and one more claim today (a record of another day, or none,
 * starts again as today's). Returns the base card's tier.
 */
export function addGiftToState(state: GameState, key: CardKey, wish: number, now: Date = new Date()): number {
  const base = cardFromKey(key);
  state.keys.push(key);
  if (wish !== 0 && wish !== base.wishId) state.cardWishes[key] = wish;
  if (!Array.isArray(state.gifted)) state.gifted = [];
  state.gifted.push(key);
  const today = todayGiftRecord(state, now);
  state.giftDay = { day: today.day, count: today.count + 1 };
  return applyStoredWish(base, wish).tier;
}
