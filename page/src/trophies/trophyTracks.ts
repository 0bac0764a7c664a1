// The trophy tracks: 47 long-running goals, each reading one number from the
// game and climbing a ladder of steps (a threshold and a cup tier 0..4). This
// module holds the table, the goal texts and the progress of every track; it
// reads the statistics it is given and the game state, and changes nothing
// (a track that cannot be read is told, see trophyFaults).
//
// Names and goal texts are Chinese, placed in the page and translated there;
// each goal is built in the one form the language tables' number patterns
// match ("开启 50 包"), with the threshold in plain digits.

import { attributeDefs } from "../state/ranks";
import type { TrophyStats } from "../state/trophySummary";
import { reportUnreadTrack } from "./trophyFaults";

/** A step: [threshold, cup tier]; thresholds rise strictly along a track. */
export type TrophyStep = readonly [threshold: number, cup: number];

/** What a track's number is read from. */
export interface TrophyInputs {
  stats: TrophyStats;
  /** Packs opened. */
  draws: number;
  /** Cards owned. */
  owned: number;
  /** The shown level. */
  shownLevel: number;
  /** Pack ids opened at least once. */
  kinds: number;
  /** A trophy counter by name (0 when missing). */
  counter: (name: string) => number;
  pastLives: number;
  namesakes: number;
  favorites: number;
}

export interface TrophyTrack {
  id: string;
  name: string;
  /** The goal text for a threshold. */
  goal: (threshold: number) => string;
  steps: readonly TrophyStep[];
  value: (inputs: TrophyInputs) => number;
  /** Only the two tracks whose counters nothing advances any more. */
  retired?: true;
}

function track(
  id: string,
  name: string,
  before: string,
  after: string,
  value: (inputs: TrophyInputs) => number,
  steps: readonly TrophyStep[],
  retired?: true,
): TrophyTrack {
  const made: TrophyTrack = { id, name, goal: (threshold) => before + threshold + after, steps, value };
  if (retired) made.retired = true;
  return made;
}

/** One of the six attribute tracks: cards whose attribute of that index is R or better. */
function attributeTrack(id: string, index: number, name: string, steps: readonly TrophyStep[]): TrophyTrack {
  return track(
    id,
    name,
    "拥有 ",
    " 张" + attributeDefs[index]!.name + "达到 R 的卡",
    (v) => v.stats.attr[index]!,
    steps,
  );
}

/**
 * The counters that one event away from the opening advances by one: a pack
 * claimed at the market, a card shared, a gift claimed. Each is read by the
 * track of the same name.
 */
export const trophyEventNames = ["market", "shares", "gifts"] as const;
export type TrophyEvent = (typeof trophyEventNames)[number];

const ladder = (...steps: TrophyStep[]): readonly TrophyStep[] => Object.freeze(steps);
const stat = (name: keyof TrophyStats) => (v: TrophyInputs) => v.stats[name] as number;
const counter = (name: string) => (v: TrophyInputs) => v.counter(name);

/** Every track in table order: the order of the list and of ties on the trophy screen. */
export const trophyTracks: readonly TrophyTrack[] = Object.freeze([
  track("open", "开包", "开启 ", " 包", (v) => v.draws, ladder([50, 0], [300, 1], [1000, 2], [2500, 3], [3600, 4])),
  track("cards", "收藏", "拥有 ", " 张卡", (v) => v.owned, ladder([50, 0], [300, 1], [1000, 2], [2500, 3], [3600, 4])),
  track("level", "等级", "升到 ", " 级", (v) => v.shownLevel, ladder([10, 0], [30, 1], [80, 2], [110, 3], [160, 4])),
  track("r", "R", "拥有 ", " 张 R", (v) => v.stats.tiers[1]!, ladder([10, 0], [100, 1], [300, 2], [800, 3], [1200, 4])),
  track("sr", "SR", "拥有 ", " 张 SR", (v) => v.stats.tiers[2]!, ladder([1, 0], [20, 1], [80, 2], [250, 3], [350, 4])),
  track("ssr", "SSR", "拥有 ", " 张 SSR", (v) => v.stats.tiers[3]!, ladder([1, 1], [5, 2], [15, 3], [25, 4])),
  track("ur", "UR", "拥有 ", " 张 UR", (v) => v.stats.tiers[4]!, ladder([1, 2], [3, 3], [6, 4])),
  track("rainbow", "全家福", "集齐 ", " 种稀有度", (v) => v.stats.tiers.filter((n) => n > 0).length, ladder([5, 2])),
  track("places", "环游", "收集 ", " 个地区的人", stat("places"), ladder([20, 0], [40, 1], [55, 2], [63, 3], [66, 4])),
  track(
    "home",
    "同乡会",
    "同一个地区收集 ",
    " 人",
    stat("placeMax"),
    ladder([30, 0], [100, 1], [250, 2], [450, 3], [500, 4]),
  ),
  track(
    "eras",
    "穿越",
    "五个时代各收集 ",
    " 人",
    stat("eraMin"),
    ladder([10, 0], [50, 1], [150, 2], [350, 3], [480, 4]),
  ),
  track(
    "old",
    "上古",
    "收集 ",
    " 个公元前 5000 年以前出生的人",
    stat("old"),
    ladder([10, 0], [50, 1], [150, 2], [400, 3], [480, 4]),
  ),
  track(
    "now",
    "同时代",
    "收集 ",
    " 个 1950 年以后出生的人",
    stat("now"),
    ladder([10, 0], [40, 1], [120, 2], [300, 3], [350, 4]),
  ),
  track("roles", "百业", "收集 ", " 种职业", stat("roles"), ladder([40, 0], [80, 1], [110, 2], [135, 3], [145, 4])),
  track(
    "elders",
    "长寿",
    "收集 ",
    " 位活过 80 岁的人",
    stat("elders"),
    ladder([5, 0], [20, 1], [60, 2], [150, 3], [180, 4]),
  ),
  track("century", "百岁", "收集 ", " 位活过 100 岁的人", stat("century"), ladder([1, 2], [3, 3], [5, 4])),
  track(
    "babies",
    "襁褓",
    "收集 ",
    " 个不满 1 岁的人",
    stat("babies"),
    ladder([30, 0], [150, 1], [500, 2], [1200, 3], [1500, 4]),
  ),
  track(
    "talents",
    "博学",
    "收集 ",
    " 种不同的天赋",
    stat("talents"),
    ladder([60, 0], [120, 1], [170, 2], [200, 3], [212, 4]),
  ),
  track(
    "gifted",
    "多才",
    "拥有 ",
    " 张带 3 个以上天赋的卡",
    stat("gifted"),
    ladder([10, 0], [60, 1], [250, 2], [700, 3], [900, 4]),
  ),
  track("genius", "天纵", "拥有 ", " 个 SSR 以上的天赋", stat("genius"), ladder([1, 1], [5, 2], [12, 3], [15, 4])),
  track("peak", "极致", "拥有 ", " 张单项属性达到 SSR 的卡", stat("peak"), ladder([1, 1], [10, 2], [40, 3], [60, 4])),
  track(
    "hex",
    "六边形",
    "拥有 ",
    " 张六项属性都不低于 60 的卡",
    stat("hex"),
    ladder([1, 1], [10, 2], [40, 3], [70, 4]),
  ),
  attributeTrack("body", 0, "强健", ladder([20, 0], [100, 1], [300, 2], [800, 3], [1200, 4])),
  attributeTrack("mind", 1, "聪慧", ladder([20, 0], [100, 1], [300, 2], [800, 3], [1200, 4])),
  attributeTrack("joy", 2, "喜乐", ladder([20, 0], [100, 1], [250, 2], [700, 3], [960, 4])),
  attributeTrack("fame", 3, "闻名", ladder([1, 1], [3, 2], [8, 3], [12, 4])),
  attributeTrack("looks", 4, "俊美", ladder([10, 0], [60, 1], [200, 2], [500, 3], [720, 4])),
  attributeTrack("luck", 5, "幸运", ladder([5, 0], [20, 1], [60, 2], [150, 3], [210, 4])),
  track("kinds", "尝鲜", "开过 ", " 种卡包", (v) => v.kinds, ladder([3, 0], [10, 1], [25, 2], [40, 3], [55, 4])),
  track("ten", "豪气", "开启 ", " 个 10 张的卡包", counter("ten"), ladder([1, 1], [5, 2], [20, 3], [30, 4])),
  track("gold", "淘金", "开启 ", " 个黄金包", counter("gold"), ladder([1, 0], [5, 1], [15, 2], [30, 3], [36, 4])),
  track(
    "blue",
    "识货",
    "开启 ",
    " 个稀有类卡包",
    counter("blue"),
    ladder([3, 0], [15, 1], [50, 2], [120, 3], [150, 4]),
  ),
  track("twin", "双喜", "", " 次在一包里开出 2 张以上 SR", counter("twin"), ladder([1, 1], [5, 2], [15, 3], [24, 4])),
  track("hot", "欧气", "连续 ", " 包都开出 R 以上", counter("hotMax"), ladder([3, 0], [5, 1], [7, 2], [9, 3], [10, 4])),
  track("dry", "非酋", "连续 ", " 包只开出 N", counter("dryMax"), ladder([8, 1], [12, 2], [15, 3], [16, 4])),
  track("night", "夜猫子", "在凌晨 0–5 点开启 ", " 包", counter("night"), ladder([1, 1], [20, 2], [60, 3], [90, 4])),
  track("dawn", "早起", "在清晨 5–8 点开启 ", " 包", counter("dawn"), ladder([1, 1], [20, 2], [60, 3], [90, 4])),
  track("streak", "常来", "连续 ", " 天开包", counter("streak"), ladder([2, 0], [4, 1], [7, 2], [14, 3], [20, 4])),
  track(
    "market",
    "常客",
    "在市场领取 ",
    " 包",
    counter("market"),
    ladder([10, 0], [40, 1], [100, 2], [250, 3], [300, 4]),
  ),
  track(
    "refresh",
    "挑剔",
    "刷新货架 ",
    " 次",
    counter("refresh"),
    ladder([5, 0], [20, 1], [60, 2], [150, 3], [180, 4]),
    true,
  ),
  track("past", "前世", "回忆起 ", " 个前世", (v) => v.pastLives, ladder([1, 1], [5, 2], [15, 3], [24, 4])),
  track("namesake", "同名", "找到 ", " 个同名的人", (v) => v.namesakes, ladder([1, 1], [5, 2], [15, 3], [24, 4])),
  track("fav", "心头好", "收藏 ", " 张卡", (v) => v.favorites, ladder([5, 0], [20, 1], [50, 2], [100, 3], [120, 4])),
  track("shares", "分享", "分享 ", " 次卡片", counter("shares"), ladder([1, 0], [5, 1], [20, 2], [50, 3], [60, 4])),
  track("gifts", "礼物", "领取 ", " 份礼物", counter("gifts"), ladder([1, 1], [5, 2], [15, 3], [24, 4])),
  track("ads", "支持", "", " 次", counter("ads"), ladder([3, 0], [10, 1], [30, 2], [80, 3], [120, 4]), true),
  track(
    "total",
    "奖杯",
    "获得 ",
    " 个奖杯",
    (v) => v.stats.total,
    ladder([20, 0], [50, 1], [90, 2], [140, 3], [190, 4]),
  ),
]);

/** The track that counts the steps reached in all the others; always last. */
export const totalTrack: TrophyTrack = trophyTracks[trophyTracks.length - 1]!;

/** One listed track's progress. */
export interface TrophyProgress {
  track: TrophyTrack;
  /** The track's number (0 when it cannot be read, a fault that is told). */
  value: number;
  /** Steps whose threshold is at most the value. */
  reached: number;
  done: boolean;
  /** The step shown: the next one, or the last when done. */
  level: number;
  target: number;
  ratio: number;
}

export function stepThreshold(t: TrophyTrack, i: number): number {
  return t.steps[i]?.[0] ?? 0;
}

/** The cup tier of step i; −1 before the first step. */
export function stepCup(t: TrophyTrack, i: number): number {
  if (i < 0) return -1;
  return t.steps[i]?.[1] ?? 0;
}

function progressOf(t: TrophyTrack, value: number, reached: number): TrophyProgress {
  const count = t.steps.length;
  const done = reached >= count;
  const level = Math.min(reached, count - 1);
  const target = stepThreshold(t, level);
  return { track: t, value, reached, done, level, target, ratio: done ? 1 : Math.min(1, value / target) };
}

function reachedOf(steps: readonly TrophyStep[], value: number): number {
  let reached = 0;
  for (const [threshold] of steps) if (threshold <= value) reached++;
  return reached;
}

/**
 * The progress of every listed track, the total last. A retired track is
 * listed only once it has a step, cut to the steps it reached (so it shows
 * as finished). Writes the steps reached in this pass into `stats.total`, so
 * the total counts them at once and the held summary keeps the last total.
 */
export function computeTrophyProgress(inputs: TrophyInputs): TrophyProgress[] {
  const list: TrophyProgress[] = [];
  let total = 0;
  for (const t of trophyTracks) {
    if (t === totalTrack) continue;
    // A track that cannot be read counts as 0 so the others go on; the fault is told.
    let value = 0;
    try {
      const read: unknown = t.value(inputs);
      if (typeof read === "number" && Number.isFinite(read)) value = read;
      else reportUnreadTrack(t.id, read);
    } catch (error) {
      reportUnreadTrack(t.id, error);
    }
    const reached = reachedOf(t.steps, value);
    if (t.retired) {
      if (reached === 0) continue;
      list.push(progressOf({ ...t, steps: t.steps.slice(0, reached) }, value, reached));
    } else {
      list.push(progressOf(t, value, reached));
    }
    total += reached;
  }
  inputs.stats.total = total;
  list.push(progressOf(totalTrack, total, reachedOf(totalTrack.steps, total)));
  return list;
}

/** Steps of every track a new player could reach: the header's count (retired tracks are not listed until reached). */
export function listedStepCount(list: readonly TrophyProgress[]): number {
  let steps = 0;
  for (const entry of list) steps += entry.track.steps.length;
  return steps;
}
