// The level bar, the experience flights, the level-up dialog and the chests
// in Chromium, on the page clock: a level-up after a pack, leaving home in
// the middle of the flights, reduced motion, and the chests' badge, stored
// packs, swallowed input, the hidden-page cancel and the flat picture flights
// without WebGL. Pictures of each for people to look at.
import assert from "node:assert/strict";
import { cp, mkdir, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { bundleForPage } from "./bundle";
import { layerChanges, layersShown, recordLayerChanges } from "./effectLayers";
import { distDir, launchBrowser, newContext, outputDir, type PageServer, pauseClock, servePage } from "./harness";

interface LevelState {
  stored: { lv: number; charge: number; tints: number[] };
  shown: { lv: number; charge: number; tints: number[] };
  chests: number;
  packs: Record<string, number>;
  reserved: Record<string, number>;
  collecting: boolean;
  screen: string;
  levelNum: string;
  cellsOn: number;
  tags: string[];
  dialog: [string, string] | null;
  badge: string | null;
  market: boolean;
  gift: boolean;
}

interface LevelsHandle {
  sounds: string[];
  saves: string[];
  calls: string[];
  setLevel(lv: number, charge: number, tints: number[], chests?: number): void;
  award(tiers: number[]): void;
  runFlights(): void;
  showScreen(key: string): void;
  state(): LevelState;
}

declare global {
  interface Window {
    kindredLevels: LevelsHandle;
  }
}

const shots = join(outputDir, "levels");
let server: PageServer;
let browser: Browser;
let webglBrowser: Browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  const dir = await mkdtemp(join(tmpdir(), "kindred-levels-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "levelProbe.ts")));
  server = await servePage(dir);
  browser = await launchBrowser();
  webglBrowser = await launchBrowser({ webgl: true, softwareCompositing: true });
});

after(async () => {
  await browser?.close();
  await webglBrowser?.close();
  await server?.close();
});

interface OpenOptions {
  width?: number;
  height?: number;
  reducedMotion?: "reduce" | "no-preference";
  /** Canvases refuse WebGL, as on a machine without it. */
  noWebgl?: boolean;
  webgl?: boolean;
  locale?: string;
}

/** A fresh page (empty storage) with the level probe started and its clock paused. */
async function openPage(options: OpenOptions = {}): Promise<{ page: Page; errors: string[] }> {
  const context = await newContext(options.webgl ? webglBrowser : browser, {
    viewport: { width: options.width ?? 900, height: options.height ?? 820 },
    reducedMotion: options.reducedMotion ?? "no-preference",
    ...(options.locale ? { locale: options.locale } : {}),
  });
  await context.addInitScript((noWebgl) => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (noWebgl) {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, kind: string, ...rest: unknown[]) {
        if (kind === "webgl" || kind === "webgl2" || kind === "experimental-webgl") return null;
        return (real as (...args: unknown[]) => unknown).call(this, kind, ...rest);
      } as typeof real;
    }
  }, options.noWebgl ?? false);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.clock.install();
  await page.goto(server.url);
  await page.waitForSelector("html[data-levels-ready]");
  await pauseClock(page);
  return { page, errors };
}

const state = (page: Page) => page.evaluate(() => window.kindredLevels.state());
const run = (page: Page, body: string) => page.evaluate(`window.kindredLevels.${body}`);

/**
 * A trusted click at the middle of an element, without scrolling anything
 * into view first (the home screen's ribbon canvas makes the main column
 * scroll sideways when a test click scrolls it).
 */
async function tap(page: Page, selector: string, { whenClear = false } = {}): Promise<void> {
  // A returning player's level row fades in (opacity and visibility over 0.6 s of the browser's own time,
  // which the page clock does not move): until its first frame the chest is hidden and a click goes
  // through it. A busy machine with software WebGL has been that slow.
  await page.locator(selector).waitFor({ state: "visible" });
  const box = await page.locator(selector).boundingBox();
  assert.ok(box, `${selector} is on screen`);
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  // With `whenClear`, something that lies over the target for a moment (a trophy banner on a slow
  // start) is waited out in page time until the target is the topmost element there.
  let cover = "";
  for (let spent = 0; whenClear && spent <= 10_000; spent += 100) {
    cover = await page.evaluate(
      ([s, px, py]) => {
        const top = document.elementFromPoint(px as number, py as number);
        return top?.closest(s as string) ? "" : top?.id || top?.className || String(top);
      },
      [selector, x, y],
    );
    if (cover === "") break;
    await page.clock.runFor(100);
  }
  assert.equal(cover, "", `${selector} is covered`);
  await page.mouse.click(x, y);
}

/** Moves the page clock on in frame-sized steps, so that animation frames run as they would. */
async function advance(page: Page, ms: number): Promise<void> {
  for (let left = ms; left > 0; left -= 100) await page.clock.runFor(Math.min(100, left));
}

/** Advances the clock until `check` holds, failing after `limit` ms of page time. */
async function advanceUntil(page: Page, check: (s: LevelState) => boolean, limit: number, what: string) {
  for (let spent = 0; spent <= limit; spent += 100) {
    const s = await state(page);
    if (check(s)) return s;
    await page.clock.runFor(100);
  }
  assert.fail(`${what} within ${limit} ms of page time: ${JSON.stringify(await state(page))}`);
}

describe("experience flights and the level-up", () => {
  test("a pack's experience is stored at once, flies from the binder entry and announces the level-up", async () => {
    const { page, errors } = await openPage();
    await run(page, "setLevel(1, 8, [0, 1, 0, 0, 2, 0, 0, 0])");
    await run(page, "award([2, 1, 0])");
    // Stored at the commit, before anything is shown: 8 + 4 + 2 + 1 = 15 cells.
    let s = await state(page);
    assert.deepEqual(s.stored, { lv: 2, charge: 5, tints: [2, 2, 1, 1, 0] });
    assert.deepEqual(s.shown, { lv: 1, charge: 8, tints: [0, 1, 0, 0, 2, 0, 0, 0] });
    assert.equal(s.levelNum, "1 级");
    assert.equal(s.badge, null, "the chest of level 2 waits until level 2 is shown");
    assert.equal(s.market, false, "the market unlocks with the shown level");
    assert.ok(JSON.parse((await page.evaluate(() => window.kindredLevels.saves)).at(-1)!).chests === 1);

    await run(page, "runFlights()");
    await advance(page, 400);
    s = await state(page);
    // Three tags queued: they start 0.175 s apart, the shown card's first.
    assert.deepEqual(s.tags, ["超稀有卡exp+4", "稀有卡exp+2", "普通卡exp+1"]);
    await page.screenshot({ path: join(shots, "flight-desktop.png") });

    // The bar fills, rolls over with the effects, and the dialog opens over the home screen.
    s = await advanceUntil(page, (x) => x.dialog !== null, 5000, "the level-up dialog");
    assert.deepEqual(s.dialog, ["1", "2"]);
    const sounds = await page.evaluate(() => window.kindredLevels.sounds);
    assert.ok(sounds.includes("cell") && sounds.includes("levelUp") && sounds.includes("levelParty"), `${sounds}`);

    s = await advanceUntil(page, (x) => x.tags.length === 0 && x.shown.charge === 5, 5000, "the flights' end");
    assert.deepEqual(s.shown, s.stored, "the shown level caught up with the stored one");
    assert.equal(s.levelNum, "2 级");
    assert.equal(s.badge, "1", "the chest of level 2 shows once level 2 is shown");
    assert.equal(s.market, true);
    assert.equal(s.gift, false);
    assert.ok((await page.evaluate(() => window.kindredLevels.calls)).includes("shownLevelMoved"));
    await advance(page, 1200);
    await page.screenshot({ path: join(shots, "level-up-dialog-desktop.png") });

    // The panel's content does not close it; the OK button does.
    await tap(page, ".lu-rows");
    assert.deepEqual((await state(page)).dialog, ["1", "2"]);
    await tap(page, "#levelDialogOk");
    assert.equal((await state(page)).dialog, null);
    await page.screenshot({ path: join(shots, "level-bar-desktop.png") });
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("the level splash is out of composition until a level-up plays it, and leaves it at its end", async () => {
    const { page, errors } = await openPage();
    await run(page, "setLevel(1, 8, [0, 1, 0, 0, 2, 0, 0, 0])");
    assert.equal((await layersShown(page)).levelSplash, false, "at rest");
    await recordLayerChanges(page);
    await run(page, "award([2, 1, 0])");
    await run(page, "runFlights()");
    await advanceUntil(page, (x) => x.dialog !== null, 5000, "the level-up dialog");
    const splash = (await layerChanges(page)).filter((change) => change.id === "levelSplash");
    // One play: shown half way through, out of composition at its end.
    assert.deepEqual(
      splash.map((change) => [change.mid, change.end]),
      [[true, false]],
    );
    assert.equal((await layersShown(page)).levelSplash, false, "after the splash");
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("a level completed mid-run opens the dialog; a second level in the same run refills it", async () => {
    const { page } = await openPage();
    await run(page, "setLevel(3, 2, [])");
    await run(page, "award([3])");
    await run(page, "runFlights()");
    // A card shown while the first flies joins the run (as when the result screen is left quickly).
    await advance(page, 1000);
    await run(page, "award([4])");
    assert.deepEqual((await state(page)).stored, { lv: 5, charge: 6, tints: [4, 4, 4, 4, 4, 4] });
    // The SSR's eight cells fill level 3 exactly: a moment later the bar rolls over and the dialog opens.
    let s = await advanceUntil(page, (x) => x.dialog !== null, 4000, "the first dialog");
    assert.deepEqual(s.dialog, ["3", "4"]);
    assert.ok(s.tags.length > 0, "the UR tag is still flying");
    s = await advanceUntil(page, (x) => x.dialog?.[1] === "5", 6000, "the refilled dialog");
    assert.deepEqual(s.dialog, ["3", "5"], "the open dialog keeps its old level");
    const parties = (await page.evaluate(() => window.kindredLevels.sounds)).filter((n) => n === "levelParty");
    assert.equal(parties.length, 1, "a refill plays no second fanfare");
    await page.context().close();
  });

  test("leaving home mid-flight shows the stored level at once; the dialog waits for the return", async () => {
    const { page } = await openPage();
    await run(page, "setLevel(1, 6, [])");
    await run(page, "award([3])");
    await run(page, "runFlights()");
    await advance(page, 600);
    assert.ok((await state(page)).tags.length > 0);
    await run(page, 'showScreen("binder")');
    await advance(page, 100);
    let s = await state(page);
    assert.deepEqual(s.tags, [], "every tag went at once");
    assert.deepEqual(s.shown, s.stored);
    assert.equal(s.dialog, null, "no dialog away from home");
    await run(page, 'showScreen("home")');
    await run(page, "runFlights()");
    s = await state(page);
    assert.deepEqual(s.dialog, ["1", "2"], "the dialog compares from the level before the flights");
    await page.context().close();
  });

  test("under reduced motion the bar jumps to the stored level and the dialog opens at once", async () => {
    const { page } = await openPage({ reducedMotion: "reduce" });
    await run(page, "setLevel(1, 0, [])");
    await run(page, "award([2, 2, 2, 2, 2])");
    await run(page, "runFlights()");
    const s = await state(page);
    assert.deepEqual(s.tags, []);
    assert.deepEqual(s.shown, { lv: 3, charge: 0, tints: [] });
    assert.deepEqual(s.dialog, ["1", "3"]);
    const sounds = await page.evaluate(() => window.kindredLevels.sounds);
    assert.ok(!sounds.includes("levelUp"), "no celebration for card experience under reduced motion");
    await page.context().close();
  });

  test("Escape closes the level-up dialog and every sheet; focus goes back to the opener, or the screen's main control", async () => {
    const { page, errors } = await openPage({ reducedMotion: "reduce" });
    const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
    await run(page, "setLevel(1, 0, [])");
    await run(page, "award([2, 2, 2, 2, 2])");
    await run(page, "runFlights()");
    assert.deepEqual((await state(page)).dialog, ["1", "3"]);
    assert.equal(await focused(), "levelDialogOk");
    await page.keyboard.press("Escape");
    assert.equal((await state(page)).dialog, null, "Escape closed the level-up dialog");
    // Nothing had focus when the game opened it: the home screen's pack takes it.
    assert.equal(await focused(), "pouch");

    // Where the focus is when the browser reports a sheet closed: it must already be back, as the next key
    // goes there (a listener on the window's capture runs before the page's own on the dialog).
    await page.evaluate(() =>
      window.addEventListener(
        "close",
        (event) => {
          if ((event.target as Element).id !== "dialog") return;
          document.body.dataset.focusAtClose = document.activeElement?.id || document.activeElement?.tagName;
        },
        true,
      ),
    );
    const focusAtClose = async () => {
      await page.waitForFunction(() => document.body.dataset.focusAtClose !== undefined);
      return page.evaluate(() => {
        const id = document.body.dataset.focusAtClose;
        delete document.body.dataset.focusAtClose;
        return id;
      });
    };

    // A sheet opened from the keyboard gives focus back to its button (once the level row has faded in: a
    // hidden button takes no focus).
    await page.locator("#levelInfo").waitFor({ state: "visible" });
    await page.focus("#levelInfo");
    assert.equal(await focused(), "levelInfo");
    await page.keyboard.press("Enter");
    await page.locator("#dialog[open]").waitFor();
    await page.keyboard.press("Escape");
    assert.equal(await focusAtClose(), "levelInfo");
    assert.equal(await focused(), "levelInfo");
    // A click that does not focus its button (as in the desktop shell's engine) leaves nothing to go back to: the
    // screen's main control takes the focus, never the closed sheet's title.
    await page.evaluate(() => {
      (document.activeElement as HTMLElement | null)?.blur();
      document.getElementById("levelInfo")!.click();
    });
    await page.locator("#dialog[open]").waitFor();
    await page.keyboard.press("Escape");
    assert.equal(await focusAtClose(), "pouch");
    assert.equal(await focused(), "pouch");
    // The same through a click on the backdrop.
    await page.evaluate(() => {
      (document.activeElement as HTMLElement | null)?.blur();
      document.getElementById("levelInfo")!.click();
    });
    await page.locator("#dialog[open]").waitFor();
    await page.mouse.click(5, 5);
    assert.equal(await focusAtClose(), "pouch");
    assert.equal(await focused(), "pouch");
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("the odds sheet shows the stored level's odds while experience is still in the air", async () => {
    const { page } = await openPage();
    await run(page, "setLevel(1, 0, [])");
    const before = await page.evaluate(() => {
      document.getElementById("levelInfo")!.click();
      return [...document.querySelectorAll("#dialogBody .odds-row b")].map((b) => b.textContent);
    });
    assert.equal(before.length, 5);
    await page.evaluate(() => (document.getElementById("dialog") as HTMLDialogElement).close());
    await run(page, "award([4, 4, 4, 4, 4, 4, 4])");
    const after = await page.evaluate(() => {
      document.getElementById("levelInfo")!.click();
      return [...document.querySelectorAll("#dialogBody .odds-row b")].map((b) => b.textContent);
    });
    assert.equal((await state(page)).shown.lv, 1);
    assert.notDeepEqual(after, before, "the odds of level 12, not of the shown level 1");
    await advance(page, 600);
    await page.screenshot({ path: join(shots, "odds-sheet-desktop.png") });
    await page.context().close();
  });
});

describe("a tap on the pack as the level-up comes", () => {
  /** A player one SSR short of level 2, the card's experience flying: the bar fills and the dialog follows. */
  async function flightsToLevelTwo(): Promise<{ page: Page; errors: string[] }> {
    const opened = await openPage();
    await run(opened.page, "setLevel(1, 2, [])");
    await run(opened.page, "award([3])");
    await run(opened.page, "runFlights()");
    return opened;
  }

  const opening = (page: Page) => page.evaluate(() => document.querySelector(".stage")!.classList.contains("opening"));

  /** Moves the page clock a frame at a time until `check` holds (at most 400 frames). */
  async function framesUntil(page: Page, check: (s: LevelState) => boolean, what: string): Promise<void> {
    for (let frame = 0; !check(await state(page)); frame++) {
      assert.ok(frame < 400, what);
      await page.clock.runFor(16);
    }
  }

  // Where the tap falls: while the experience flies, once the bar is full (the dialog opens 250 ms later with the
  // bar's roll-over), and once the dialog is up.
  const moments: [string, (s: LevelState) => boolean][] = [
    ["while the experience flies", (s) => s.tags.length > 0 && s.shown.charge < 8],
    ["with the bar full, the dialog due", (s) => s.shown.charge >= 10],
    ["with the dialog up", (s) => s.dialog !== null],
  ];

  for (const [moment, reached] of moments) {
    test(`${moment}: the pack opens and the rise is announced back home, or the dialog holds the tap`, async () => {
      const { page, errors } = await flightsToLevelTwo();
      await framesUntil(page, reached, moment);
      const dialogUp = (await state(page)).dialog !== null;
      await tap(page, "#pouch");
      if (!dialogUp) {
        // The pack opens (the seal tears and the card is shown); the dialog waits for the home screen.
        let torn = false;
        for (let spent = 0; !torn && spent < 2000; spent += 50) {
          await page.clock.runFor(50);
          torn = await opening(page);
        }
        assert.ok(torn, "the pack opens");
        let s = await advanceUntil(page, (x) => x.screen === "result", 5000, "the card");
        assert.equal(s.dialog, null);
        assert.deepEqual(s.packs, { "base:1": 9 });
        await run(page, 'showScreen("home")');
        await run(page, "runFlights()");
        s = await advanceUntil(page, (x) => x.dialog !== null, 8000, "the level-up dialog back home");
        assert.deepEqual(s.dialog, ["1", "2"]);
        await page.clock.runFor(1200);
        await page.screenshot({ path: join(shots, `tap-then-dialog-${moment.split(" ").at(-1)}.png`) });
      } else {
        // The tap is the dialog's (its panel holds it): the dialog stays up and the pack stays sealed.
        await page.clock.runFor(500);
        const s = await state(page);
        assert.deepEqual(s.dialog, ["1", "2"]);
        assert.equal(await opening(page), false);
        assert.deepEqual(s.packs, { "base:1": 10 });
      }
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

describe("in English", () => {
  test("the tags, the level-up dialog and the odds sheet read in English", async () => {
    const { page } = await openPage({ locale: "en-US", reducedMotion: "reduce" });
    const chinese = (selector: string) =>
      page.evaluate(
        (s) =>
          [...document.querySelectorAll(s)]
            .flatMap((e) => [e.textContent ?? "", e.getAttribute("aria-label") ?? ""])
            .filter((text) => /[\u4e00-\u9fff]/.test(text)),
        selector,
      );
    await run(page, "setLevel(1, 9, [])");
    await run(page, "award([4])");
    await run(page, "runFlights()");
    assert.deepEqual((await state(page)).dialog, ["1", "3"]);
    await advance(page, 50);
    assert.deepEqual(await chinese("#levelDialog, #levelRow"), []);
    await advance(page, 1000);
    await page.screenshot({ path: join(shots, "level-up-dialog-english.png") });
    await tap(page, "#levelDialogOk");
    await page.evaluate(() => document.getElementById("levelInfo")!.click());
    await advance(page, 50);
    assert.deepEqual(await chinese("#dialog"), []);
    await page.context().close();
  });
});

describe("level chests", () => {
  test("one tap stores every pack; the badge counts down as they launch and input waits for the last", async () => {
    const { page, errors } = await openPage({ noWebgl: true });
    await run(page, "setLevel(4, 0, [], 3)");
    assert.equal((await state(page)).badge, "3");
    const packsBefore = (await state(page)).packs;
    await tap(page, "#levelChest");
    let s = await state(page);
    assert.equal(s.chests, 0, "all three chests are taken at the tap");
    const added = (packs: Record<string, number>) =>
      Object.values(packs).reduce((a, b) => a + b, 0) - Object.values(packsBefore).reduce((a, b) => a + b, 0);
    assert.equal(added(s.packs), 3);
    const stored = JSON.parse((await page.evaluate(() => window.kindredLevels.saves)).at(-1)!);
    assert.equal(stored.chests, 0, "saved before any flight");
    assert.equal(added(stored.packs), 3);
    assert.equal(
      Object.values(s.reserved).reduce((a, b) => a + b, 0),
      2 + 1 - 0,
      "packs still flying are reserved",
    );
    assert.equal(s.badge, "2", "the first pack launched at the tap");
    assert.equal(s.collecting, true);

    // The flat pictures fly (no WebGL here).
    await advance(page, 300);
    assert.equal(await page.locator("img.chest-flight").count(), 1);
    await page.screenshot({ path: join(shots, "chest-flight-picture-desktop.png") });

    // Input is swallowed while they fly.
    await tap(page, "#binderButton");
    assert.equal((await state(page)).screen, "home");

    await advance(page, 300);
    assert.equal((await state(page)).badge, "1");
    await advance(page, 500);
    s = await state(page);
    assert.equal(s.badge, null);
    assert.equal(s.collecting, true, "still flying after the last launch");
    s = await advanceUntil(page, (x) => !x.collecting, 2500, "the last landing");
    assert.deepEqual(s.reserved, {});
    assert.equal(await page.locator("img.chest-flight").count(), 0);
    const sounds = await page.evaluate(() => window.kindredLevels.sounds);
    assert.equal(sounds.filter((n) => n === "claim").length, 3);
    assert.equal(sounds.filter((n) => n === "flip").length, 3);
    await tap(page, "#binderButton");
    assert.equal((await state(page)).screen, "binder", "input is back once the last pack landed");
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test("hiding the page mid-flight lands every pack at once and releases input", async () => {
    const { page } = await openPage({ noWebgl: true });
    await run(page, "setLevel(5, 0, [], 4)");
    await tap(page, "#levelChest");
    await advance(page, 700);
    assert.equal((await state(page)).collecting, true);
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    const s = await state(page);
    assert.equal(s.collecting, false);
    assert.deepEqual(s.reserved, {});
    assert.equal(s.chests, 0);
    assert.equal(await page.locator("img.chest-flight").count(), 0);
    assert.ok((await page.evaluate(() => window.kindredLevels.calls)).includes("renderTray"));
    await page.context().close();
  });

  test("a save with a huge chest count opens a tap's share and leaves the rest for the next tap", async () => {
    const { page } = await openPage({ reducedMotion: "reduce" });
    // Below level 10, so no level trophy banner lies over the chest button.
    await run(page, "setLevel(9, 0, [], 89999)");
    await tap(page, "#levelChest", { whenClear: true });
    const s = await state(page);
    assert.ok(s.chests >= 89999 - 50 && s.chests < 89999, `${s.chests} chests left`);
    const opened = 89999 - s.chests;
    // Reduced motion: no flights, but the launches keep their pacing and input waits for them.
    await advanceUntil(page, (x) => !x.collecting, 500 * opened + 2000, "the last launch");
    assert.equal((await state(page)).chests, 89999 - opened);
    await page.context().close();
  });

  test("on WebGL the packs turn on one shared layer", async () => {
    const { page, errors } = await openPage({ webgl: true });
    await run(page, "setLevel(4, 0, [], 2)");
    await tap(page, "#levelChest");
    await advance(page, 600);
    const layers = await page.evaluate(
      () => [...document.querySelectorAll("canvas.swap-layer")].filter((c) => !(c as HTMLCanvasElement).hidden).length,
    );
    assert.equal(layers, 1);
    assert.equal(await page.locator("img.chest-flight").count(), 0);
    await page.screenshot({ path: join(shots, "chest-flight-webgl-desktop.png") });
    await advanceUntil(page, (x) => !x.collecting, 4000, "the last landing");
    assert.deepEqual(errors, []);
    await page.context().close();
  });
});

describe("pictures at phone size", () => {
  test("a flight, the dialog and a chest flight", async () => {
    const { page } = await openPage({ width: 390, height: 844, noWebgl: true });
    await run(page, "setLevel(2, 9, [3, 3, 1, 1, 0, 0, 2, 2, 4], 1)");
    await run(page, "award([3])");
    await run(page, "runFlights()");
    await advance(page, 700);
    await page.screenshot({ path: join(shots, "flight-phone.png") });
    await advanceUntil(page, (x) => x.dialog !== null, 5000, "the level-up dialog");
    await advance(page, 1000);
    await page.screenshot({ path: join(shots, "level-up-dialog-phone.png") });
    await tap(page, "#levelDialogOk");
    await advanceUntil(page, (x) => x.tags.length === 0, 5000, "the flights' end");
    await tap(page, "#levelChest");
    await advance(page, 500);
    await page.screenshot({ path: join(shots, "chest-flight-phone.png") });
    await page.context().close();
  });
});
