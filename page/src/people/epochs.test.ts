import assert from "node:assert/strict";
import { test } from "node:test";
import * as esbuild from "esbuild";
import { builtTablesPlugin } from "../../scripts/built-tables.mjs";
import { birthCurve, birthEpochs, birthMonthOf, epochOf, yearLabel, yearOfMonth } from "./epochs";

test("each epoch's curve starts and ends on the reference values", () => {
  const samples: [number, number, number, number][] = [
    [1035, 2229, 3609, 6684310890],
    [6690500408, 6696749285, 6703058092, 7652392010],
    [7681312245, 7711492591, 7742987955, 46812740597],
    [47004262997, 47196596021, 47389743100, 69437806920],
    [69544811015, 69651932089, 69759170271, 80313287349],
    [80334549028, 80357694050, 80379162136, 83012103077],
    [83039214450, 83068727560, 83096102558, 86454819705],
    [86476351081, 86497940526, 86519588198, 88922469787],
    [88945834271, 88969295094, 88992852654, 91806999106],
    [91838954538, 91871198995, 91903735093, 96967355861],
    [96976427944, 96985509679, 96994601079, 98127906268],
    [98137258070, 98155987207, 98165364559, 99566069862],
    [99575143630, 99584224224, 99593311650, 100000000000],
  ];
  const curve = birthCurve();
  assert.equal(curve.length, 13);
  assert.equal(
    curve.reduce((sum, row) => sum + row.length, 0),
    1199,
  );
  samples.forEach(([a, b, c, last], k) => {
    const row = curve[k]!;
    assert.deepEqual([row[0], row[1], row[2], row[row.length - 1]], [a, b, c, last], "row " + k);
    assert.equal(birthEpochs()[k]!.last, last);
  });
  const flat = curve.flat();
  for (let i = 1; i < flat.length; i++) assert.ok(flat[i]! > flat[i - 1]!, "ascending at " + i);
});

test("epoch begins and durations", () => {
  const epochs = birthEpochs();
  assert.deepEqual(
    epochs.map((e) => [e.begin, e.duration]),
    [
      [-2279988, 1680000],
      [-599988, 504000],
      [-95988, 96000],
      [12, 14400],
      [14412, 5400],
      [19812, 1200],
      [21012, 1200],
      [22212, 600],
      [22812, 600],
      [23412, 600],
      [24012, 120],
      [24132, 144],
      [24276, 47],
    ],
  );
});

test("birth months of card numbers, across epoch boundaries and at the present", () => {
  const cases: [number, number, number][] = [
    [1, 0, -2279988],
    [2, 0, -2279972],
    [3, 0, -2279955],
    [6684310890, 0, -599989],
    [6684310891, 1, -599988],
    [30000000000, 2, -12851],
    [46812740597, 2, 11],
    [46812740598, 3, 12],
    [90000000000, 8, 23065],
    [95000000000, 9, 23841],
    [99000000000, 11, 24221],
    [99999999999, 12, 24322],
    [100000000000, 12, 24322],
  ];
  for (const [n, epoch, month] of cases) {
    assert.equal(epochOf(n), epoch, "epoch of " + n);
    assert.equal(birthMonthOf(n, epoch), month, "month of " + n);
  }
});

test("negative month indexes floor to the earlier year", () => {
  assert.equal(yearOfMonth(-1), -1);
  assert.equal(yearOfMonth(-599989), -50000);
  assert.equal(yearOfMonth(-12851), -1071);
  assert.equal(yearOfMonth(11), 0);
});

test("year labels count 1 BC as year 0", () => {
  assert.equal(yearLabel(0), "公元前1年");
  assert.equal(yearLabel(-189999), "公元前190000年");
  assert.equal(yearLabel(1), "公元1年");
  assert.equal(yearLabel(2026), "公元2026年");
});

test("the page build's stored curve is the curve the sources compute, entry for entry", async () => {
  // The curve as the page bundles it: the built module filled in by the build's plugin.
  const built = await esbuild.build({
    stdin: {
      contents:
        'export { builtBirthCurve } from "./src/people/data/builtBirthCurve.ts";\n' +
        'export { birthCurve } from "./src/people/epochs.ts";\n',
      resolveDir: new URL("../..", import.meta.url).pathname,
      loader: "js",
    },
    bundle: true,
    format: "cjs",
    platform: "neutral",
    write: false,
    logLevel: "silent",
    plugins: [builtTablesPlugin],
  });
  const module = { exports: {} as { builtBirthCurve: number[][] | null; birthCurve: () => number[][] } };
  new Function("module", "exports", built.outputFiles[0]!.text)(module, module.exports);
  assert.notEqual(module.exports.builtBirthCurve, null, "the build fills the stored curve in");
  assert.deepEqual(module.exports.birthCurve(), birthCurve());
});
