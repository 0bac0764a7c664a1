// Checking a save file down to its last card before it may replace anything:
// the envelope, the checksum, every card key, list and map, the pending and
// parked draws, and finally that the rest of the progress is already exactly
// what the game's own loader makes of it. Nothing here writes the live game
// state or the stored save; a refusal is an error with a fixed text.

import { checkedCardRows } from "../binder/views/binder";
import { exactPackKeyPattern, packCatalogue, packCountOf, packIdOf } from "../draw/catalogue";
import { excludedNumbers, famousByNumber } from "../figures/lookup";
import { languageList } from "../i18n/languages";
import { formatCount } from "../lib/format";
import { nextTurn } from "../lib/slices";
import { isPlainObject, isSafeIntIn } from "../lib/values";
import { cardFromKey } from "../people/card";
import { lifespanOf, personWithOverrides } from "../people/person";
import type { BasePerson } from "../people/types";
import { wishIdCount } from "../people/wishes";
import { cardNumberOf, cardWordOf, keysPerPage } from "../state/cardKey";
import { type CardWishMap, type CollectionProxy, pageBytesOf, wishMapFor } from "../state/collection";
import { deviceOnlyMembers, gameState, isCardKey, isPackKey, loadState, parkedLimit } from "../state/gameState";
import { preferenceKeys, progressSchemaKey } from "../state/persistence";
import { decodeCompactKeys } from "../state/saveCodec";
import { storageFlags } from "../state/storageFlags";
import type { TrophySummary } from "../state/trophySummary";
import { rulesetTag } from "../state/version";
import { saveChecksum } from "./crc";
import { maxImportCards, type ReportCall, saveFormat, saveFormatVersion } from "./format";
import { refuse, transferTexts } from "./texts";

const envelopeMembers = [
  "format",
  "version",
  "ruleset",
  "progressSchema",
  "clientVersion",
  "exportedAt",
  "preferences",
  "save",
] as const;

/** The six members the single file's checksum covers, besides their order. */
const checkedMembers = new Set(["ruleset", "progressSchema", "clientVersion", "exportedAt", "preferences", "save"]);

const drawMembers = new Set(["cards", "pack", "queue", "rest", "wishId", "name"]);
const restMembers = new Set(["key", "wishId", "queue", "tier"]);
const languageCodes = new Set(languageList.map(([code]) => code));
const authorNoteKey = preferenceKeys[1]!;

/** What an import gives: the checked progress, its preferences and, from a chunked file, its trophy summary. */
export interface ImportResult {
  data: ImportedProgress;
  prefs: Record<string, string>;
  trophy?: TrophySummary;
}

/** A checked progress: the 25 members, the collection as a card-store collection with its wish map. */
export type ImportedProgress = Record<string, unknown> & {
  keys: CollectionProxy;
  cardWishes: CardWishMap;
  draws: number;
  level: { lv: number };
};

/** The member names of the live game state (an import must hold exactly these). */
export function liveMembers(): string[] {
  return Object.keys(gameState).filter((name) => !deviceOnlyMembers.has(name));
}

function onlyMembers(value: Record<string, unknown>, allowed: ReadonlySet<string>): boolean {
  for (const name of Object.keys(value)) if (!allowed.has(name)) return false;
  return true;
}

/** Parses one JSON text; anything that is not JSON is refused as unreadable. */
export function parseSaveJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return refuse(transferTexts.badJson);
  }
}

/** The `preferences` of an envelope: only the two preference keys, each with a value the game writes. */
export function checkPreferences(value: unknown): Record<string, string> {
  if (!isPlainObject(value) || !onlyMembers(value, new Set(preferenceKeys))) refuse(transferTexts.invalid);
  const lang = value["kindred-lang"];
  if (Object.hasOwn(value, "kindred-lang") && !(typeof lang === "string" && languageCodes.has(lang))) {
    refuse(transferTexts.invalid);
  }
  const note = value[authorNoteKey];
  if (Object.hasOwn(value, authorNoteKey) && note !== "seen" && note !== "visited") refuse(transferTexts.invalid);
  return value as Record<string, string>;
}

/** The envelope rules, in order; `additions` are the member names the form adds. */
export function checkEnvelope(
  value: unknown,
  additions: readonly string[],
): { file: Record<string, unknown>; prefs: Record<string, string> } {
  // A value that does not name this game's save format is no save of ours at all; one that does, with
  // another version, ruleset or schema, is a save of other rules.
  if (!isPlainObject(value) || value.format !== saveFormat) refuse(transferTexts.notASave);
  if (
    value.version !== saveFormatVersion ||
    value.ruleset !== rulesetTag ||
    value.progressSchema !== progressSchemaKey
  ) {
    refuse(transferTexts.incompatible);
  }
  if (!onlyMembers(value, new Set([...envelopeMembers, ...additions]))) refuse(transferTexts.invalid);
  const { clientVersion, exportedAt } = value;
  if (
    typeof clientVersion !== "string" ||
    clientVersion.length > 80 ||
    clientVersion.trim() === "" ||
    !isExactMoment(exportedAt) ||
    !isPlainObject(value.save)
  ) {
    refuse(transferTexts.invalid);
  }
  return { file: value, prefs: checkPreferences(value.preferences) };
}

/** A text of at most 32 units that is exactly its moment's ISO-8601 UTC text with milliseconds. */
function isExactMoment(value: unknown): boolean {
  if (typeof value !== "string" || value.length > 32) return false;
  const time = Date.parse(value);
  return Number.isFinite(time) && new Date(time).toISOString() === value;
}

/**
 * A pack key as saves carry it: the exact form (an id, a colon and 1, 3, 5
 * or 10), an id the catalogue holds, and for a famous pack the count 1.
 */
export function isSavedPackKey(value: unknown): value is string {
  if (typeof value !== "string" || !exactPackKeyPattern.test(value) || !isPackKey(value)) return false;
  const record = packCatalogue.get(packIdOf(value));
  if (record === undefined) return false;
  return record.famous === undefined || value.endsWith(":1");
}

/**
 * True when a parsed value holds a number beyond ±2^53: its text named an
 * integer that no reader gets back exactly, so its checksum could never fit.
 */
export function holdsInexactNumber(value: unknown): boolean {
  const pending = [value];
  while (pending.length > 0) {
    const next = pending.pop();
    if (typeof next === "number") {
      if (Math.abs(next) > Number.MAX_SAFE_INTEGER) return true;
    } else if (next !== null && typeof next === "object") {
      for (const inner of Object.values(next)) pending.push(inner);
    }
  }
  return false;
}

/** The single JSON file: parse, envelope, numbers, checksum over the parsed members, collection, then the progress. */
export async function readJsonSave(text: string, report: ReportCall): Promise<ImportResult> {
  const parsed = parseSaveJson(text);
  if (holdsInexactNumber(parsed)) refuse(transferTexts.numberTooLarge);
  const { file, prefs } = checkEnvelope(parsed, ["checksum"]);
  const covered: Record<string, unknown> = {};
  for (const name of Object.keys(file)) if (checkedMembers.has(name)) covered[name] = file[name];
  if (typeof file.checksum !== "string" || saveChecksum(JSON.stringify(covered)) !== file.checksum) {
    refuse(transferTexts.checksum);
  }
  const save = file.save as Record<string, unknown>;
  if (typeof save.keys !== "string") refuse(transferTexts.invalid);
  if (save.keys.length / 8 > maxImportCards) refuse(transferTexts.tooManyCards);
  // Parsing and the checksum are one task; the page runs in between before the cards are decoded.
  report();
  await pause();
  const collection = decodeCompactKeys(save.keys);
  const data = await validateSave(save, collection, false, report);
  return { data, prefs };
}

// ---------------------------------------------------------------------------
// The progress

/**
 * Yields to the page's event loop: its next task, a message to itself (a
 * chain of zero-delay timers would wait 4 ms a link, a quarter of every
 * 12 ms run of checking).
 */
export function pause(): Promise<void> {
  return nextTurn();
}

/** The lifespans of card numbers as the check asks them: figures kept for the whole check, others per run. */
class LifespanLookup {
  private readonly famous = new Map<number, number>();
  private lastNumber = -1;
  private lastSpan = 0;

  private lastPerson: BasePerson | null = null;

  /** The person of a card number (built without remembering its name), for a check that needs more than the lifespan. */
  person(number: number): BasePerson {
    if (this.lastPerson?.id !== number) this.lastPerson = personWithOverrides(number, true);
    return this.lastPerson;
  }

  /** True when a card of this number may show this age (age 0 always). */
  allows(number: number, age: number): boolean {
    if (age === 0) return true;
    if (number !== this.lastNumber) {
      this.lastNumber = number;
      if (famousByNumber.has(number)) {
        let span = this.famous.get(number);
        if (span === undefined) {
          span = lifespanOf(number);
          this.famous.set(number, span);
        }
        this.lastSpan = span;
      } else this.lastSpan = lifespanOf(number);
    }
    return age <= this.lastSpan;
  }
}

/** Positions of the collection already named by a list: a bitmap for long lists, else a set. */
function positionMarks(listLength: number, cards: number): { mark(position: number): boolean } {
  if (listLength > cards / 64) {
    const bits = new Uint8Array(Math.ceil(cards / 8));
    return {
      mark(position) {
        const bit = 1 << (position & 7);
        const seen = (bits[position >>> 3]! & bit) !== 0;
        bits[position >>> 3]! |= bit;
        return !seen;
      },
    };
  }
  const seen = new Set<number>();
  return {
    mark(position) {
      if (seen.has(position)) return false;
      seen.add(position);
      return true;
    },
  };
}

function isWishIdIn(value: unknown, min: number): value is number {
  return isSafeIntIn(value, min, wishIdCount() - 1);
}

function isShortName(value: unknown): value is string {
  return typeof value === "string" && value.length <= 20;
}

/** The refusal of a file that breaks a rule of the progress. */
function invalid(): never {
  return refuse(transferTexts.invalid);
}

/** The members of a progress that the checks after its member set read. */
interface ProgressShapes {
  packs: Record<string, unknown>;
  parked: Record<string, unknown>;
  drama: unknown;
}

/**
 * The page's turns while long lists are checked: after 12 ms of checking the
 * status line is reported and the page runs before the check goes on.
 */
class CheckPacer {
  private lastReport = performance.now();
  private lastPause = this.lastReport;

  constructor(private readonly report: ReportCall) {}

  /** Between runs of a list: a turn once 12 ms have passed since the last report. */
  async breathe(): Promise<void> {
    if (performance.now() - this.lastReport < 12) return;
    this.report();
    await pause();
    this.lastReport = performance.now();
  }

  /**
   * Inside a page of cards: a turn once 12 ms have passed since the last
   * pause. The status line keeps its count of whole pages.
   */
  async breatheWithinPage(): Promise<void> {
    if (performance.now() - this.lastPause < 12) return;
    this.report();
    await pause();
    this.lastPause = performance.now();
  }

  /** After a page of cards: once 12 ms have passed since the last report, the count checked so far, and a turn. */
  async afterPage(checked: number, total: number): Promise<void> {
    if (performance.now() - this.lastReport < 12) return;
    this.report("正在校验卡片 " + formatCount(checked) + " / " + formatCount(total));
    await pause();
    this.lastReport = performance.now();
    this.lastPause = this.lastReport;
  }
}

/** The member set is exactly the live state's, and the members the later checks read have their shapes. */
function checkMemberShapes(progress: Record<string, unknown>, members: readonly string[]): ProgressShapes {
  const names = Object.keys(progress);
  const wanted = new Set(members);
  if (names.length !== wanted.size || !names.every((name) => wanted.has(name))) invalid();
  const { packs, parked, level, drama, urPity } = progress;
  if (!isPlainObject(packs) || !isPlainObject(parked) || !isPlainObject(level)) invalid();
  // Until the draw area judges the storyline record the loader keeps none, so a file may carry none.
  if (!isPlainObject(drama)) invalid();
  if (!Array.isArray(progress.wishHistory) || !(urPity === -1 || isSafeIntIn(urPity, 0, 500))) invalid();
  return { packs, parked, drama };
}

/**
 * Every card of the collection, from the store's page bytes: a number the
 * game deals and an age its person lives to. Returns the pacer the later
 * list checks share.
 */
async function checkCollectionCards(
  collection: CollectionProxy,
  lifespans: LifespanLookup,
  report: ReportCall,
): Promise<CheckPacer> {
  const total = collection.length;
  if (total > maxImportCards) refuse(transferTexts.tooManyCards);
  // The binder's sort rows of these cards are made from the persons this check builds;
  // a card then costs several times more, and the clock is read more often.
  const sortRows = checkedCardRows(collection);
  const clockStride = sortRows === null ? 3072 : 384;
  const pacer = new CheckPacer(report);
  for (let page = 0; page * keysPerPage < total; page++) {
    const bytes = pageBytesOf(collection, page)!;
    for (let offset = 0; offset < bytes.length; offset += 6) {
      // A page of generated people costs tens of milliseconds in a slower engine: the page also runs inside it.
      if (offset % clockStride === 0 && offset > 0) await pacer.breatheWithinPage();
      const { number, age } = cardWordAt(bytes, offset);
      if (sortRows === null) {
        if (excludedNumbers.has(number) || !lifespans.allows(number, age)) invalid();
      } else {
        if (excludedNumbers.has(number)) invalid();
        const person = lifespans.person(number);
        if (age > 0 && age > person.maxAge) invalid();
        sortRows.add(page * keysPerPage + offset / 6, person, age);
      }
    }
    await pacer.afterPage(Math.min(total, (page + 1) * keysPerPage), total);
  }
  return pacer;
}

/** The card number and age of the six-byte card word at `offset` of a page. */
function cardWordAt(bytes: Uint8Array, offset: number): { number: number; age: number } {
  const high = bytes[offset]! * 256 + bytes[offset + 1]!;
  const low = ((bytes[offset + 2]! * 256 + bytes[offset + 3]!) * 256 + bytes[offset + 4]!) * 256 + bytes[offset + 5]!;
  const word = high * 4294967296 + low;
  const age = word % 2048;
  return { number: (word - age) / 2048, age };
}

/** Favourites and gifted cards: owned cards, each once. */
async function checkCardLists(
  progress: Record<string, unknown>,
  collection: CollectionProxy,
  pacer: CheckPacer,
): Promise<void> {
  const total = collection.length;
  for (const name of ["favorites", "gifted"]) {
    const list = progress[name];
    if (!Array.isArray(list) || list.length > total) invalid();
    const entries = list as unknown[];
    const marks = positionMarks(entries.length, total);
    for (let i = 0; i < entries.length; i++) {
      const entry = entries[i];
      const position = typeof entry === "string" ? collection.indexOf(entry) : -1;
      if (position < 0 || !marks.mark(position)) invalid();
      if ((i & 1023) === 1023) await pacer.breathe();
    }
  }
}

/** The wishes, names and past lives of owned cards, each map from card keys to a value the game writes. */
async function checkCardMaps(
  maps: {
    cardWishes: Record<string, unknown>;
    nameOverrides: Record<string, unknown>;
    pastLives: Record<string, unknown>;
  },
  collection: CollectionProxy,
  pacer: CheckPacer,
): Promise<void> {
  const rules: [Record<string, unknown>, (value: unknown) => boolean][] = [
    [maps.cardWishes, (id) => isWishIdIn(id, 1) && id <= 65535],
    [maps.nameOverrides, isShortName],
    [maps.pastLives, isShortName],
  ];
  for (const [map, valueOk] of rules) {
    const entries = Object.entries(map);
    for (let i = 0; i < entries.length; i++) {
      const [key, value] = entries[i]!;
      if (cardWordOf(key) < 0) refuse(transferTexts.badCardKey);
      if (!collection.includes(key) || !valueOk(value)) invalid();
      if ((i & 1023) === 1023) await pacer.breathe();
    }
  }
}

/** Pack counts, and the market's offers, under exact pack keys. */
function checkPacks(packs: Record<string, unknown>, market: unknown): void {
  for (const [key, count] of Object.entries(packs)) {
    if (!isSavedPackKey(key) || !isSafeIntIn(count, 1)) invalid();
  }
  // Market offers are pack keys that the market shows: exact keys only.
  if (isPlainObject(market) && Array.isArray(market.offers) && !market.offers.every(isSavedPackKey)) invalid();
}

/**
 * The card keys, queues and draws: the storyline's queue, the current pack,
 * the pending draw of that pack, and the parked draws.
 */
function checkDraws(progress: Record<string, unknown>, shapes: ProgressShapes, lifespans: LifespanLookup): void {
  const { packs, parked, drama } = shapes;
  const isDrawKey = (value: unknown): boolean => {
    const word = cardWordOf(value);
    if (word < 0 || !isCardKey(value)) return false;
    const age = word % 2048;
    return lifespans.allows((word - age) / 2048, age);
  };
  const isQueue = (value: unknown): boolean =>
    Array.isArray(value) && value.every((key) => isDrawKey(key) && famousByNumber.has(cardNumberOf(key as string)));
  if (isPlainObject(drama) && !isQueue(drama.queue)) invalid();
  const currentPack = progress.currentPack;
  if (!isSavedPackKey(currentPack)) invalid();
  const checkDraw = (draw: unknown, pack: string): void => {
    if (!isSavedPackKey(pack) || !Object.hasOwn(packs, pack)) invalid();
    if (!isPlainObject(draw) || !onlyMembers(draw, drawMembers) || draw.pack !== pack) invalid();
    const { cards, rest, name, wishId, queue } = draw;
    if (!Array.isArray(cards) || cards.length !== 1 || !isDrawKey(cards[0])) invalid();
    if (!Array.isArray(rest) || rest.length !== packCountOf(pack) - 1) invalid();
    if ((name !== undefined && !isShortName(name)) || !isWishIdIn(wishId, 0) || !isQueue(queue)) invalid();
    for (const entry of rest as unknown[]) {
      if (!isPlainObject(entry) || !onlyMembers(entry, restMembers)) invalid();
      const { key, wishId: entryWish, queue: entryQueue, tier } = entry;
      if (!isDrawKey(key) || !isWishIdIn(entryWish, 0) || !isQueue(entryQueue) || !isSafeIntIn(tier, 0, 4)) invalid();
      if (cardFromKey(key as string).tier !== tier) invalid();
    }
  };
  if (progress.pending !== null) {
    checkDraw(progress.pending, currentPack);
    if (Object.hasOwn(parked, currentPack)) invalid();
  }
  const parkedDraws = Object.entries(parked);
  if (parkedDraws.length > parkedLimit) invalid();
  for (const [pack, draw] of parkedDraws) checkDraw(draw, pack);
}

/**
 * Everything outside the collection, the draws and the maps must already be
 * in the loader's form: the game's own loader reads it (the storage flags it
 * sets are put back) and must give the same data.
 */
function checkLoaderForm(progress: Record<string, unknown>): void {
  const rest: Record<string, unknown> = { ...progress };
  for (const name of ["keys", "favorites", "gifted"]) rest[name] = [];
  for (const name of ["cardWishes", "nameOverrides", "pastLives", "parked"]) rest[name] = {};
  rest.pending = null;
  const { storageFailed, hadStoredState } = storageFlags;
  let same = false;
  try {
    storageFlags.storageFailed = false;
    storageFlags.hadStoredState = false;
    const loaded: Record<string, unknown> = loadState(() => rest, false);
    // What stays on the device is the loader's to fill; a file carries none of it.
    for (const name of deviceOnlyMembers) delete loaded[name];
    same = !storageFlags.storageFailed && storageFlags.hadStoredState && sameSaveData(rest, loaded);
  } catch {
    same = false;
  } finally {
    storageFlags.storageFailed = storageFailed;
    storageFlags.hadStoredState = hadStoredState;
  }
  if (!same) invalid();
}

/** The progress with its collection and the collection's wishes (from the file's map unless already built). */
function withCollection(
  progress: Record<string, unknown>,
  collection: CollectionProxy,
  fileWishes: Record<string, unknown> | undefined,
): ImportedProgress {
  const wishes = fileWishes === undefined ? wishMapFor(collection) : wishMapFor(collection, fileWishes);
  const data = { ...progress } as ImportedProgress;
  data.keys = collection;
  data.cardWishes = wishes;
  return data;
}

/**
 * Checks a progress object from a file against the game's rules and returns
 * it ready for the import: its collection as `keys` and the collection's
 * wish map as `cardWishes`. `chunked` tells that the wishes, names and past
 * lives were already built from the pages.
 */
export async function validateSave(
  progress: Record<string, unknown>,
  collection: CollectionProxy,
  chunked: boolean,
  report: ReportCall,
  members: readonly string[] = liveMembers(),
): Promise<ImportedProgress> {
  const shapes = checkMemberShapes(progress, members);
  const lifespans = new LifespanLookup();
  const pacer = await checkCollectionCards(collection, lifespans, report);
  await checkCardLists(progress, collection, pacer);
  const { cardWishes, nameOverrides, pastLives } = progress;
  if (!isPlainObject(cardWishes) || !isPlainObject(nameOverrides) || !isPlainObject(pastLives)) invalid();
  if (!chunked) await checkCardMaps({ cardWishes, nameOverrides, pastLives }, collection, pacer);

  // The page runs between the checks of the collection and those of the rest.
  report();
  await pause();

  checkPacks(shapes.packs, progress.market);
  checkDraws(progress, shapes, lifespans);
  checkLoaderForm(progress);
  await pause();

  report();
  return withCollection(progress, collection, chunked ? undefined : cardWishes);
}

const forbiddenNames = new Set(["__proto__", "constructor", "prototype"]);

/** Whether two values hold the same data (a is the file's, b the loader's; members b leaves without a value need not be in a). */
export function sameSaveData(a: unknown, b: unknown): boolean {
  if (Array.isArray(a)) {
    return Array.isArray(b) && a.length === b.length && a.every((entry, i) => sameSaveData(entry, b[i]));
  }
  if (isPlainObject(a)) {
    if (!isPlainObject(b)) return false;
    for (const [name, value] of Object.entries(b)) if (value !== undefined && !Object.hasOwn(a, name)) return false;
    for (const [name, value] of Object.entries(a)) {
      if (forbiddenNames.has(name) || !Object.hasOwn(b, name) || !sameSaveData(value, b[name])) return false;
    }
    return true;
  }
  return typeof a === typeof b && a === b;
}
