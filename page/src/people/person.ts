// The person a card number yields: birth, region, culture and birthplace, sex,
// name and lifespan, each drawn from the card number's own seeded streams, so
// that a card is the same person on every run.

import { famousByNumber } from "../figures/lookup";
import { clamp } from "../lib/numbers";
import { pickWeighted, seededRandom } from "../lib/random";
import { chooseCulture, formerlyForager, refineCulture, regionNames, regionShares } from "./cultures";
import { birthEpochs, birthMonthOf, currentMonthIndex, epochOf } from "./epochs";
import { historicalPerson } from "./historical";
import { adultLifespan } from "./lifespan";
import { fixedNameCultures, romanizedNames } from "./nameMemory";
import { composeName, registerName } from "./names";
import type { BasePerson } from "./types";

export type { BasePerson } from "./types";

/** Fixed data of an ordinary card number. */
export interface SpecialCard {
  name?: string;
  latin?: string;
  female?: boolean;
  /** Age in months at which a random card of this number is shown. */
  age: number;
  /** Lifespan in months. */
  life: number;
  role: string;
  /** Scores of 体质, 智力, 幸福, 名气, 相貌, 运气. */
  attr: readonly [number, number, number, number, number, number];
  /** [talent name, tier]. */
  tags: readonly (readonly [string, number])[];
}

export const specialCards: ReadonlyMap<number, SpecialCard> = new Map<number, SpecialCard>([
  [
    11451419198,
    {
      age: 288,
      life: 732,
      role: "说书人",
      attr: [88, 96, 118, 152, 128, 92],
      tags: [
        ["讲故事", 4],
        ["舞蹈", 4],
        ["歌唱", 3],
        ["运动模仿", 3],
        ["感染力", 3],
        ["口音模仿", 2],
        ["情绪感知", 2],
        ["幽默感", 2],
      ],
    },
  ],
  [
    1635859085,
    {
      name: "锐石·卡鲁·纳塔",
      latin: "Sharpstone Karu Nata",
      female: false,
      age: 480,
      life: 996,
      role: "制石人",
      attr: [72, 166, 58, 171, 62, 124],
      tags: [
        ["好奇心", 4],
        ["创意联想", 4],
        ["胆量", 3],
        ["毅力", 3],
        ["投掷准度", 3],
        ["制器", 3],
        ["抽象思维", 2],
        ["好胜心", 2],
        ["工作记忆", 2],
      ],
    },
  ],
  [
    4469487301,
    {
      name: "远行·纳鲁·塔姆",
      latin: "Farwalker Naru Tam",
      female: false,
      age: 840,
      life: 1152,
      role: "交换货物的行商",
      attr: [96, 118, 104, 176, 74, 142],
      tags: [
        ["口才", 4],
        ["说服力", 4],
        ["感染力", 3],
        ["交易", 3],
        ["协商", 3],
        ["营造", 3],
        ["好胜心", 3],
        ["胆量", 2],
        ["抗压力", 2],
      ],
    },
  ],
]);

/**
 * Enters the fixed names' Latin forms for translation, and their culture, so that their epithets show in the
 * player's language as every prehistoric name's do; a start-up step, idempotent.
 */
export function initSpecialNames(): void {
  for (const card of specialCards.values()) {
    if (card.name === undefined || card.latin === undefined) continue;
    romanizedNames.set(card.name, card.latin);
    fixedNameCultures.set(card.name, "early");
  }
}

let regionPairs: (readonly [number, string])[][] | null = null;

function regionWeights(epoch: number): readonly (readonly [number, string])[] {
  regionPairs ??= regionShares.map((row) => row.map((share, i) => [share, regionNames[i]!] as const));
  return regionPairs[epoch]!;
}

const mainSalt = 608135816;
/** The stream of the name's further draws for the farmers who were once drawn as foragers. */
const nameRestSalt = 2052623187;

/**
 * A stream that gives a and b, then the values of `rest`. The farmers of the
 * regions where earlier versions drew foragers take their name's first two
 * draws from the main stream, as the foragers' names did, and any further
 * draw of their culture's name form from a stream of their own, so the main
 * stream's later draws (the lifespan) stay those of the card players hold.
 */
function twoDrawsThen(a: number, b: number, rest: () => number): () => number {
  let used = 0;
  return () => (used++ === 0 ? a : used === 2 ? b : rest());
}
const cultureSalt = 1850188227;

/**
 * The person of card number n: a historical figure's when n is one, else the
 * generated person. `quiet` only keeps the name's Latin form from being
 * remembered; every field is the same either way.
 */
export function basePerson(n: number, quiet = false): BasePerson {
  const row = famousByNumber.get(n);
  if (row) return historicalPerson(row);

  const k = epochOf(n);
  const birthMonth = birthMonthOf(n, k);
  const birth = Math.floor(birthMonth / 12);
  const month = birthMonth - 12 * birth;
  const main = seededRandom(n, mainSalt);
  const region = pickWeighted(regionWeights(k), main);
  const culture = refineCulture(chooseCulture(region, birth, main), region, birth, seededRandom(n, cultureSalt));
  const female = main() < 0.491;
  const compose = quiet ? composeName : registerName;
  const name = formerlyForager(culture, region, birth)
    ? compose(culture, female, birth, twoDrawsThen(main(), main(), seededRandom(n, nameRestSalt)), n)
    : compose(culture, female, birth, main, n);

  const { epoch } = birthEpochs()[k]!;
  const deathClass = main();
  let life: number;
  if (deathClass < epoch.dieUnder5) {
    const u = main();
    life = 1 + Math.floor(59 * u * u);
  } else if (deathClass < epoch.dieUnder5 + epoch.die5to15) {
    const u1 = main();
    const u2 = main();
    life = 60 + Math.floor(120 * u1 * (0.8 + 0.2 * u2));
  } else {
    const u = main();
    const modal = epoch.modalAge + (female ? 1.8 : -1.8);
    life = clamp(Math.round(12 * adultLifespan(modal, Math.max(1e-12, u))), 180, 1464);
  }
  const maxAge = Math.min(life - 1, currentMonthIndex - birthMonth);
  return {
    id: n,
    name,
    birth,
    month,
    birthMonth,
    maxAge,
    life,
    region,
    place: culture.place,
    female,
    profile: culture.key,
    birthPeriod: k,
  };
}

/**
 * The person with the fixed data of the special card numbers applied; the
 * entry point for every caller. `quiet` as for basePerson: a search that
 * builds thousands of candidates remembers only the names it keeps.
 */
export function personWithOverrides(n: number, quiet = false): BasePerson {
  const person = basePerson(n, quiet);
  const special = specialCards.get(n);
  if (!special) return person;
  return {
    ...person,
    name: special.name ?? person.name,
    female: special.female ?? person.female,
    life: special.life,
    maxAge: special.life,
  };
}

/** Greatest age in months a card of this number may show, without remembering the name. */
export function lifespanOf(n: number): number {
  return specialCards.get(n)?.life ?? basePerson(n, true).maxAge;
}
