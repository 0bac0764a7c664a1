// The market in Chromium on the page clock: the dock badge's count and its
// minute refresh, the free basic packs' wait, the shelf's change at each
// quarter hour, the famous pack's level thresholds, offers built as text,
// the screen drawn again in another language, and (under PICTURES=1)
// pictures of the screen for people to look at.
import assert from "node:assert/strict";
import { cp, mkdir, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import type { MarketRecord } from "../src/state/gameState";
import { bundleForPage } from "./bundle";
import {
  animationsSettled,
  distDir,
  launchBrowser,
  newContext,
  outputDir,
  type PageServer,
  pauseClock,
  pictureTest,
  servePage,
  windowSizes,
} from "./harness";

interface MarketHandle {
  sounds: string[];
  trophyEvents: string[];
  setLevel(lv: number): void;
  editMarket(fields: Partial<MarketRecord>): void;
  market(): MarketRecord;
  packs(): Record<string, number>;
  screen(): string;
  home(): void;
  setOpeningBusy(busy: boolean): void;
  setLanguage(code: string): void;
  pictures(): { drawn: boolean; inView: boolean }[];
  afterStartup(): void;
  marketPrepared(): boolean;
}

declare global {
  interface Window {
    kindredMarket: MarketHandle;
  }
}

const shots = join(outputDir, "market");
let server: PageServer;
let browser: Browser;
let webglBrowser: Browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  const dir = await mkdtemp(join(tmpdir(), "kindred-market-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "marketProbe.ts")));
  server = await servePage(dir);
  browser = await launchBrowser();
  webglBrowser = await launchBrowser({ webgl: true });
});

after(async () => {
  await browser?.close();
  await webglBrowser?.close();
  await server?.close();
});

/** One minute into a quarter hour of UTC time (1.8e12 ms since the epoch starts a slot). */
const slotStart = 1_800_000_000_000;
const slotMs = 900_000;

interface OpenOptions {
  width?: number;
  height?: number;
  webgl?: boolean;
  /** Where the page's clock starts. */
  time?: number;
}

/** A fresh player's page (empty storage) with the market probe started and the page's clock paused. */
async function openPage(options: OpenOptions = {}): Promise<{ page: Page; errors: string[] }> {
  const context = await newContext(options.webgl ? webglBrowser : browser, {
    viewport: { width: options.width ?? 900, height: options.height ?? 820 },
    reducedMotion: "reduce",
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.clock.install({ time: options.time ?? slotStart + 60_000 });
  await page.goto(server.url);
  await page.waitForSelector("html[data-market-ready]");
  await pauseClock(page);
  return { page, errors };
}

const market = <T>(page: Page, run: (handle: MarketHandle, arg: never) => T, arg?: unknown) =>
  page.evaluate(([body, value]) => new Function("h", "a", `return (${body})(h, a)`)(window.kindredMarket, value), [
    run.toString(),
    arg,
  ] as const) as Promise<Awaited<T>>;

const now = (page: Page) => page.evaluate(() => Date.now());

/** The dock badge: its number, whether it shows, and whether the button nudges. */
const badge = (page: Page) =>
  page.evaluate(() => {
    const button = document.getElementById("marketButton")!;
    const mark = button.querySelector<HTMLElement>(".entry-icon > i.entry-badge");
    return {
      count: mark?.textContent ?? null,
      shown: mark ? !mark.hidden : false,
      nudge: button.classList.contains("nudge"),
    };
  });

const text = (page: Page, selector: string) => page.locator(selector).evaluate((e) => e.textContent ?? "");
const classes = (page: Page, selector: string) => page.locator(selector).evaluate((e) => [...e.classList]);
const disabled = (page: Page, selector: string) =>
  page.locator(selector).evaluate((e) => (e as HTMLButtonElement).disabled);

async function openMarket(page: Page): Promise<void> {
  await page.click("#marketButton");
  assert.equal(await market(page, (h) => h.screen()), "market");
}

describe("the dock badge", () => {
  test("counts the open claims, follows each claim and the stored level, and refreshes on home every minute", async () => {
    const { page, errors } = await openPage();
    // A new player: six offers and the basic packs; the famous pack waits for level 10.
    assert.deepEqual(await badge(page), { count: "7", shown: true, nudge: true });
    assert.equal((await market(page, (h) => h.market())).offers.length, 6);

    // The stored level reaches 10 on the home screen: the next minute's refresh counts the famous pack.
    await market(page, (h) => h.setLevel(10));
    assert.equal((await badge(page)).count, "7", "the level alone does not redraw the badge");
    await page.clock.runFor(60_000);
    assert.equal((await badge(page)).count, "8");

    await openMarket(page);
    await page.click("[data-base]");
    assert.equal((await badge(page)).count, "7");
    await page.click("[data-free]");
    assert.equal((await badge(page)).count, "6");
    for (let k = 0; k < 6; k++) await page.click(`[data-claim="${k}"]`);
    assert.deepEqual(await badge(page), { count: "0", shown: false, nudge: false });

    // Away from home the minute refresh leaves the badge alone; back home, the return refreshes it.
    await page.click("#binderButton");
    await market(page, (h) => h.setLevel(20));
    await page.clock.runFor(60_000);
    assert.equal((await badge(page)).count, "0");
    await market(page, (h) => h.home());
    assert.equal((await badge(page)).count, "1", "the famous pack opened again at level 20");
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("the market does not open during an opening, or again over itself", async () => {
    const { page } = await openPage();
    await market(page, (h) => h.setOpeningBusy(true));
    await page.click("#marketButton");
    assert.equal(await market(page, (h) => h.screen()), "home");
    await market(page, (h) => h.setOpeningBusy(false));
    await openMarket(page);
    await page.click("#marketButton");
    assert.deepEqual(await market(page, (h) => h.sounds), ["nav"], "one open, one sound");
    await page.context().close();
  });
});

describe("the free basic packs", () => {
  test("give five packs, then wait five minutes, counted down on the page clock", async () => {
    const { page, errors } = await openPage();
    await openMarket(page);
    const owned = (await market(page, (h) => h.packs()))["base:1"] ?? 0;
    await page.click("[data-base]");
    assert.equal((await market(page, (h) => h.packs()))["base:1"], owned + 5);
    assert.deepEqual(await market(page, (h) => h.trophyEvents), ["market"]);
    assert.ok((await market(page, (h) => h.sounds)).includes("claim"));
    assert.equal(await text(page, "[data-base]"), "已领取");
    assert.ok(await disabled(page, "[data-base]"));

    // A second click on the claimed offer gives nothing more.
    await page.locator("[data-base]").dispatchEvent("click");
    assert.equal((await market(page, (h) => h.packs()))["base:1"], owned + 5);

    await page.clock.runFor(520);
    assert.ok((await classes(page, "#baseOffer")).includes("taken"));
    assert.equal(await text(page, "#baseTimer"), "重置 00:05:00");
    await page.clock.runFor(480);
    assert.equal(await text(page, "#baseTimer"), "重置 00:04:59");
    await page.clock.runFor(298_000);
    assert.equal(await text(page, "#baseTimer"), "重置 00:00:01");
    assert.ok(await disabled(page, "[data-base]"));

    await page.clock.runFor(1_000);
    assert.equal((await classes(page, "#baseOffer")).includes("taken"), false, "open again five minutes on");
    assert.equal(await disabled(page, "[data-base]"), false);
    assert.equal(await text(page, "[data-base]"), "免费领取1");
    await page.click("[data-base]");
    assert.equal((await market(page, (h) => h.packs()))["base:1"], owned + 10);
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("a claim stamped in the future (a clock set back) waits until five minutes after it", async () => {
    const { page } = await openPage();
    const at = await now(page);
    await market(page, (h, t: number) => h.editMarket({ baseAt: t }), at + 3_600_000);
    await openMarket(page);
    assert.equal(await text(page, "#baseTimer"), "重置 01:05:00");
    assert.ok(await disabled(page, "[data-base]"));
    await page.context().close();
  });
});

describe("the shelf", () => {
  test("changes at each quarter hour of UTC time: new offers, claims forgotten, the timer at 00:15:00", async () => {
    // The page starts early in the slot, however long its start takes on a busy machine (a start
    // near the slot's end could pass it); the clock then jumps to two seconds before the next slot.
    const { page, errors } = await openPage();
    await page.clock.pauseAt(slotStart + slotMs - 2_000);
    await openMarket(page);
    assert.equal(await page.locator("#marketGrid").getAttribute("data-slot"), "15m#2000000");
    assert.equal(await text(page, "#marketTimer"), "货架重置 00:00:02");
    await page.click('[data-claim="0"]');
    const before = await market(page, (h) => h.market());
    assert.deepEqual(before.claimed, [0]);

    await page.clock.runFor(1_000);
    assert.equal(await text(page, "#marketTimer"), "货架重置 00:00:01");
    await page.clock.runFor(1_000);
    const after = await market(page, (h) => h.market());
    assert.equal(after.slot, "15m#2000001");
    assert.deepEqual(after.claimed, []);
    assert.equal(await page.locator("#marketGrid").getAttribute("data-slot"), "15m#2000001");
    assert.equal(await text(page, "#marketTimer"), "货架重置 00:15:00");
    assert.equal(await page.locator("#marketGrid .offer.taken").count(), 0);
    assert.deepEqual(
      await page.locator("#marketGrid canvas").evaluateAll((list) => list.map((c) => (c as HTMLElement).dataset.mini)),
      after.offers,
    );
    assert.equal((await badge(page)).count, "7");
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("a click on an offer of a slot that has passed shows the new shelf instead of claiming", async () => {
    // Started early in the slot: a slow start cannot pass the quarter hour before the screen opens.
    const { page } = await openPage();
    await openMarket(page);
    const packs = await market(page, (h) => h.packs());
    // The wall clock passes the quarter hour without the screen's clock having ticked yet.
    await page.clock.setSystemTime(slotStart + slotMs + 10);
    await page.click('[data-claim="1"]');
    assert.deepEqual(await market(page, (h) => h.packs()), packs);
    assert.deepEqual((await market(page, (h) => h.market())).claimed, []);
    assert.equal(await page.locator("#marketGrid").getAttribute("data-slot"), "15m#2000001");
    assert.deepEqual(await market(page, (h) => h.trophyEvents), []);
    await page.context().close();
  });

  test("offers are placed as text: a stored key carrying markup stays an attribute value", async () => {
    const { page, errors } = await openPage();
    const hostile = 'cn:3:"><img src=x onerror="window.marketHacked=1">';
    await openMarket(page);
    await market(
      page,
      (h, key: string) => h.editMarket({ offers: [key, "cn:3", "cn:5", "jp:3", "mega:10", "gold:1"] }),
      hostile,
    );
    await page.clock.runFor(100);
    assert.equal(await page.locator("#marketView img").count(), 0);
    assert.equal(await page.locator("#marketGrid canvas").first().getAttribute("data-mini"), hostile);
    assert.equal(await page.evaluate(() => (window as { marketHacked?: number }).marketHacked), undefined);
    assert.deepEqual(errors, []);
    await page.context().close();
  });
});

describe("the free famous pack", () => {
  // [stored level, claims it allows in a row, the threshold shown after them]
  const table: [number, number, number][] = [
    [9, 0, 10],
    [10, 1, 20],
    [35, 3, 40],
  ];
  for (const [level, claims, shownAfter] of table) {
    test(`at stored level ${level}: ${claims} claim(s), then ${shownAfter} shown`, async () => {
      const { page, errors } = await openPage();
      await market(page, (h, lv: number) => h.setLevel(lv), level);
      await openMarket(page);
      for (let i = 0; i < claims; i++) {
        assert.equal(await disabled(page, "[data-free]"), false, `claim ${i + 1} is open`);
        await page.click("[data-free]");
        // The new threshold shows at once; the offer settles (and locks when it must) 520 ms later.
        assert.equal(await text(page, "#freeTimer"), `${(i + 2) * 10}级可免费领取`);
        assert.ok(await disabled(page, "[data-free]"));
        await page.clock.runFor(519);
        assert.ok((await classes(page, "#marketFree .offer")).includes("claiming"));
        await page.clock.runFor(1);
        assert.equal((await classes(page, "#marketFree .offer")).includes("claiming"), false);
      }
      assert.equal(await text(page, "#freeTimer"), `${shownAfter}级可免费领取`);
      assert.ok(await disabled(page, "[data-free]"));
      assert.ok((await classes(page, "#marketFree .offer")).includes("locked"));
      assert.equal((await market(page, (h) => h.packs()))["goldFamous:1"], claims || undefined);
      assert.equal((await market(page, (h) => h.market())).goldClaimLevel, shownAfter - 10);
      assert.equal((await market(page, (h) => h.trophyEvents)).length, claims);
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

describe("the pack pictures", () => {
  // The page clock moves a frame at a time; each picture's first frame drawn is noted.
  async function framesUntil(page: Page, drawn: (number | null)[], wanted: number[], from: number): Promise<number> {
    let frame = from;
    while (wanted.some((k) => drawn[k] === null)) {
      assert.ok(frame < from + 400, `pictures ${wanted.filter((k) => drawn[k] === null).join(", ")} never drawn`);
      await page.clock.runFor(16);
      frame++;
      for (const [k, picture] of (await market(page, (h) => h.pictures())).entries())
        if (picture.drawn && drawn[k] === null) drawn[k] = frame;
    }
    return frame;
  }

  for (const [width, height] of [
    [900, 820],
    [390, 844],
  ] as const) {
    test(`at ${width} × ${height}, those in view are drawn first, the rest once scrolled to`, async (t) => {
      const { page, errors } = await openPage({ width, height, webgl: true });
      await openMarket(page);
      const inView = (await market(page, (h) => h.pictures())).map((picture) => picture.inView);
      const drawn: (number | null)[] = inView.map(() => null);
      const seen = [...inView.keys()].filter((k) => inView[k]);
      const unseen = [...inView.keys()].filter((k) => !inView[k]);
      assert.ok(seen.length >= 3, "the free packs and a row of the shelf show at once");
      let frame = await framesUntil(page, drawn, seen, 0);
      const lastSeen = frame;
      assert.deepEqual(
        unseen.filter((k) => drawn[k] !== null),
        [],
        "none out of view is drawn before every one in view is",
      );
      await page.evaluate(() => document.querySelector("#frame > main")!.scrollTo(0, 1e6));
      frame = await framesUntil(page, drawn, unseen, frame);
      t.diagnostic(`frames until drawn, in page order (in view: ${seen.join(" ")}): ${drawn.join(" ")}`);
      assert.ok(unseen.every((k) => drawn[k]! > lastSeen));
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

describe("the first pictures", () => {
  // A player who looks at the home screen a moment before opening the market: the page has run what follows its
  // start-up (the big pack's renderer, then the market's set-up ahead) while idle.
  for (const [width, height] of [
    [900, 820],
    [390, 844],
  ] as const) {
    test(`at ${width} × ${height}, the free packs at the top show within two frames of opening`, async (t) => {
      const { page, errors } = await openPage({ width, height, webgl: true });
      await market(page, (h) => h.afterStartup());
      let idle = 0;
      while (!(await market(page, (h) => h.marketPrepared()))) {
        assert.ok(idle < 600, "the market's set-up ahead ends while the home screen idles");
        await page.clock.runFor(16);
        idle++;
      }
      await openMarket(page);
      const drawn: (number | null)[] = [null, null];
      let frame = 0;
      while (drawn.includes(null)) {
        assert.ok(frame < 100, "the free packs are drawn");
        await page.clock.runFor(16);
        frame++;
        const pictures = await market(page, (h) => h.pictures());
        for (const k of [0, 1]) if (pictures[k]!.drawn && drawn[k] === null) drawn[k] = frame;
      }
      t.diagnostic(
        `idle frames of the set-up ahead: ${idle}; frames until the free packs are drawn: ${drawn.join(" ")}`,
      );
      assert.ok(drawn[0]! <= 2, `the famous pack is drawn in frame ${drawn[0]}`);
      assert.ok(drawn[1]! <= 4, `the free basic packs are drawn in frame ${drawn[1]}`);
      await page.screenshot({ path: join(shots, `first-frames-${width}.png`) });
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

/**
 * The market a player walks through: fresh, with the basic packs and two offers claimed and their timers a minute
 * on, with the famous pack open at level 12, switched to English, then the home screen with its badge. `at` is
 * called at each stop once the screen has settled; the walk ends on the home screen.
 */
async function walkTheMarket(page: Page, at: (stop: string) => Promise<void>): Promise<void> {
  const settle = async () => {
    await page.clock.runFor(1_500);
    await animationsSettled(page);
  };
  await openMarket(page);
  await settle();
  await at("fresh");

  await page.click("[data-base]");
  await page.click('[data-claim="1"]');
  await page.click('[data-claim="4"]');
  await page.clock.runFor(63_000);
  await settle();
  await at("claimed-timers");

  await market(page, (h) => h.setLevel(12));
  await settle();
  await at("famous-open");

  await market(page, (h) => h.setLanguage("en"));
  await settle();
  await at("english");
  await market(page, (h) => h.home());
  await settle();
  await at("home-badge");
}

describe("the market in another language", () => {
  for (const [label, width, height] of windowSizes) {
    test(`at ${label} size, a language switch draws the screen again in its words`, async () => {
      const { page, errors } = await openPage({ width, height, webgl: true });
      await walkTheMarket(page, async (stop) => {
        if (stop !== "english") return;
        assert.equal(await text(page, "#freeTimer"), "Free at level 10");
        assert.match(await text(page, "#marketTimer"), /^Shelf resets \d\d:\d\d:\d\d$/);
        assert.match(await text(page, "#baseTimer"), /^Resets 00:0[34]:\d\d$/);
        assert.equal(await text(page, "[data-free]"), "Claim free1");
        assert.equal(await text(page, '[data-claim="1"]'), "Claimed");
      });
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

for (const [label, width, height] of windowSizes) {
  pictureTest(
    `the market fresh, claimed, with the famous pack open and in English, and the home badge, at ${label} size`,
    async () => {
      const { page } = await openPage({ width, height, webgl: true });
      await walkTheMarket(page, async (stop) => {
        if (stop === "home-badge") {
          await page.screenshot({ path: join(shots, `${label}-home-badge.png`), timeout: 120_000 });
          return;
        }
        // The screen from its top, and scrolled to the end of the shelf.
        for (const [part, top] of [
          ["top", 0],
          ["end", 1e6],
        ] as const) {
          await page.evaluate((y) => document.querySelector("#frame>main")!.scrollTo(0, y), top);
          await page.clock.runFor(200);
          await page.screenshot({ path: join(shots, `${label}-${stop}-${part}.png`), timeout: 120_000 });
        }
      });
      await page.context().close();
    },
  );
}
