// The names of South Asia before the Indo-Aryans, within the prehistoric
// lists: open syllables and -n endings of the languages the subcontinent spoke
// before Sanskrit (Aru, Katan, Nila, Tayala), without the Chinese-sounding
// -mon, -sen and -kun, the clusters and click-like -kwe sounds of other lands,
// and without the pairs that read as a word of Hindi or another language the
// game shows (Nani "grandmother", Kala "black", Manu the lawgiver, Anu the god).

import { earlyProfileNames, syllablePairSource } from "./given";

/** The [character, Latin] pairs of a syllable list whose Latin forms are in `latin`. */
function syllablesOf(index: number, latin: string): [string, string][] {
  const allowed = new Set(latin.split(" "));
  return syllablePairSource[index]!.split(" ")
    .map((item) => item.split("=") as [string, string])
    .filter(([, form]) => allowed.has(form));
}

/** Every first with every other second, less the pairs whose Latin form is in `unwanted`. */
function pairs(first: readonly [string, string][], second: readonly [string, string][], unwanted: string): string {
  const skip = new Set(unwanted.split(" "));
  const out: string[] = [];
  for (const [x, latinX] of first)
    for (const [y, latinY] of second) if (x !== y && !skip.has(latinX + latinY)) out.push(x + y);
  return out.join(" ");
}

const all = (index: number) => syllablePairSource[index]!.split(" ").map((item) => item.split("=")[0]!);

/** Male given, female given and epithet names, separated by spaces. */
export const southAsiaPrehistoric: { male: string; female: string; family: string } = {
  male: pairs(
    syllablesOf(0, "A U Ta Ka Ma Pa Nu Ki Ba Da"),
    syllablesOf(1, "ru ra tan da nu ka"),
    "Ada Anu Aka Uda Uka Utan Tada Taka Tara Tanu Kaka Kada Kara Kanu Mara Mada Manu Maka Matan Pada Patan Paka " +
      "Nuda Nutan Nunu Nuka Kida Kika Kiru Bada Baka Bara Dada Dara Daka Dana Data",
  ),
  female: pairs(
    syllablesOf(2, "I U Na Ta Ka Ni Ai"),
    syllablesOf(3, "la ni li ya yala na"),
    "Ina Uni Una Nana Nani Nali Tana Kala Kani Kana Kali Nina Aina Ania",
  ),
  // The epithets before the name are of the land and its creatures everywhere.
  family: [...earlyProfileNames[2].split("/"), ...all(4).flatMap((x) => all(5).map((y) => x + y))].join(" "),
};
