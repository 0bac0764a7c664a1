// A person at an age becomes a card: the year, the role, the talent tags, the
// six attributes, the wish, the rarity value with its score and tier, the art
// style of the portrait, the nation and the era. Everything but the age is a
// pure function of the card number: each property that needs chance draws
// from a fresh seeded stream with a salt of its own, so one card key always
// yields the same record, in every engine.

import { courtFigureQid, courtRoleTimeline, specialRoleTimeline } from "../../data/figures/authored/cardFacts";
import { specialFamousNumber } from "../figures/lookup";
import { talentIndexByName, talentTable } from "../figures/talents";
import { clamp } from "../lib/numbers";
import { seededRandom } from "../lib/random";
import { cardAgeOf, cardNumberOf } from "../state/cardKey";
import { combinedScore, connectCardModel } from "../state/ranks";
import { levelFromScore, rarityTiers, scoreToRank, tierFromScore, tierOfRank, tierValueBounds } from "../state/rarity";
import { registerCardRepair } from "../state/repairServices";
import {
  type FitnessAndThinking,
  fitnessAndThinking,
  type GeneratedInputs,
  generatedAttributes,
  initAttributeTables,
} from "./attributes";
import { cultureProfiles } from "./nameTables";
import { eraOf, nationAndEra } from "./nations";
import { titleInYear } from "./offices";
import { personWithOverrides, specialCards } from "./person";
import { survivalShare } from "./rankStats";
import { cityLife, initRoleTables, initTalentJobs, matchesAny, modernJobOverride, roleAtAge } from "./roles";
import { initTalentEras, ordinaryTalentTags } from "./talentTags";
import type { AttributeEntry, BasePerson, CardRecord, TalentTag } from "./types";
import { applyStoredWish, avoidRecentWish, chooseWish } from "./wishes";

export type { CardRecord } from "./types";

/** Builds the card builder's tables and connects it to the rank model; a start-up step after the talents. */
export function initCardModel(): void {
  initRoleTables();
  initTalentJobs((name) => talentIndexByName.get(name));
  initTalentEras(talentTable);
  initAttributeTables();
  // The planted-rank search only reads its trial cards' tiers.
  connectCardModel({ talentTable, personWithOverrides, cardAtAge: cardRankFactsAtAge, survivalShare });
  // The game state's repair rebuilds wish history and checks pending draws with real cards.
  registerCardRepair<CardRecord>({
    cardFromKey,
    applyStoredWish: (card, wishId) => applyStoredWish(card, wishId ?? 0),
    avoidRecentWish,
  });
}

const roleSalt = 3273214545;
const jobSalt = 740256573;

/** The role of a timeline's last entry that the year reaches, or null before its first. */
export function timelineRole(timeline: readonly (readonly [number, string])[], year: number): string | null {
  let role: string | null = null;
  for (const [from, text] of timeline) {
    if (from > year) break;
    role = text;
  }
  return role;
}

function baseRole(person: BasePerson, year: number, ageMonths: number): string {
  const h = person.historical;
  let role: string | null = null;
  if (person.id === specialFamousNumber) role = timelineRole(specialRoleTimeline, year);
  else if (h && h.qid === courtFigureQid) role = timelineRole(courtRoleTimeline, year);
  if (role !== null) return role;
  if (h && ageMonths >= 216) return titleInYear(h.originalName, h.title, year);
  if (h && ageMonths >= 168) return "青少年";
  return roleAtAge(person.profile, year, ageMonths, seededRandom(person.id, roleSalt), person);
}

/** The calendar year at an age. */
export function yearAtAge(person: BasePerson, ageMonths: number): number {
  return person.birth + Math.floor((person.month + ageMonths) / 12);
}

/**
 * What the attributes of a generated card are built from: the year, the role
 * in town or country (a strong job talent may have changed it), the talent
 * tags and the base ranks. Shared with the offline sampling of the curves.
 */
export function generatedInputs(
  person: BasePerson,
  ageMonths: number,
  ft: FitnessAndThinking = fitnessAndThinking(person),
): GeneratedInputs {
  const year = yearAtAge(person, ageMonths);
  const role = baseRole(person, year, ageMonths);
  const tags = ordinaryTalentTags(person, ageMonths, year);
  const roleRecord = cityLife(person, year, ageMonths, role);
  const job = modernJobOverride(tags, year, ageMonths);
  if (job && !matchesAny(roleRecord.role, job.fits) && seededRandom(person.id, jobSalt)() < 0.4) {
    roleRecord.role = job.job;
  }
  return { year, roleRecord, tags, ft };
}

/** What a card's scores and rarity are made of: the year, the role, the talent tags and the attributes. */
interface CardCore {
  year: number;
  role: string;
  tags: TalentTag[];
  entries: AttributeEntry[];
  /** A historical figure's rarity value, fixed by its attributes' build. */
  targetX: number | undefined;
}

function cardCore(person: BasePerson, ageMonths: number): CardCore {
  const h = person.historical;
  if (h) {
    const year = yearAtAge(person, ageMonths);
    const role = baseRole(person, year, ageMonths);
    const tags = h.tags.map((tag) => ({ ...tag }));
    const list = generatedAttributes(person, ageMonths, {
      year,
      roleRecord: cityLife(person, year, ageMonths, role),
      tags,
      ft: { ranks: [], fitness: 0, thinking: 0 },
    });
    return { year, role, tags, entries: list.entries, targetX: list.targetX };
  }
  const inputs = generatedInputs(person, ageMonths);
  return {
    year: inputs.year,
    role: inputs.roleRecord.role,
    tags: inputs.tags as TalentTag[],
    entries: generatedAttributes(person, ageMonths, inputs).entries,
    targetX: undefined,
  };
}

/** The card of a person at an age in months (0..maxAge; callers clamp or choose it). */
export function cardAtAge(person: BasePerson, ageMonths: number): CardRecord {
  const h = person.historical;
  const { year, role, tags, entries, targetX } = cardCore(person, ageMonths);
  const wish = chooseWish(person, ageMonths, year, entries);
  const x = targetX ?? combinedScore(entries, tags, person.life, false);
  const [nation, era] = nationAndEra(person);
  // Built field by field in the record's order: every card gets the same
  // object layout, which engines build far faster than a literal with spreads.
  const card = {} as CardRecord;
  card.id = person.id;
  card.name = person.name;
  card.birth = person.birth;
  card.month = person.month;
  card.birthMonth = person.birthMonth;
  card.maxAge = person.maxAge;
  card.life = person.life;
  card.region = person.region;
  card.place = person.place;
  card.female = person.female;
  card.profile = person.profile;
  if (h) card.historical = h;
  else card.birthPeriod = person.birthPeriod!;
  card.nation = nation;
  card.era = eraOf(person, era);
  card.year = year;
  card.age = ageMonths;
  card.remaining = person.life - ageMonths;
  card.role = role;
  if (wish) {
    card.wish = wish.text;
    card.wishKind = wish.kind;
  }
  card.wishId = wish ? wish.id : 0;
  card.attributes = entries;
  if (targetX !== undefined) card.targetX = targetX;
  card.tags = tags;
  card.x = x;
  card.score = levelFromScore(x);
  card.tier = tierFromScore(x);
  card.art = year >= 1950 ? "modern" : cultureProfiles()[person.profile]!.art;
  return applySpecialCard(card);
}

/** The fixed role, scores and talents of the three special card numbers; other cards unchanged. */
export function applySpecialCard(card: CardRecord): CardRecord {
  const special = specialCards.get(card.id);
  if (!special) return card;
  const attributes = card.attributes.map((entry, k) => {
    const score = special.attr[k]!;
    const rank = scoreToRank(score);
    return { ...entry, rank, score, tier: tierOfRank(rank), scoreRank: rank };
  });
  // Ranks in plain double arithmetic: 1e3 × (0.3 − 0.02) floors to 279.
  const tags = special.tags.map(
    ([name, tier], k): TalentTag => ({
      i: talentIndexByName.get(name)!,
      rank: Math.max(1, Math.floor(rarityTiers[tier]!.threshold * (0.3 - 0.02 * k))),
      tier,
    }),
  );
  const x = 0.4 * tierValueBounds[4]!;
  return { ...card, role: special.role, attributes, tags, x, score: levelFromScore(x), tier: 4 };
}

/** A card's tier, its six attribute scores in attribute order and its person's lifespan in months. */
export interface CardRankFacts {
  tier: number;
  scores: number[];
  life: number;
}

/**
 * The tier, scores and lifespan of the card of a person at an age, as
 * `cardAtAge` makes them, without what only a shown card needs (its wish,
 * nation, era and art): lists that sort or filter many cards need no more.
 */
export function cardRankFactsAtAge(person: BasePerson, ageMonths: number): CardRankFacts {
  const special = specialCards.get(person.id);
  const { tags, entries, targetX } = cardCore(person, ageMonths);
  if (special) return { tier: 4, scores: entries.map((_, k) => special.attr[k]!), life: person.life };
  const x = targetX ?? combinedScore(entries, tags, person.life, false);
  return { tier: tierFromScore(x), scores: entries.map((entry) => entry.score), life: person.life };
}

/**
 * `cardRankFactsAtAge` of a valid key, with an age beyond the person's
 * greatest clamped as `cardFromKey` clamps it. The person is built without
 * remembering the Latin form of its name, which only a shown card needs.
 */
export function cardRankFactsFromKey(key: string): CardRankFacts {
  const person = personWithOverrides(cardNumberOf(key), true);
  return cardRankFactsAtAge(person, clamp(cardAgeOf(key), 0, person.maxAge));
}

/**
 * The card of a valid key (validated by the caller: the state repair, the
 * import or the gift code); an age beyond the person's greatest is clamped.
 */
export function cardFromKey(key: string): CardRecord {
  const person = personWithOverrides(cardNumberOf(key));
  return cardAtAge(person, clamp(cardAgeOf(key), 0, person.maxAge));
}

/** One uniform draw in [0, 1) from the cryptographic source. */
function secureUnit(): number {
  const word = new Uint32Array(1);
  globalThis.crypto.getRandomValues(word);
  return word[0]! / 4294967296;
}

/** The person's card at a random age (the fixed age for a special number); the cryptographic source decides. */
export function randomAgeCard(person: BasePerson, unit: () => number = secureUnit): CardRecord {
  const u = unit();
  const special = specialCards.get(person.id);
  const age = special ? special.age : Math.floor(u * (person.maxAge + 1));
  return cardAtAge(person, age);
}

/** The card of a number at a random age. */
export function randomCard(n: number): CardRecord {
  return randomAgeCard(personWithOverrides(n));
}
