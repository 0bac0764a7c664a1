// Thousands of damaged saves of both forms: each is refused with one of the
// game's texts or, when it is still a valid save, imported whole; never a
// crash, a hang, or a change of the live progress.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { progressImage, startWith, storedProgress } from "../../test-support/transferStates";
import { seededRandom } from "../lib/random";
import { initModel } from "../model";
import type { GameState } from "../state/gameState";
import { crc32Update, crcHex, saveChecksum } from "./crc";
import { chunkedSaveRecords, makeEnvelope, singleSaveFile } from "./format";
import { transferTexts } from "./texts";
import type { ImportedProgress } from "./validate";
import { importSave } from "./views/runner";

const codecTexts = [
  "卡片数据不是有效的紧凑编码。",
  "损坏的卡片分页。",
  "存档包含无效编号或月龄。",
  "存档中有重复的卡片编号和月龄。",
  "存档包含无效卡片编号或月龄。",
  "无效的愿望分页。",
  "无效的愿望编码。",
  "愿望分页长度错误。",
  "无效的愿望记录。",
  "未识别的愿望编号。",
  "存档奖杯统计不完整。",
];
const knownTexts = new Set<string>([...Object.values(transferTexts), ...codecTexts]);
const casesPerForm = 1500;

let state: GameState;
before(() => {
  initModel();
  state = startWith(storedProgress(600, 21));
});

type Random = () => number;

/** The single file with its checksum fitted to its (changed) members, when it still parses. */
function refitSingle(text: string): string {
  try {
    const file = JSON.parse(text);
    const covered: Record<string, unknown> = {};
    for (const name of Object.keys(file))
      if (!["format", "version", "checksum"].includes(name)) covered[name] = file[name];
    file.checksum = saveChecksum(JSON.stringify(covered));
    return JSON.stringify(file);
  } catch {
    return text;
  }
}

/** The chunked file with its end record's checksum fitted to the lines before it. */
function refitChunked(text: string): string {
  const lines = text.split("\n");
  const end = lines.findIndex((line) => line.startsWith('{"type":"end"'));
  if (end < 0) return text;
  let register = 0xffffffff;
  for (const line of lines.slice(0, end)) register = crc32Update(register, line + "\n");
  lines[end] = JSON.stringify({ type: "end", checksum: crcHex(register) });
  return lines.join("\n");
}

/** One damage, chosen by the random source. */
function damage(text: string, random: Random, refit: (text: string) => string): string | Uint8Array {
  const at = Math.floor(random() * text.length);
  const lines = text.split("\n");
  const line = Math.floor(random() * lines.length);
  switch (Math.floor(random() * 6)) {
    case 0: {
      const bytes = new TextEncoder().encode(text);
      bytes[Math.floor(random() * bytes.length)]! ^= 1 << Math.floor(random() * 8);
      return bytes;
    }
    case 1:
      return text.slice(0, at);
    case 2:
      return [...lines.slice(0, line + 1), ...lines.slice(line)].join("\n");
    case 3:
      return [...lines.slice(0, line), ...lines.slice(line + 1)].join("\n");
    default: {
      // A number changed, and the checksums fitted again so that the deeper checks are reached.
      const numbers = [...text.matchAll(/-?\d+(\.\d+)?/g)];
      if (numbers.length === 0) return text;
      const match = numbers[Math.floor(random() * numbers.length)]!;
      const replacement = [0, -1, 1, 4096, 65_536, 1e300, 2 ** 53, Number(match[0]) + 1][Math.floor(random() * 8)]!;
      const changed = text.slice(0, match.index) + String(replacement) + text.slice(match.index! + match[0].length);
      return refit(changed);
    }
  }
}

async function withDeadline<T>(run: Promise<T>): Promise<T> {
  let timer: NodeJS.Timeout | undefined;
  const deadline = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error("hang: no answer within 20 s")), 20_000);
  });
  try {
    return await Promise.race([run, deadline]);
  } finally {
    clearTimeout(timer);
  }
}

test("damaged saves are refused with a text or imported whole", async () => {
  const envelope = makeEnvelope({ "kindred-lang": "fr" });
  const forms: [string, string, (text: string) => string][] = [
    ["single", singleSaveFile(state, envelope), refitSingle],
    ["chunked", [...chunkedSaveRecords(state, () => {}, envelope)].join(""), refitChunked],
  ];
  const live = JSON.stringify(progressImage(state));
  const seen = new Map<string, number>();
  for (const [form, text, refit] of forms) {
    const random = seededRandom(form === "single" ? 17 : 18);
    for (let i = 0; i < casesPerForm; i++) {
      const damaged = damage(text, random, refit);
      let verdict: string;
      try {
        const result = await withDeadline(importSave(new Blob([damaged as BlobPart]), () => {}, null));
        verdict = "imported";
        // Still a valid save: it travels again unchanged.
        const again = await importSave(
          new Blob([singleSaveFile(result!.data as unknown as GameState, envelope)]),
          () => {},
          null,
        );
        assert.deepEqual(progressImage(again!.data as ImportedProgress), progressImage(result!.data));
      } catch (error) {
        assert.ok(error instanceof Error, `${form} case ${i}: ${String(error)}`);
        assert.ok(knownTexts.has(error.message), `${form} case ${i}: ${error.stack}`);
        verdict = error.message;
      }
      seen.set(verdict, (seen.get(verdict) ?? 0) + 1);
    }
  }
  assert.equal(JSON.stringify(progressImage(state)), live);
  // The damage reaches far into the checks, not only the first rule.
  assert.ok(seen.size >= 10, JSON.stringify([...seen]));
  assert.ok(seen.has("imported"));
});
