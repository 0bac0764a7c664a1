// The trophies in Chromium on the page clock: a new player's trophy screen,
// fifty opened packs with their banners one after another, and the screen
// after them across a reload; pictures of the screen and a banner.
import assert from "node:assert/strict";
import { cp, mkdir, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { bundleForPage } from "./bundle";
import {
  animationsSettled,
  distDir,
  launchBrowser,
  newContext,
  outputDir,
  type PageServer,
  pauseClock,
  servePage,
  windowSizes,
} from "./harness";

interface TrophiesHandle {
  trophiesReady(): boolean;
  openPacks(count: number): number;
  openScreen(): void;
  seen(): Record<string, number>;
  bannersWaiting(): number;
}

declare global {
  interface Window {
    kindredTrophies: TrophiesHandle;
  }
}

const shots = join(outputDir, "trophies");
let server: PageServer;
let browser: Browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  const dir = await mkdtemp(join(tmpdir(), "kindred-trophies-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "trophyProbe.ts")));
  server = await servePage(dir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const trophies = <T>(page: Page, run: (handle: TrophiesHandle, arg: never) => T, arg?: unknown) =>
  page.evaluate(([body, value]) => new Function("h", "a", `return (${body})(h, a)`)(window.kindredTrophies, value), [
    run.toString(),
    arg,
  ] as const) as Promise<Awaited<T>>;

/** A fresh page on a paused page clock, its trophies started. */
async function openPage(width: number, height: number): Promise<{ page: Page; errors: string[] }> {
  const context = await newContext(browser, { viewport: { width, height }, reducedMotion: "reduce" });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.clock.install();
  await page.goto(server.url);
  await page.waitForSelector("html[data-trophies-ready]");
  await pauseClock(page);
  assert.equal(await trophies(page, (h) => h.trophiesReady()), true);
  return { page, errors };
}

/** The header's count and the pips lit in the list. */
async function screenCounts(page: Page): Promise<{ header: string; pips: number; rows: number }> {
  return page.evaluate(() => ({
    header: document.getElementById("trophyCount")!.textContent ?? "",
    pips: document.querySelectorAll("#trophyList .t-pips i.on").length,
    rows: document.querySelectorAll("#trophyList .trophy-row").length,
  }));
}

describe("the trophy screen", () => {
  for (const [label, width, height] of windowSizes) {
    test(`a new player's trophies at ${label} size`, async () => {
      const { page, errors } = await openPage(width, height);
      await trophies(page, (h) => h.openScreen());
      await page.waitForSelector("#trophyView:not([hidden]) .trophy-row");
      const counts = await screenCounts(page);
      assert.equal(counts.header, "0 / 204");
      assert.equal(counts.pips, 0);
      assert.equal(counts.rows, 45);
      assert.equal(await page.locator("#trophyList .trophy-row.none").count(), 45);
      assert.equal(await page.locator("#trophyBanner").isHidden(), true, "nothing to announce");
      await page.clock.runFor(2000);
      await animationsSettled(page);
      await page.screenshot({ path: join(shots, `${label}-new-player.png`) });
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }

  test("fifty packs: banners one at a time on the page clock, the screen's count, and nothing awarded twice", async () => {
    const { page, errors } = await openPage(900, 820);
    assert.equal(await trophies(page, (h) => h.openPacks(50)), 50);
    const seen = await trophies(page, (h) => h.seen());
    assert.equal(seen.open, 1);
    assert.equal(seen.cards, 1);
    const banner = page.locator("#trophyBanner");
    // Every banner stays in for 2,600 ms and takes 420 ms to leave; the next follows.
    let shown = 0;
    const waiting = await trophies(page, (h) => h.bannersWaiting());
    while (await banner.isVisible()) {
      shown++;
      assert.deepEqual(await banner.evaluate((e) => e.classList.contains("in")), true);
      const text = await banner.locator(".tb-text").textContent();
      assert.ok(text && /\d/.test(text), `banner ${shown} names a goal: ${text}`);
      if (shown === 1) {
        await page.screenshot({
          path: join(shots, "desktop-banner.png"),
          clip: { x: 0, y: 0, width: 900, height: 120 },
        });
      }
      await page.clock.runFor(2599);
      assert.equal(await banner.evaluate((e) => e.classList.contains("in")), true);
      await page.clock.runFor(1);
      assert.equal(await banner.evaluate((e) => e.classList.contains("in")), false);
      await page.clock.runFor(420);
    }
    assert.equal(shown, waiting + 1, "each waiting banner showed once");
    assert.ok(shown >= 2, "the open and collection tracks at least");

    await trophies(page, (h) => h.openScreen());
    await page.waitForSelector("#trophyView:not([hidden]) .trophy-row");
    const counts = await screenCounts(page);
    // The screen counts what the record holds when it opens. Only the level track may have moved since the
    // packs: their experience flies to the bar on frames, and a machine slow enough lets it land during the
    // banners above, so the shown level can reach a step then (the opening of the screen checks and awards it).
    const onOpen = await trophies(page, (h) => h.seen());
    assert.deepEqual({ ...onOpen, level: 0 }, { ...seen, level: 0 }, "no track but the level moved");
    assert.ok((onOpen.level ?? 0) >= (seen.level ?? 0));
    const reached = Object.values(onOpen).reduce((a, b) => a + b, 0);
    assert.equal(counts.header, `${reached} / 204`);
    assert.equal(counts.pips, reached);
    const open = page.locator(".trophy-row", { has: page.locator("b", { hasText: /^开包$/ }) });
    assert.equal(await open.locator(".t-goal").textContent(), "开启 300 包");
    assert.equal(await open.locator(".t-num").textContent(), "50/300");
    await page.clock.runFor(2000);
    await animationsSettled(page);
    await page.screenshot({ path: join(shots, "desktop-after-50-packs.png") });

    // Stored with the progress: a reload announces nothing again. Only the level track may move: the
    // fifty packs' experience had not flown to the bar, and a reload shows the stored level at once.
    // The page clock runs in real time until the reloaded page is ready and paused again, so on a
    // slow machine a banner may come and go before then: every banner slid in is counted as it happens.
    await page.addInitScript(() => {
      const shown: string[] = [];
      Object.assign(window, { bannersShown: shown });
      new MutationObserver((changes) => {
        for (const change of changes) {
          const target = change.target as Element;
          if (
            target.id === "trophyBanner" &&
            target.classList.contains("in") &&
            !(change.oldValue ?? "").split(/\s+/).includes("in")
          ) {
            shown.push(target.querySelector(".tb-text b")?.textContent ?? "");
          }
        }
      }).observe(document, { subtree: true, attributeFilter: ["class"], attributeOldValue: true });
    });
    await page.reload();
    await page.waitForSelector("html[data-trophies-ready]");
    await pauseClock(page);
    const again = await trophies(page, (h) => h.seen());
    assert.deepEqual({ ...again, level: 0 }, { ...onOpen, level: 0 });
    const levelBanners = (again.level ?? 0) > (onOpen.level ?? 0) ? 1 : 0;
    const slidIn = await page.evaluate(() => (window as unknown as { bannersShown: string[] }).bannersShown);
    assert.ok(slidIn.length <= levelBanners, `only the level may be announced again: ${slidIn.join(", ")}`);
    assert.equal((await trophies(page, (h) => h.bannersWaiting())) + slidIn.length, levelBanners);
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("after fifty packs at phone size, with a banner", async () => {
    const { page, errors } = await openPage(390, 844);
    await trophies(page, (h) => h.openPacks(50));
    await page.screenshot({ path: join(shots, "phone-banner.png") });
    await trophies(page, (h) => h.openScreen());
    await page.clock.runFor(30_000);
    await animationsSettled(page);
    await page.screenshot({ path: join(shots, "phone-after-50-packs.png") });
    assert.deepEqual(errors, []);
    await page.context().close();
  });
});
