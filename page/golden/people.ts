// Golden values of the person generator: the base persons of card numbers
// spread over every birth epoch (and so over every region and culture), with
// their names' Latin and native-script forms.

import { initModel } from "../src/model";
import { birthEpochs } from "../src/people/epochs";
import { romanizedNames } from "../src/people/nameMemory";
import { lifespanOf, personWithOverrides } from "../src/people/person";
import { localizedName } from "../src/people/romanize";

/** Card numbers spread evenly over each epoch, its first and last included. */
function sampleNumbers(perEpoch: number): number[] {
  const numbers: number[] = [];
  let before = 0;
  for (const { last } of birthEpochs()) {
    for (let i = 0; i < perEpoch; i++)
      numbers.push(before + 1 + Math.floor(((last - before - 1) * i) / (perEpoch - 1)));
    before = last;
  }
  return numbers;
}

const fixed = [2, 3, 30000000000, 90000000000, 95000000000, 99000000000, 11451419198, 1635859085, 4469487301];
const languages = ["ko", "ru", "th", "hi", "ar", "ja"];

export function peopleLines(): string[] {
  initModel();
  const lines: string[] = [];
  for (const n of [...fixed, ...sampleNumbers(40)]) {
    const p = personWithOverrides(n);
    const native = languages.map((language) => localizedName(p.name, language) ?? "-").join("|");
    lines.push(
      [
        n,
        p.name,
        romanizedNames.get(p.name) ?? "-",
        native,
        p.birth,
        p.month,
        p.life,
        p.maxAge,
        lifespanOf(n),
        p.region,
        p.place,
        p.profile,
        p.female ? "F" : "M",
      ].join("\t"),
    );
  }
  return lines;
}
