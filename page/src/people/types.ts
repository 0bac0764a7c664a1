// The records of the person generator: the person a card number yields and
// the card of that person at an age. Types only, so that every module of the
// generator can name them without importing another's code.

/** One talent of a card. */
export interface TalentTag {
  /** Index into `talentTable`. */
  i: number;
  /** 1..1e11, 1 is best. */
  rank: number;
  tier: number;
  /** Historical persons' tags only: the age in months given in the figure's talent row. */
  fromAge?: number;
  /** The late talent of an ordinary card only. */
  early?: boolean;
}

/** What a historical person carries beyond the base person's fields. */
export interface HistoricalInfo {
  category: string;
  categoryIndex: number;
  /** The row's title shortened by `simplifyTitle`. */
  title: string;
  originalName: string;
  qid: string;
  /** The row's country code. */
  country: string;
  birthDetail: number;
  birthDay: number;
  deathDetail: number;
  looksEstimate: number | null;
  happyEstimate: number | null;
  occupation: string;
  /** The figure's famous talent rows as tags. */
  tags: TalentTag[];
  /** Tags behind the attributes; null for a figure with an authored profile. */
  attributeTags: TalentTag[] | null;
}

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

/** One of a card's six attributes. */
export interface AttributeEntry {
  /** The attribute's Chinese name. */
  name: string;
  /** 1..1e11, 1 is best. */
  rank: number;
  /** The shown score; an authored or fixed value may pass 99. */
  score: number;
  tier: number;
  /** Historical and special cards only: always equal to `rank`. */
  scoreRank?: number;
  /** Historical cards only: what the value rests on. */
  basis?: string;
  /** Historical cards only: a citation link, or null. */
  source?: string | null;
}

/**
 * A card's six attributes. A historical card's list also carries its target
 * rarity value, which the card takes in place of the combined rank score.
 */
export interface AttributeList {
  readonly entries: AttributeEntry[];
  readonly targetX?: number;
}

/** The card of a person at an age; fields in this order. */
export interface CardRecord extends BasePerson {
  /** Nation label; never empty. */
  nation: string;
  /** Era label; empty where no era is known. */
  era: string;
  /** Calendar year at this age. */
  year: number;
  /** Age in months. */
  age: number;
  /** `life` − `age`. */
  remaining: number;
  /** Role or occupation at this age. */
  role: string;
  wish?: string;
  wishKind?: string;
  /** 0 when the card has no wish. */
  wishId: number;
  /** In attribute index order. */
  attributes: AttributeEntry[];
  /** The card's rarity target; historical cards only. */
  targetX?: number;
  /** Ascending rank. */
  tags: TalentTag[];
  /** Rarity value; smaller is rarer. */
  x: number;
  score: number;
  tier: number;
  /** "modern" or the culture's art style. */
  art: string;
}
