// Playing with the keyboard in Chromium, on the real page: a pack opened with
// Enter puts the focus, with its ring, on the way on; Enter goes card by
// card; Escape closes a sheet over the card, goes home once the pack has been
// shown through and never skips a card still to come or in its entrance; a
// card opened from the binder goes back to the binder with Escape, at the same
// scroll place and on the tile it came from.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
import { closeGamePage, closeLevelUps, launchBrowser, openGamePage, type PageServer, servePage } from "./harness";

let server: PageServer;
let browser: Browser;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

/**
 * The real page for a player who has opened no pack yet (so no trophy is earned at the start and no level-up
 * dialog comes between the test's keys and the page), with `packs` and the current pack given.
 */
async function openGame(
  player: { packs: Record<string, number>; currentPack: string; keys?: string[] },
  options: { context?: BrowserContextOptions; clock?: boolean } = {},
): Promise<Page> {
  const { page } = await openGamePage(browser, server.url, {
    context: options.context ?? { reducedMotion: "reduce" },
    clock: options.clock ?? false,
    stored: { keys: [], draws: 0, guideSeen: true, baseLimited: true, ...player },
  });
  return page;
}

/** The id of the focused element, or its tag when it has none. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return element?.id || element?.localName || "";
  });

/** Presses Tab until the home pack has the focus, as a keyboard player reaches it. */
async function tabToPack(page: Page): Promise<void> {
  for (let presses = 0; (await focused(page)) !== "pouch"; presses++) {
    assert.ok(presses < 40, "the pack is reached with Tab");
    await page.keyboard.press("Tab");
  }
}

/** What the keyboard player sees of the focus: where it is, and whether its ring shows there. */
const focusRing = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement;
    const style = getComputedStyle(element);
    return {
      id: element.id,
      visible:
        element.matches(":focus-visible") && style.outlineStyle !== "none" && Number.parseFloat(style.outlineWidth) > 0,
    };
  });

const screen = (page: Page) => page.evaluate(() => document.body.dataset.screen);
const progress = (page: Page) => page.locator("#resultProgress").textContent();

describe("the result card from the keyboard", () => {
  test("a pack opened with Enter: Next card has the focus and its ring, Enter goes on, Escape waits for the last card", async () => {
    const page = await openGame({ packs: { "base:5": 1, "base:1": 3 }, currentPack: "base:5" });
    await tabToPack(page);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("resultProgress")?.textContent === "1 / 5");
    assert.deepEqual(await focusRing(page), { id: "againButton", visible: true });
    // Escape with cards still to come leaves them where they are: the card, the stack and the count stay.
    await page.keyboard.press("Escape");
    assert.equal(await screen(page), "result");
    assert.equal(await progress(page), "1 / 5");
    assert.equal(await page.locator("#cardStack .stack-sheet").count(), 4);
    for (let k = 2; k <= 5; k++) {
      await page.keyboard.press("Enter");
      await page.waitForFunction((n) => document.getElementById("resultProgress")?.textContent === `${n} / 5`, k);
      assert.deepEqual(await focusRing(page), { id: "againButton", visible: true }, `card ${k}`);
    }
    assert.equal(await page.locator("#againLabel").textContent(), "下一包");
    // A sheet over the last card: Escape closes the sheet alone and gives the focus back to what opened it.
    await page.locator("#personCard [data-life-rank]").focus();
    await page.keyboard.press("Enter");
    await page.locator("#dialog[open]").waitFor();
    await page.keyboard.press("Escape");
    await page.locator("#dialog").waitFor({ state: "hidden" });
    assert.equal(await screen(page), "result");
    assert.equal(await page.evaluate(() => document.activeElement?.hasAttribute("data-life-rank")), true);
    // The pack shown through, Escape goes home, to the pack.
    await page.keyboard.press("Escape");
    assert.equal(await screen(page), "home");
    assert.equal(await focused(page), "pouch");
    await closeGamePage(page);
  });

  test("Escape during a card's entrance leaves it to its end, then goes home", async () => {
    // On the page clock, with motion: every card waits at least 650 ms of page time before its way on shows.
    const page = await openGame(
      { packs: { "base:1": 3 }, currentPack: "base:1" },
      { context: { reducedMotion: "no-preference" }, clock: true },
    );
    await tabToPack(page);
    await page.keyboard.press("Enter");
    for (let spent = 0; (await screen(page)) !== "result"; spent += 16) {
      assert.ok(spent < 10_000, "the card within 10 s of page time");
      await page.clock.runFor(16);
    }
    assert.ok(await page.locator("#resultView .cta-row.waiting").count(), "the card is in its entrance");
    assert.equal(await focused(page), "againButton");
    await page.keyboard.press("Escape");
    await page.keyboard.press("Enter");
    assert.equal(await screen(page), "result", "neither key cuts the entrance short");
    // Past the longest entrance's wait (a UR card's 7 s).
    await page.clock.runFor(11_000);
    assert.equal(await page.locator("#resultView .cta-row.waiting").count(), 0);
    await page.keyboard.press("Escape");
    assert.equal(await screen(page), "home");
    await closeGamePage(page);
  });
});

describe("a binder card from the keyboard", () => {
  test("Escape goes back to the binder at the same scroll place, on the tile the card was opened from", async () => {
    const keys = Array.from({ length: 20 }, (_, i) => `${1000 + i * 7919}:${24 + i}`);
    const page = await openGame(
      { packs: { "base:1": 3 }, currentPack: "base:1", keys },
      { context: { viewport: { width: 900, height: 820 }, reducedMotion: "reduce" } },
    );
    // Twenty cards earn a trophy at the start, whose level-up may open over the home screen: closed as it comes.
    await closeLevelUps(page);
    await page.click("#binderButton");
    await page.waitForFunction(() => document.querySelectorAll("#binderList [data-person]").length === 20);
    // Down the list, to a tile of its last row.
    const tile = page.locator("#binderList [data-person]").last();
    const key = await tile.getAttribute("data-person");
    await tile.scrollIntoViewIfNeeded();
    const scrolled = await page.evaluate(() => document.querySelector("#frame>main")!.scrollTop);
    assert.ok(scrolled > 0, "the binder scrolled");
    await tile.focus();
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.body.dataset.screen === "result");
    await page.keyboard.press("Escape");
    assert.equal(await screen(page), "binder");
    assert.equal(await page.evaluate(() => document.querySelector("#frame>main")!.scrollTop), scrolled);
    assert.equal(await page.evaluate(() => (document.activeElement as HTMLElement).dataset.person), key);
    assert.equal(await page.evaluate(() => document.activeElement!.matches(":focus-visible")), true);
    await closeGamePage(page);
  });
});
