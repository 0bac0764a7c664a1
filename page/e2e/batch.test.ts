// The batch opening of basic packs in Chromium on the real page, driven by the
// page clock: the button's level rule, three cards in turn with sound off, the
// pause of a hidden page, a card view failing mid-batch, going home refused
// while the batch runs, a language switch in the middle of a batch, and an SSR
// or UR card inside a batch with its whole entrance, with sound off and on.
// `make pictures` takes the home and a batch card mid-run into the test output's batch folder.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { generatedTierKeys } from "../test-support/tierCards";
import {
  animationsSettled,
  closeGamePage,
  launchBrowser,
  openGamePage,
  outputDir,
  type PageServer,
  patience,
  pictureTest,
  type ReadyPage,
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

interface Player {
  level?: number;
  basic?: number;
  viewport?: { width: number; height: number };
  sound?: boolean;
  /** The card the next basic pack holds (the stored pending draw), instead of a random one. */
  pending?: string;
  /** The card of the basic pack after that one (a draw parked under the basic pack). */
  parked?: string;
}

/** A one-card draw of the basic pack as the game stores it. */
const basicDraw = (key: string) => ({ cards: [key], queue: [], pack: "base:1", rest: [] });

/** What the page did, on its own clock: every card rendered, the reveal's steps, and each sound's scheduled end. */
interface PageRecord {
  /** Every render of the result card, replays included, in order. */
  renders: { serial: string; at: number; lang: string; audioTime: number | null }[];
  /** Each class list #personCard and #urSplash took, with the splash's text and the number of the card on screen. */
  classes: { id: string; at: number; list: string; text: string; serial: string }[];
  /** Per card number: the latest scheduled stop of the audio sources started while it was shown (audio clock). */
  soundEnds: Record<string, number>;
}

/** Installed in the page before its script: keeps the `PageRecord` as `window.batchRecord`. */
function recordShown(): void {
  const record: PageRecord = { renders: [], classes: [], soundEnds: {} };
  let audio: BaseAudioContext | null = null;
  const serialNow = () =>
    (document.querySelector("#personCard .serial")?.textContent ?? "").replace(/\D/g, "").replace(/^0+/, "");
  Object.assign(window, { batchRecord: record });
  // The card a sound belongs to is the one on screen when it is scheduled.
  const stop = AudioScheduledSourceNode.prototype.stop;
  AudioScheduledSourceNode.prototype.stop = function (this: AudioScheduledSourceNode, when = 0) {
    audio = this.context;
    const serial = serialNow();
    if (serial) record.soundEnds[serial] = Math.max(record.soundEnds[serial] ?? 0, when);
    return stop.call(this, when);
  };
  addEventListener("DOMContentLoaded", () => {
    const card = document.getElementById("personCard")!;
    const splash = document.getElementById("urSplash")!;
    new MutationObserver((changes) => {
      for (const change of changes) {
        const target = change.target as HTMLElement;
        if (change.type === "childList" && target === card && card.querySelector(".serial")) {
          const lang = document.documentElement.lang;
          record.renders.push({ serial: serialNow(), at: Date.now(), lang, audioTime: audio?.currentTime ?? null });
        } else if (change.type === "attributes" && (target === card || target === splash)) {
          const text = target === splash ? (splash.querySelector("b")?.textContent ?? "") : "";
          record.classes.push({ id: target.id, at: Date.now(), list: target.className, text, serial: serialNow() });
        }
      }
    }).observe(document.body, { childList: true, subtree: true, attributeFilter: ["class"] });
  });
}

/**
 * The real page for a returning player (sound off unless asked), its clock
 * paused once the page is ready. The page keeps a record of what it showed
 * (`PageRecord`, read with `pageRecord`).
 */
async function openGame(player: Player = {}): Promise<ReadyPage> {
  const stored = {
    keys: ["5:12"],
    draws: 40,
    guideSeen: true,
    baseLimited: true,
    sound: player.sound ?? false,
    level: { lv: player.level ?? 20, charge: 0, tints: [] },
    packs: { "base:1": player.basic ?? 3 },
    currentPack: "base:1",
    // With chosen draws no storyline counter is due, so the start-up keeps the stored draw as it is.
    ...(player.pending || player.parked ? { drama: { left: [6, 12], targets: [7, 9], queue: [] } } : {}),
    ...(player.pending ? { pending: basicDraw(player.pending) } : {}),
    ...(player.parked ? { parked: { "base:1": basicDraw(player.parked) } } : {}),
  };
  return openGamePage(browser, server.url, {
    context: { viewport: player.viewport ?? { width: 900, height: 820 }, reducedMotion: "no-preference" },
    stored,
    prepare: (context) => context.addInitScript(recordShown),
    clock: true,
  });
}

interface View {
  screen: string;
  /** The card number on the result card; "" when none. */
  serial: string;
  inert: boolean;
  ctaHidden: boolean;
  /** The call-to-action row waits out the card's entrance (an SSR or UR card's is seconds long): it takes no tap. */
  ctaWaiting: boolean;
  againLabel: string;
  favoriteDisabled: boolean;
  buttonHidden: boolean;
  buttonDisabled: boolean;
  /** The card numbers rendered so far, in order, one rendered again in a row (a replay, a new language) once. */
  rendered: string[];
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
      ctaWaiting: (document.querySelector("#resultView .cta-row") as HTMLElement).classList.contains("waiting"),
      againLabel: byId("againLabel").textContent ?? "",
      favoriteDisabled: (byId("favoriteButton") as HTMLButtonElement).disabled,
      buttonHidden: button.hidden,
      buttonDisabled: button.disabled,
      rendered: (window as unknown as { batchRecord: PageRecord }).batchRecord.renders.reduce<string[]>(
        (kept, { serial }) => {
          if (serial && kept.at(-1) !== serial) kept.push(serial);
          return kept;
        },
        [],
      ),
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

type Stored = Awaited<ReturnType<typeof stored>>;

/**
 * The stored state once it shows `expected`. A commit asks for a save at once, but a write already under way goes
 * first and the next starts when it ends, so on a loaded machine the database can lag behind what the page shows.
 */
async function storedReaches(page: Page, expected: Partial<Stored>, what: string): Promise<Stored> {
  const deadline = Date.now() + patience;
  for (;;) {
    const now = await stored(page);
    const reached = (Object.keys(expected) as (keyof Stored)[]).every((key) => now[key] === expected[key]);
    if (reached) return now;
    if (Date.now() > deadline) assert.deepEqual(now, { ...now, ...expected }, what);
    await new Promise((done) => setTimeout(done, 50));
  }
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
 * Moves the page clock in steps of `step` ms (50 unless given) until `check`
 * holds for the view, failing after `limit` ms of page time. Returns the view;
 * `seen` is filled with every card number rendered so far, in order, from the
 * page's own record: a card whose sounds end (on the audio clock, in real
 * time) before the next look at the view is counted all the same. A longer
 * step looks less often, for a test that reads the times from the page's
 * record rather than from when it looked.
 */
async function runUntil(
  page: Page,
  check: (v: View) => boolean,
  limit: number,
  what: string,
  seen: string[] = [],
  step = 50,
): Promise<View> {
  for (let spent = 0; spent <= limit; spent += step) {
    const v = await view(page);
    seen.splice(0, seen.length, ...v.rendered);
    if (check(v)) return v;
    await page.clock.runFor(step);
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

/** What the page recorded so far. */
function pageRecord(page: Page): Promise<PageRecord> {
  return page.evaluate(() => (window as unknown as { batchRecord: PageRecord }).batchRecord);
}

const numberOf = (key: string) => key.slice(0, key.indexOf(":"));

/** The page's own time (its clock is the test's). */
const pageNow = (page: Page) => page.evaluate(() => Date.now());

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
      await closeGamePage(page);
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
    await storedReaches(page, { basic: 2 }, "the first pack committed");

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
    const expected = { draws: before.draws + 3, basic: 0, cards: before.cards + 3, pending: false };
    assert.deepEqual(await storedReaches(page, expected, "the three packs committed"), expected);

    // The last card is shown with its controls, which take a tap once its entrance has played.
    await runUntil(page, (x) => !x.inert && !x.ctaWaiting, cardLimit, "the last card's reveal");
    await page.evaluate(() => document.getElementById("againButton")!.click());
    v = await runUntil(page, (x) => x.screen === "homeView", 2000, "home");
    assert.equal(v.buttonHidden, true, "no basic pack left");
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("a hidden page pauses the batch; shown again, the card replays and the batch goes on", async () => {
    const { page, errors } = await openGame({ basic: 3 });
    await tap(page, "#baseBatchButton");
    const seen: string[] = [];
    await runUntil(page, (x) => x.screen === "resultView" && x.serial !== "", 3000, "the first card", seen);
    await setHidden(page, true);
    const paused = await storedReaches(page, { basic: 2 }, "the first pack committed");
    for (let i = 0; i < 30; i++) await page.clock.runFor(1000);
    assert.deepEqual(await stored(page), paused, "no pack opened while hidden");
    assert.equal((await view(page)).ctaHidden, true, "the batch is paused, not ended");
    await setHidden(page, false);
    const v = await runUntil(page, (x) => !x.ctaHidden, 3 * cardLimit, "the end of the batch", seen);
    assert.equal(seen.length, 3, `three cards: ${seen.join(", ")}`);
    assert.equal(v.againLabel, "返回开包");
    await storedReaches(page, { basic: 0 }, "the three packs committed");
    assert.deepEqual(errors, []);
    await closeGamePage(page);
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
    const committed = { draws: before.draws + 2, basic: 1, cards: before.cards + 2, pending: false };
    const after = await storedReaches(page, committed, "the two packs committed");
    assert.deepEqual(after, committed);
    // Nothing is committed later on its own, and home works again with the batch on offer for the last pack.
    for (let i = 0; i < 5; i++) await page.clock.runFor(1000);
    assert.deepEqual(await stored(page), after);
    await page.evaluate(() => document.getElementById("againButton")!.click());
    v = await runUntil(page, (x) => x.screen === "homeView", 2000, "home");
    assert.equal(v.buttonHidden, false);
    assert.equal(v.buttonDisabled, false);
    await closeGamePage(page);
  });
});

describe("a language switch during the batch", () => {
  test("the card on screen is shown again in the new language, the batch goes on from it and ends, each card stored once", async () => {
    // The first two cards are chosen (an N, then an R: both quickly revealed); the third is drawn.
    const [first, second] = [generatedTierKeys[0]!, generatedTierKeys[1]!];
    const { page, errors } = await openGame({ basic: 3, pending: first, parked: second });
    const before = await stored(page);
    await tap(page, "#baseBatchButton");
    const seen: string[] = [];
    await runUntil(page, () => seen.length >= 2, 2 * cardLimit, "the second card", seen);
    assert.deepEqual(
      seen.map(Number),
      [first, second].map((key) => Number(numberOf(key))),
    );

    // The language button lives in the dock, which the result screen hides: the sheet is opened by script.
    await page.evaluate(() => document.getElementById("langButton")!.click());
    await page.click('#dialogBody [data-lang="en"]');
    const switchedAt = await pageNow(page);
    const replay = (await pageRecord(page)).renders.at(-1)!;
    assert.deepEqual(
      { serial: replay.serial, lang: replay.lang, at: replay.at },
      { serial: numberOf(second), lang: "en", at: switchedAt },
      "the card on screen is rendered again, in English, at the switch",
    );
    const cardText = await page.locator("#personCard").textContent();
    assert.ok(cardText?.includes("Lifespan") && cardText.includes("Talents"), cardText ?? "");
    assert.ok(!/一生寿命|天赋/.test(cardText ?? ""), "no Chinese label is left on the card");
    assert.equal((await view(page)).ctaHidden, true, "the batch still runs");

    const v = await runUntil(page, (x) => !x.ctaHidden, 2 * cardLimit, "the end of the batch", seen);
    assert.equal(seen.length, 3, `three cards: ${seen.join(", ")}`);
    assert.equal(new Set(seen).size, 3);
    assert.equal(v.againLabel, "Back to packs");
    assert.equal(v.inert, false);
    const renders = (await pageRecord(page)).renders;
    const third = renders.find((render) => render.serial === String(Number(seen[2])))!;
    // The replayed card is paced afresh: the next card follows its quick reveal's hold, counted from the replay.
    assert.ok(
      third.at - replay.at >= 520 && third.at - replay.at < 570,
      `the third card ${third.at - replay.at} ms after the replay`,
    );
    assert.deepEqual(
      renders.filter((render) => render.serial === numberOf(second)).map((render) => render.lang),
      ["zh", "en"],
      "the second card is rendered once per language",
    );
    const expected = { draws: before.draws + 3, basic: 0, cards: before.cards + 3, pending: false };
    assert.deepEqual(await storedReaches(page, expected, "each card stored once"), expected);

    // The binder holds the card owned before and the three of the batch, each once. A last card of a high
    // tier holds the buttons through its reveal (drawn at random: up to 7 s), as the player waits for it.
    await runUntil(page, (x) => !x.ctaWaiting, cardLimit, "the last card's reveal");
    await page.evaluate(() => document.getElementById("againButton")!.click());
    await runUntil(page, (x) => x.screen === "homeView", 2000, "home");
    await page.evaluate(() => document.getElementById("binderButton")!.click());
    const binderNumbers = () =>
      page.evaluate(() =>
        [...document.querySelectorAll<HTMLElement>("#binderList .binder-open")].map((tile) =>
          Number((tile.dataset.person ?? "").split(":")[0]),
        ),
      );
    for (let spent = 0; (await binderNumbers()).length === 0 && spent < 10_000; spent += 100) {
      await page.clock.runFor(100);
    }
    assert.deepEqual(
      (await binderNumbers()).sort((a, b) => a - b),
      [5, ...seen.map(Number)].sort((a, b) => a - b),
    );
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });
});

describe("an SSR or UR card inside a batch", () => {
  // Per tier: when the card turns face up, when its splash goes, when the entrance starts waiting for its
  // sounds and when it ends (all from the card's render, on the page clock).
  const entrances = [
    { tier: 3, name: "SSR", key: generatedTierKeys[3]!, faceUp: 2600, splash: 380, soundWait: 5440, end: 8400 },
    { tier: 4, name: "UR", key: generatedTierKeys[4]!, faceUp: 4000, splash: 2380, soundWait: 6400, end: 10200 },
  ];

  /**
   * The recorded steps of the entrance of the card `shown`, up to `until`. Only the steps taken while that card is
   * on screen: the card before it can still change in the same page millisecond (its text fitted again when a font
   * face arrives), as the page clock stands still between the test's steps while fonts and sounds go on.
   */
  function entranceSteps(record: PageRecord, shown: { serial: string; at: number }, until: number) {
    const steps = record.classes.filter(
      (step) => step.serial === shown.serial && step.at >= shown.at && step.at < until,
    );
    const card = steps.filter((step) => step.id === "personCard");
    return {
      heldAtFirst: card[0]?.list.split(" ").includes("hold") ?? false,
      faceUp: card.find((step) => !step.list.split(" ").includes("hold"))?.at,
      splash: steps.find((step) => step.id === "urSplash" && step.list.split(" ").includes("go")),
    };
  }

  /**
   * The clock's step while the entrance plays: its times are read from the page's record, which the timers write
   * as they run (the clock runs each in turn at its own time, however far a step goes), so the test need not look
   * every 50 ms.
   */
  const step = 250;

  for (const entrance of entrances) {
    for (const sound of [false, true]) {
      test(`${entrance.name}, sound ${sound ? "on" : "off"}: the whole entrance plays and the batch moves on after it`, async () => {
        const { page, errors } = await openGame({
          basic: 3,
          sound,
          pending: generatedTierKeys[0]!,
          parked: entrance.key,
        });
        await tap(page, "#baseBatchButton");
        const seen: string[] = [];
        await runUntil(page, () => seen.length >= 2, 2 * cardLimit, `the ${entrance.name} card`, seen, step);
        assert.equal(Number(seen[1]), Number(numberOf(entrance.key)));
        const shown = (await pageRecord(page)).renders.find((render) => render.serial === numberOf(entrance.key))!;

        let next: PageRecord["renders"][number] | undefined;
        if (!sound) {
          await runUntil(page, () => seen.length >= 3, entrance.end + cardLimit, "the card after it", seen, step);
          // Its first render: the look may come a step after it.
          next = (await pageRecord(page)).renders.find((render) => render.serial === String(Number(seen[2])))!;
          // With nothing to hear, the next pack follows the end of the entrance at once.
          const after = next.at - shown.at;
          assert.ok(after >= entrance.end && after < entrance.end + 50, `the next card ${after} ms after`);
        } else {
          // Page time up to the point where the entrance waits for its sounds, and no further: from here
          // only the end of the card's last sound (on the audio clock) can move the batch on. The step that starts
          // the wait also goes the last 10 ms, so a short last sound that ends (in real time) before the test's
          // next step cannot move the batch on while the clock still stands short of that point.
          while ((await pageNow(page)) < shown.at + entrance.soundWait - 50) {
            await page.clock.runFor(Math.min(step, shown.at + entrance.soundWait - 50 - (await pageNow(page))));
          }
          await page.clock.runFor(shown.at + entrance.soundWait + 10 - (await pageNow(page)));
          const frozen = await pageNow(page);
          await page.waitForFunction(
            (serial) =>
              (window as unknown as { batchRecord: PageRecord }).batchRecord.renders.at(-1)!.serial !== serial,
            numberOf(entrance.key),
            { timeout: 60_000, polling: 50 },
          );
          const record = await pageRecord(page);
          next = record.renders.at(-1)!;
          const soundEnd = record.soundEnds[numberOf(entrance.key)] ?? 0;
          assert.ok(soundEnd > 0, "the card's sounds were played");
          assert.equal(next.at, frozen, "the next card came with the sound's end, not a timer");
          assert.ok(
            next.audioTime !== null && next.audioTime >= soundEnd,
            `audio at ${next.audioTime}, sound end ${soundEnd}`,
          );
        }
        const steps = entranceSteps(await pageRecord(page), shown, next.at);
        assert.equal(steps.heldAtFirst, true, "the card comes face down");
        assert.equal((steps.faceUp ?? Number.NaN) - shown.at, entrance.faceUp, "turned face up");
        assert.equal(steps.splash?.text, entrance.name);
        assert.equal((steps.splash?.at ?? Number.NaN) - shown.at, entrance.splash, "the splash");
        assert.deepEqual(errors, []);
        await closeGamePage(page);
      });
    }
  }
});

for (const [label, viewport] of [
  ["900x820", { width: 900, height: 820 }],
  ["390x844", { width: 390, height: 844 }],
] as const) {
  pictureTest(`the home with the batch button and a batch card mid-run at ${label}`, async () => {
    const { page } = await openGame({ basic: 4, viewport });
    await page.screenshot({ path: join(shots, `batch-home-${label}.png`) });
    await tap(page, "#baseBatchButton");
    const seen: string[] = [];
    await runUntil(page, () => seen.length >= 2, 2 * cardLimit, "the second card", seen);
    await page.clock.runFor(300);
    // The card's flip-in runs on the wall clock, not the page's: it is over before the picture.
    await animationsSettled(page);
    await page.screenshot({ path: join(shots, `batch-card-${label}.png`) });
    await closeGamePage(page);
  });
}
