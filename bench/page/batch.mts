// The batch opening of basic packs in headless Chromium on the built page:
// the time each batch card stays on the result screen against the floor of
// that card's own waits, measured in the same run.
// - Sound off: the floor is what the card waits by design: 520 ms after a
//   quick reveal (N, R, SR), the end of the full sequence for SSR (8400 ms)
//   and UR (10200 ms).
// - Sound on: the floor is the moment the card's last sound has ended, taken
//   from the "ended" events of the audio sources started while it was shown.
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
  at: number;
  tier: number;
  /** The latest "ended" of the sources started while this card was shown; 0 when none. */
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
    const shown: { at: number; tier: number; soundEnd: number }[] = [];
    (window as unknown as { batchShown: typeof shown }).batchShown = shown;
    const start = AudioScheduledSourceNode.prototype.start;
    AudioScheduledSourceNode.prototype.start = function (this: AudioScheduledSourceNode, ...args: number[]) {
      const card = shown.at(-1);
      if (card) this.addEventListener("ended", () => (card.soundEnd = Math.max(card.soundEnd, performance.now())));
      return start.apply(this, args as []);
    };
    addEventListener("DOMContentLoaded", () => {
      const card = document.getElementById("personCard")!;
      let last = "";
      new MutationObserver(() => {
        const serial = card.querySelector(".serial")?.textContent ?? "";
        if (!serial || serial === last) return;
        last = serial;
        const tier = ["N", "R", "SR", "SSR", "UR"].findIndex((name) => card.classList.contains(name));
        shown.push({ at: performance.now(), tier, soundEnd: 0 });
      }).observe(card, { childList: true, subtree: true });
    });
  }, stored);
  const page = await context.newPage();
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
  const shown = (await page.evaluate(() => (window as unknown as { batchShown: Shown[] }).batchShown)) as Shown[];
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
      `median above the floor ${median(over).toFixed(0)} ms`,
  );
}

try {
  await run(false);
  await run(true);
} finally {
  await browser.close();
  await server.close();
}
