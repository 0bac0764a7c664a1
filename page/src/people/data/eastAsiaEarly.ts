// The names of East Asia before writing, within the prehistoric lists: names
// of syllables of one consonant and a vowel, or with a final n, as the
// languages of the region are built (Sukun, Taodu, Yulan), and none of the
// clusters and click-like -kwe sounds the lists give other lands (Gukwe).

import { earlyProfileNames, syllablePairSource } from "./given";

/** The characters of a syllable list whose Latin forms are in `latin`. */
function syllablesOf(index: number, latin: string): string[] {
  const allowed = new Set(latin.split(" "));
  return syllablePairSource[index]!.split(" ")
    .map((item) => item.split("="))
    .filter(([, form]) => allowed.has(form!))
    .map(([chinese]) => chinese!);
}

/** Every first with every other second, less the pairs that read as a word of another land (米兰 is Milan, 爱雅 reads Aiya). */
function pairs(first: readonly string[], second: readonly string[], unwanted = ""): string {
  const skip = new Set(unwanted.split(" "));
  const out: string[] = [];
  for (const x of first) for (const y of second) if (x !== y && !skip.has(x + y)) out.push(x + y);
  return out.join(" ");
}

const all = (index: number) => syllablePairSource[index]!.split(" ").map((item) => item.split("=")[0]!);

/** Male given, female given and epithet names, separated by spaces. */
export const eastAsiaPrehistoric: { male: string; female: string; family: string } = {
  male: pairs(
    syllablesOf(0, "An Su Da Ku Tu Ba Do Ge Bu Kai Yu Ki Mon Tao Gu San Ha Ta Ka"),
    syllablesOf(1, "an tan kun du kai tu sen mu si da"),
  ),
  female: pairs(syllablesOf(2, "Su Li Sha Yu Fu Lu Ai Mi"), syllablesOf(3, "lan lin ya"), "米兰 艾娅 艾雅 爱娅 爱雅"),
  // The epithets before the name are of the land and its creatures everywhere.
  family: [...earlyProfileNames[2].split("/"), pairs(all(4), all(5)).split(" ")].flat().join(" "),
};
