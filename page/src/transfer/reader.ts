// Reading a save file: strict UTF-8 from a picked file's slices or the
// shell's base64 chunks, LF-only lines, and the chunked file's records with
// their running CRC. Input is decoded and split as it arrives; the chunked
// file is never held whole.

import { decodeBase64 } from "../lib/base64";
import { formatCount } from "../lib/format";
import { defineMember, isPlainObject, isSafeIntIn } from "../lib/values";
import { keysPerPage } from "../state/cardKey";
import { wishMapFor } from "../state/collection";
import { checkTrophySummary } from "../state/persistence";
import { appendKeyPage, decodeCompactKeys, decodeWishPageText } from "../state/saveCodec";
import { crc32Update, crcHex, isOverSize } from "./crc";
import {
  collectionMembers,
  fileSliceBytes,
  magicLine,
  maxHeaderKeyCount,
  maxImportCards,
  maxRecordBytes,
  maxShellChunk,
  type ReportCall,
} from "./format";
import type { ShellCommand } from "./shellCommands";
import { refuse, transferTexts } from "./texts";
import { checkEnvelope, type ImportResult, parseSaveJson, pause, validateSave } from "./validate";

/** The shell's command call: a command name and its named arguments. */
export type ShellInvoke = (command: ShellCommand, args?: Record<string, unknown>) => Promise<unknown>;

/** A file opened by the shell's reader: its session handle and the bridge to read it through. */
export interface ShellFile {
  handle: string;
  invoke: ShellInvoke | null;
}

/** One answer of the shell's reader, taken as it came: its chunk, or its failure. */
type ShellRead = { chunk: unknown } | { error: unknown };

/**
 * The decoded text pieces of a picked file (read a slice of 262,144 bytes at
 * a time) or of a file the shell opened (a base64 chunk at a time). One
 * strict decoder runs over all of it: invalid or unfinished UTF-8 is refused,
 * and a leading byte-order mark is dropped. The report call comes before
 * each piece. Returning from the generator early stops the reading.
 *
 * From the shell, the next chunk is asked for before the current one is
 * decoded and handed on, so the page decodes while the shell reads (the shell
 * answers its save-file calls in the order they were made). A read still in
 * flight when the reading stops, for whatever reason, is waited for first:
 * the session is closed only after it, and its failure is not left unhandled.
 */
export async function* saveTextSource(input: Blob | ShellFile, report: ReportCall): AsyncGenerator<string, void> {
  const decoder = new TextDecoder("utf-8", { fatal: true });
  const decode = (bytes: Uint8Array, stream: boolean): string => {
    try {
      return decoder.decode(bytes, { stream });
    } catch {
      return refuse(transferTexts.badUtf8);
    }
  };
  const readShell = async ({ handle, invoke }: ShellFile): Promise<ShellRead> => {
    try {
      return { chunk: await invoke!("read_save_chunk", { handle }) };
    } catch (error) {
      return { error };
    }
  };
  let ahead: Promise<ShellRead> | null = null;
  let position = 0;
  try {
    for (;;) {
      report();
      let bytes: Uint8Array;
      if (input instanceof Blob) {
        if (position >= input.size) break;
        bytes = new Uint8Array(await input.slice(position, position + fileSliceBytes).arrayBuffer());
        position += bytes.length;
      } else {
        if (input.invoke === null || typeof input.handle !== "string") refuse(transferTexts.invalid);
        const read = await (ahead ?? readShell(input));
        ahead = null;
        if ("error" in read) throw read.error;
        const chunk = read.chunk;
        if (chunk === "" || chunk === null || chunk === undefined) break;
        if (typeof chunk !== "string") refuse(transferTexts.chunkNotBase64);
        if (chunk.length > maxShellChunk) refuse(transferTexts.chunkTooLarge);
        ahead = readShell(input);
        const decoded = decodeBase64(chunk);
        if (decoded === null) refuse(transferTexts.chunkNotBase64);
        bytes = decoded;
      }
      if (bytes.length === 0) refuse(transferTexts.emptyRead);
      yield decode(bytes, true);
    }
  } finally {
    if (ahead !== null) await ahead;
  }
  const last = decode(new Uint8Array(0), false);
  if (last !== "") yield last;
}

/**
 * The lines of a text (the text already read, then the source's pieces),
 * split at line feeds only, without them. A line over 4 MiB, or an unfinished
 * one longer than that in code units, is refused; text after the last line
 * feed is refused when the input ends.
 */
export async function* saveLines(first: string, pieces: AsyncIterable<string>): AsyncGenerator<string, void> {
  let parts: string[] = [];
  let waiting = 0;
  function* split(text: string): Generator<string> {
    let from = 0;
    for (;;) {
      const lf = text.indexOf("\n", from);
      if (lf < 0) break;
      const piece = text.slice(from, lf);
      const line = parts.length > 0 ? parts.join("") + piece : piece;
      parts = [];
      waiting = 0;
      if (isOverSize(line, maxRecordBytes)) refuse(transferTexts.recordTooLarge);
      yield line;
      from = lf + 1;
    }
    if (from < text.length) {
      const rest = from === 0 ? text : text.slice(from);
      parts.push(rest);
      waiting += rest.length;
      if (waiting > maxRecordBytes) refuse(transferTexts.recordTooLarge);
    }
  }
  yield* split(first);
  for await (const piece of pieces) yield* split(piece);
  if (waiting > 0) refuse(transferTexts.unfinishedLine);
}

const headerAdditions = ["type", "trophy", "keyCount", "favoriteCount", "giftedCount"];
const keysRecordMembers = new Set(["type", "start", "keys", "wishes", "names", "past"]);
const listRecordMembers = new Set(["type", "start", "keys"]);

function onlyMembers(value: Record<string, unknown>, allowed: ReadonlySet<string>): boolean {
  for (const name of Object.keys(value)) if (!allowed.has(name)) return false;
  return true;
}

/** The chunked file after its magic line: header, pages, end record and running CRC, then the progress check. */
export async function readChunkedSave(
  first: string,
  source: AsyncIterable<string>,
  report: ReportCall,
): Promise<ImportResult> {
  const invalid = (): never => refuse(transferTexts.invalid);
  const lines = saveLines(first, source);
  try {
    let register = crc32Update(0xffffffff, magicLine);
    const nextLine = async (): Promise<string> => {
      report();
      const next = await lines.next();
      if (next.done) return refuse(transferTexts.earlyEnd);
      return next.value;
    };
    // Records decoded from one piece of input follow each other at once; after 12 ms the page runs.
    let lastPause = performance.now();
    const readRecord = async (): Promise<unknown> => {
      if (performance.now() - lastPause >= 12) {
        await pause();
        lastPause = performance.now();
      }
      const line = await nextLine();
      register = crc32Update(crc32Update(register, line), "\n");
      return parseSaveJson(line);
    };

    // 1. The header.
    const { file: header, prefs } = checkEnvelope(await readRecord(), headerAdditions);
    const { keyCount, favoriteCount, giftedCount } = header;
    const save = header.save as Record<string, unknown>;
    if (
      header.type !== "header" ||
      !Object.hasOwn(header, "trophy") ||
      !isSafeIntIn(keyCount, 0, maxHeaderKeyCount) ||
      !isSafeIntIn(favoriteCount, 0, keyCount) ||
      !isSafeIntIn(giftedCount, 0, keyCount) ||
      collectionMembers.some((name) => Object.hasOwn(save, name))
    ) {
      invalid();
    }
    // The count only bounds the reading: nothing is allocated from it.
    if ((keyCount as number) > maxImportCards) refuse(transferTexts.tooManyCards);

    // 2. and 3. The pages.
    const collection = decodeCompactKeys("");
    const favorites: string[] = [];
    const gifted: string[] = [];
    const nameOverrides = Object.create(null) as Record<string, string>;
    const pastLives = Object.create(null) as Record<string, string>;
    const readPairs = (value: unknown, start: number, count: number, into: Record<string, string>): void => {
      if (!Array.isArray(value) || value.length > count) invalid();
      let previous = -1;
      for (const pair of value as unknown[]) {
        if (!Array.isArray(pair) || pair.length !== 2) invalid();
        const [slot, text] = pair as [unknown, unknown];
        if (!isSafeIntIn(slot, previous + 1, count - 1) || typeof text !== "string" || text.length > 20) invalid();
        previous = slot as number;
        defineMember(into, collection[start + previous]!, text);
      }
    };
    const kinds: ["keys" | "favorites" | "gifted", number][] = [
      ["keys", keyCount as number],
      ["favorites", favoriteCount as number],
      ["gifted", giftedCount as number],
    ];
    for (const [type, total] of kinds) {
      for (let start = 0; start < total; start += keysPerPage) {
        const record = await readRecord();
        const count = Math.min(keysPerPage, total - start);
        if (
          !isPlainObject(record) ||
          record.type !== type ||
          record.start !== start ||
          typeof record.keys !== "string" ||
          record.keys.length !== 8 * count ||
          !onlyMembers(record, type === "keys" ? keysRecordMembers : listRecordMembers)
        ) {
          invalid();
        }
        const page = record as Record<string, unknown> & { keys: string };
        if (type === "keys") {
          if (typeof page.wishes !== "string") invalid();
          appendKeyPage(collection, page.keys);
          decodeWishPageText(collection, start / keysPerPage, page.wishes as string);
          readPairs(page.names, start, count, nameOverrides);
          readPairs(page.past, start, count, pastLives);
          report("正在读取卡片 " + formatCount(collection.length) + " / " + formatCount(keyCount as number));
        } else {
          const list = type === "favorites" ? favorites : gifted;
          for (const key of decodeCompactKeys(page.keys)) list.push(key);
        }
      }
    }

    // 4. and 5. The end record, and nothing after it.
    report();
    const end = await lines.next();
    if (end.done) refuse(transferTexts.earlyEnd);
    const record = parseSaveJson(end.value as string);
    if (!isPlainObject(record) || record.type !== "end" || !onlyMembers(record, new Set(["type", "checksum"]))) {
      invalid();
    }
    if ((record as Record<string, unknown>).checksum !== crcHex(register)) refuse(transferTexts.checksum);
    if (!(await lines.next()).done) refuse(transferTexts.afterEnd);

    // 6. The progress, then the trophy summary against the collection.
    const progress: Record<string, unknown> = { ...save };
    progress.keys = collection;
    progress.cardWishes = wishMapFor(collection);
    progress.favorites = favorites;
    progress.gifted = gifted;
    progress.nameOverrides = nameOverrides;
    progress.pastLives = pastLives;
    const data = await validateSave(progress, collection, true, report);
    const trophy = checkTrophySummary(header.trophy, collection);
    return trophy === undefined ? { data, prefs } : { data, prefs, trophy };
  } finally {
    await lines.return(undefined);
  }
}
