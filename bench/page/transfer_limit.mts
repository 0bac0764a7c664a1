// The largest collection an import accepts (10,000,000 cards), read and
// checked in Node (V8) from a chunked file made a line at a time, never held
// whole: the time and the peak resident memory of the process. The cards are
// of one person each at age 0, so the check of their ages costs nothing
// here; the browser and shell benchmarks carry cards at every age.
// Usage: (cd page && npx tsx ../bench/page/transfer_limit.mts [CARDS])
import { initModel } from "../../page/src/model";
import { encodeBase64 } from "../../page/src/lib/base64";
import { writeWord } from "../../page/src/state/cardKey";
import { crc32Update, crcHex } from "../../page/src/transfer/crc";
import { chunkedSaveRecords, maxImportCards } from "../../page/src/transfer/format";
import { readChunkedSave } from "../../page/src/transfer/reader";
import { startWith } from "../../page/test-support/transferStates";

const cards = Number(process.argv[2] ?? maxImportCards);
initModel();
const empty = [...chunkedSaveRecords(startWith(null), () => {})];
const header = JSON.parse(empty[1]!);
header.keyCount = cards;

async function* lines(): AsyncGenerator<string> {
  let register = crc32Update(0xffffffff, empty[0]!);
  const emit = (line: string) => {
    register = crc32Update(register, line);
    return line;
  };
  yield emit(JSON.stringify(header) + "\n");
  const page = new Uint8Array(4096 * 6);
  for (let start = 0; start < cards; start += 4096) {
    const count = Math.min(4096, cards - start);
    for (let i = 0; i < count; i++) writeWord(page, i * 6, (30_000_000_000 + start + i) * 2048);
    yield emit(
      JSON.stringify({ type: "keys", start, keys: encodeBase64(page.subarray(0, count * 6)), wishes: "", names: [], past: [] }) + "\n",
    );
  }
  yield JSON.stringify({ type: "end", checksum: crcHex(register) }) + "\n";
}

const started = performance.now();
const result = await readChunkedSave("", lines(), () => {});
const seconds = (performance.now() - started) / 1000;
const peak = process.resourceUsage().maxRSS / 1024;
console.log(
  `node ${cards.toLocaleString("en")} cards, chunked: read and checked in ${seconds.toFixed(1)} s, ` +
    `${result.data.keys.length.toLocaleString("en")} cards imported, peak resident memory ${peak.toFixed(0)} MiB`,
);
