// How the person of a card looks: the art culture that the whole scene
// follows, and the person's pixel rows and colours (skin, hair and its
// greying, head style or headwear, clothing, hat, hand-held item, beard) by
// sex, age, region, culture, era, role and, for historical figures, their
// category and occupation.
//
// A pure function of the card. Its randomness is its own stream, separate
// from the scene's, so a figure does not change when its scene does; the
// order of its draws is fixed (ten always, then the conditional ones).

import { seededRandom } from "../lib/random";
import { mixHex } from "../lib/views/canvas";
import { fanHolderQid, lastCardNumber, type PortraitCard, type PortraitHistory, specialFamousNumber } from "./card";
import { pickOne, type Stream } from "./painter";
import type { Palette } from "./sprites";

/** Salt of the figure stream. */
export const figureSalt = 2134544837;

export type ArtCulture =
  | "stone"
  | "china"
  | "qing"
  | "republic"
  | "korea"
  | "japan"
  | "india"
  | "seasia"
  | "mesopotamia"
  | "persia"
  | "arab"
  | "ottoman"
  | "swahili"
  | "eastafrica"
  | "westafrica"
  | "egypt"
  | "classical"
  | "medieval"
  | "renaissance"
  | "georgian"
  | "victorian"
  | "interwar"
  | "modern"
  | "modernRural"
  | "mesoamerica"
  | "andes"
  | "oceania";

/** Nine half rows per head; the full row is the half followed by its mirror. */
export const headStyles: Readonly<Record<string, readonly string[]>> = {
  short: [".....", "..kkk", ".khhh", "khhHh", "khhhh", "khsss", "ksses", "kpsss", ".ksss"],
  crop: [".....", "..kkk", ".khhh", "khHhh", "khsss", "kssss", "ksses", "kpsss", ".ksss"],
  bald: [".....", "..kkk", ".ksss", "kssss", "kssss", "kssss", "ksses", "kpsss", ".ksss"],
  topknot: ["....k", "...kh", "..kkh", ".khhh", "khhHh", "khsss", "ksses", "kpsss", ".ksss"],
  bun: ["...kk", "..khh", ".kkhh", ".khhh", "khhHh", "khsss", "ksses", "kpsss", ".ksss"],
  long: [".....", "..kkk", ".khhh", "khHhh", "khhhh", "khhss", "khses", "khpss", "khkss"],
  bob: [".....", "..kkk", ".khhh", "khHhh", "khhhh", "khhss", "khses", "khpss", ".kkss"],
  afro: [".kkkk", "khhhh", "khhhh", "khhHh", "khhhh", "khsss", "ksses", "kpsss", ".ksss"],
  tails: [".....", "..kkk", "kkhhh", "khHhh", "khhhh", "khsss", "kkses", "khpss", "khkss"],
  scarf: [".....", "..kkk", ".kaaa", "kaaAa", "kaaaa", "kasss", "kases", "kapss", "kakss"],
  turban: ["..kkk", ".kaaa", "kaaAa", "kaaaa", "kkaaa", "khsss", "ksses", "kpsss", ".ksss"],
  helmet: ["....k", "..kka", ".kaaa", "kaaAa", "kaaaa", "kasss", "kases", "kpsss", ".ksss"],
  hood: [".....", "..kkk", ".kaaa", "kaaAa", "kaass", "kasss", "kases", "kapss", ".kass"],
  nemes: [".....", "..kkk", ".kaaa", "kaAaa", "kaaaa", "kasss", "kAses", "kapss", "kAkss"],
};

/** Half rows per body: adults 5, children 3, babies 2. */
export const bodyStyles: Readonly<Record<string, readonly string[]>> = {
  robe: ["kcccd", "kcCcc", "kcCcc", ".kCcc", "..kok"],
  sash: ["kcccd", "kcCcc", "kdddd", ".kCcc", "..kok"],
  shirt: [".kccd", "kccCc", "kscCc", "..ktt", "..kok"],
  dress: [".kccd", "kccCc", ".kcCc", "kccCc", "..kok"],
  bare: [".ksss", "kssss", "kssss", "..kcc", "..ksk"],
  wrap: [".kscc", "kscCc", "ksccc", "..kCc", "..ksk"],
  toga: ["kccds", "kcCcd", "kcCcc", ".kCcc", "..ksk"],
  armor: ["kaaad", "kaAaa", "ksccc", "..ktt", "..kok"],
  suit: [".kccd", "kccCd", "kscCc", "..ktt", "..kok"],
  child: [".kccd", ".kcCc", "..kok"],
  childBare: [".kssc", ".kscc", "..ksk"],
  baby: [".kccc", ".kkkk"],
};

/** Three skin tones per birth region; other regions use the European tones. */
export const skinTones: Readonly<Record<string, readonly string[]>> = {
  东亚: ["#ffe0c4", "#f8d0ac", "#f0c49c"],
  东南亚: ["#e8b88c", "#d8a478", "#c8946a"],
  南亚: ["#d8a070", "#c08a5c", "#a8744c"],
  西亚: ["#f0c8a0", "#e0b088", "#d09c74"],
  北非: ["#e0b088", "#c8946a", "#b88058"],
  东非: ["#8a5a40", "#74482f", "#5f3a26"],
  西非: ["#7a4a32", "#643a26", "#52301f"],
  欧洲: ["#ffe4cc", "#ffd8bc", "#f4c8a8"],
  美洲: ["#d8a074", "#c88c60", "#e8b890"],
  大洋洲: ["#c08a5c", "#a8744c", "#d8a070"],
};

export const darkHair = ["#2a2228", "#3a2a2a", "#2a2228", "#33262a"];
export const variedHair = ["#3a2a2a", "#6a4630", "#9a5236", "#c89a4a", "#e0c070", "#b85a34", "#4a3428"];
const greyHair = "#a8a4b0";
const whiteHair = "#eceaf0";

export const colourFamilies: Readonly<Record<string, readonly string[]>> = {
  plain: ["#f4ecd8", "#e0d4b8", "#c8b890", "#a89878", "#d8c8a8"],
  earth: ["#a8744a", "#8a6a44", "#c49a6a", "#7a5a3a", "#b8946a"],
  bright: ["#e85a5a", "#4a8ad8", "#f0b83a", "#5ab86a", "#b86ad8", "#f08a4a", "#3ab8b8"],
  soft: ["#f4a6b8", "#a8c8ec", "#f8d88a", "#b8e0a8", "#d8b8ec", "#ffc8a0"],
  deep: ["#3a4a7a", "#7a2a3a", "#2a5a4a", "#4a3a6a", "#5a4a3a"],
  dark: ["#3a3a48", "#4a4a5a", "#5a4a44", "#2a3a54"],
  white: ["#fbf7ee", "#f0ece0"],
  royal: ["#b8283a", "#6a3aa8", "#e8b830", "#2a4aa8"],
};

export const trimColours = ["#fbf7ee", "#f0c040", "#3a4a7a", "#b8283a", "#fbf7ee"];
export const trousersColours = ["#4a6aa8", "#5a4a44", "#3a3a48", "#8a7a5a"];

/** [name, chance] or [name, chance, "farm"]: a farm hat needs a farming, fishing or herding role. */
export type HatEntry = readonly [string, number] | readonly [string, number, "farm"];

export interface CostumeTable {
  maleHeads: readonly string[];
  femaleHeads: readonly string[];
  maleBodies: readonly string[];
  femaleBodies: readonly string[];
  families: readonly string[];
  hats: readonly HatEntry[];
}

function costume(
  maleHeads: string,
  femaleHeads: string,
  maleBodies: string,
  femaleBodies: string,
  families: string,
  hats: readonly HatEntry[] = [],
): CostumeTable {
  const list = (words: string) => words.split(" ");
  return {
    maleHeads: list(maleHeads),
    femaleHeads: list(femaleHeads),
    maleBodies: list(maleBodies),
    femaleBodies: list(femaleBodies),
    families: list(families),
    hats,
  };
}

export const costumeTables: Readonly<Record<ArtCulture, CostumeTable>> = {
  stone: costume("short crop long", "long tails", "bare wrap", "wrap", "earth"),
  china: costume("topknot", "bun long", "robe sash", "robe sash", "plain soft deep", [["conical", 0.25, "farm"]]),
  qing: costume("crop bald", "bun", "robe sash", "robe sash", "deep plain soft", [
    ["conical", 0.25, "farm"],
    ["skullcap", 0.3],
  ]),
  republic: costume("short crop", "bob bun", "robe suit", "dress robe", "deep dark plain soft"),
  korea: costume("topknot", "bun long", "robe", "robe dress", "white soft", [["gat", 0.35]]),
  japan: costume("topknot crop", "bun long", "sash", "sash", "deep plain soft", [["conical", 0.2, "farm"]]),
  india: costume("short turban", "long scarf", "wrap robe", "robe dress", "bright white"),
  seasia: costume("short crop", "long bun", "wrap bare", "dress robe", "bright earth", [["conical", 0.3, "farm"]]),
  mesopotamia: costume("short long", "long scarf", "wrap toga", "robe", "plain earth"),
  persia: costume("turban short", "scarf long", "robe sash", "robe", "bright deep"),
  arab: costume("turban hood", "scarf", "robe", "robe", "white plain deep"),
  ottoman: costume("turban short", "scarf", "robe sash", "robe", "bright deep", [["fez", 0.3]]),
  swahili: costume("crop turban", "scarf bun", "robe wrap", "dress robe", "white bright"),
  eastafrica: costume("crop bald", "crop bun", "wrap toga", "dress wrap", "bright earth"),
  westafrica: costume("crop afro", "afro scarf", "robe wrap", "dress", "bright"),
  egypt: costume("short crop bald", "long bob", "bare wrap", "dress", "white"),
  classical: costume("short crop", "bun long", "toga", "robe toga", "white plain"),
  medieval: costume("short bob hood", "long scarf hood", "shirt robe", "dress", "earth deep plain"),
  renaissance: costume("bob short", "bun long", "shirt suit", "dress", "deep royal earth", [["beret", 0.3]]),
  georgian: costume("bob short", "bun long", "suit", "dress", "deep soft royal", [["tricorn", 0.3]]),
  victorian: costume("short crop", "bun", "suit shirt", "dress", "dark deep", [
    ["tophat", 0.3],
    ["flatcap", 0.25],
  ]),
  interwar: costume("short crop", "bob bun", "suit shirt", "dress", "dark deep earth", [
    ["flatcap", 0.25],
    ["fedora", 0.2],
  ]),
  modern: costume("short crop", "long bob tails bun", "shirt", "shirt dress", "bright soft dark white", [
    ["cap", 0.12],
  ]),
  modernRural: costume("short crop", "long bob scarf", "shirt", "shirt dress", "earth bright plain", [["straw", 0.4]]),
  mesoamerica: costume("short long", "long tails", "bare wrap", "dress", "white bright", [["feather", 0.2]]),
  andes: costume("short bob", "tails long", "robe shirt", "dress", "bright earth", [["chullo", 0.4]]),
  oceania: costume("afro short long", "long afro", "bare wrap", "wrap dress", "earth bright", [["flower", 0.3]]),
};

/** A sprite drawn relative to the figure: dx from its left edge, dy from its anchor row. */
export interface FigureSprite {
  rows: readonly string[];
  dx: number;
  dy: number;
  palette: Palette;
}

const wigRows = ["..wwwwww..", ".wwwwwwww.", "wwww..wwww", "ww......ww", "ww......ww"];

/** Hats: full-width rows, dy counted from the figure's top row. */
export const hatSprites: Readonly<Record<string, FigureSprite>> = {
  conical: {
    rows: ["....yy....", "..yyyyyy..", "yyyYYYYyyy"],
    dx: 0,
    dy: 2,
    palette: { y: "#e8c878", Y: "#c8a458" },
  },
  straw: { rows: ["...yyyy...", "...yYYy...", "yyyyyyyyyy"], dx: 0, dy: 1, palette: { y: "#f0d078", Y: "#b8433a" } },
  skullcap: { rows: ["...kkkk...", "..kaaaak.."], dx: 0, dy: 1, palette: { k: "#2a2430", a: "#3a3448" } },
  gat: { rows: ["...kkkk...", "...kkkk...", "kkkkkkkkkk"], dx: 0, dy: 0, palette: { k: "#2a2430" } },
  fez: { rows: ["...rrrr...", "...rrrr..."], dx: 0, dy: 0, palette: { r: "#c8343a" } },
  beret: { rows: ["..aaaaa...", ".aaaaaaa.."], dx: 0, dy: 1, palette: { a: "#7a2a3a" } },
  tricorn: { rows: ["..kkkkkk..", "kkkkkkkkkk"], dx: 0, dy: 1, palette: { k: "#2a2430" } },
  tophat: { rows: ["...kkkk...", "...kkkk...", "...kkkk...", ".kkkkkkkk."], dx: 0, dy: -1, palette: { k: "#2a2430" } },
  flatcap: { rows: ["..aaaaaa..", ".aaaaaaaaa"], dx: 0, dy: 1, palette: { a: "#6a5a4a" } },
  fedora: {
    rows: ["...aaaa...", "...AAAA...", ".aaaaaaaa."],
    dx: 0,
    dy: 0,
    palette: { a: "#5a4a44", A: "#2a2430" },
  },
  cap: { rows: ["..aaaaaa..", ".aaaaaaaaa"], dx: 0, dy: 1, palette: { a: "#e85a5a" } },
  feather: {
    rows: [".g.r.y.r.g", ".g.r.y.r.g", "..gggggg.."],
    dx: 0,
    dy: -1,
    palette: { g: "#3ab86a", r: "#e85a5a", y: "#f0b83a" },
  },
  chullo: {
    rows: ["...rrrr...", "..ryyyyr..", ".rrrrrrrr."],
    dx: 0,
    dy: 1,
    palette: { r: "#d8433a", y: "#f0b83a" },
  },
  flower: { rows: [".t........", "tyt.......", ".t........"], dx: 1, dy: 3, palette: { t: "#ff7aa8", y: "#ffe066" } },
  crown: { rows: ["..g.gg.g..", "..gggggg.."], dx: 0, dy: 0, palette: { g: "#f0c040" } },
  laurel: { rows: ["..g....g..", ".g......g."], dx: 0, dy: 2, palette: { g: "#5ab86a" } },
  wig: { rows: wigRows, dx: 0, dy: 1, palette: { w: "#f0ece4" } },
};

/** Hand-held items: dy counted from row 21 of the scene, whatever the figure's height. */
export const itemSprites: Readonly<Record<string, FigureSprite>> = {
  hoe: { rows: [".mm", ".n.", ".n.", ".n.", ".n.", ".n."], dx: 10, dy: 7, palette: { m: "#9aa3a8", n: "#8a6a44" } },
  spear: {
    rows: [".m.", ".m.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n."],
    dx: 10,
    dy: 4,
    palette: { m: "#c8d0d8", n: "#8a6a44" },
  },
  rod: { rows: ["...n", "..n.", ".n..", ".n..", ".n..", ".n.."], dx: 9, dy: 7, palette: { n: "#8a6a44" } },
  staff: { rows: [".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n."], dx: 10, dy: 6, palette: { n: "#8a6a44" } },
  book: { rows: ["kkk", "kbk", "kkk"], dx: 9, dy: 10, palette: { k: "#3b2433", b: "#c8443a" } },
  fan: {
    rows: [".kkk.", "kfffk", "kfFfk", ".kfk.", "..n.."],
    dx: 8,
    dy: 8,
    palette: { k: "#3b2433", f: "#ffffff", F: "#dcd8e8", n: "#a0703f" },
  },
  cane: { rows: ["kk.", ".k.", ".k.", ".k.", ".k."], dx: 9, dy: 9, palette: { k: "#6a4a30" } },
  sword: {
    rows: [".m.", ".m.", ".m.", ".m.", "ggg", ".n."],
    dx: 10,
    dy: 6,
    palette: { m: "#d8e0e8", g: "#e8b830", n: "#6a4a30" },
  },
  lyre: { rows: ["g.g", "ggg", ".g."], dx: 9, dy: 9, palette: { g: "#e8b830" } },
  ball: { rows: [".w.", "wkw", ".w."], dx: 9, dy: 11, palette: { w: "#ffffff", k: "#3a3a44" } },
  flask: {
    rows: [".w.", ".w.", "gGg", "ggg"],
    dx: 9,
    dy: 9,
    palette: { w: "#e4f0f8", g: "#6ad0a8", G: "#a8f0d0" },
  },
  slate: {
    rows: ["nnnn", "nkwn", "nwkn", "nnnn"],
    dx: 9,
    dy: 10,
    palette: { n: "#a0703f", k: "#2f3a34", w: "#f4f0e6" },
  },
  scroll: { rows: ["www", "wkw", "www"], dx: 9, dy: 10, palette: { w: "#f4ecd8", k: "#8a6a44" } },
  palette: {
    rows: [".nn", "nrb", "nny"],
    dx: 9,
    dy: 10,
    palette: { n: "#c49a6a", r: "#e85a5a", b: "#4a8ad8", y: "#f0b83a" },
  },
  note: { rows: [".kk", ".k.", "kk."], dx: 10, dy: 8, palette: { k: "#3b2433" } },
};

export interface FigureDesign {
  /** The figure's rows, 10 characters each, top to bottom. */
  full: string[];
  pal: Record<string, string>;
  hat: string | null;
  item: string | null;
  beard: boolean;
  /** The hair colour, also the beard's. */
  hair: string;
  culture: ArtCulture;
  /** Rows of the head: 9, or 8 for a baby. */
  headRows: number;
  baby: boolean;
}

const has = (textValue: string, words: readonly string[]): boolean => words.some((word) => textValue.includes(word));

/** The art culture a card's scene and costume follow; no draws. */
export function artCulture(card: PortraitCard): ArtCulture {
  const { year, profile } = card;
  const country = card.historical?.country ?? "";
  if (card.id === specialFamousNumber && year >= 1912) return "republic";
  if (year >= 1945) return has(card.role, ["农", "牧", "渔", "采集", "猎"]) ? "modernRural" : "modern";
  if (profile === "early" || year < -8000) return "stone";
  if (country === "KR" || country === "KP" || profile === "korea") return "korea";
  if (profile === "eastafrica") return "eastafrica";
  if (profile === "vietnam" || profile === "thai" || profile === "filipino") return "seasia";
  if (profile === "southasiaMuslim") return "india";
  if (profile === "turkish") return year >= 1450 && year < 1923 ? "ottoman" : "arab";
  if (country === "JP" || profile === "japan") return year >= 1890 ? "interwar" : "japan";
  if (profile === "chinaEarly" || profile === "chinaImperial" || profile === "chinaModern") {
    return year >= 1912 ? "republic" : year >= 1645 ? "qing" : "china";
  }
  if (profile === "india" || profile === "tamil") return "india";
  if (profile === "southeast" || profile === "indoModern") return "seasia";
  if (profile === "westAncient") return "mesopotamia";
  if (profile === "iran" || profile === "persian") return "persia";
  if (profile === "west") return year >= 1450 && year < 1923 ? "ottoman" : "arab";
  if (profile === "swahili") return "swahili";
  if (profile === "africa") return card.region === "东非" ? "eastafrica" : "westafrica";
  if (profile === "egypt") return "egypt";
  if (profile === "nileLate") return year < 400 ? "classical" : "arab";
  if (profile === "mediterranean") return year < 500 ? "classical" : "medieval";
  if (profile === "americaEarly") return "mesoamerica";
  if (profile === "andes") return "andes";
  if (profile === "ocean") return "oceania";
  if (year < 1500) return "medieval";
  if (year < 1690) return "renaissance";
  if (year < 1800) return "georgian";
  if (year < 1914) return "victorian";
  return "interwar";
}

const keepsHair = ["bald", "turban", "hood", "nemes", "helmet", "scarf", "topknot"];
const farmRole = ["农", "耕", "渔", "牧"];
const beardyCultures = ["arab", "persia", "ottoman", "mesopotamia", "medieval", "classical", "china", "victorian"];
const scrollCultures = ["china", "qing", "japan", "korea", "classical", "medieval", "arab", "persia", "india"];
const childHeadSwap = ["helmet", "turban", "nemes", "bald", "topknot", "bun"];
const religiousColours = [...colourFamilies.plain!, ...colourFamilies.white!, "#e8923a", "#8a2a3a"];
const glassesRows = ["ksggssggsk", "ksgeggegsk", "ksggssggsk"];

function mirror(half: string): string {
  return half + Array.from(half).reverse().join("");
}

/** The card's facts that every step of a figure reads. */
interface FigureFacts {
  card: PortraitCard;
  years: number;
  male: boolean;
  culture: ArtCulture;
  table: CostumeTable;
}

/** What a figure wears and holds, as the steps decide it one after another. */
interface Outfit {
  skin: string;
  hair: string;
  head: string;
  body: string;
  family: string;
  clothing: string;
  trim: string;
  trousers: string;
  hat: string | null;
  item: string | null;
}

/** The figure's rows by age: a baby's, a child's or an adult's, with the adult man's beard. */
interface AgeShape {
  halves: readonly string[];
  headRows: number;
  beard: boolean;
  baby: boolean;
}

/** The ten draws every figure takes: skin, hair, greying, head, body, colour family, clothing, trim, trousers, accent. */
function drawBaseOutfit(r: Stream, facts: FigureFacts): Outfit {
  const { card, years, male, table } = facts;
  const { profile, region } = card;
  const skin = pickOne(r, skinTones[region] ?? skinTones.欧洲!);
  const varied =
    region === "欧洲" ||
    (region === "美洲" && (profile === "north" || profile === "spanish")) ||
    (region === "大洋洲" && profile === "north");
  let hair = pickOne(r, varied ? variedHair : darkHair);
  const greying = r();
  if (years >= 68 || (years >= 52 && greying < (years - 48) / 22)) hair = years >= 66 ? whiteHair : greyHair;
  const head = pickOne(r, male ? table.maleHeads : table.femaleHeads);
  const body = pickOne(r, male ? table.maleBodies : table.femaleBodies);
  const family = pickOne(r, table.families);
  const clothing = pickOne(r, colourFamilies[family]!);
  const trim = pickOne(r, trimColours);
  const trousers = pickOne(r, trousersColours);
  pickOne(r, colourFamilies.bright!); // the accent: drawn, never shown
  return { skin, hair, head, body, family, clothing, trim, trousers, hat: null, item: null };
}

/** A man from 40 may go bald (one draw), unless his head style keeps its hair or headwear. */
function balding(r: Stream, facts: FigureFacts, outfit: Outfit): void {
  const { years, male } = facts;
  if (male && years >= 40 && !keepsHair.includes(outfit.head) && r() < (years - 35) / 90) outfit.head = "bald";
}

/** The culture's hats in order, one draw each until one is worn (farm hats only for farming roles); a Georgian wig. */
function chooseHat(r: Stream, facts: FigureFacts, outfit: Outfit): void {
  const { card, male, culture, table } = facts;
  const farming = has(card.role, farmRole);
  for (const [name, chance, farm] of table.hats) {
    if (farm && !farming) continue;
    if (r() < chance) {
      outfit.hat = name;
      break;
    }
  }
  const historical = card.historical;
  if (culture === "georgian" && male && historical && historical.categoryIndex !== 3) outfit.hat = "wig";
}

/** A historical figure's dress by category: rulers, generals, clergy, thinkers and scholars. */
function dressByCategory(r: Stream, facts: FigureFacts, outfit: Outfit, historical: PortraitHistory): void {
  const { card, male, culture } = facts;
  const { year, profile } = card;
  const category = historical.categoryIndex;
  const early = year < 1900;
  if (category === 2 && year < 1800 && profile !== "north" && profile !== "spanish") {
    if (culture === "egypt" && male) {
      outfit.head = "nemes";
      outfit.hat = null;
    } else {
      outfit.hat = male && culture === "classical" ? "laurel" : "crown";
    }
    outfit.clothing = pickOne(r, colourFamilies.royal!);
    outfit.trim = "#f0c040";
    if (outfit.body === "bare" || outfit.body === "wrap") outfit.body = "robe";
  } else if (category === 3) {
    if (early) {
      outfit.head = "helmet";
      outfit.body = "armor";
      outfit.item = culture === "china" || culture === "japan" || culture === "korea" ? "spear" : "sword";
      outfit.hat = null;
    } else {
      outfit.clothing = pickOne(r, ["#5a6a4a", "#4a5a7a", "#6a6a5a"]);
      outfit.hat = "flatcap";
    }
  } else if (category === 5) {
    outfit.clothing = pickOne(r, religiousColours);
    if (outfit.body !== "robe" && outfit.body !== "toga") outfit.body = "robe";
    outfit.item = "staff";
    outfit.hat = null;
  } else if (category === 1) {
    outfit.item = "scroll";
  } else if (category === 4) {
    outfit.item = early ? "scroll" : null;
  }
}

/** A historical figure's item (and an athlete's kit) by occupation; the fan goes to its one holder. */
function dressByOccupation(r: Stream, facts: FigureFacts, outfit: Outfit, historical: PortraitHistory): void {
  const { card, culture } = facts;
  const year = card.year;
  const early = year < 1900;
  const job = historical.occupation;
  if (has(job, ["SOCCER", "BASKETBALL", "TENNIS", "ATHLETE", "CRICKET", "BOXER", "SWIMMER", "FOOTBALL"])) {
    outfit.body = "shirt";
    outfit.clothing = pickOne(r, colourFamilies.bright!);
    outfit.trousers = "#fbf7ee";
    outfit.item = "ball";
    outfit.hat = null;
  } else if (has(job, ["PAINTER", "SCULPTOR", "COMIC", "ARCHITECT", "DESIGNER"])) {
    outfit.item = "palette";
  } else if (has(job, ["COMPOSER", "MUSICIAN", "SINGER"])) {
    outfit.item = culture === "classical" ? "lyre" : "note";
  } else if (has(job, ["WRITER", "JOURNALIST", "PHILOSOPHER", "HISTORIAN"])) {
    outfit.item = early && scrollCultures.includes(culture) ? "scroll" : "book";
  } else if (has(job, ["CHEMIST", "BIOLOGIST", "PHYSICIAN"])) {
    outfit.item = year < 1600 ? "scroll" : "flask";
  } else if (
    has(job, ["PHYSICIST", "INVENTOR", "ENGINEER", "MATHEMATICIAN", "ASTRONOMER", "COMPUTER"]) ||
    (historical.categoryIndex === 0 && outfit.item === null)
  ) {
    outfit.item = year < 1600 ? "scroll" : "slate";
  }
  if (historical.qid === fanHolderQid) outfit.item = "fan";
}

/** An ordinary adult's tool by role; a soldier before 1900 wears armour. No draws. */
function equipByRole(facts: FigureFacts, outfit: Outfit): void {
  const { role, year } = facts.card;
  if (has(role, ["农", "耕"])) outfit.item = "hoe";
  else if (role.includes("渔")) outfit.item = "rod";
  else if (has(role, ["兵", "士卒", "武士", "卫", "军"])) {
    outfit.item = "spear";
    if (year < 1900 && year > -3000) {
      outfit.head = "helmet";
      outfit.body = "armor";
      outfit.hat = null;
    }
  } else if (has(role, ["牧", "猎"])) outfit.item = year < 1900 ? "spear" : "staff";
  else if (has(role, ["书", "学", "师", "文", "僧", "吏"])) outfit.item = year < 1900 ? "scroll" : null;
}

/** The two fixed figures' outfits from 24 years on; true when the last card's outfit (with glasses) is worn. */
function fixedOutfit(facts: FigureFacts, outfit: Outfit): boolean {
  const { card, years } = facts;
  const special = card.id === specialFamousNumber && years >= 24;
  const lastOutfit = card.id === lastCardNumber && years >= 24;
  if (special) {
    outfit.head = "bald";
    outfit.body = "suit";
    outfit.clothing = "#59634a";
    outfit.trim = "#c5b28a";
    outfit.trousers = "#454d3b";
    outfit.hat = null;
    outfit.item = years >= 70 ? "cane" : null;
  }
  if (lastOutfit) {
    outfit.head = "crop";
    outfit.body = "suit";
    outfit.clothing = "#293c58";
    outfit.trim = "#b83b50";
    outfit.trousers = "#2a344b";
    outfit.hat = null;
    outfit.item = "book";
  }
  return lastOutfit;
}

/**
 * The rows by age: a baby is bald and holds nothing; a child swaps some head
 * styles, keeps only field hats and holds nothing; an adult man from 24 may
 * have a beard (one draw; never the two fixed figures).
 */
function shapeByAge(r: Stream, facts: FigureFacts, outfit: Outfit, lastOutfit: boolean): AgeShape {
  const { card, years, male, culture } = facts;
  const baby = years < 1.5;
  if (baby) {
    outfit.head = "bald";
    outfit.body = "baby";
    outfit.hat = null;
    outfit.item = null;
    return { halves: [...headStyles.bald!.slice(1), ...bodyStyles.baby!], headRows: 8, beard: false, baby };
  }
  let beard = false;
  if (years < 12) {
    if (childHeadSwap.includes(outfit.head)) outfit.head = male ? "crop" : "tails";
    outfit.body = outfit.body === "bare" || outfit.body === "wrap" ? "childBare" : "child";
    if (outfit.hat !== "conical" && outfit.hat !== "straw") outfit.hat = null;
    outfit.item = null;
  } else if (male && years >= 24 && card.id !== specialFamousNumber && !lastOutfit) {
    const chance = (beardyCultures.includes(culture) ? 0.55 : 0.2) + (years >= 55 ? 0.2 : 0);
    beard = r() < chance;
  }
  return { halves: [...headStyles[outfit.head]!, ...bodyStyles[outfit.body]!], headRows: 9, beard, baby };
}

/** The colour of cloth headwear (one draw from the outfit's family or white), gold for the nemes, else steel. */
function headwearColour(r: Stream, outfit: Outfit): string {
  const head = outfit.head;
  if (head === "scarf" || head === "hood" || head === "turban") {
    return pickOne(r, [...colourFamilies[outfit.family]!, ...colourFamilies.white!]);
  }
  return head === "nemes" ? "#e8b830" : "#aab4c0";
}

/** The palette of the figure's row letters; armour is steel, and the last card's figure has its own skin. */
function figurePalette(outfit: Outfit, headwear: string, lastOutfit: boolean): Record<string, string> {
  const { hair, skin, head, clothing } = outfit;
  const palette: Record<string, string> = {
    k: "#3b2433",
    h: hair,
    H: mixHex(hair, "#ffffff", 0.22),
    s: skin,
    S: mixHex(skin, "#b8604a", 0.25),
    e: "#3b2433",
    p: mixHex(skin, "#ff7a8a", 0.45),
    a: headwear,
    A: head === "nemes" ? "#3a5aa8" : mixHex(headwear, "#ffffff", 0.3),
    c: clothing,
    C: mixHex(clothing, "#3b2433", 0.16),
    d: outfit.trim,
    t: outfit.trousers,
    o: "#5a4038",
    g: "#514442",
  };
  if (outfit.body === "armor") {
    palette.a = "#aab4c0";
    palette.A = "#d8e0e8";
  }
  if (lastOutfit) {
    palette.s = "#f2be94";
    palette.p = "#d99479";
  }
  return palette;
}

/**
 * The look of the person of a card. The stream is the card's figure stream;
 * tests hand in a counting wrapper around it.
 */
export function designFigure(card: PortraitCard, r: Stream = seededRandom(card.id, figureSalt)): FigureDesign {
  const culture = artCulture(card);
  const facts: FigureFacts = {
    card,
    years: card.age / 12,
    male: !card.female,
    culture,
    table: costumeTables[culture] ?? costumeTables.modern,
  };
  const outfit = drawBaseOutfit(r, facts);
  balding(r, facts, outfit);
  chooseHat(r, facts, outfit);
  const historical = card.historical ?? null;
  if (historical) {
    dressByCategory(r, facts, outfit, historical);
    dressByOccupation(r, facts, outfit, historical);
  } else if (facts.years >= 14) {
    equipByRole(facts, outfit);
  }
  if (facts.years >= 70 && outfit.item === null) outfit.item = "cane";
  const lastOutfit = fixedOutfit(facts, outfit);
  const { halves, headRows, beard, baby } = shapeByAge(r, facts, outfit, lastOutfit);

  const full = halves.map(mirror);
  if (lastOutfit) full.splice(5, 3, ...glassesRows);
  const headwear = headwearColour(r, outfit);
  if (baby) outfit.hair = outfit.skin;
  const pal = figurePalette(outfit, headwear, lastOutfit);
  const { hat, item, hair } = outfit;
  return { full, pal, hat, item, beard, hair, culture, headRows, baby };
}
