// The batch opening of basic packs in headless Chromium on the built page:
// the time each batch card stays on the result screen against the floor of
// that card's own waits, measured in the same run.
// - Sound off: the floor is what the card waits by design: 520 ms after a
//   quick reveal (N, R, SR), the end of the full sequence for SSR (8400 ms)
//   and UR (10200 ms).
// - Sound on: the floor is the scheduled end of the card's last sound (the
//   latest stop time of the sources scheduled while it was shown, taken from
//   the audio clock when each was scheduled). The count of waits the
//   wall-clock bound gave up (an audio backend running late) is printed too.
// Printed per mode: the cards, the median and the sum of (time / floor), and
// the median time above the floor in ms. The first card (torn and opened like
// a tapped pack) is left out: its time is the opening road's.
// Usage: (cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/batch.mts [PACKS])
import { launchBrowser, newContext, servePage } from "../../page/e2e/harness";

const packs = Number(process.argv[2] ?? 24);
const quickHold = 520;
const sequenceEnd = [0, 0, 0, 8400, 10200];
const tiers = ["N", "R", "SR", "SSR", "UR"];

interface Shown {
  serial: string;
  at: number;
  tier: number;
  /** The latest scheduled stop of the sources started for this card; 0 when none. */
  soundEnd: number;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? Number.NaN;
}

const server = await servePage();
const browser = await launchBrowser();

async function run(sound: boolean): Promise<void> {
  const context = await newContext(browser, { viewport: { width: 900, height: 820 }, reducedMotion: "no-preference" });
  context.setDefaultTimeout(300_000);
  const stored = JSON.stringify({
    keys: ["5:12"],
    draws: 40,
    guideSeen: true,
    baseLimited: true,
    sound,
    level: { lv: 20, charge: 0, tints: [] },
    packs: { "base:1": packs },
    currentPack: "base:1",
  });
  await context.addInitScript((value) => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (localStorage.getItem("kindred-vault-pixel-2") === null) localStorage.setItem("kindred-vault-pixel-2", value);
    // Every card shown (its number and tier) and every audio source's end, on the page's own clock.
    const shown: { serial: string; at: number; tier: number; soundEnd: number }[] = [];
    (window as unknown as { batchShown: typeof shown }).batchShown = shown;
    // A source's scheduled stop on the page's clock: the audio clock's time to it, from the moment it was scheduled.
    // The card a sound belongs to is the one rendered when it is scheduled (the card view plays its sound
    // synchronously, before the mutation observer below hears of the new card).
    const ends = new Map<string, number>();
    (window as unknown as { soundEnds: typeof ends }).soundEnds = ends;
    const stop = AudioScheduledSourceNode.prototype.stop;
    AudioScheduledSourceNode.prototype.stop = function (this: AudioScheduledSourceNode, when = 0) {
      const serial = document.querySelector("#personCard .serial")?.textContent ?? "";
      if (serial && when > 0) {
        const end = performance.now() + 1000 * (when - this.context.currentTime);
        ends.set(serial, Math.max(ends.get(serial) ?? 0, end));
      }
      return stop.call(this, when);
    };
    addEventListener("DOMContentLoaded", () => {
      const card = document.getElementById("personCard")!;
      let last = "";
      new MutationObserver(() => {
        const serial = card.querySelector(".serial")?.textContent ?? "";
        if (!serial || serial === last) return;
        last = serial;
        const tier = ["N", "R", "SR", "SSR", "UR"].findIndex((name) => card.classList.contains(name));
        shown.push({ serial, at: performance.now(), tier, soundEnd: 0 });
      }).observe(card, { childList: true, subtree: true });
    });
  }, stored);
  const page = await context.newPage();
  let givenUp = 0;
  page.on("console", (message) => {
    if (message.text().startsWith("Batch sound wait given up")) givenUp++;
  });
  await page.goto(server.url, { timeout: 300_000 });
  await page.waitForSelector("html[data-kindred-ready='true']");
  await page.waitForTimeout(1500);
  const box = (await page.locator("#baseBatchButton").boundingBox())!;
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  // The batch has ended when the call-to-action row comes back.
  await page.waitForFunction(
    (count) =>
      (window as unknown as { batchShown: unknown[] }).batchShown.length >= count &&
      !(document.querySelector("#resultView .cta-row") as HTMLElement).hidden,
    packs,
    { timeout: 300_000, polling: 100 },
  );
  const shown = (await page.evaluate(() => {
    const scope = window as unknown as { batchShown: Shown[]; soundEnds: Map<string, number> };
    for (const card of scope.batchShown) card.soundEnd = scope.soundEnds.get(card.serial) ?? 0;
    return scope.batchShown;
  })) as Shown[];
  await context.close();
  const ratios: number[] = [];
  const over: number[] = [];
  const byTier = new Map<number, number>();
  let total = 0;
  let floors = 0;
  for (let i = 1; i + 1 < shown.length; i++) {
    const card = shown[i]!;
    const time = shown[i + 1]!.at - card.at;
    const visualFloor = card.tier >= 3 ? sequenceEnd[card.tier]! : quickHold;
    // With sound on, a card whose sounds were awaited moves on when the last one ends.
    const floor = sound && card.soundEnd > 0 ? card.soundEnd - card.at : visualFloor;
    ratios.push(time / floor);
    over.push(time - floor);
    total += time;
    floors += floor;
    byTier.set(card.tier, (byTier.get(card.tier) ?? 0) + 1);
  }
  const mix = [...byTier].sort((a, b) => a[0] - b[0]).map(([tier, n]) => `${tiers[tier]} ${n}`);
  console.log(
    `batch, sound ${sound ? "on " : "off"}: ${ratios.length} cards (${mix.join(", ")}); time per card / its floor: ` +
      `median ${median(ratios).toFixed(3)}, all cards ${(total / floors).toFixed(3)}; ` +
      `median above the floor ${median(over).toFixed(0)} ms` +
      (sound ? `; sound waits given up ${givenUp}` : ""),
  );
}

try {
  await run(false);
  await run(true);
} finally {
  await browser.close();
  await server.close();
}
