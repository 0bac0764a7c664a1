// Collects the Chinese source texts that the game shows, from its own tables
// (the model, built headless) and its views (the page skeleton and the view
// sources), in a fixed order. scripts/i18n-keys.ts writes the result to
// data/i18n/keys.ts, and a test compares the two, so a changed or new
// Chinese text shows up as a missing key.

import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { attributeOverrides, courtRoleTimeline, specialRoleTimeline } from "../data/figures/authored/cardFacts";
import { figureOffices } from "../data/figures/authored/offices";
import { packCatalogue, regionGroups } from "../src/draw/catalogue";
import { famousRows, lastCardNumber } from "../src/figures/lookup";
import { authoredProfileOf } from "../src/figures/profiles";
import { talentTable } from "../src/figures/talents";
import { wishTextEnglish } from "../src/figures/wishes";
import { languageLoadFailedText } from "../src/i18n/languageFiles";
import { cjkTest } from "../src/i18n/records";
import { initModel } from "../src/model";
import { regionNames } from "../src/people/cultures";
import { eraTables } from "../src/people/data/eras";
import { historicalPerson } from "../src/people/historical";
import { nationTable, stoneAgeLabel } from "../src/people/nations";
import { specialCards } from "../src/people/person";
import { roleTexts } from "../src/people/roles";
import { commonWishes, famousStageWishes, specialStageWishes, wishById, wishTemplates } from "../src/people/wishes";
import { makerLinks } from "../src/shell/maker";
import { trophyTracks } from "../src/trophies/trophyTracks";

const pageRoot = fileURLToPath(new URL("../", import.meta.url));

/** The title halves, the whole title and the tagline open every key list. */
export const leadingKeys: readonly string[] = ["Vess", "aryn", "Vessaryn", "从地球历史上的所有人类中抽一个！"];

/** Keys of the later layers; kept out of the core, which they follow in the load order. */
export const layerKeys = {
  legendPacks: ["黄金名人包", "欧洲名人包", "亚洲名人包", "美洲名人包", "名人包"],
  aboutLabels: ["关于", "隐私政策", "联系"],
  home: ["主页"],
  batch: ["基础包连抽"],
  investor: ["收藏家"],
  languageLoad: [languageLoadFailedText],
} as const;

/** The two labels of a talent's detail that follow the talents. */
export const talentLabels: readonly string[] = ["生得太早", "可体现于"];

/**
 * View sources whose Chinese strings are shown to players, scanned in this order: folders, then single views. The
 * folders of one entry, each with its views folder, are read as one, their files in name order (the order the key
 * lists were made in); a file listed among the single views is read there, not with its folder.
 */
const viewFolders = [
  ["src/shell"],
  ["src/state"],
  ["src/opening", "src/card", "src/binder"],
  ["src/market"],
  ["src/gifts"],
  ["src/transfer"],
];
const viewFiles = [
  "src/opening/views/nameSheet.ts",
  "src/trophies/views/trophyScreen.ts",
  "src/levels/experience.ts",
  "src/levels/views/levelDialog.ts",
];

/** View sources whose texts are shown as they stand in every language. */
const untranslatedSources = new Set(["sortLabels.ts"]);

const watchedAttribute = /\b(?:aria-label|title|placeholder|alt)="([^"]*)"/g;

/** The texts a player can see in one piece of markup or plain text: text between tags and the four watched attributes. */
export function textsOfMarkup(markup: string): string[] {
  const found: string[] = [];
  for (const match of markup.matchAll(watchedAttribute)) found.push(match[1]!);
  for (const piece of markup.split(/<[^>]*>/)) found.push(piece);
  const texts: string[] = [];
  for (const raw of found) {
    const text = raw.replace(/&nbsp;/g, "\u00a0").replace(/&amp;/g, "&");
    for (const part of text.split(" · ")) {
      const trimmed = part.trim();
      if (trimmed !== "" && cjkTest(trimmed)) texts.push(trimmed);
    }
  }
  return texts;
}

/**
 * The string literals of a TypeScript source, comments skipped. A template
 * literal gives each of its text pieces, and the literals inside its
 * substitutions are read as code.
 */
export function stringLiterals(source: string): string[] {
  const literals: string[] = [];
  // Each reader starts at its opening character and returns the index after its end.
  const readQuoted = (start: number): number => {
    const quote = source[start];
    let j = start + 1;
    let text = "";
    while (j < source.length && source[j] !== quote) {
      if (source[j] === "\\") {
        text += source[j + 1];
        j += 2;
      } else {
        text += source[j];
        j++;
      }
    }
    literals.push(text);
    return j + 1;
  };
  const readTemplate = (start: number): number => {
    let j = start + 1;
    let text = "";
    while (j < source.length && source[j] !== "`") {
      if (source[j] === "\\") {
        text += source[j + 1];
        j += 2;
      } else if (source[j] === "$" && source[j + 1] === "{") {
        literals.push(text);
        text = "";
        j = readCode(j + 2, true);
      } else {
        text += source[j];
        j++;
      }
    }
    literals.push(text);
    return j + 1;
  };
  // Code up to the end of the source, or up to the brace that closes a substitution.
  const readCode = (start: number, inSubstitution: boolean): number => {
    let j = start;
    let depth = 0;
    while (j < source.length) {
      const c = source[j]!;
      if (c === "/" && source[j + 1] === "/") {
        const end = source.indexOf("\n", j);
        j = end < 0 ? source.length : end;
      } else if (c === "/" && source[j + 1] === "*") {
        const end = source.indexOf("*/", j + 2);
        j = end < 0 ? source.length : end + 2;
      } else if (c === '"' || c === "'") {
        j = readQuoted(j);
      } else if (c === "`") {
        j = readTemplate(j);
      } else if (c === "{") {
        depth++;
        j++;
      } else if (c === "}") {
        if (inSubstitution && depth === 0) return j + 1;
        depth--;
        j++;
      } else {
        j++;
      }
    }
    return j;
  };
  readCode(0, false);
  return literals;
}

function viewSources(): string[] {
  const files: string[] = [];
  for (const group of viewFolders) {
    const named = group
      .flatMap((area) => [area, `${area}/views`])
      .filter((folder) => existsSync(join(pageRoot, folder)))
      .flatMap((folder) => readdirSync(join(pageRoot, folder)).map((name) => ({ folder, name })));
    named.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    for (const { folder, name } of named) {
      const single = viewFiles.includes(`${folder}/${name}`);
      if (name.endsWith(".ts") && !name.endsWith(".test.ts") && !untranslatedSources.has(name) && !single) {
        files.push(join(pageRoot, folder, name));
      }
    }
  }
  for (const file of viewFiles) files.push(join(pageRoot, file));
  return files;
}

function interfaceTexts(): string[] {
  // The author's letter is shown only in the Chinese interface.
  const skeleton = readFileSync(join(pageRoot, "static/index.html"), "utf8")
    .replace(/<script[\s\S]*?<\/script>|<style[\s\S]*?<\/style>/g, "")
    .replace(/<div class="dialog-body author-note-copy">[\s\S]*?<\/div>/, "");
  const texts = [...leadingKeys, ...textsOfMarkup(skeleton.slice(skeleton.indexOf("<body")))];
  for (const file of viewSources()) {
    for (const literal of stringLiterals(readFileSync(file, "utf8"))) {
      if (cjkTest(literal)) texts.push(...textsOfMarkup(literal));
    }
  }
  // The labels of the maker's links on the author sheet.
  for (const link of makerLinks) texts.push(link.label);
  // Pack names, shown on the shelves, the pack faces and the result screen.
  for (const pack of packCatalogue.values()) texts.push(pack.name);
  // Trophy track names, on the trophy screen and the banner (their goals are read by the number patterns).
  for (const track of trophyTracks) texts.push(track.name);
  return texts;
}

function vocabularyTexts(): string[] {
  const texts: string[] = [...regionNames];
  for (const literal of stringLiterals(readFileSync(join(pageRoot, "src/people/cultures.ts"), "utf8"))) {
    if (cjkTest(literal)) texts.push(literal);
  }
  const places: string[] = [];
  const titles: string[] = [];
  for (const row of famousRows) {
    const person = historicalPerson(row);
    places.push(person.region, person.place);
    titles.push(person.historical!.title);
  }
  for (const card of specialCards.values()) titles.push(card.role);
  // A figure's role before adulthood, and the titles of the two figures whose
  // roles follow a timeline (the first five court titles are a later layer).
  titles.push(
    "青少年",
    ...specialRoleTimeline.map(([, role]) => role),
    ...courtRoleTimeline.slice(5).map(([, t]) => t),
    ...figureOffices.map(([, , before]) => before),
  );
  const nations: string[] = [];
  for (const row of nationTable.values()) {
    nations.push(row.label);
    if (row.laterLabel !== undefined) nations.push(row.laterLabel);
    for (const [, label] of row.earlierLabels ?? []) if (label !== "") nations.push(label);
  }
  const eras: string[] = [stoneAgeLabel(-20000), stoneAgeLabel(-5000), "史前时期"];
  for (const rows of eraTables.values()) for (const [, label] of rows) eras.push(label);
  return [...texts, ...places, ...titles, ...regionGroups, ...nations, ...eras, ...roleTexts()];
}

/** The wish sentences of the stage pools of particular figures, and the special figure's stage wishes. */
function figureWishTexts(): Set<string> {
  const texts = new Set<string>();
  for (const stages of famousStageWishes.values()) for (const text of stages) if (text !== "") texts.add(text);
  for (const wish of specialStageWishes) texts.add(wish.text);
  return texts;
}

/**
 * The wishes that no translated template makes: the items of the plain
 * lists (a bare "{}" template) and the common wishes, in wish id order.
 * The figures' stage wishes go to the supplement.
 */
function plainWishTexts(): string[] {
  const plain = new Set<string>();
  for (const [template, fillers] of wishTemplates) {
    if (template === "{}") for (const list of fillers) for (const text of list.split("/")) plain.add(text);
  }
  for (const list of commonWishes.values()) for (const wish of list) plain.add(wish.text);
  const figures = figureWishTexts();
  return wishById
    .filter((wish) => wish !== null && plain.has(wish.text) && !figures.has(wish.text))
    .map((w) => w!.text);
}

/** The wish map: each translated template followed by those of its filler lists not listed before. */
export function wishMapTexts(): string[] {
  const texts = new Set<string>();
  for (const [template, fillers] of wishTemplates) {
    if (template === "{}") continue;
    texts.add(template);
    for (const list of fillers) texts.add(list);
  }
  return [...texts];
}

/** The sentences on what a figure's ratings rest on. */
function ratingNotes(): string[] {
  const notes: string[] = [];
  for (const override of attributeOverrides.values()) notes.push(...Object.values(override.why ?? {}));
  return notes;
}

/**
 * Texts after the core, none of them a core key: the regions of the country
 * packs, the notes on figures' ratings, the figures' stage wishes.
 */
function supplementTexts(core: ReadonlySet<string>): string[] {
  const texts = new Set<string>();
  for (const pack of packCatalogue.values()) for (const place of pack.filter?.places ?? []) texts.add(place);
  for (const note of ratingNotes()) texts.add(note);
  for (const text of figureWishTexts()) texts.add(text);
  return [...texts].filter((text) => !core.has(text) && cjkTest(text));
}

/** Figures' own wishes, which English reads from the figures' wish table; the last card's are a later layer. */
function famousWishTexts(core: ReadonlySet<string>): string[] {
  const investor = new Set((authoredProfileOf(lastCardNumber)?.[3] ?? []).map((wish) => wish[1]));
  return [...wishTextEnglish.keys()].filter((text) => !investor.has(text) && !core.has(text));
}

function talentTexts(): string[] {
  const texts: string[] = [];
  for (const talent of talentTable) {
    texts.push(talent.name, talent.description);
    if (talent.examples) texts.push(talent.examples);
  }
  return texts;
}

export interface CollectedKeys {
  core: string[];
  supplement: string[];
  wishMap: string[];
  famousWishes: string[];
  /** The size of each block of the core after duplicates are dropped. */
  blocks: Record<string, number>;
}

/** Every core key in its fixed order; a key met again keeps its first place. */
export function collectKeys(): CollectedKeys {
  initModel();
  const skip = new Set<string>(Object.values(layerKeys).flat());
  const seen = new Set<string>();
  const core: string[] = [];
  const blocks: Record<string, number> = {};
  const blockTexts: [string, string[]][] = [
    ["interface", interfaceTexts()],
    ["vocabulary", vocabularyTexts()],
    ["talents", talentTexts()],
    ["labels", [...talentLabels]],
    ["wishes", plainWishTexts()],
  ];
  for (const [name, texts] of blockTexts) {
    let count = 0;
    for (const text of texts) {
      if (
        skip.has(text) ||
        seen.has(text) ||
        (text !== "Vess" && text !== "aryn" && text !== "Vessaryn" && !cjkTest(text))
      )
        continue;
      seen.add(text);
      core.push(text);
      count++;
    }
    blocks[name] = count;
  }
  const supplement = supplementTexts(seen);
  const wishMap = wishMapTexts().filter((text) => !seen.has(text));
  const famousWishes = famousWishTexts(new Set([...seen, ...supplement]));
  return { core, blocks, supplement, wishMap, famousWishes };
}
