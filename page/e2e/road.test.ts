// The opening road in Chromium on the real page: the card is stored before
// the seal moves, the tap and wobble rules, the spring back, reduced motion,
// a reload in the middle of an opening, a failing card view, and the tray's
// order and swap, and the empty pile. Pictures of home with the tray, a
// half-torn pack, the result and the out-of-packs home go to the test output.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
import {
  animationsSettled,
  closeGamePage,
  closeLevelUp,
  closeLevelUps,
  framesDrawn,
  launchBrowser,
  openGamePage,
  outputDir,
  type PageServer,
  patience,
  pictureTest,
  servePage,
} from "./harness";

let server: PageServer;
let browser: Browser;
// The tray swap animates only where the big pack has WebGL (software WebGL: slow, so only where needed).
let glBrowser: Browser | null = null;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
  await mkdir(outputDir, { recursive: true });
});

after(async () => {
  await glBrowser?.close();
  await browser?.close();
  await server?.close();
});

interface StoredPlayer {
  packs?: Record<string, number>;
  currentPack?: string;
  keys?: string[];
  draws?: number;
  level?: { lv: number; charge: number };
  chests?: number;
}

/** The real page for a returning player (the older local-storage form, migrated at the first start). */
async function openGame(
  player: StoredPlayer = {},
  options: BrowserContextOptions = {},
  webgl = false,
  clock = false,
  beforeLoad: (page: Page) => Promise<unknown> = async () => {},
): Promise<Page> {
  if (webgl) glBrowser ??= await launchBrowser({ webgl: true, softwareCompositing: true });
  const stored = {
    keys: ["5:12"],
    draws: 3,
    guideSeen: true,
    baseLimited: true,
    packs: { "base:1": 6 },
    currentPack: "base:1",
    ...player,
  };
  const { page } = await openGamePage(webgl ? glBrowser! : browser, server.url, {
    context: options,
    stored,
    clock,
    beforeLoad: async (opened) => {
      opened.on("pageerror", (error) => console.log("page error:", error.message));
      await beforeLoad(opened);
    },
  });
  // The stored player earns trophies at the first start: a level-up dialog is closed as it comes.
  await closeLevelUps(page);
  return page;
}

interface Head {
  revision: number;
  keyCount: number;
  raw: {
    draws: number;
    pending: { cards: string[] } | null;
    currentPack: string;
    packs: Record<string, number>;
    level: { lv: number; charge: number };
    unseen?: { level: number; cards: string[] };
  };
}

function storedHead(page: Page): Promise<Head | undefined> {
  return page.evaluate(
    () =>
      new Promise<Head | undefined>((resolve, reject) => {
        const open = indexedDB.open("kindred-vault-pixel-2-compact");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          if (!db.objectStoreNames.contains("state")) {
            db.close();
            resolve(undefined);
            return;
          }
          const request = db.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
          request.onsuccess = () => {
            db.close();
            resolve(request.result as Head | undefined);
          };
        };
      }),
  );
}

/** Polls the stored head until `ok` holds for it. */
async function storedWhen(page: Page, ok: (head: Head) => boolean, what: string): Promise<Head> {
  const deadline = Date.now() + patience;
  for (;;) {
    const head = await storedHead(page);
    if (head && ok(head)) return head;
    if (Date.now() > deadline) throw new Error("never stored: " + what);
    await page.waitForTimeout(40);
  }
}

const tearValue = (page: Page) =>
  page.evaluate(() => document.getElementById("packWrap")!.style.getPropertyValue("--tear"));

/** The pouch's seal line and the drag a full tear takes there. */
async function sealLine(page: Page) {
  const box = (await page.locator("#pouch").boundingBox())!;
  const travel = Math.min(170, Math.max(92, box.width * 0.72));
  return { x: box.x + 16, y: box.y + box.height * 0.12, travel };
}

/** The card number on the result screen. */
async function shownNumber(page: Page): Promise<string> {
  await page.waitForSelector("#resultView:not([hidden])");
  const serial = (await page.locator("#personCard .serial").first().textContent()) ?? "";
  return String(Number(serial.replace(/\D/g, "")));
}

/**
 * Taps the home pack (it floats, so it is never "stable" for a locator's click) and waits until it opens. A
 * level-up dialog that the stored player's first-start trophies open between the check for one and the tap takes
 * the tap instead (on a loaded machine it did): the dialog is then closed and the pack tapped again.
 */
async function tapPack(page: Page): Promise<void> {
  for (let attempt = 1; ; attempt++) {
    await closeLevelUp(page);
    await page.evaluate(() => {
      const stage = document.getElementById("stage")!;
      const seen = window as unknown as { packOpened?: boolean };
      seen.packOpened = false;
      new MutationObserver((_, observer) => {
        if (!stage.classList.contains("opening")) return;
        seen.packOpened = true;
        observer.disconnect();
      }).observe(stage, { attributes: true, attributeFilter: ["class"] });
    });
    const box = (await page.locator("#pouch").boundingBox())!;
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    const opened = await page.waitForFunction(
      () =>
        (window as unknown as { packOpened?: boolean }).packOpened === true
          ? "opened"
          : document.getElementById("levelDialog")!.hidden
            ? null
            : "dialog",
      null,
      { timeout: patience },
    );
    if ((await opened.jsonValue()) === "opened") return;
    // The dialog came: a tap that reached the pack before it has begun the opening, and needs no second one.
    await closeLevelUp(page);
    if (await page.evaluate(() => (window as unknown as { packOpened?: boolean }).packOpened === true)) return;
    assert.ok(attempt < 3, "the pack opens once the level-up dialog is closed");
  }
}

/** On a paused page clock: runs the page's frames 16 ms at a time until `done` holds, at most 10 s of page time. */
async function framesUntil(page: Page, done: () => boolean, what: string): Promise<void> {
  for (let spent = 0; !(await page.evaluate(done)); spent += 16) {
    assert.ok(spent < 10_000, `${what} within 10 s of page time`);
    await page.clock.runFor(16);
  }
}

const numberOf = (key: string) => key.slice(0, key.indexOf(":"));

/** The page's idle callbacks counted (and held while `holding`), and the cards laid out out of sight under the body. */
interface IdleWatch {
  pending: number;
  held: number;
  warmups: { hidden: string; removed: boolean }[];
  release(): void;
}

/** Watches the page's idle callbacks and its warm-up cards from before the load; `hold` keeps the callbacks back. */
const watchIdle = (hold: boolean) => (page: Page) =>
  page.addInitScript((holding: boolean) => {
    const queued: (() => void)[] = [];
    const request = window.requestIdleCallback.bind(window);
    const watch = {
      pending: 0,
      held: 0,
      warmups: [] as { hidden: string; removed: boolean }[],
      release: () => {
        holding = false;
        for (const run of queued.splice(0)) request(run);
      },
    };
    (window as unknown as { idleWatch: typeof watch }).idleWatch = watch;
    window.requestIdleCallback = (callback, options) => {
      watch.pending++;
      const run = () => {
        watch.pending--;
        callback({ didTimeout: false, timeRemaining: () => 0 });
      };
      if (!holding) return request(run, options);
      watch.held++;
      queued.push(run);
      return 0;
    };
    const added = new Map<Node, { hidden: string; removed: boolean }>();
    new MutationObserver((records) => {
      for (const record of records) {
        if (record.target !== document.body) continue;
        for (const node of record.addedNodes) {
          if (!(node instanceof HTMLElement) || !node.classList.contains("card-stage")) continue;
          const entry = { hidden: node.style.visibility, removed: false };
          added.set(node, entry);
          watch.warmups.push(entry);
        }
        for (const node of record.removedNodes) {
          const entry = added.get(node);
          if (entry) entry.removed = true;
        }
      }
    }).observe(document, { childList: true, subtree: true });
  }, hold);

/** The result card shows with a portrait drawn and its record's text inside the card. */
async function checkShownCard(page: Page): Promise<void> {
  const seen = await page.evaluate(() => {
    const card = document.getElementById("personCard")!;
    const content = card.querySelector<HTMLElement>(".record-content")!;
    const last = content.lastElementChild as HTMLElement;
    const padding = Number.parseFloat(getComputedStyle(content).paddingBottom) || 0;
    const canvas = card.querySelector<HTMLCanvasElement>(".portrait canvas")!;
    const pixels = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
    let painted = 0;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i]! > 0) painted++;
    return {
      inside:
        card.classList.contains("needs-content-height") ||
        last.offsetTop + last.offsetHeight <= content.clientHeight - padding + 2,
      painted: painted / (pixels.length / 4),
      measuring: card.classList.contains("measuring-text"),
    };
  });
  assert.ok(seen.inside, "the record's text inside the card");
  assert.equal(seen.measuring, false);
  assert.ok(seen.painted > 0.5, `the portrait drawn (${seen.painted})`);
}

describe("the tear", () => {
  test("a drag that becomes a tear stores the card first; a reload keeps it, and it is the card opened", async () => {
    const page = await openGame();
    const { x, y } = await sealLine(page);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 8, y);
    const head = await storedWhen(page, (h) => h.raw.pending !== null, "the pending draw");
    const key = head.raw.pending!.cards[0]!;
    assert.equal(head.raw.draws, 3, "nothing is opened yet");
    await page.mouse.up();
    await page.waitForFunction(
      () => document.getElementById("packWrap")!.style.getPropertyValue("--tear") === "0.000%",
    );
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.equal((await storedHead(page))?.raw.pending?.cards[0], key);
    await tapPack(page);
    assert.equal(await shownNumber(page), numberOf(key));
    const opened = await storedWhen(page, (h) => h.raw.draws === 4, "the opening");
    assert.equal(opened.raw.pending, null);
    await closeGamePage(page);
  });

  test("the card back is painted while the home screen idles, before any tap; a 10-card pack's sheets wear it", async () => {
    const page = await openGame({ packs: { "base:10": 1 }, currentPack: "base:10" });
    const art = () =>
      page.evaluate(() => document.getElementById("cardStage")!.style.getPropertyValue("--card-back-art"));
    await page.waitForFunction(
      () => document.getElementById("cardStage")!.style.getPropertyValue("--card-back-art") !== "",
      undefined,
      { timeout: patience },
    );
    const painted = await art();
    assert.match(painted, /^url\("blob:/);
    const size = await page.evaluate(
      async (url) => {
        const picture = new Image();
        picture.src = url;
        await picture.decode();
        return [picture.naturalWidth, picture.naturalHeight];
      },
      painted.slice('url("'.length, -'")'.length),
    );
    assert.deepEqual(size, [1440, 2880], "the picture decodes whole");
    assert.equal(await page.evaluate(() => document.getElementById("homeView")!.hidden), false, "still at home");
    await tapPack(page);
    await page.waitForSelector("#resultView:not([hidden]) #cardStack .stack-sheet");
    assert.equal(await art(), painted, "the opening paints it no second time");
    const sheet = await page
      .locator("#cardStack .stack-sheet")
      .first()
      .evaluate((e) => getComputedStyle(e).backgroundImage);
    assert.match(sheet, /blob:/);
    await closeGamePage(page);
  });

  test("a result card is laid out once while the home screen idles, out of sight, and nothing is left queued", async () => {
    const page = await openGame(
      { packs: { "base:10": 1 }, currentPack: "base:10" },
      {},
      false,
      false,
      watchIdle(false),
    );
    await page.waitForFunction(
      () => {
        const watch = (window as unknown as { idleWatch: IdleWatch }).idleWatch;
        const art = document.getElementById("cardStage")!.style.getPropertyValue("--card-back-art");
        return watch.warmups.length > 0 && watch.warmups.every((w) => w.removed) && art !== "" && watch.pending === 0;
      },
      undefined,
      { timeout: patience },
    );
    const watch = await page.evaluate(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch);
    assert.equal(watch.warmups.length, 1, "laid out once");
    assert.equal(watch.warmups[0]!.hidden, "hidden", "out of sight");
    assert.equal(watch.pending, 0, "no idle callback left");
    assert.equal(await page.evaluate(() => document.getElementById("homeView")!.hidden), false, "still at home");
    await tapPack(page);
    assert.notEqual(await shownNumber(page), "0");
    await checkShownCard(page);
    assert.equal(
      await page.evaluate(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch.warmups.length),
      1,
    );
    await closeGamePage(page);
  });

  test("a pack tapped before the idle warm-up shows its first card whole, and the warm-up is called off", async () => {
    const page = await openGame({ packs: { "base:10": 1 }, currentPack: "base:10" }, {}, false, false, watchIdle(true));
    // The card back's first step and the warm-up are queued, and held.
    await page.waitForFunction(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch.held >= 2, undefined, {
      timeout: patience,
    });
    await tapPack(page);
    // Let go while the pack opens, before its first card: the warm-up, called off by the tap, must not run now.
    await page.evaluate(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch.release());
    await page.waitForSelector("#resultView:not([hidden]) #cardStack .stack-sheet");
    await checkShownCard(page);
    await page.waitForFunction(
      () => document.getElementById("cardStage")!.style.getPropertyValue("--card-back-art") !== "",
      undefined,
      { timeout: patience },
    );
    await page.waitForFunction(
      () => (window as unknown as { idleWatch: IdleWatch }).idleWatch.pending === 0,
      undefined,
      {
        timeout: patience,
      },
    );
    assert.equal(
      await page.evaluate(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch.warmups.length),
      0,
    );
    await page.evaluate(() => document.getElementById("resultBack")!.click());
    await page.waitForSelector("#homeView:not([hidden])");
    assert.equal(await page.evaluate(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch.pending), 0);
    assert.equal(
      await page.evaluate(() => (window as unknown as { idleWatch: IdleWatch }).idleWatch.warmups.length),
      0,
    );
    await closeGamePage(page);
  });

  test("released at 60 % the seal springs back to sealed, falling all the way", async () => {
    // On the page clock: the fall is timed, and a frame that comes late on a busy machine would skip most of it.
    const page = await openGame({}, {}, false, true);
    const { x, y, travel } = await sealLine(page);
    const frames = (done: () => boolean, what: string) => framesUntil(page, done, what);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 10, y);
    await page.mouse.move(x + 0.6 * travel, y, { steps: 4 });
    await frames(() => document.getElementById("packWrap")!.classList.contains("torn"), "the tear");
    // Every frame's value from the release on.
    await page.evaluate(() => {
      const seen: number[] = [];
      (window as unknown as { tearSeen: number[] }).tearSeen = seen;
      const wrap = document.getElementById("packWrap")!;
      const sample = () => {
        seen.push(Number.parseFloat(wrap.style.getPropertyValue("--tear")));
        if (seen.at(-1)! > 0) requestAnimationFrame(sample);
      };
      document.getElementById("pouch")!.addEventListener("pointerup", () => requestAnimationFrame(sample), {
        once: true,
      });
    });
    await page.mouse.up();
    await frames(() => (window as unknown as { tearSeen: number[] }).tearSeen.at(-1) === 0, "the fall");
    const seen = await page.evaluate(() => (window as unknown as { tearSeen: number[] }).tearSeen);
    assert.ok(seen[0]! > 50, `starts near where it was let go (${seen[0]})`);
    for (let i = 1; i < seen.length; i++) assert.ok(seen[i]! <= seen[i - 1]!, "never rises");
    assert.equal((await storedHead(page))?.raw.draws, 3, "nothing opened");
    await closeGamePage(page);
  });

  // The ribbons' canvas is laid over the column, which clips it: as wide as the column and no wider, drawn at
  // the device's pixel ratio (at most 2).
  for (const [label, viewport, deviceScaleFactor] of [
    ["900x820", { width: 900, height: 820 }, 1],
    ["390x844 at 3x", { width: 390, height: 844 }, 3],
  ] as const) {
    test(`while the seal is torn at ${label} the ribbons' canvas covers the column at its device-pixel size`, async () => {
      const page = await openGame({}, { viewport, deviceScaleFactor });
      const { x, y, travel } = await sealLine(page);
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 10, y);
      await page.mouse.move(x + 0.4 * travel, y, { steps: 3 });
      const ratio = Math.min(deviceScaleFactor, 2);
      // The canvas takes its size when the home loop first draws the ribbons.
      await page.waitForFunction((r) => {
        const canvas = document.getElementById("ribbons") as HTMLCanvasElement;
        return canvas.width === Math.round(canvas.clientWidth * r) && canvas.width > 0;
      }, ratio);
      const boxes = await page.evaluate(() => {
        const canvas = document.getElementById("ribbons") as HTMLCanvasElement;
        const box = canvas.getBoundingClientRect();
        const column = document.querySelector(".frame > main")!.getBoundingClientRect();
        return {
          canvas: { left: box.left, width: box.width, height: box.height },
          column: { left: column.left, width: column.width },
          pixels: { width: canvas.width, height: canvas.height },
        };
      });
      assert.deepEqual(
        { left: boxes.canvas.left, width: boxes.canvas.width },
        boxes.column,
        "the canvas lies over the column",
      );
      assert.deepEqual(boxes.pixels, {
        width: Math.round(boxes.canvas.width * ratio),
        height: Math.round(boxes.canvas.height * ratio),
      });
      await page.mouse.up();
      await closeGamePage(page);
    });
  }

  for (const [wobble, opens] of [
    [8, true],
    [12, false],
  ] as const) {
    test(`a press with a vertical wobble of ${wobble} px ${opens ? "opens the pack" : "does nothing"}`, async () => {
      const page = await openGame();
      const { x, y } = await sealLine(page);
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x, y + wobble, { steps: 2 });
      // The release also sends the click that follows a moved press.
      await page.mouse.up();
      if (opens) {
        await page.waitForSelector("#resultView:not([hidden])");
        await storedWhen(page, (h) => h.raw.draws === 4, "the opening");
      } else {
        await page.evaluate(() => new Promise((done) => setTimeout(done, 900)));
        assert.equal(await page.locator("#homeView").isVisible(), true);
        assert.equal(await tearValue(page), "0.000%");
        assert.equal((await storedHead(page))?.raw.draws ?? 3, 3);
      }
      await closeGamePage(page);
    });
  }

  test("under reduced motion a released drag drops at once and a tap shows the card", async () => {
    const page = await openGame({}, { reducedMotion: "reduce" });
    const { x, y, travel } = await sealLine(page);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 10, y);
    await page.mouse.move(x + 0.5 * travel, y, { steps: 3 });
    await page.waitForFunction(() => document.getElementById("packWrap")!.classList.contains("torn"));
    // Read in the release's own task: the seal is already back.
    await page.evaluate(() => {
      const wrap = document.getElementById("packWrap")!;
      document
        .getElementById("pouch")!
        .addEventListener(
          "pointerup",
          () => setTimeout(() => wrap.setAttribute("data-at-release", wrap.style.getPropertyValue("--tear"))),
          { once: true },
        );
    });
    await page.mouse.up();
    await page.waitForSelector("#packWrap[data-at-release]", { state: "attached" });
    assert.equal(await page.locator("#packWrap").getAttribute("data-at-release"), "0.000%");
    await tapPack(page);
    await page.waitForSelector("#resultView:not([hidden])");
    assert.equal(await page.locator("#personCard").evaluate((card) => card.classList.contains("hold")), false);
    await closeGamePage(page);
  });
});

describe("the opening", () => {
  test("the name tables' file is fetched once the page is ready; without it a card opens with names all the same", async () => {
    for (const served of [true, false]) {
      const { page, errors } = await openGamePage(browser, server.url, {
        stored: { keys: ["5:12"], draws: 3, guideSeen: true, packs: { "base:1": 6 }, currentPack: "base:1" },
        timeout: patience,
        prepare: (context) =>
          context.addInitScript(() => {
            const asked: boolean[] = [];
            Object.assign(window, { nameTablesAsked: asked });
            const fetchFirst = window.fetch;
            window.fetch = (input, init) => {
              if (String(input).endsWith("name-tables.json")) {
                asked.push(document.documentElement.dataset.kindredReady === "true");
              }
              return fetchFirst(input, init);
            };
          }),
        beforeLoad: (page) => (served ? undefined : page.route("**/name-tables.json", (route) => route.abort())),
      });
      await page.waitForFunction(() => (window as unknown as { nameTablesAsked: boolean[] }).nameTablesAsked.length);
      assert.deepEqual(
        await page.evaluate(() => (window as unknown as { nameTablesAsked: boolean[] }).nameTablesAsked),
        [true],
      );
      await tapPack(page);
      const number = await shownNumber(page);
      const name = (await page.locator("#personCard .name-row").first().textContent())?.trim() ?? "";
      assert.ok(name.length > 0, `a name on card ${number}`);
      assert.deepEqual(errors, []);
      await closeGamePage(page);
    }
  });

  test("a reload during the open delay keeps the opened card", async () => {
    // On the page clock, paused: the tap's frames are run one by one up to the opening, and the open delay cannot
    // run out before the reload, however slow the machine.
    const page = await openGame({}, {}, false, true);
    await closeLevelUp(page);
    const box = (await page.locator("#pouch").boundingBox())!;
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await framesUntil(page, () => document.getElementById("stage")!.classList.contains("opening"), "the opening");
    const head = await storedWhen(page, (h) => h.raw.draws === 4, "the commit");
    assert.equal(await page.locator("#stage.opening").count(), 1, "the reload comes during the open delay");
    await page.reload();
    await page.clock.resume();
    await page.waitForSelector("html[data-kindred-ready='true']");
    const after = await storedHead(page);
    assert.equal(after?.keyCount, head.keyCount);
    assert.equal(after?.keyCount, 2, "the opened card is in the collection");
    assert.equal(after?.raw.pending, null);
    assert.equal(after?.raw.packs["base:1"], 5);
    await closeGamePage(page);
  });

  test("a window closed mid-pack: the next start names the cards left unseen, then the level-up; the start after, neither", async () => {
    const page = await openGame(
      { packs: { "base:5": 1 }, currentPack: "base:5", level: { lv: 2, charge: 9 } },
      { reducedMotion: "reduce", viewport: { width: 900, height: 820 } },
    );
    // This test answers the dialogs itself: the level-up must be seen, not closed as it comes.
    await page.removeLocatorHandler(page.locator("#levelDialog"));
    await tapPack(page);
    // Reduced motion shows the first card at once: the other four are left unseen when the window goes.
    const opened = await storedWhen(page, (h) => h.raw.draws === 4 && h.raw.unseen?.cards.length === 4, "the opening");
    assert.ok(opened.raw.level.lv >= 3, "the pack reached a level");
    const unseen = opened.raw.unseen!.cards;
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    const told = () =>
      page.evaluate(() => {
        const sheet = document.getElementById("dialog") as HTMLDialogElement;
        const levelUp = document.getElementById("levelDialog")!;
        return {
          sheet: sheet.open ? document.getElementById("dialogTitle")!.textContent : null,
          rows: [...sheet.querySelectorAll<HTMLElement>(".unseen-card")].map((row) => ({
            key: row.dataset.unseenKey,
            named: (row.querySelector("bdi")?.textContent ?? "").length > 0,
          })),
          levelUp: levelUp.hidden ? null : [".lu-old", ".lu-new"].map((s) => levelUp.querySelector(s)?.textContent),
        };
      });
    const first = await told();
    assert.equal(first.sheet, "未翻开的卡片");
    assert.deepEqual(
      first.rows,
      unseen.map((key) => ({ key, named: true })),
      "one named row per card left unseen, in the pack's order",
    );
    assert.equal(first.levelUp, null, "the level-up waits for the sheet");
    await storedWhen(page, (h) => h.raw.unseen?.cards.length === 0, "the cards told");
    await page.screenshot({ path: join(outputDir, "road-unseen-cards-900x820.png") });
    await page.evaluate(() => document.querySelector<HTMLButtonElement>("[data-unseen-ok]")!.click());
    await page.waitForSelector("#levelDialog:not([hidden])");
    assert.deepEqual((await told()).levelUp, ["2", String(opened.raw.level.lv)]);
    await storedWhen(page, (h) => h.raw.unseen?.level === opened.raw.level.lv, "the level-up announced");
    await page.screenshot({ path: join(outputDir, "road-unseen-level-up-900x820.png") });
    await page.evaluate(() => document.getElementById("levelDialogOk")!.click());
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.deepEqual(await told(), { sheet: null, rows: [], levelUp: null }, "each is told once");
    await closeGamePage(page);
  });

  test("a card shown is not told, nor a pack left for home; the sheet reads in the player's language", async () => {
    const page = await openGame(
      { packs: { "base:5": 2 }, currentPack: "base:5" },
      { reducedMotion: "reduce", viewport: { width: 390, height: 844 }, locale: "en-US" },
    );
    await tapPack(page);
    await storedWhen(page, (h) => h.raw.unseen?.cards.length === 4, "the opening");
    await page.evaluate(() => document.getElementById("againButton")!.click());
    const shown = await storedWhen(page, (h) => h.raw.unseen?.cards.length === 3, "the second card shown");
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    const sheet = await page.evaluate(() => ({
      title: document.getElementById("dialogTitle")!.textContent,
      lead: document.querySelector("#dialogBody .gift-lead")?.textContent,
      keys: [...document.querySelectorAll<HTMLElement>(".unseen-card")].map((row) => row.dataset.unseenKey),
      ok: document.querySelector("[data-unseen-ok]")?.textContent,
    }));
    assert.deepEqual(sheet, {
      title: "Cards not yet revealed",
      lead: "The window closed while your last pack was opening. These cards had not been revealed yet; they are in your collection:",
      keys: shown.raw.unseen!.cards,
      ok: "Got it",
    });
    await page.screenshot({ path: join(outputDir, "road-unseen-cards-en-390x844.png") });
    await page.evaluate(() => document.querySelector<HTMLButtonElement>("[data-unseen-ok]")!.click());
    // The second pack, left for home at its first card: nothing to tell at the next start.
    await tapPack(page);
    await storedWhen(page, (h) => h.raw.draws === 5 && h.raw.unseen?.cards.length === 4, "the second pack");
    await page.evaluate(() => document.getElementById("resultBack")!.click());
    await storedWhen(page, (h) => h.raw.unseen?.cards.length === 0, "home");
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.equal(await page.evaluate(() => (document.getElementById("dialog") as HTMLDialogElement).open), false);
    await closeGamePage(page);
  });

  test("a card view that fails leaves an idle pack and the cards kept", async () => {
    const page = await openGame();
    const warnings: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "warning") warnings.push(message.text());
    });
    // The card view cannot find one of its elements.
    await page.evaluate(() => document.getElementById("pastLine")!.remove());
    await tapPack(page);
    await page.waitForFunction(() => !document.getElementById("pouch")!.hasAttribute("aria-busy"));
    await storedWhen(page, (h) => h.raw.draws === 4 && h.keyCount === 2, "the committed card");
    assert.ok(warnings.some((text) => text.startsWith("Card presentation interrupted")));
    assert.equal(await page.locator("#homeView").isVisible(), true);
    assert.equal(await tearValue(page), "0.000%");
    assert.equal(await page.locator("#stage.opening").count(), 0);
    // The pack opens again: nothing was left busy.
    await tapPack(page);
    await storedWhen(page, (h) => h.raw.draws === 5, "the second opening");
    await closeGamePage(page);
  });

  for (const [label, viewport] of [
    ["900x820", { width: 900, height: 820 }],
    ["390x844", { width: 390, height: 844 }],
  ] as const) {
    pictureTest(`road at ${label}: home with the tray, a half-torn pack, the result`, async () => {
      const page = await openGame(
        { packs: { "base:1": 6, "base:5": 2, "rare:1": 1, "gold:1": 1 } },
        { viewport },
        true,
      );
      await page.waitForFunction(() => document.querySelectorAll("#tray .tray-pack").length === 3);
      await page.waitForFunction(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0);
      await animationsSettled(page);
      await page.screenshot({ path: join(outputDir, `road-home-${label}.png`) });
      const { x, y, travel } = await sealLine(page);
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 10, y);
      await page.mouse.move(x + 0.5 * travel, y, { steps: 4 });
      await framesDrawn(page, 3);
      await page.screenshot({ path: join(outputDir, `road-half-torn-${label}.png`) });
      await page.mouse.move(x + travel + 20, y, { steps: 3 });
      await page.mouse.up();
      await page.waitForSelector("#resultView:not([hidden])");
      await animationsSettled(page);
      await page.screenshot({ path: join(outputDir, `road-result-${label}.png`) });
      await closeGamePage(page);
    });
  }
});

describe("the pile at every window size", () => {
  /**
   * The boxes of the pack as drawn (its picture here, without WebGL), its count tag and its shadow, in CSS
   * pixels of the window. The pack's float is taken out (it lifts the pack by a few pixels and back), so
   * what is compared is where the layout puts each one.
   */
  const pileBoxes = (page: Page) =>
    page.evaluate(() => {
      const wrap = document.getElementById("packWrap")!;
      const picture = wrap.querySelector<HTMLElement>(".pack-fallback:not([hidden])");
      const float = new DOMMatrix(getComputedStyle(wrap).transform);
      const box = (element: Element, dx = 0, dy = 0) => {
        const r = element.getBoundingClientRect();
        return { left: r.left - dx, top: r.top - dy, right: r.right - dx, bottom: r.bottom - dy };
      };
      return {
        pack: box(picture ?? wrap, float.m41, float.m42),
        tag: box(document.getElementById("pileCount")!),
        shadow: box(document.querySelector(".pack-shadow")!),
        tagShown: !document.getElementById("pileCount")!.hidden,
      };
    });

  test("the count tag stays on the pack and the shadow under it, at each size and after each resize", async () => {
    const page = await openGame({}, { viewport: { width: 900, height: 820 } });
    let first: number[] | null = null;
    for (const [width, height] of [
      [900, 820],
      [1920, 1080],
      [1280, 800],
      [390, 844],
      [1920, 1080],
      [900, 820],
      [390, 640],
      [390, 844],
    ] as const) {
      const size = `${width} × ${height}`;
      await page.setViewportSize({ width, height });
      const { pack, tag, shadow, tagShown } = await pileBoxes(page);
      assert.ok(tagShown, `${size}: the count tag shows`);
      // The tag sits on the pack's top right corner: the corner lies inside the tag.
      assert.ok(
        tag.left < pack.right && pack.right < tag.right,
        `${size}: tag ${tag.left}..${tag.right}, pack's right ${pack.right}`,
      );
      assert.ok(
        tag.top < pack.top && pack.top < tag.bottom,
        `${size}: tag ${tag.top}..${tag.bottom}, pack's top ${pack.top}`,
      );
      // The shadow lies just under the pack, centred on it.
      const centre = (b: { left: number; right: number }) => (b.left + b.right) / 2;
      assert.ok(
        Math.abs(centre(shadow) - centre(pack)) <= 1,
        `${size}: shadow centred at ${centre(shadow)}, pack at ${centre(pack)}`,
      );
      assert.ok(
        shadow.top >= pack.bottom && shadow.top <= pack.bottom + 20,
        `${size}: shadow's top ${shadow.top}, pack's bottom ${pack.bottom}`,
      );
      // And the three keep one relation whatever the window was before.
      const relation = [tag.left - pack.right, tag.top - pack.top, shadow.top - pack.bottom].map(Math.round);
      first ??= relation;
      assert.deepEqual(relation, first, `${size}: tag and shadow from the pack`);
      await page.locator("#stage").screenshot({ path: join(outputDir, `road-pile-${width}x${height}.png`) });
    }
    await closeGamePage(page);
  });
});

describe("out of packs", () => {
  /** A player with no pack left, at level 2 with `chests` chests waiting. */
  const openEmpty = (chests: number, options: BrowserContextOptions = {}) =>
    openGame({ packs: {}, draws: 12, level: { lv: 2, charge: 3 }, chests }, options);

  /** The empty pile's line, the big pack's name, and which elements a tap on the pack made jump. */
  const tapEmptyPack = (page: Page) =>
    page.evaluate(() => {
      document.getElementById("pouch")!.click();
      const hint = document.getElementById("noPacksHint")!;
      return {
        line: hint.hidden ? null : hint.textContent,
        label: document.getElementById("pouch")!.getAttribute("aria-label"),
        jumped: [...document.querySelectorAll(".beckon")].map((element) => element.id).sort(),
        screen: document.getElementById("homeView")!.hidden ? "away" : "home",
      };
    });

  test("the pack says where packs come from, and a tap points there: the chest while one waits, else the market", async () => {
    const cases = [
      [1, "卡包用完了，打开宝箱可获得新卡包", ["levelChest", "noPacksHint"]],
      [0, "卡包用完了，去市场领取新卡包", ["marketButton", "noPacksHint"]],
    ] as const;
    for (const [chests, line, jumped] of cases) {
      const page = await openEmpty(chests);
      assert.deepEqual(await tapEmptyPack(page), { line, label: line, jumped: [...jumped], screen: "home" }, line);
      await closeGamePage(page);
    }
  });

  test("opening the last pack brings the line, and the pack's name says the same", async () => {
    const page = await openGame(
      { packs: { "base:1": 1 }, draws: 12, level: { lv: 2, charge: 3 }, chests: 0 },
      { reducedMotion: "reduce" },
    );
    assert.equal(await page.locator("#noPacksHint").isHidden(), true);
    assert.equal(await page.getAttribute("#pouch", "aria-label"), "点击开包，或向右拖动封口");
    await tapPack(page);
    await storedWhen(page, (h) => h.raw.draws === 13, "the last pack opened");
    // Home again, as the player goes back once the card is shown (a level-up on the way is closed).
    await page.waitForFunction(() => {
      const levelUp = document.getElementById("levelDialog");
      if (levelUp && !levelUp.hidden) document.getElementById("levelDialogOk")?.click();
      else if (!document.getElementById("resultView")!.hidden) document.getElementById("resultBack")!.click();
      return !document.getElementById("noPacksHint")!.hidden;
    });
    assert.equal(await page.textContent("#noPacksHint"), "卡包用完了，去市场领取新卡包");
    assert.equal(await page.getAttribute("#pouch", "aria-label"), "卡包用完了，去市场领取新卡包");
    await closeGamePage(page);
  });

  test("a chest won with the last pack: once the bar shows its level, the line names the chest", async () => {
    const page = await openGame(
      { packs: { "base:1": 1 }, draws: 12, level: { lv: 2, charge: 9 }, chests: 0 },
      { reducedMotion: "reduce" },
    );
    await tapPack(page);
    await storedWhen(page, (h) => h.raw.draws === 13, "the last pack opened");
    // Home again; the level-up dialog that the bar's catching up opens is closed.
    const line = await page.waitForFunction(() => {
      const levelUp = document.getElementById("levelDialog");
      if (levelUp && !levelUp.hidden) document.getElementById("levelDialogOk")?.click();
      else if (!document.getElementById("resultView")!.hidden) document.getElementById("resultBack")!.click();
      const hint = document.getElementById("noPacksHint")!;
      const badge = document.getElementById("chestBadge")!;
      return !hint.hidden && !badge.hidden && levelUp?.hidden !== false && hint.textContent;
    });
    assert.equal(await line.jsonValue(), "卡包用完了，打开宝箱可获得新卡包");
    assert.equal(await page.getAttribute("#pouch", "aria-label"), "卡包用完了，打开宝箱可获得新卡包");
    await closeGamePage(page);
  });

  for (const [label, viewport] of [
    ["900x820", { width: 900, height: 820 }],
    ["390x844", { width: 390, height: 844 }],
  ] as const) {
    pictureTest(`out of packs at ${label}, in Chinese and English`, async () => {
      for (const locale of ["zh-CN", "en-US"]) {
        const page = await openEmpty(1, { viewport, locale });
        await animationsSettled(page);
        await page.screenshot({ path: join(outputDir, `road-out-of-packs-${locale}-${label}.png`) });
        await closeGamePage(page);
      }
    });
  }
});

describe("the tray", () => {
  const trayKeys = (page: Page) =>
    page.evaluate(() => [...document.querySelectorAll<HTMLElement>("#tray .tray-pack")].map((b) => b.dataset.pack));

  test("basic packs first, then the other kinds in the order they came; the current pack is not in it", async () => {
    const page = await openGame({ packs: { "gold:1": 1, "rare:1": 2, "base:1": 3 }, currentPack: "rare:1" });
    assert.deepEqual(await trayKeys(page), ["base:1", "gold:1"]);
    assert.equal(await page.locator("#pileCount").textContent(), "×2");
    assert.deepEqual(await page.locator("#tray .tray-count").allTextContents(), ["×3", "×1"]);
    await closeGamePage(page);
  });

  test("a swap parks the drawn card with its pack, and that pack yields it when it comes back", async () => {
    const page = await openGame({ packs: { "base:1": 3, "gold:1": 1 } }, {}, true);
    const { x, y } = await sealLine(page);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 8, y);
    await page.mouse.up();
    const key = (await storedWhen(page, (h) => h.raw.pending !== null, "the pending draw")).raw.pending!.cards[0]!;
    await page.waitForFunction(
      () => document.getElementById("packWrap")!.style.getPropertyValue("--tear") === "0.000%",
    );
    await page.locator('#tray [data-pack="gold:1"]').click();
    const swapped = await storedWhen(page, (h) => h.raw.currentPack === "gold:1", "the swap");
    assert.equal(swapped.raw.pending, null, "the card is parked, not pending");
    await page.waitForFunction(() => !document.getElementById("stage")!.classList.contains("swapping"));
    await page.waitForFunction(() => document.querySelector('#tray [data-pack="base:1"]') !== null);
    // Until the swap has ended, a click is ignored; then the basic pack comes back.
    await page.waitForFunction(() => {
      document.querySelector<HTMLElement>('#tray [data-pack="base:1"]')!.click();
      return document.querySelector('#tray [data-pack="gold:1"]') !== null;
    });
    await storedWhen(page, (h) => h.raw.currentPack === "base:1", "the swap back");
    await page.waitForFunction(() => !document.getElementById("stage")!.classList.contains("swapping"));
    await tapPack(page);
    assert.equal(await shownNumber(page), numberOf(key), "the same card number");
    await closeGamePage(page);
  });

  test("a second click during the swap is ignored", async () => {
    const page = await openGame({ packs: { "base:1": 3, "gold:1": 1, "rare:1": 1 } }, {}, true);
    // Only a swap the 3D pack animates holds the tray; before its renderer is ready a swap ends at once.
    await page.waitForFunction(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length === 1);
    const during = await page.evaluate(() => {
      const tray = document.getElementById("tray")!;
      tray.querySelector<HTMLElement>('[data-pack="gold:1"]')!.click();
      tray.querySelector<HTMLElement>('[data-pack="rare:1"]')!.click();
      return document.getElementById("stage")!.classList.contains("swapping");
    });
    const head = await storedWhen(page, (h) => h.raw.currentPack !== "base:1", "the swap");
    assert.equal(head.raw.currentPack, "gold:1");
    await page.waitForFunction(() => !document.getElementById("stage")!.classList.contains("swapping"));
    assert.deepEqual(await trayKeys(page), ["base:1", "rare:1"]);
    assert.equal(during, false, "the animation starts on the next frame");
    await closeGamePage(page);
  });
});
