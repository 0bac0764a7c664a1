// Japanese on the real page: its kanji come from the game font's Japanese
// faces, and nothing it shows asks for the Chinese ones (every page fetches
// those once while the Chinese skeleton is laid out, before a language
// applies), while a page in any other language never asks for the Japanese
// files (Resource Timing lists every font file a page fetched); and a card's
// line joins its parts with the language's own mark. Pictures of home, a woman figure's card, its share picture, the
// binder and the market land in build/test-output/japanese/ at 900 × 820 and
// phone size.
import assert from "node:assert/strict";
import { cp, mkdir, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { bundleForPage } from "./bundle";
import {
  animationsSettled,
  closeGamePage,
  distDir,
  launchBrowser,
  openGamePage,
  outputDir,
  type PageServer,
  servePage,
  windowSizes,
} from "./harness";

interface CardsHandle {
  show(key: string, source: string, reveal: boolean): void;
  own(keys: string[]): number;
  leave(): void;
  setLanguage(code: string): void;
  screen(): string;
  openScreen(name: "market" | "trophies" | "home"): void;
}

/** Wu Zetian in 700 (a woman's title) and Qin Shi Huang (a man's), as the binder shows them. */
const woman = "57425305616:912";
const man = "35940380877:516";
const shots = join(outputDir, "japanese");
let server: PageServer;
let browser: Browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  const dir = await mkdtemp(join(tmpdir(), "kindred-japanese-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "cardProbe.ts")));
  server = await servePage(dir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const run = <T>(page: Page, body: (handle: CardsHandle, arg: never) => T, arg?: unknown) =>
  page.evaluate(
    ([source, value]) =>
      new Function("h", "a", `return (${source})(h, a)`)(
        (window as unknown as { kindredCards: CardsHandle }).kindredCards,
        value,
      ),
    [body.toString(), arg] as const,
  ) as Promise<Awaited<T>>;

/** The font files the page has fetched so far, by file name. */
const fontFiles = (page: Page) =>
  page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .map((entry) => entry.name.slice(entry.name.lastIndexOf("/") + 1))
      .filter((name) => name.endsWith(".woff"))
      .sort(),
  );

/** Opens the page in a language stored as the player's choice, with the cards owned. */
async function open(language: string, width: number, height: number): Promise<Page> {
  const { page } = await openGamePage(browser, server.url, {
    context: { viewport: { width, height }, reducedMotion: "reduce" },
    ready: "html[data-cards-ready]",
    beforeLoad: (opened) => opened.addInitScript((code) => localStorage.setItem("kindred-lang", code), language),
  });
  await page.waitForFunction((code) => document.documentElement.lang === code, language);
  await run(page, (h, keys: string[]) => h.own(keys), [woman, man]);
  return page;
}

/** Waits until every font face the page asked for has arrived. */
const fontsSettled = (page: Page) => page.evaluate(() => document.fonts.ready.then(() => undefined));

describe("the Japanese faces of the game font", () => {
  for (const [label, width, height] of windowSizes) {
    test(`a Japanese page draws its kanji from the Japanese faces only (${label})`, async () => {
      const page = await open("ja", width, height);
      const shot = async (name: string) => {
        await animationsSettled(page);
        await fontsSettled(page);
        await page.screenshot({ path: join(shots, `ja-${label}-${name}.png`) });
      };
      await shot("home");
      const atStart = await fontFiles(page);
      await run(page, (h, key: string) => h.show(key, "binder", false), woman);
      await shot("card-woman");
      const line = (await page.locator("#personCard .origin").textContent()) ?? "";
      assert.match(line, /／女性／女帝$/, line);
      assert.doesNotMatch(line, /·/, line);
      await page.click("#resultView .share-button, #shareButton");
      await page.locator("dialog[open] .share-picture").waitFor();
      await shot("share");
      await page.keyboard.press("Escape");
      await run(page, (h, key: string) => h.show(key, "binder", false), man);
      await shot("card-man");
      await run(page, (h) => h.leave());
      await page.locator("#binderButton").waitFor({ state: "visible" });
      await page.click("#binderButton");
      await page.waitForFunction(
        () => (window as unknown as { kindredCards: CardsHandle }).kindredCards.screen() === "binder",
      );
      await shot("binder");
      await run(page, (h) => h.openScreen("market"));
      await shot("market");

      const files = await fontFiles(page);
      assert.ok(files.includes("kindred-regular-han-ja.woff"), files.join(" "));
      assert.ok(files.includes("kindred-bold-han-ja.woff"), files.join(" "));
      const later = files.filter((name) => !atStart.includes(name));
      assert.deepEqual(
        later.filter((name) => /-han\.woff$/.test(name)),
        [],
        "a Japanese text asked for the Chinese faces",
      );
      // The pack faces and the share picture were drawn with the Japanese faces loaded.
      const loaded = await page.evaluate(() =>
        [...document.fonts].filter((face) => face.status === "loaded").map((face) => face.family + " " + face.weight),
      );
      assert.ok(loaded.includes("KindredJP 750"), loaded.join(", "));
      await closeGamePage(page);
    });
  }

  test("a page in another language never asks for the Japanese faces, also after visiting Japanese's neighbours", async () => {
    for (const language of ["en", "zh", "zh-Hant", "ko"]) {
      const page = await open(language, 900, 820);
      await run(page, (h, key: string) => h.show(key, "binder", false), woman);
      await animationsSettled(page);
      await fontsSettled(page);
      const files = await fontFiles(page);
      assert.deepEqual(
        files.filter((name) => name.includes("-ja.")),
        [],
        `${language} fetched ${files.join(" ")}`,
      );
      if (language === "zh-Hant") await page.screenshot({ path: join(shots, "zh-Hant-desktop-card-woman.png") });
      await closeGamePage(page);
    }
  });

  test("a switch to Japanese loads its faces and redraws the card line with its mark", async () => {
    const page = await open("en", 900, 820);
    await run(page, (h, key: string) => h.show(key, "binder", false), woman);
    assert.match((await page.locator("#personCard .origin").textContent()) ?? "", / · Female · Empress$/);
    await run(page, (h) => h.setLanguage("ja"));
    await page.waitForFunction(() => document.documentElement.lang === "ja");
    await page.waitForFunction(() =>
      /／女性／女帝$/.test(document.querySelector("#personCard .origin")?.textContent ?? ""),
    );
    await fontsSettled(page);
    const files = await fontFiles(page);
    assert.ok(files.includes("kindred-bold-han-ja.woff"), files.join(" "));
    await closeGamePage(page);
  });
});
