// What the portrait reads of a card record, and the fixed figures it knows
// by number or by identifier.

/** The part of a historical figure's record that decides its look. */
export interface PortraitHistory {
  country: string;
  categoryIndex: number;
  occupation: string;
  qid: string;
}

/** The fields of a card record that the portrait reads. */
export interface PortraitCard {
  id: number;
  /** Age in months. */
  age: number;
  female: boolean;
  region: string;
  profile: string;
  /** The calendar year the card shows. */
  year: number;
  role: string;
  name: string;
  historical?: PortraitHistory | null | undefined;
}

/** The historical figure whose record is written in code with fixed data. */
export const specialFamousNumber = 88_202_537_867;

/** The one valid card number above the ordinary ones. */
export { lastCardNumber } from "../state/cardKey";

/**
 * The historical figure who holds a folding fan in the portrait. Matched by
 * the figure's identifier only: a typed namesake name must never change a
 * portrait.
 */
export const fanHolderQid = "Q4604";

/**
 * The historical figure shown only by the setting: the scene is composed as
 * usual but no person stands in it.
 */
export const unseenFigureQid = "Q9333";
