// The batch opening of basic packs in Chromium on the real page, driven by the
// page clock: the button's level rule, three cards in turn with sound off, the
// pause of a hidden page, a card view failing mid-batch, and going home
// refused while the batch runs. Pictures of a batch card mid-run go to the
// test output's batch folder.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import {
  animationsSettled,
  launchBrowser,
  newContext,
  outputDir,
  type PageServer,
  pauseClock,
  servePage,
} from "./harness";

const shots = join(outputDir, "batch");
let server: PageServer;
let browser: Browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

/** A busy machine stretches the page's start-up well beyond the usual limits. */
const patience = 120_000;

interface Player {
  level?: number;
  basic?: number;
  viewport?: { width: number; height: number };
}

/** The real page for a returning player with sound off, its clock paused once the page is ready. */
async function openGame(player: Player = {}): Promise<{ page: Page; warnings: string[]; errors: string[] }> {
  const context = await newContext(browser, {
    viewport: player.viewport ?? { width: 900, height: 820 },
    reducedMotion: "no-preference",
  });
  context.setDefaultTimeout(patience);
  const stored = {
    keys: ["5:12"],
    draws: 40,
    guideSeen: true,
    baseLimited: true,
    sound: false,
    level: { lv: player.level ?? 20, charge: 0, tints: [] },
    packs: { "base:1": player.basic ?? 3 },
    currentPack: "base:1",
  };
  await context.addInitScript((value) => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (localStorage.getItem("kindred-vault-pixel-2") === null) localStorage.setItem("kindred-vault-pixel-2", value);
  }, JSON.stringify(stored));
  const page = await context.newPage();
  const warnings: string[] = [];
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "warning") warnings.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  await page.clock.install();
  await page.goto(server.url, { timeout: patience });
  await page.waitForSelector("html[data-kindred-ready='true']");
  await pauseClock(page);
  return { page, warnings, errors };
}

interface View {
  screen: string;
  /** The card number on the result card; "" when none. */
  serial: string;
  inert: boolean;
  ctaHidden: boolean;
  againLabel: string;
  favoriteDisabled: boolean;
  buttonHidden: boolean;
  buttonDisabled: boolean;
}

function view(page: Page): Promise<View> {
  return page.evaluate(() => {
    const byId = (id: string) => document.getElementById(id)!;
    const shown = ["homeView", "resultView", "binderView", "marketView", "trophyView"].find(
      (id) => !(byId(id) as HTMLElement).hidden,
    );
    const button = byId("baseBatchButton") as HTMLButtonElement;
    return {
      screen: shown ?? "",
      serial: (document.querySelector("#personCard .serial")?.textContent ?? "").replace(/\D/g, ""),
      inert: (byId("personCard") as HTMLElement).inert,
      ctaHidden: (document.querySelector("#resultView .cta-row") as HTMLElement).hidden,
      againLabel: byId("againLabel").textContent ?? "",
      favoriteDisabled: (byId("favoriteButton") as HTMLButtonElement).disabled,
      buttonHidden: button.hidden,
      buttonDisabled: button.disabled,
    };
  });
}

/** The stored draw count, owned basic packs and card count, read back from the database. */
function stored(page: Page): Promise<{ draws: number; basic: number; cards: number; pending: boolean }> {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("kindred-vault-pixel-2-compact");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const request = db.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
          request.onsuccess = () => {
            db.close();
            const head = request.result as {
              keyCount: number;
              raw: { draws: number; packs: Record<string, number>; pending: unknown };
            };
            resolve({
              draws: head.raw.draws,
              basic: head.raw.packs["base:1"] ?? 0,
              cards: head.keyCount,
              pending: head.raw.pending !== null,
            });
          };
        };
      }),
  );
}

/** The page is hidden or shown, as a switch to another tab would do. */
async function setHidden(page: Page, hidden: boolean): Promise<void> {
  await page.evaluate((value) => {
    Object.defineProperty(document, "visibilityState", { value: value ? "hidden" : "visible", configurable: true });
    Object.defineProperty(document, "hidden", { value, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

/**
 * Moves the page clock in steps of 50 ms until `check` holds for the view,
 * failing after `limit` ms of page time. Returns the view and every card
 * number seen on the way, in order.
 */
async function runUntil(
  page: Page,
  check: (v: View) => boolean,
  limit: number,
  what: string,
  seen: string[] = [],
): Promise<View> {
  for (let spent = 0; spent <= limit; spent += 50) {
    const v = await view(page);
    if (v.screen === "resultView" && v.serial && seen.at(-1) !== v.serial) seen.push(v.serial);
    if (check(v)) return v;
    await page.clock.runFor(50);
  }
  assert.fail(`${what} within ${limit} ms of page time: ${JSON.stringify(await view(page))}`);
}

/** A trusted click at the middle of an element. */
async function tap(page: Page, selector: string): Promise<void> {
  const box = await page.locator(selector).boundingBox();
  assert.ok(box, `${selector} is on screen`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

/** The longest a batch card can stay with sound off: the UR sequence (10.2 s) and a margin. */
const cardLimit = 12_000;

describe("the batch button", () => {
  for (const [level, shown] of [
    [19, false],
    [20, true],
  ] as const) {
    test(`at level ${level} with basic packs it is ${shown ? "shown" : "hidden"}`, async () => {
      const { page, errors } = await openGame({ level });
      const v = await view(page);
      assert.equal(v.buttonHidden, !shown);
      if (shown) assert.equal(await page.locator("#baseBatchButton").textContent(), "基础包连抽");
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

describe("the batch run", () => {
  test("three cards in turn with sound off; going home is refused until the last, which brings the controls back", async () => {
    const { page, errors } = await openGame({ basic: 3 });
    const before = await stored(page);
    await tap(page, "#baseBatchButton");
    const seen: string[] = [];
    let v = await runUntil(page, (x) => x.screen === "resultView" && x.serial !== "", 3000, "the first card", seen);
    assert.equal(v.inert, true, "the card cannot be touched while the batch runs");
    assert.equal(v.ctaHidden, true);
    assert.equal(v.favoriteDisabled, true);
    assert.equal((await stored(page)).basic, 2, "the first pack committed");

    // Going home is refused: the back control and the next-pack control do nothing while the batch runs.
    await page.evaluate(() => {
      document.getElementById("resultBack")!.click();
      document.getElementById("againButton")!.click();
    });
    assert.equal((await view(page)).screen, "resultView");

    v = await runUntil(page, (x) => !x.ctaHidden, 3 * cardLimit, "the end of the batch", seen);
    assert.equal(seen.length, 3, `three cards in turn: ${seen.join(", ")}`);
    assert.equal(new Set(seen).size, 3);
    assert.equal(v.inert, false);
    assert.equal(v.favoriteDisabled, false);
    assert.equal(v.againLabel, "返回开包");
    const after = await stored(page);
    assert.deepEqual(after, { draws: before.draws + 3, basic: 0, cards: before.cards + 3, pending: false });

    await runUntil(page, (x) => !x.inert, 12_000, "the last card's reveal");
    await page.evaluate(() => document.getElementById("againButton")!.click());
    v = await runUntil(page, (x) => x.screen === "homeView", 2000, "home");
    assert.equal(v.buttonHidden, true, "no basic pack left");
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("a hidden page pauses the batch; shown again, the card replays and the batch goes on", async () => {
    const { page, errors } = await openGame({ basic: 3 });
    await tap(page, "#baseBatchButton");
    const seen: string[] = [];
    await runUntil(page, (x) => x.screen === "resultView" && x.serial !== "", 3000, "the first card", seen);
    await setHidden(page, true);
    const paused = await stored(page);
    for (let i = 0; i < 30; i++) await page.clock.runFor(1000);
    assert.deepEqual(await stored(page), paused, "no pack opened while hidden");
    assert.equal((await view(page)).ctaHidden, true, "the batch is paused, not ended");
    await setHidden(page, false);
    const v = await runUntil(page, (x) => !x.ctaHidden, 3 * cardLimit, "the end of the batch", seen);
    assert.equal(seen.length, 3, `three cards: ${seen.join(", ")}`);
    assert.equal(v.againLabel, "返回开包");
    assert.equal((await stored(page)).basic, 0);
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("a card view that fails mid-batch ends it cleanly: controls back, cards committed once, the rest kept", async () => {
    const { page, warnings } = await openGame({ basic: 3 });
    const before = await stored(page);
    await tap(page, "#baseBatchButton");
    await runUntil(page, (x) => x.screen === "resultView" && x.serial !== "", 3000, "the first card");
    // The card view can no longer find one of its elements: the next card's presentation throws.
    await page.evaluate(() => document.getElementById("pastLine")!.remove());
    let v = await runUntil(page, (x) => !x.ctaHidden, cardLimit, "the batch's end");
    assert.ok(
      warnings.some((text) => text.startsWith("Batch draw interrupted")),
      warnings.join(" | "),
    );
    assert.equal(v.inert, false);
    assert.equal(v.favoriteDisabled, false);
    const after = await stored(page);
    assert.deepEqual(after, { draws: before.draws + 2, basic: 1, cards: before.cards + 2, pending: false });
    // Nothing is committed later on its own, and home works again with the batch on offer for the last pack.
    for (let i = 0; i < 5; i++) await page.clock.runFor(1000);
    assert.deepEqual(await stored(page), after);
    await page.evaluate(() => document.getElementById("againButton")!.click());
    v = await runUntil(page, (x) => x.screen === "homeView", 2000, "home");
    assert.equal(v.buttonHidden, false);
    assert.equal(v.buttonDisabled, false);
    await page.context().close();
  });
});

describe("pictures", () => {
  for (const [label, viewport] of [
    ["900x820", { width: 900, height: 820 }],
    ["390x844", { width: 390, height: 844 }],
  ] as const) {
    test(`a batch card mid-run at ${label}`, async () => {
      const { page } = await openGame({ basic: 4, viewport });
      await page.screenshot({ path: join(shots, `batch-home-${label}.png`) });
      await tap(page, "#baseBatchButton");
      const seen: string[] = [];
      await runUntil(page, () => seen.length >= 2, 2 * cardLimit, "the second card", seen);
      await page.clock.runFor(300);
      // The card's flip-in runs on the wall clock, not the page's: it is over before the picture.
      await animationsSettled(page);
      await page.screenshot({ path: join(shots, `batch-card-${label}.png`) });
      await page.context().close();
    });
  }
});
