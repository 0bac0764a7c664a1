import assert from "node:assert/strict";
import { test } from "node:test";
import {
  attributeOverrides,
  courtFigureQid,
  courtRoleTimeline,
  fixedTargetFigureNames,
  specialRoleTimeline,
  warriorNames,
} from "../../data/figures/authored/cardFacts";
import { figureRoles } from "../../data/figures/authored/roles";
import {
  famousByNumber,
  famousRows,
  lastCardNumber,
  numberOfOriginalName,
  specialFamousNumber,
} from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { authoredProfileOf } from "../figures/profiles";
import { talentIndexByName } from "../figures/talents";
import { initModel } from "../model";
import { attributeDefs } from "../state/ranks";
import { scoreToRank } from "../state/rarity";
import { attributeBasisTexts, attributeBreakpoints, historicalAttributes, percentileOf } from "./attributes";
import { cardAtAge, cardFromKey } from "./card";
import { percentileCurves } from "./data/curves";
import { personWithOverrides } from "./person";
import { lifespanRank, rankOfScore, survivalShare } from "./rankStats";
import type { BasePerson, HistoricalInfo, TalentTag } from "./types";

initModel();

const figureByQid = new Map(famousRows.map((row) => [row[FamousColumn.qid], row]));

test("curves: 257 ascending points through the fixed points; percentiles 0 and 100 outside them", () => {
  const fixed = [0, 1, 2, 64, 128, 192, 254, 255, 256];
  const given = [
    [-24.1196, -11.836, -9.6844, 21.7303, 46.7377, 71.887, 107.2153, 111.2304, 130.4475],
    [-22.733, -7.9134, -5.4596, 25.013, 49.8954, 75.0398, 105.6417, 107.9917, 119.7391],
    [-14.9164, -9.2888, -8.2983, 17.3826, 37.1557, 55.4252, 107.0727, 114.4006, 144.9653],
  ];
  percentileCurves.forEach((curve, c) => {
    assert.equal(curve.length, 257);
    for (let k = 1; k < 257; k++) assert.ok(curve[k]! > curve[k - 1]!, `curve ${c} ascends at ${k}`);
    assert.deepEqual(
      fixed.map((k) => curve[k]),
      given[c],
    );
    assert.equal(percentileOf(c, curve[0]!), 0);
    assert.equal(percentileOf(c, curve[0]! - 5), 0);
    assert.equal(percentileOf(c, curve[256]!), 100);
    assert.equal(percentileOf(c, 1e9), 100);
    assert.equal(percentileOf(c, curve[128]!), 50, "the middle point is the median");
  });
});

test("authored data: overrides, warriors, timelines and fixed figures name figures of the table", () => {
  assert.equal(attributeOverrides.size, 25);
  const qids = [...attributeOverrides.keys()];
  assert.equal(qids.filter((q) => /^Q\d+$/.test(q)).length, 24);
  assert.equal(qids.filter((q) => /^X\d+$/.test(q)).length, 1);
  const records = [...attributeOverrides.values()];
  const count = (pick: (o: (typeof records)[number]) => unknown) => records.filter((o) => pick(o) !== undefined).length;
  assert.equal(records.filter((o) => typeof o.body === "number").length, 11);
  assert.equal(records.filter((o) => Array.isArray(o.body)).length, 3);
  assert.equal(
    count((o) => o.looks),
    7,
  );
  assert.equal(
    count((o) => o.mind),
    4,
  );
  assert.equal(
    count((o) => o.luck),
    5,
  );
  assert.equal(
    count((o) => o.why),
    9,
  );
  for (const [qid, o] of attributeOverrides) {
    const row = figureByQid.get(qid);
    assert.ok(row, `${qid} is a figure in play`);
    assert.equal(
      authoredProfileOf(row[FamousColumn.id]),
      null,
      `${row[FamousColumn.name]}: a hand-made profile would hide the override`,
    );
    const scores = [typeof o.body === "number" ? o.body : o.body?.[1], o.mind, o.looks, o.luck];
    for (const s of scores) if (s !== undefined) assert.ok(s >= 32 && s <= 154, `${row[FamousColumn.name]} score ${s}`);
    if (o.why) {
      assert.match(o.source ?? "", /^https:\/\//, `${row[FamousColumn.name]} cites a source`);
      for (const text of Object.values(o.why)) assert.match(text, /。$/);
    }
  }

  assert.equal(warriorNames.size, 40);
  const generals = new Map(
    famousRows.filter((row) => row[FamousColumn.categoryIndex] === 3).map((row) => [row[FamousColumn.name], row]),
  );
  for (const name of warriorNames) {
    assert.ok(generals.has(name), `${name} is a general in play`);
    assert.equal(authoredProfileOf(generals.get(name)![FamousColumn.id]), null, `${name} has no hand-made profile`);
  }

  for (const timeline of [specialRoleTimeline, courtRoleTimeline]) {
    for (let k = 1; k < timeline.length; k++) assert.ok(timeline[k]![0] > timeline[k - 1]![0]);
  }
  assert.equal(specialRoleTimeline.length, 8);
  assert.equal(courtRoleTimeline.length, 6);
  const court = figureByQid.get(courtFigureQid)!;
  assert.equal(
    court[FamousColumn.id],
    numberOfOriginalName(figureRoles.court),
    "the court roles and the court wish name one figure",
  );
  const chiang = famousByNumber.get(specialFamousNumber)!;
  assert.ok(
    specialRoleTimeline[0]![0] > Math.floor(chiang[FamousColumn.birthMonthIndex] / 12),
    "the timeline starts within the life",
  );
  for (const name of fixedTargetFigureNames) assert.ok(famousByNumber.has(numberOfOriginalName(name)!), name);
});

test("the fixed figures reach levels 162 and 169, and the last card its fame rank 937", () => {
  for (const name of fixedTargetFigureNames) {
    assert.equal(cardFromKey(`${numberOfOriginalName(name)}:300`).score, 162, name);
  }
  assert.equal(cardFromKey(`${specialFamousNumber}:300`).score, 162);
  const last = cardFromKey(`${lastCardNumber}:300`);
  assert.equal(last.score, 169);
  assert.equal(last.attributes[3]!.rank, 937, "the last card's fame rank");
});

test("a hand-made profile: constitution fixed at every age, other changes from their ages, fame by the fame order", () => {
  const newton = personWithOverrides(numberOfOriginalName("Isaac Newton")!);
  const at = (age: number) => historicalAttributes(newton, age).entries;
  for (const age of [0, 300, newton.maxAge])
    assert.equal(at(age)[0]!.score, 72, "the change to 48 at birth is not applied");
  assert.equal(at(215)[2]!.score, 44);
  assert.equal(at(216)[2]!.score, 40);
  assert.equal(at(600)[2]!.score, 58);
  assert.equal(at(300)[3]!.basis, attributeBasisTexts[3]);
  assert.equal(at(300)[3]!.source, null);
  assert.equal(at(300)[1]!.rank, scoreToRank(178));
  assert.match(at(300)[1]!.source!, /Isaac_Newton/);
  assert.equal(historicalAttributes(personWithOverrides(specialFamousNumber), 300).entries[3]!.rank, 100);
});

test("an override: looks held within 30..70 with the generic text before 16, the record's looks and sentence after", () => {
  const kennedy = personWithOverrides(numberOfOriginalName("John F. Kennedy")!);
  const child = cardAtAge(kennedy, 191).attributes[4]!;
  assert.ok(child.score >= 30 && child.score <= 70);
  assert.equal(child.basis, attributeBasisTexts[4]);
  assert.equal(child.source, null);
  const grown = cardAtAge(kennedy, 192).attributes[4]!;
  assert.equal(grown.score, 112);
  assert.match(grown.basis!, /电视辩论/);
  assert.match(grown.source!, /Kennedy/);
  assert.ok(attributeBreakpoints(kennedy).includes(192));

  // Without an override the grown looks also change at 192 months when the estimate lies outside 30..70.
  const handsome = famousRows.find(
    (row) =>
      (row[FamousColumn.looksEstimate] ?? 0) > 75 &&
      !attributeOverrides.has(row[FamousColumn.qid]) &&
      authoredProfileOf(row[FamousColumn.id]) === null,
  )!;
  const person = personWithOverrides(handsome[FamousColumn.id]);
  assert.ok(cardAtAge(person, 192).attributes[4]!.score > cardAtAge(person, 191).attributes[4]!.score);
  assert.ok(attributeBreakpoints(person).includes(192), "the famous index sees the change");

  // A constitution given as [age, score] adds a breakpoint but never shows its sentence.
  const hawking = personWithOverrides(numberOfOriginalName("Stephen Hawking")!);
  const points = attributeBreakpoints(hawking);
  assert.ok(points.includes(21 * 12));
  assert.equal(points[0], 0);
  assert.equal(points.at(-1), hawking.maxAge + 1);
  for (let k = 1; k < points.length; k++) assert.ok(points[k]! > points[k - 1]!);
  assert.equal(cardAtAge(hawking, 400).attributes[0]!.basis, attributeBasisTexts[0]);
  assert.match(cardAtAge(hawking, 400).attributes[5]!.basis!, /运动神经元/);
});

test("top talents cap a figure's intelligence: two UR ranks 5 and 40 cap at 1200, one of rank 5 at 2000", () => {
  const tag = (name: string, rank: number): TalentTag => ({ i: talentIndexByName.get(name)!, rank, tier: 4 });
  const scholar = (tags: TalentTag[]): BasePerson => {
    const historical = {
      category: "其他历史名人",
      categoryIndex: 6,
      title: "学者",
      originalName: "A Scholar",
      qid: "X0",
      country: "",
      birthDetail: 0,
      birthDay: 0,
      deathDetail: 0,
      looksEstimate: 50,
      happyEstimate: 50,
      occupation: "",
      tags: [],
      attributeTags: tags,
    } satisfies HistoricalInfo;
    return {
      id: 99_999_999_001,
      name: "某学者",
      birth: 1500,
      month: 0,
      birthMonth: 18000,
      maxAge: 700,
      life: 701,
      region: "欧洲",
      place: "某地",
      female: false,
      profile: "europe",
      historical,
    };
  };
  const mind = (tags: TalentTag[]) => historicalAttributes(scholar(tags), 400).entries[1]!.rank;
  assert.equal(mind([tag("逻辑推理", 5), tag("抽象思维", 40)]), 1200);
  assert.equal(mind([tag("逻辑推理", 5)]), 2000);
  assert.equal(mind([]), scoreToRank(60), "without top talents: the category's base less 8 for fame tier 3");
});

test("generated people: constitution the same at every age; the last place is never shared", () => {
  for (const n of [2, 3, 40000000000, 90000000000, 99000000000]) {
    const person = personWithOverrides(n);
    const body = new Set(
      [0, Math.floor(person.maxAge / 2), person.maxAge].map((a) => cardAtAge(person, a).attributes[0]!.rank),
    );
    assert.equal(body.size, 1, `card ${n}`);
  }
  for (let n = 5_000_000_000; n < 5_000_000_000 + 3000 * 7919; n += 7919) {
    const card = cardFromKey(`${n}:${n % 600}`);
    for (const entry of card.attributes) {
      assert.ok(entry.rank >= 1 && entry.rank < 1e11, `card ${n} ${entry.name} rank ${entry.rank}`);
    }
  }
});

test("generated luck: a life under 20 years is capped even with a top luck rank, under 3 years at the median", () => {
  let checked = 0;
  for (let n = 40_000_000_000; checked < 3 && n < 40_000_000_000 + 400000 * 997; n += 997) {
    const person = personWithOverrides(n);
    if (person.life >= 240) continue;
    const card = cardAtAge(person, person.maxAge);
    const luck = card.attributes[5]!.rank;
    assert.ok(luck >= 1e9, `card ${n} lived ${person.life} months: luck rank ${luck} is capped`);
    if (person.life < 36) assert.ok(luck >= 5e10 - 1, `card ${n}: at most the median`);
    checked++;
  }
  assert.equal(checked, 3);
});

test("rank statistics: survival falls from 1 to 0; places add up to everyone", () => {
  assert.equal(survivalShare(0), 1);
  assert.equal(survivalShare(1464), 0);
  let previous = 1;
  for (let months = 1; months < 1464; months += 7) {
    const share = survivalShare(months);
    assert.ok(share <= previous && share >= 0, `at ${months}`);
    previous = share;
  }
  assert.ok(survivalShare(60) > 0.5 && survivalShare(60) < 0.75, "most people outlive early childhood");
  for (const months of [1, 59, 180, 700, 1200, 1463]) {
    const { above, below, tied, total } = lifespanRank(months);
    assert.equal(total, 1e11);
    assert.ok(Math.abs(above + below + tied - 1e11) < 1);
    assert.ok(tied >= 0 && above >= 0);
  }
  const ordinaryOnly = new Map<number, number>();
  assert.equal(rankOfScore(99, ordinaryOnly).tied, 0, "no ordinary person has score 99");
  const top = rankOfScore(0, ordinaryOnly);
  assert.equal(top.below, 0);
  assert.ok(Math.abs(top.tied - 0.01 * (1e11 - (famousRows.length - 1))) < 1);
  assert.equal(attributeDefs.length, 6);
});
