import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { specialFamousNumber } from "../../src/figures/numbers";
import { birthMonthOf, epochOf, initBirthEpochs } from "../../src/people/epochs";
import {
  applyCorrections,
  astronomicalYear,
  fameOrderOf,
  monthIndexOf,
  numbersBornIn,
  parseFigureFile,
  placeCardNumber,
  type RawFigure,
} from "./tableBuilder";

before(initBirthEpochs);

const header =
  "originalName\tname\tcategory\ttitle\tbirthYear\tbirthMonth\tbirthDay\tdeathYear\tdeathMonth\tdeathDay\tplace\tregion\tcountryCode\tsex\toccupation\tqid\tlooks\thappy\tfame";
const newton =
  "Isaac Newton\t艾萨克·牛顿\t0\t物理学家\t1642\t12\t25\t1727\t3\t20\t英国\t欧洲\tGB\tM\tPHYSICIST\t\t\t\t100";

describe("reading the authored files", () => {
  test("a good row, and rows refused with their reason", () => {
    const rows = [
      newton,
      newton.replace("1642\t12\t25", "1642\t0\t25"),
      newton.replace("1727\t3\t20", "\t\t"),
      newton.replace("PHYSICIST", "TABLE TENNIS PLAYER"),
      newton.replace("\t1642\t", "\t0\t"),
      newton.replace("1642\t12\t25", "1642\t2\t30"),
    ];
    const { figures, problems } = parseFigureFile([header, ...rows].join("\n"), "T");
    assert.equal(figures.length, 1);
    assert.deepEqual(
      { ...figures[0]!, source: "" },
      {
        source: "",
        originalName: "Isaac Newton",
        name: "艾萨克·牛顿",
        category: 0,
        title: "物理学家",
        birthYear: 1642,
        birthMonth: 12,
        birthDay: 25,
        deathYear: 1727,
        deathMonth: 3,
        deathDay: 20,
        place: "英国",
        region: "欧洲",
        countryCode: "GB",
        female: false,
        occupation: "PHYSICIST",
        qid: "",
        looks: null,
        happy: null,
        fame: 100,
      },
    );
    const expected = [
      /T:3: birth day without a month/,
      /T:4: a living person is born 1904..1987/,
      /T:5: occupation "TABLE TENNIS PLAYER"/,
      /T:6: there is no year 0/,
      /T:7: birth day 30 does not exist in month 2/,
    ];
    for (const pattern of expected)
      assert.ok(
        problems.some((p) => pattern.test(p)),
        String(pattern),
      );
  });

  test("corrections replace a checked old value and report what they cannot apply", () => {
    const files = new Map([["A", [header, newton].join("\n")]]);
    const corrections = [
      "originalName\tcolumn\told\tnew\treason",
      "Isaac Newton\tdeathDay\t20\t31\tre-checked",
      "Isaac Newton\tbirthDay\t1\t2\twrong old value",
      "Nobody\tbirthDay\t1\t2\tno such row",
    ].join("\n");
    const { files: out, problems } = applyCorrections(files, corrections);
    assert.equal(out.get("A")!.split("\n")[1]!.split("\t")[9], "31");
    assert.equal(problems.length, 2);
  });
});

describe("dates and card numbers", () => {
  test("historians' years become astronomical month indexes, July when the month is unknown", () => {
    const cases: [number, number, number][] = [
      [1642, 12, 1642 * 12 + 11],
      [1, 1, 12],
      [-1, 12, 11],
      [-551, 0, -550 * 12 + 6],
      [-2650, 1, -2649 * 12],
    ];
    for (const [year, month, index] of cases) assert.equal(monthIndexOf(year, month), index, `${year}/${month}`);
    assert.equal(astronomicalYear(-1), 0);
    assert.equal(astronomicalYear(1), 1);
  });

  test("numbers born in a month lie exactly where the birth curve puts that month", () => {
    for (const month of [-31782, -6594, 12, 22653, 24000, 24322]) {
      const [first, last] = numbersBornIn(month);
      assert.ok(first <= last, String(month));
      assert.equal(birthMonthOf(first, epochOf(first)), month);
      assert.equal(birthMonthOf(last, epochOf(last)), month);
      assert.equal(birthMonthOf(first - 1, epochOf(first - 1)), month - 1);
      if (month < 24322) assert.equal(birthMonthOf(last + 1, epochOf(last + 1)), month + 1);
    }
    const [first, last] = numbersBornIn(22653);
    assert.ok(first <= specialFamousNumber && specialFamousNumber <= last);
  });

  test("a placed number avoids unavailable ones and stays in its month", () => {
    const taken = new Set<number>();
    const first = placeCardNumber(22653, "Someone", taken);
    taken.add(first);
    const second = placeCardNumber(22653, "Someone", taken);
    assert.notEqual(second, first);
    assert.equal(birthMonthOf(second, epochOf(second)), 22653);
    assert.equal(placeCardNumber(22653, "Someone", new Set()), first, "the same key gives the same start");
  });
});

test("fame order: fame first, then earlier birth, then name", () => {
  const figure = (originalName: string, fame: number, birthYear: number) =>
    ({ originalName, fame, birthYear, birthMonth: 1 }) as RawFigure;
  const ordered = fameOrderOf(
    [figure("B", 50, 1800), figure("A", 50, 1800), figure("C", 50, 1700), figure("D", 90, 1900)],
    (f) => monthIndexOf(f.birthYear, f.birthMonth),
  );
  assert.deepEqual(
    ordered.map((f) => f.originalName),
    ["D", "C", "A", "B"],
  );
});
