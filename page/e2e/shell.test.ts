// The shell's behaviour in the browser, on the probe build: navigation and
// scroll memory, the generic dialog, the fast tap, the chest input block,
// title fitting and the start-up order.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, BrowserContextOptions, CDPSession, Page } from "playwright-core";
import { lateClickWindow } from "../src/shell/views/guards";
import { startupSteps } from "../src/startup";
import {
  animationsSettled,
  buildProbeDist,
  closeGamePage,
  launchBrowser,
  openGamePage,
  outputDir,
  type PageServer,
  servePage,
} from "./harness";

interface Probe {
  trace: string[];
  sounds: string[];
  showScreen(key: string): void;
  openDialog(title: string, html: string, onOutside?: (() => void) | null): void;
  currentScreen(): string;
  setChestsCollecting(on: boolean): void;
  setLevel(lv: number): void;
  audioState(): string;
  touchSized(): { sceneCache: number; burst: number };
  freshGrains(): string[];
  wishesWaiting(code: string): boolean;
}
declare global {
  interface Window {
    kindredProbe: Probe;
  }
}

let server: PageServer;
let browser: Browser;

before(async () => {
  server = await servePage(await buildProbeDist());
  browser = await launchBrowser();
  await mkdir(outputDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const returning = { progress: { draws: 1234, owned: 1180, storageFailed: false } };

/** The probe page, started; `clock` puts the page's clock under the test's hand from the start. */
async function openProbe(
  options: BrowserContextOptions = {},
  config: object = returning,
  clock = false,
): Promise<Page> {
  const { page } = await openGamePage(browser, server.url, {
    context: options,
    clock,
    beforeLoad: (opened) =>
      opened.addInitScript((value) => {
        (window as unknown as { kindredProbeConfig: object }).kindredProbeConfig = value;
      }, config),
  });
  return page;
}

const dockState = (page: Page) =>
  page.evaluate(() => ({
    screen: window.kindredProbe.currentScreen(),
    body: document.body.dataset.screen,
    visible: [...document.querySelectorAll("main > section")]
      .filter((s) => !(s as HTMLElement).hidden)
      .map((s) => s.id),
    selected: [...document.querySelectorAll(".entry.selected")].map((e) => e.id),
    current: [...document.querySelectorAll("[aria-current]")].map((e) => e.id),
    dock: !(document.getElementById("sharedDock") as HTMLElement).hidden,
    tabLayout: document.documentElement.classList.contains("tab-layout"),
    scroll: (document.querySelector("#frame>main") as HTMLElement).scrollTop,
  }));

describe("screens", () => {
  test("tabs remember their scroll position; the result screen opens at the top without the dock", async () => {
    const page = await openProbe();
    // The market entry shows from level 2.
    await page.evaluate(() => window.kindredProbe.setLevel(2));
    await page.evaluate(() => {
      // Filler after the binder's list, which the binder redraws whenever it opens.
      const list = document.createElement("div");
      document.getElementById("binderView")!.append(list);
      list.innerHTML = Array.from({ length: 80 }, (_, i) => `<div style="height:60px">${i}</div>`).join("");
    });
    await page.click("#binderButton");
    await page.evaluate(() => {
      (document.querySelector("#frame>main") as HTMLElement).scrollTop = 400;
    });
    await page.click("#marketButton");
    assert.equal((await dockState(page)).scroll, 0);
    await page.click("#binderButton");
    assert.deepEqual(await dockState(page), {
      screen: "binder",
      body: "binder",
      visible: ["binderView"],
      selected: ["binderButton"],
      current: ["binderButton"],
      dock: true,
      tabLayout: true,
      scroll: 400,
    });

    // The same screen again keeps its scroll position and clears nothing.
    await page.evaluate(() => window.kindredProbe.showScreen("binder"));
    assert.equal((await dockState(page)).scroll, 400);

    await page.evaluate(() => window.kindredProbe.showScreen("result"));
    assert.deepEqual(await dockState(page), {
      screen: "result",
      body: "result",
      visible: ["resultView"],
      selected: [],
      current: [],
      dock: false,
      tabLayout: false,
      scroll: 0,
    });
    await page.evaluate(() => window.kindredProbe.showScreen("binder"));
    assert.equal((await dockState(page)).scroll, 400);

    // Leaving home marks it entered for good and takes the entry marks off the tray's packs.
    await page.click("#homeButton");
    const home = await page.evaluate(() => {
      const tray = document.getElementById("tray") as HTMLElement;
      tray.innerHTML = '<div class="tray-new"></div><div class="landed"></div>';
      window.kindredProbe.showScreen("market");
      return {
        entered: document.getElementById("homeView")?.classList.contains("home-entered"),
        marks: [...tray.children].map((child) => child.className),
      };
    });
    assert.deepEqual(home, { entered: true, marks: ["", ""] });
    await closeGamePage(page);
  });

  test("the home line groups the count and says when progress was not saved; the sound switch relabels", async () => {
    const page = await openProbe({}, { progress: { draws: 1234567, owned: 3, storageFailed: true } });
    assert.equal(
      await page.locator("#homeCount").innerHTML(),
      "<strong>已开启 1,234,567 包</strong> · <span>当前浏览器未能保存进度</span>",
    );
    await page.click("#soundButton");
    assert.equal(await page.getAttribute("#soundButton", "aria-label"), "开启音效");
    assert.equal(await page.getAttribute("#soundButton", "title"), "开启音效");
    await page.click("#soundButton");
    assert.equal(await page.getAttribute("#soundButton", "aria-label"), "关闭音效");
    // Switching on plays "tick"; switching off plays nothing.
    assert.deepEqual(await page.evaluate(() => window.kindredProbe.sounds.filter((s) => s === "tick")), ["tick"]);
    await closeGamePage(page);
  });
});

describe("generic dialog", () => {
  const dialogState = (page: Page) =>
    page.evaluate(() => ({
      open: (document.getElementById("dialog") as HTMLDialogElement).open,
      title: document.getElementById("dialogTitle")?.textContent,
      focus: document.activeElement?.id,
    }));

  test("sheets replace each other in place; Escape and the backdrop follow the sheet's handler; focus returns", async () => {
    const page = await openProbe({ viewport: { width: 390, height: 844 } });
    await page.focus("#aboutButton");
    await page.keyboard.press("Enter");
    assert.deepEqual(await dialogState(page), { open: true, title: "关于", focus: "dialogTitle" });
    await animationsSettled(page);
    await page.screenshot({ path: join(outputDir, "about-390x844.png") });

    await page.click("#aboutAuthor");
    assert.deepEqual(await dialogState(page), { open: true, title: "原作者", focus: "dialogTitle" });
    const links = await page.$$eval("#dialogBody a.about-nav", (anchors) =>
      anchors.map((a) => [a.getAttribute("href"), a.getAttribute("target"), a.getAttribute("rel")]),
    );
    assert.deepEqual(links, [
      ["https://video.example/@lumenfold", "_blank", "noopener noreferrer"],
      ["https://social.example/@lumenfold", "_blank", "noopener noreferrer"],
      ["mailto:hello@lumenfold.example", "_blank", "noopener noreferrer"],
    ]);
    await page.screenshot({ path: join(outputDir, "author-sheet-390x844.png") });

    // Escape on the author sheet goes back to About, wired, with the focus on the author row.
    await page.keyboard.press("Escape");
    assert.deepEqual(await dialogState(page), { open: true, title: "关于", focus: "aboutAuthor" });
    // The save transfer's wiring ran again on the rebuilt sheet: it narrows the picker's types.
    assert.equal(await page.locator("#savePicker").getAttribute("accept"), ".json,.cards,application/json");

    // A backdrop click on the author sheet also goes back; a click on the dialog's own box does nothing.
    await page.click("#aboutAuthor");
    await page.mouse.click(5, 5);
    assert.equal((await dialogState(page)).title, "关于");
    const box = await page.locator("#dialog").boundingBox();
    assert.ok(box);
    await page.evaluate(
      ([x, y]) => {
        const dialog = document.getElementById("dialog") as HTMLDialogElement;
        dialog.dispatchEvent(new MouseEvent("click", { bubbles: true, clientX: x, clientY: y }));
      },
      [box.x + 2, box.y + 2],
    );
    assert.equal((await dialogState(page)).open, true);

    // Escape on About closes; the focus goes back to where it was before the first sheet.
    await page.keyboard.press("Escape");
    assert.deepEqual(await dialogState(page), { open: false, title: "关于", focus: "aboutButton" });
    // One "sheet" sound for the whole run of replaced sheets; nav for each About button press.
    assert.deepEqual(
      await page.evaluate(() => window.kindredProbe.sounds.filter((s) => s === "sheet" || s === "nav")),
      ["nav", "sheet", "nav", "nav"],
    );
    await closeGamePage(page);
  });

  test("a handler runs once: the second Escape closes the sheet it showed", async () => {
    const page = await openProbe();
    await page.evaluate(() => {
      const probe = window.kindredProbe;
      probe.openDialog("A", "<p>a</p>", () => probe.openDialog("B", "<p>b</p>"));
    });
    await page.keyboard.press("Escape");
    assert.deepEqual(await dialogState(page), { open: true, title: "B", focus: "dialogTitle" });
    await page.keyboard.press("Escape");
    assert.equal((await dialogState(page)).open, false);
    await closeGamePage(page);
  });
});

describe("input guards", () => {
  async function touch(cdp: CDPSession, path: [number, number][]): Promise<void> {
    const [first, ...rest] = path;
    if (!first) return;
    await cdp.send("Input.dispatchTouchEvent", {
      type: "touchStart",
      touchPoints: [{ x: first[0], y: first[1], id: 1 }],
    });
    for (const [x, y] of rest) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y, id: 1 }] });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  test("a fast tap acts at the end of a short touch, within 14 px and 8 px of its button, and swallows the late click", async () => {
    const page = await openProbe(
      { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
      returning,
      true,
    );
    const cdp = await page.context().newCDPSession(page);
    await page.evaluate(() => {
      const counts = { tap: 0, trusted: 0 };
      (window as unknown as { clicks: typeof counts }).clicks = counts;
      document.getElementById("soundButton")?.addEventListener("click", (event) => {
        if (event.isTrusted) counts.trusted++;
        else counts.tap++;
      });
    });
    const clicks = () =>
      page.evaluate(() => ({ ...(window as unknown as { clicks: { tap: number; trusted: number } }).clicks }));
    const reset = () =>
      page.evaluate(() => {
        Object.assign((window as unknown as { clicks: object }).clicks, { tap: 0, trusted: 0 });
      });
    const box = await page.locator("#soundButton").boundingBox();
    assert.ok(box);
    const right = box.x + box.width;
    const cy = box.y + box.height / 2;

    const cases: { name: string; path: [number, number][]; tap: number }[] = [
      {
        name: "moved exactly 14 px",
        path: [
          [right - 16, cy],
          [right - 2, cy],
        ],
        tap: 1,
      },
      {
        name: "moved 15 px",
        path: [
          [right - 17, cy],
          [right - 2, cy],
        ],
        tap: 0,
      },
      {
        name: "released 8 px outside",
        path: [
          [right - 2, cy],
          [right + 8, cy],
        ],
        tap: 1,
      },
      {
        name: "released 9 px outside",
        path: [
          [right - 2, cy],
          [right + 9, cy],
        ],
        tap: 0,
      },
    ];
    for (const c of cases) {
      await reset();
      // The fast tap clicks within the touch's end, which the dispatch awaits.
      await touch(cdp, c.path);
      assert.equal((await clicks()).tap, c.tap, c.name);
    }

    // The browser's own click right after a fast tap is swallowed; a later one acts.
    await reset();
    await touch(cdp, [[box.x + 10, cy]]);
    await page.mouse.click(box.x + 10, cy);
    assert.deepEqual(await clicks(), { tap: 1, trusted: 0 });
    // Past the late-click window on the page's clock, the browser's click acts.
    await page.clock.fastForward(lateClickWindow + 1);
    await page.mouse.click(box.x + 10, cy);
    assert.deepEqual(await clicks(), { tap: 1, trusted: 1 });

    // No fast tap on the result screen or behind an open sheet.
    for (const setup of [
      () => window.kindredProbe.showScreen("result"),
      () => {
        window.kindredProbe.showScreen("home");
        window.kindredProbe.openDialog("T", "<p>t</p>");
      },
    ]) {
      await page.evaluate(setup);
      await reset();
      await touch(cdp, [[box.x + 10, cy]]);
      assert.equal((await clicks()).tap, 0);
    }
    await closeGamePage(page);
  });

  test("while chests fly, trusted input does nothing anywhere; the page's own clicks still pass", async () => {
    const page = await openProbe();
    await page.evaluate(() => window.kindredProbe.setChestsCollecting(true));
    await page.click("#aboutButton", { force: true });
    await page.keyboard.press("Tab");
    const blocked = await page.evaluate(() => ({
      dialog: (document.getElementById("dialog") as HTMLDialogElement).open,
      kbd: document.body.classList.contains("kbd"),
    }));
    assert.deepEqual(blocked, { dialog: false, kbd: false });

    assert.equal(
      await page.evaluate(() => {
        document.getElementById("aboutButton")?.click();
        return (document.getElementById("dialog") as HTMLDialogElement).open;
      }),
      true,
    );
    await page.evaluate(() => (document.getElementById("dialog") as HTMLDialogElement).close());
    await page.evaluate(() => window.kindredProbe.setChestsCollecting(false));
    await page.click("#aboutButton");
    assert.equal(await page.evaluate(() => (document.getElementById("dialog") as HTMLDialogElement).open), true);
    await closeGamePage(page);
  });

  test("Tab enters keyboard mode and a pointer leaves it", async () => {
    const page = await openProbe();
    const kbd = () => page.evaluate(() => document.body.classList.contains("kbd"));
    await page.keyboard.press("Tab");
    assert.equal(await kbd(), true);
    await page.mouse.click(10, 400);
    assert.equal(await kbd(), false);
    await closeGamePage(page);
  });
});

describe("fitting", () => {
  test("the title shrinks by whole pixels to fit, never below 18 px nor by more than 30 px", async () => {
    const page = await openProbe({ viewport: { width: 390, height: 844 } });
    const fit = (second: string, start: number) =>
      page.evaluate(
        ([text, size]) => {
          const title = document.getElementById("gameTitle") as HTMLElement;
          (title.lastChild as Text).data = text;
          document.getElementById("titleStart")?.remove();
          const style = document.createElement("style");
          style.id = "titleStart";
          style.textContent = `#gameTitle{font-size:${size}px}`;
          document.head.append(style);
          window.dispatchEvent(new Event("resize"));
          const range = document.createRange();
          range.selectNodeContents(title);
          return {
            size: Number.parseFloat(title.style.fontSize || getComputedStyle(title).fontSize),
            fits: range.getBoundingClientRect().width <= document.documentElement.clientWidth - 32,
          };
        },
        [second, start] as const,
      );
    assert.deepEqual(await fit("aryn", 44), { size: 44, fits: true });
    const shrunk = await fit("aryn of the hundred billion", 44);
    assert.ok(
      shrunk.fits && shrunk.size < 44 && shrunk.size >= 18 && Number.isInteger(shrunk.size),
      String(shrunk.size),
    );
    assert.deepEqual(await fit("aryn".repeat(40), 44), { size: 18, fits: false });
    assert.deepEqual(await fit("aryn".repeat(40), 60), { size: 30, fits: false });
    await closeGamePage(page);
  });
});

describe("start-up order", () => {
  test("an instrumented start runs the steps once each, in order, and ends ready", async () => {
    const page = await openProbe();
    const trace = await page.evaluate(() => window.kindredProbe.trace);
    assert.deepEqual(
      trace,
      startupSteps.map((step) => step.name),
    );
    // The visual start-up gives cards and the desk their paper grain.
    const grain = await page.evaluate(() =>
      ["--paper-tex", "--desk-tex"].map((name) => getComputedStyle(document.documentElement).getPropertyValue(name)),
    );
    for (const value of grain) assert.match(value, /^url\("data:image\/bmp;base64,/);
    assert.notEqual(grain[0], grain[1]);
    // Drawn during the wait for the save and put on the page at the visual start-up: the pictures a fresh drawing gives.
    const fresh = await page.evaluate(() => window.kindredProbe.freshGrains());
    assert.deepEqual(
      grain,
      fresh.map((url) => `url("${url}")`),
    );
    await page.screenshot({ path: join(outputDir, "home-returning-900x820.png") });
    await page.setViewportSize({ width: 390, height: 844 });
    await animationsSettled(page);
    await page.screenshot({ path: join(outputDir, "home-returning-390x844.png") });
    await closeGamePage(page);
  });

  test("a start in English finds the home screen's texts, the static page's included, without the wish sentences", async () => {
    const page = await openProbe({ locale: "en-US" });
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    assert.equal(await page.evaluate(() => window.kindredProbe.wishesWaiting("en")), true);
    await closeGamePage(page);
  });

  // The constraints of the order that players would notice.
  test("the sound unlock hears the gesture that the chest input block swallows", async () => {
    const page = await openProbe();
    await page.evaluate(() => {
      window.kindredProbe.setChestsCollecting(true);
      (window as unknown as { reached: number }).reached = 0;
      document.body.addEventListener("pointerdown", () => (window as unknown as { reached: number }).reached++);
    });
    assert.equal(await page.evaluate(() => window.kindredProbe.audioState()), "none");
    await page.mouse.click(450, 700);
    const after = await page.evaluate(() => ({
      reached: (window as unknown as { reached: number }).reached,
      audio: window.kindredProbe.audioState(),
    }));
    assert.equal(after.reached, 0, "the block swallowed the gesture");
    assert.notEqual(after.audio, "none", "the unlock, installed before the block, still built the sound");
    await closeGamePage(page);
  });

  for (const [device, options, expected] of [
    ["a desktop", {}, { sceneCache: 120, burst: 118 }],
    [
      "a phone",
      { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
      { sceneCache: 48, burst: 71 },
    ],
  ] as const) {
    test(`the touch check is in force before the caches and the effects size themselves: ${device}`, async () => {
      const page = await openProbe(options);
      assert.deepEqual(await page.evaluate(() => window.kindredProbe.touchSized()), expected);
      await closeGamePage(page);
    });
  }
});
