// Card keys of known tiers, generated and historical, for the card screens'
// tests and screenshots. Their tiers are checked in card/cardText.test.ts.

/** Generated people, by tier N..UR. */
export const generatedTierKeys: readonly string[] = [
  "90000079191:400",
  "90000237571:400",
  "90000030143:420",
  "90001568323:420",
  "90058548568:216",
];

/** Historical figures, by tier R..UR (index 0 is empty: no figure here is of tier N). */
export const figureTierKeys: readonly (string | null)[] = [
  null,
  "41986415737:400",
  "36748695613:400",
  "22766299366:400",
  "27440529531:400",
];

/** A generated person of the Japanese naming profile ("given·family"). */
export const japaneseNameKey = "57153838607:300";
