// The two forms of a save file, written from a game state.
//
// The single JSON file is one line: {"format","version", the six members of J,
// "checksum"}, where J is the compact JSON of {ruleset, progressSchema,
// clientVersion, exportedAt, preferences, save} and the checksum is the
// CRC-32 of J's UTF-8. The chunked file is a magic line and one JSON record a
// line (header, pages of 4,096 cards, favourites and gifted pages, end) with
// a running CRC-32 over every line before the end line.

import { translate } from "../i18n/translate";
import { defineMember } from "../lib/values";
import { keysPerPage } from "../state/cardKey";
import { deviceOnlyMembers, type GameState } from "../state/gameState";
import { exportTrophySummary, maxJsonSaveBytes, progressSchemaKey, readPreferences } from "../state/persistence";
import {
  encodeCompactKeys,
  encodeKeyPage,
  encodeWishPageText,
  namesByWord,
  pagePairs,
  wishObject,
} from "../state/saveCodec";
import { gameVersion, rulesetTag } from "../state/version";
import { crc32Update, crcHex, isOverSize, saveChecksum } from "./crc";
import { refuse, transferTexts } from "./texts";

export const saveFormat = "vessaroon-save";
export const saveFormatVersion = 3;
/** The chunked file's first line, with its line feed. */
export const magicLine = "VESSAROON3\n";
/** The single JSON file is written only for fewer cards than this. */
export const singleFileCardLimit = 65_536;
/** The largest record line, line feed included, in bytes of UTF-8. */
export const maxRecordBytes = 4_194_304;
/** The largest piece of text sent to the shell in one write (262,144 / 3). */
export const maxPieceUnits = 87_381;
/** The largest base64 chunk the shell may answer a read with. */
export const maxShellChunk = 349_528;
/** A picked file is read in slices of this many bytes. */
export const fileSliceBytes = 262_144;
/** The largest `keyCount` the format can carry. */
export const maxHeaderKeyCount = 4_294_967_295;
/**
 * The largest collection an import accepts: far above anything play reaches
 * (a card a pack), and small enough that a crafted file cannot make the page
 * hold more than about 200 MB of card data.
 */
export const maxImportCards = 10_000_000;

/** The members of the collection that the two forms carry apart from the rest of the progress. */
export const collectionMembers = ["keys", "cardWishes", "favorites", "gifted", "nameOverrides", "pastLives"] as const;

export interface SaveEnvelope {
  format: string;
  version: number;
  ruleset: string;
  progressSchema: string;
  clientVersion: string;
  exportedAt: string;
  preferences: Record<string, string>;
}

/** A new envelope for a file written now, with the preferences local storage holds now. */
export function makeEnvelope(
  preferences: Record<string, string> = readPreferences(),
  now: Date = new Date(),
): SaveEnvelope {
  return {
    format: saveFormat,
    version: saveFormatVersion,
    ruleset: rulesetTag,
    progressSchema: progressSchemaKey,
    clientVersion: gameVersion,
    exportedAt: now.toISOString(),
    preferences,
  };
}

/** The progress object of the single file: the state in its own order, the collection as compact keys and a plain wish object. */
function singleFileProgress(state: GameState): Record<string, unknown> {
  const save: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(state)) {
    if (deviceOnlyMembers.has(name)) continue;
    if (name === "keys") defineMember(save, name, encodeCompactKeys(state.keys));
    else if (name === "cardWishes") defineMember(save, name, wishObject(state.keys));
    else defineMember(save, name, value);
  }
  return save;
}

/** The single JSON file's text built from J: format and version in front, the checksum of J at the end. */
export function assembleSingleFile(j: string, checksum: string = saveChecksum(j)): string {
  return `{"format":"${saveFormat}","version":${saveFormatVersion},${j.slice(1, -1)},"checksum":"${checksum}"}`;
}

/** The single JSON file of a state (the caller checks the card count and the size). */
export function singleSaveFile(state: GameState, envelope: SaveEnvelope = makeEnvelope()): string {
  const j = JSON.stringify({
    ruleset: envelope.ruleset,
    progressSchema: envelope.progressSchema,
    clientVersion: envelope.clientVersion,
    exportedAt: envelope.exportedAt,
    preferences: envelope.preferences,
    save: singleFileProgress(state),
  });
  return assembleSingleFile(j);
}

/** The single file when the state may travel in it (fewer than 65,536 cards and within 64 MiB), else null. */
export function singleSaveFileOrNull(state: GameState, envelope?: SaveEnvelope): string | null {
  if (state.keys.length >= singleFileCardLimit) return null;
  const text = singleSaveFile(state, envelope);
  return isOverSize(text, maxJsonSaveBytes) ? null : text;
}

/** The transfer's progress call: with a text it also shows it; it fails when the transfer must stop. */
export type ReportCall = (text?: string) => void;

/**
 * The lines of the chunked file, each with its line feed, each built only
 * when asked for. Every line is measured against the 4 MiB record limit and
 * fed to the running CRC before it is handed on.
 */
export function* chunkedSaveRecords(
  state: GameState,
  report: ReportCall,
  envelope: SaveEnvelope = makeEnvelope(),
): Generator<string, void, undefined> {
  let register = crc32Update(0xffffffff, magicLine);
  const line = (record: unknown): string => {
    const text = JSON.stringify(record) + "\n";
    if (isOverSize(text, maxRecordBytes)) refuse(transferTexts.recordTooLarge);
    register = crc32Update(register, text);
    return text;
  };
  yield magicLine;

  const keys = state.keys;
  const rest: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(state)) {
    if (!(collectionMembers as readonly string[]).includes(name) && !deviceOnlyMembers.has(name)) {
      defineMember(rest, name, value);
    }
  }
  yield line({
    type: "header",
    ...envelope,
    trophy: exportTrophySummary(keys),
    keyCount: keys.length,
    favoriteCount: state.favorites.length,
    giftedCount: state.gifted.length,
    save: rest,
  });

  const names = namesByWord(state.nameOverrides);
  const past = namesByWord(state.pastLives);
  for (let start = 0; start < keys.length; start += keysPerPage) {
    // The progress line writes its counts in plain digits.
    report("正在导出卡片 " + String(start) + " / " + String(keys.length));
    const count = Math.min(keysPerPage, keys.length - start);
    yield line({
      type: "keys",
      start,
      keys: encodeKeyPage(keys, start, count),
      wishes: encodeWishPageText(keys, start / keysPerPage),
      names: pagePairs(keys, start, count, names),
      past: pagePairs(keys, start, count, past),
    });
  }
  for (const type of ["favorites", "gifted"] as const) {
    const list = state[type];
    for (let start = 0; start < list.length; start += keysPerPage) {
      report();
      yield line({ type, start, keys: encodeKeyPage(list, start, Math.min(keysPerPage, list.length - start)) });
    }
  }
  yield JSON.stringify({ type: "end", checksum: crcHex(register) }) + "\n";
}

export type SaveExtension = ".json" | ".cards";

/** The start of a save file's name; the UTC date and the form's extension follow. */
export const saveNameLead = "Vessaryn-存档-";

/** A save file's name in a language ("Vessaryn-Spielstand-2026-12-16.cards"), as the shell's dialogs suggest it. */
export function saveFileName(extension: SaveExtension, now: Date = new Date(), language?: string): string {
  return translate(saveNameLead, language) + now.toISOString().slice(0, 10) + extension;
}

/** The name a browser download is offered under, in the player's language: the UTC date of now and the form's extension. */
export function downloadName(extension: ".json" | ".cards", now: Date = new Date()): string {
  return saveFileName(extension, now);
}
