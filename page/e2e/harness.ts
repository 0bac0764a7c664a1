// Browser-test harness: serves the built page files on loopback and drives
// Debian's Chromium through Playwright. The page folder comes from PAGE_DIST
// (set by ctest) or defaults to the CMake build's dist folder.
import { copyFile, cp, mkdtemp, readFile, writeFile } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { test } from "node:test";
import { type Browser, type BrowserContext, type BrowserContextOptions, chromium, type Page } from "playwright-core";
import { bundleForPage } from "./bundle";

export const distDir = resolve(process.env.PAGE_DIST ?? join(import.meta.dirname, "../../build/dist"));
export const outputDir = resolve(process.env.TEST_OUTPUT ?? join(import.meta.dirname, "../../build/test-output"));

/**
 * `make pictures` runs the browser files with PICTURES=1 and only the tests made by `pictureTest`: pictures for
 * people to look at, which assert nothing. `make test` never registers them.
 */
export const takingPictures = process.env.PICTURES === "1";

/** A test that only takes pictures: it exists in a `make pictures` run alone, named "pictures: ...". */
export function pictureTest(name: string, body: () => Promise<void>): void {
  if (takingPictures) test(`pictures: ${name}`, body);
}

const contentTypes: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".json": "application/json",
  ".woff": "font/woff",
};

export interface PageServer {
  url: string;
  /** The path of every request answered so far, with its status, in the order answered. */
  answered: { path: string; status: number }[];
  close(): Promise<void>;
}

/** Copies the game stylesheet into `dir` with the files it names beside it (the font faces). */
export async function copyGameStyles(dir: string): Promise<void> {
  const css = await readFile(join(distDir, "game.min.css"), "utf8");
  const beside = [...css.matchAll(/url\("?\.\/([a-z.-]+)"?\)/g)].map((match) => match[1]!);
  for (const name of ["game.min.css", ...new Set(beside)]) await copyFile(join(distDir, name), join(dir, name));
}

/** Serves `root` on 127.0.0.1 at a free port; unknown paths answer 404. */
export async function servePage(root = distDir): Promise<PageServer> {
  const answered: PageServer["answered"] = [];
  const server: Server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname);
    const answer = (status: number) => answered.push({ path, status });
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    if (!file.startsWith(root)) {
      answer(403);
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      answer(200);
      response.writeHead(200, { "content-type": contentTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      answer(404);
      response.writeHead(404).end();
    }
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}/`,
    answered,
    close: () => new Promise((done) => server.close(() => done())),
  };
}

/**
 * Headless Debian Chromium with the flags this closed network needs; with
 * `webgl`, WebGL on the software rasteriser (SwiftShader through ANGLE).
 * Without it the browser has no WebGL at all and the page shows its pack
 * pictures, as on a machine without WebGL: the software rasteriser would
 * otherwise still serve WebGL, and the home pack's frames on it kept two
 * processors busy for the whole of every test.
 *
 * With `softwareCompositing` as well, the browser composites its frames in
 * software while WebGL still draws on the software rasteriser: composited on
 * that rasteriser, every frame of a full-window pack layer (its drop shadow
 * included) cost about half a second of two processors, and each frame a test
 * ran on the page clock waited for it. The canvases draw the same; the
 * benchmarks keep the compositing a machine without a graphics card has.
 */
export function launchBrowser(options: { webgl?: boolean; softwareCompositing?: boolean } = {}): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      ...(options.webgl
        ? ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"]
        : ["--disable-gpu", "--disable-3d-apis"]),
      ...(options.webgl && options.softwareCompositing ? ["--disable-gpu-compositing"] : []),
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

/**
 * A copy of the built page whose script is the probe build (e2e/probe.ts):
 * the real start-up with recorders for the areas not yet built and a
 * `window.kindredProbe` handle. Built once per test file.
 */
export async function buildProbeDist(): Promise<string> {
  const dir = await mkdtemp(join(tmpdir(), "kindred-probe-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "probe.ts")));
  return dir;
}

/** The window sizes a screen is checked at: the desktop window the shell opens, and a phone's. */
export const windowSizes = [
  ["desktop", 900, 820],
  ["phone", 390, 844],
] as const;

/**
 * The time limit of every wait and load of a test context unless a test gives its own: on a busy
 * two-core machine the page's start alone has taken close to Playwright's default of 30 s. A limit
 * only ends a wait that never ends; whatever arrives sooner ends it sooner.
 */
export const patience = 120_000;

/**
 * A browser context for tests. The test files run under tsx, which names
 * inner functions through a `__name` helper; functions passed to
 * page.evaluate carry those calls into the page, so the page gets the helper.
 * The browser's language is Simplified Chinese, the page's own, unless a test
 * asks for another: the page starts in the browser's language.
 */
export async function newContext(browser: Browser, options: BrowserContextOptions = {}): Promise<BrowserContext> {
  const context = await browser.newContext({ locale: "zh-CN", ...options });
  context.setDefaultTimeout(patience);
  await context.addInitScript("window.__name = (f) => f;");
  return context;
}

/**
 * Resolves once every animation of the page that has an end has ended: for a screenshot of a settled page.
 * A paused animation stands still and ends only once something plays it again, so it is not waited for
 * (while the import sheet shows, the page beneath it is paused, entrances that had already ended included).
 */
export async function animationsSettled(page: Page): Promise<void> {
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter(
          (animation) =>
            animation.playState !== "paused" &&
            Number.isFinite(animation.effect?.getComputedTiming().endTime ?? Number.POSITIVE_INFINITY),
        )
        .map((animation) => animation.finished.catch(() => undefined)),
    ),
  );
}

/** Resolves once the page has drawn `count` more frames (the page's own animation frames, not a wait of set length). */
export async function framesDrawn(page: Page, count: number): Promise<void> {
  await page.evaluate(
    (left) =>
      new Promise<void>((done) => {
        const next = () => (left-- <= 0 ? done() : requestAnimationFrame(next));
        requestAnimationFrame(next);
      }),
    count,
  );
}

/**
 * Stops the page's clock (installed with page.clock.install) just ahead of
 * now: from here on its time moves only when the test moves it, whatever the
 * wall clock does on a busy machine.
 */
export async function pauseClock(page: Page): Promise<void> {
  // On a loaded machine the page's time can pass the target before the pause
  // arrives ("Cannot fast-forward to the past"): read it again and aim further ahead.
  for (let lead = 10; ; lead *= 4) {
    const now = await page.evaluate(() => Date.now());
    try {
      await page.clock.pauseAt(now + lead);
      return;
    } catch (error) {
      if (lead > 10_000 || !String(error).includes("past")) throw error;
    }
  }
}

/**
 * A stored player whose progress earns trophies at the first start gets their experience in flights after start-up,
 * and a level reached opens the level-up dialog over the page at a moment that depends on the machine's speed. For
 * a test about something else: every action of the test closes that dialog first, as a player would
 * (`closeLevelUp` does the same before a raw pointer event, which Playwright's handlers do not see).
 */
export async function closeLevelUps(page: Page): Promise<void> {
  await page.addLocatorHandler(page.locator("#levelDialog"), () => page.click("#levelDialogOk"));
}

/**
 * Closes the level-up dialog if it is open: before a raw pointer event on the page beneath it. Its button is pressed
 * in the page, not by a Playwright action: with `closeLevelUps` on the page, such an action would first run that
 * handler, which closes the dialog, and then wait for the button it just hid.
 */
export async function closeLevelUp(page: Page): Promise<void> {
  if (!(await page.locator("#levelDialog").isVisible())) return;
  await page.evaluate(() => document.getElementById("levelDialogOk")?.click());
  await page.locator("#levelDialog").waitFor({ state: "hidden" });
}

/** The key under which the author's note is marked seen; the note would open over a returning player's page. */
const authorNoteKey = "kindred-author-note-2026-12-03";
/** The older local-storage form of the stored progress, migrated at the first start. */
const legacyStateKey = "kindred-vault-pixel-2";

export interface StoredSetUp {
  /** Marks the author's note seen before the page starts (default true). */
  noteSeen?: boolean;
  /** Progress in the older local-storage form, stored before the first start only (a reload keeps its own). */
  stored?: object | null;
}

/** Local storage of every page of `target` (a context, or one page) before its script starts: the author's note and stored progress. */
export async function prepareStorage(target: BrowserContext | Page, setUp: StoredSetUp = {}): Promise<void> {
  const noteSeen = setUp.noteSeen ?? true;
  const stored = setUp.stored ? JSON.stringify(setUp.stored) : null;
  if (!noteSeen && stored === null) return;
  await target.addInitScript(
    ([note, state, keys]) => {
      if (note) localStorage.setItem(keys[0], "seen");
      if (state !== null && localStorage.getItem(keys[1]) === null) localStorage.setItem(keys[1], state);
    },
    [noteSeen, stored, [authorNoteKey, legacyStateKey]] as const,
  );
}

export interface ReadyOptions {
  /** The mark of a started page: the game's own unless a test build sets its own. */
  ready?: string;
  /** Puts the page's clock under the test's hand before the load (at `time` if given), paused once ready. */
  clock?: boolean | { time: number | Date };
  /** Runs on the new page before it loads (listeners, routes, init scripts of its own). */
  beforeLoad?: (page: Page) => Promise<unknown> | unknown;
  /** The load's time limit in ms (Playwright's default unless given). */
  timeout?: number;
}

export interface ReadyPage {
  page: Page;
  /** Uncaught errors of the page, as they come. */
  errors: string[];
  /** Console warnings of the page, as they come. */
  warnings: string[];
}

/** Opens `url` in a new page of `context` and waits until it has started; errors and warnings are collected. */
export async function openReadyPage(
  context: BrowserContext,
  url: string,
  options: ReadyOptions = {},
): Promise<ReadyPage> {
  const page = await context.newPage();
  const errors: string[] = [];
  const warnings: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "warning") warnings.push(message.text());
  });
  await options.beforeLoad?.(page);
  const clock = options.clock;
  if (clock) await page.clock.install(typeof clock === "object" ? { time: clock.time } : {});
  await page.goto(url, options.timeout === undefined ? {} : { timeout: options.timeout });
  await page.waitForSelector(options.ready ?? "html[data-kindred-ready='true']");
  if (clock) await pauseClock(page);
  return { page, errors, warnings };
}

export interface GamePageOptions extends StoredSetUp, ReadyOptions {
  /** Over the defaults: a 900 x 820 window, Simplified Chinese (see `newContext`). */
  context?: BrowserContextOptions;
  /** Runs on the new context before any page opens (init scripts of the test's own). */
  prepare?: (context: BrowserContext) => Promise<unknown> | unknown;
}

/**
 * A context kept open between the tests of a file, for one set of context options and one origin. Most of a
 * page's start in a fresh context is the browser starting a new page process: its script compiled from
 * nothing, its fonts and styles loaded again (about 4.5 s of two quiet cores, against about 2.3 s in a warm one).
 * A kept context has a blank page of the origin open all along, so that each test's page starts in the warm
 * process; its storage is emptied before each test, so every test still starts as a new player.
 */
interface KeptContext {
  context: BrowserContext;
  /** The blank page that keeps the origin's page process alive. */
  keeper: Page;
  origin: string;
}

const keptContexts = new WeakMap<Browser, Map<string, Promise<KeptContext>>>();
const keptByContext = new WeakMap<BrowserContext, KeptContext>();

async function keepContext(browser: Browser, options: BrowserContextOptions, origin: string): Promise<KeptContext> {
  const context = await newContext(browser, options);
  const keeper = await context.newPage();
  // Answered here, so the blank page is never a request the page server sees.
  await keeper.route("**/*", (route) => route.fulfill({ contentType: "text/html", body: "<!doctype html>" }));
  await keeper.goto(`${origin}/kept-context-keeper`);
  const kept = { context, keeper, origin };
  keptByContext.set(context, kept);
  return kept;
}

/**
 * The kept context for `options` at `origin`, made ready for a new test: pages a test left open are closed,
 * and the origin's storage (local storage, databases, cookies, caches) and the context's permissions are emptied.
 */
async function keptContext(browser: Browser, options: BrowserContextOptions, origin: string): Promise<KeptContext> {
  const byKey = keptContexts.get(browser) ?? new Map<string, Promise<KeptContext>>();
  keptContexts.set(browser, byKey);
  const key = JSON.stringify([origin, options]);
  let entry = byKey.get(key);
  if (!entry) {
    entry = keepContext(browser, options, origin);
    byKey.set(key, entry);
    // A test that closes the context itself ends its keeping, as does a context that could not be made:
    // the next test gets a new one.
    const forget = () => byKey.get(key) === entry && byKey.delete(key);
    entry.then(({ context }) => context.on("close", forget), forget);
  }
  const kept = await entry;
  for (const page of kept.context.pages()) if (page !== kept.keeper) await page.close();
  await kept.context.clearPermissions();
  const session = await kept.context.newCDPSession(kept.keeper);
  await session.send("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
  await session.detach();
  return kept;
}

/**
 * The common start of a browser test: a context of its own storage, its local storage prepared, and `url`
 * opened and started. A test that installs the page's clock or prepares the context itself gets a fresh
 * context (neither can be taken back from a context); any other gets the file's kept context for its options,
 * emptied (see `KeptContext`). End the test with `closeGamePage`. With `timeout` the context's actions get the
 * same patience as the load.
 */
export async function openGamePage(browser: Browser, url: string, options: GamePageOptions = {}): Promise<ReadyPage> {
  const contextOptions = { viewport: { width: 900, height: 820 }, ...options.context };
  if (options.clock || options.prepare) {
    const context = await newContext(browser, contextOptions);
    if (options.timeout !== undefined) context.setDefaultTimeout(options.timeout);
    await prepareStorage(context, options);
    await options.prepare?.(context);
    return openReadyPage(context, url, options);
  }
  const { context } = await keptContext(browser, contextOptions, new URL(url).origin);
  context.setDefaultTimeout(options.timeout ?? patience);
  return openReadyPage(context, url, {
    ...options,
    beforeLoad: async (page) => {
      await prepareStorage(page, options);
      await options.beforeLoad?.(page);
    },
  });
}

/** Ends a test's page: a kept context's pages close (its storage is emptied before the next test), any other context closes. */
export async function closeGamePage(page: Page): Promise<void> {
  const context = page.context();
  const kept = keptByContext.get(context);
  if (!kept) return context.close();
  for (const open of context.pages()) if (open !== kept.keeper) await open.close();
}
