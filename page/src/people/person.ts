// The person a card number yields.

import type { HistoricalInfo } from "../figures/lookup";

/** A card number's person; a new record on every call, never changed afterwards. */
export interface BasePerson {
  id: number;
  /** Displayed name in Chinese script. */
  name: string;
  /** Birth year, astronomical. */
  birth: number;
  /** Birth month within the year, 0 = January. */
  month: number;
  /** Birth as a month index, 12 × birth + month. */
  birthMonth: number;
  /** Greatest age in months a card of this person can show. */
  maxAge: number;
  /** Lifespan in months (the age at death). */
  life: number;
  region: string;
  place: string;
  female: boolean;
  /** Culture key. */
  profile: string;
  /** Generated persons only: the birth epoch. */
  birthPeriod?: number;
  /** Historical persons only. */
  historical?: HistoricalInfo;
}
