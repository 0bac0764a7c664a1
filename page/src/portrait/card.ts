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

export { lastCardNumber, specialFamousNumber } from "../figures/numbers";

/**
 * The historical figure who holds a fan in the portrait: 诸葛亮 and his
 * feather fan (an identifier the figure table assigns to him, as he has no
 * catalogue identifier of his own). Matched by identifier only: a typed
 * namesake name must never change a portrait.
 */
export const fanHolderQid = "X41414205717";

/**
 * The historical figure shown only by the setting: 老子, who left through the
 * western pass and was not seen again. The scene is composed as usual but no
 * person stands in it.
 */
export const unseenFigureQid = "Q9333";
