// Golden values of the numeric core: generator streams, rank maps, designated
// cards, score curves, level weights and the card-key codecs. Every engine
// must print exactly the same lines.

import * as portable from "../src/lib/portableMath";
import { seededRandom } from "../src/lib/random";
import { setWishIdCount } from "../src/state/cardStore";
import { wishMapFor } from "../src/state/collection";
import { tierWeights } from "../src/state/levels";
import {
  affineRank,
  attributeDefs,
  connectCardModel,
  designatedHash,
  designatedHashForTier,
  designatedTier,
  plantedVariant,
} from "../src/state/ranks";
import {
  level100Value,
  levelFromRank,
  levelFromScore,
  levelScoreThresholds,
  scoreToRank,
  tenLevelRatio,
  tierFromScore,
} from "../src/state/rarity";
import { decodeCompactKeys, encodeCompactKeys, encodeWishPageText, toCollection } from "../src/state/saveCodec";

const twoTo32 = 4294967296;

/** Card numbers that touch every seed word case: small, hi > 0, the largest. */
const numbers = [
  1, 2, 3, 1000, 2097152, 4294967295, 4294967296, 4294967297, 30000000000, 99999999999, 100000000000, 100000000001,
];

/** Every fixed salt the person generator uses, plus the wrap-around forms. */
function salts(): number[] {
  const fixed = [
    0, 608135816, 1850188227, 432864899, 8003159, 1010492017, 3273214545, 740256573, 2115636273, 7999973, 1383717103,
    6855, 23566, 27405, 23325, 18967, 4293, 3144134277, 1800739133, 37366,
  ];
  for (let i = 0; i < 6; i++) fixed.push(23312 + i);
  for (let v = 0; v < 18; v++) fixed.push(2448883712 + v);
  for (const age of [0, 1, 777, 1463]) {
    fixed.push((1373055395 ^ Math.imul(age, 2654435769)) >>> 0);
    fixed.push((3805637 ^ Math.imul(age, 2654435769)) >>> 0);
    fixed.push((659985569 ^ Math.imul(age, 2146121005)) >>> 0);
  }
  return fixed;
}

export function numericLines(): string[] {
  const lines: string[] = [];
  const out = (...parts: (string | number)[]) => lines.push(parts.join(" "));

  for (const n of numbers) {
    for (const salt of salts()) {
      const next = seededRandom(n, salt);
      const words: number[] = [];
      for (let i = 0; i < 6; i++) words.push(next() * twoTo32);
      out("stream", n, salt, ...words);
    }
  }
  const long = seededRandom(7, 7);
  let sum = 0;
  for (let i = 0; i < 100000; i++) sum = (sum + long() * twoTo32) % 1000000007;
  out("stream-long", sum);

  for (const a of attributeDefs) out("attribute", a.name, a.multiplier, a.offset);
  for (const n of numbers) {
    out("ranks", n, ...attributeDefs.map((a) => affineRank(a, n - 1)));
    out("designated", n, designatedHash(n - 1), designatedTier(n - 1));
  }
  for (let tier = 1; tier <= 4; tier++) {
    for (const u of [0, 0.123456789, 0.5, 0.999999]) out("tier-hash", tier, u, designatedHashForTier(tier, u));
  }

  for (let s = 0; s <= 200; s++) out("scoreToRank", s, scoreToRank(s), levelFromRank(scoreToRank(s)));
  for (const rank of [
    1,
    2,
    3,
    7,
    10,
    99,
    100,
    101,
    999,
    1000,
    1001,
    99999,
    100000,
    100001,
    1e9 - 1,
    1e9,
    1e9 + 1,
    1e11,
  ]) {
    out("levelFromRank", rank, levelFromRank(rank));
  }
  // The score curve at its table, at its ten-point steps and on a sweep.
  for (const t of levelScoreThresholds) out("levelFromScore", t, levelFromScore(t), levelFromScore(t - 1));
  // Whole ratio steps by plain multiplication (exact IEEE operations, so the
  // inputs are the same everywhere): scores 100, 110, 120, ...
  let x = level100Value;
  for (let k = 0; k <= 48; k++, x *= tenLevelRatio) out("curve", k, x, levelFromScore(x), tierFromScore(x));
  for (let y = 1; y < 1e11; y *= 1.37) out("sweep", y, levelFromScore(y), tierFromScore(y));

  // The portable exponentials and logarithms that every card value goes through.
  const inputs = seededRandom(1729, 1);
  for (let i = 0; i < 1000; i++) {
    const x = inputs() * 1400 - 700;
    const y = portable.pow(2, inputs() * 200 - 100); // not `**`: engines round that differently
    const z = inputs() * 30 - 10;
    out(
      "math",
      portable.exp(x),
      portable.log(y),
      portable.log10(y),
      portable.pow(10, z),
      portable.pow(y, z / 10),
      portable.log1p(x / 701),
      portable.expm1(x / 20),
    );
  }

  for (const level of [1, 2, 10, 50, 99, 100, 101, 102, 150, 200, 500, 1000, 10000]) {
    out("levelWeights", level, ...tierWeights(level));
  }

  // Planted variants over a stand-in talent list: the shuffles and the
  // power-of-ten ranks must agree between engines.
  connectCardModel({
    talentTable: Array.from({ length: 20 }, (_, i) => ({ multiplier: 7 + 10 * i, offset: i })),
    personWithOverrides: () => ({ maxAge: 0 }),
    cardAtAge: () => ({ tier: 0 }),
    survivalShare: () => 0,
  });
  for (const n of [1, 12, 999, 123456789, 99999999999]) {
    for (let tier = 1; tier <= 4; tier++) {
      for (let v = 0; v < 18; v += 1) {
        out("planted", n, tier, v, ...[...plantedVariant(tier, v, n)].map(([key, rank]) => `${key}=${rank}`));
      }
    }
  }

  const keys = ["1:0", "100000000001:1463", "2097152:0", "42:7", "99999999999:1000"];
  out("compact", encodeCompactKeys(keys));
  out("decoded", ...decodeCompactKeys(encodeCompactKeys(keys)));
  setWishIdCount(1000);
  const collection = toCollection(keys);
  const wishes = wishMapFor(collection);
  wishes["42:7"] = 7;
  out("wish-sparse", encodeWishPageText(collection, 0));
  wishes["1:0"] = 999;
  wishes["2097152:0"] = 5;
  out("wish-dense", encodeWishPageText(collection, 0), JSON.stringify(wishes));
  return lines;
}
