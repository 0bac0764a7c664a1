// Every full language with data, on the real start-up with the card probe:
// home with its About, author, import and language sheets, a result card of each tier
// (generated people and historical figures) with its detail sheets, and the
// binder, at 900 × 820 and at phone size. No Chinese may be left on screen,
// no unfilled slot and no empty translated label. The words the player meets outside the game's page, those
// the page sends to the shell's file dialogs and the privacy page, are held to the same rule, and may not be
// English where the language has words of its own. Under `make pictures` every screen it checks is
// also photographed into the test output's languages folder.
import assert from "node:assert/strict";
import { cp, mkdir, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { languageData } from "../data/i18n/index";
import * as keys from "../data/i18n/keys";
import { privacyWords } from "../src/shell/data/privacy/privacyWords";
import type { DialogWords } from "../src/transfer/dialogWords";
import { simplifiedOnlyCharacters } from "../test-support/simplifiedOnly";
import { figureTierKeys, generatedTierKeys } from "../test-support/tierCards";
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
  takingPictures,
  windowSizes,
} from "./harness";

interface SweepHandle {
  show(key: string, source: string, reveal: boolean): void;
  own(keys: string[]): number;
  leave(): void;
  setLanguage(code: string): void;
  screen(): string;
  openScreen(name: "market" | "trophies" | "home"): void;
  openOddsSheet(): void;
  openGiftDialog(): void;
  levelUp(): void;
  dialogWords(language?: string): Record<string, DialogWords>;
}

const shots = join(outputDir, "languages");
// SWEEP_LANGUAGES=ja,ko narrows the sweep to the languages being worked on; SWEEP_PART=k/n takes every n-th
// language from the k-th (ctest runs the sweep in parts, side by side).
const only = process.env.SWEEP_LANGUAGES?.split(",").filter(Boolean);
const [part, parts] = (process.env.SWEEP_PART ?? "1/1").split("/").map(Number) as [number, number];
const languages = Object.keys(languageData)
  .filter((code) => code !== "en" && (!only || only.includes(code)))
  .filter((_, index) => index % parts === part - 1);
const owned = [...generatedTierKeys, ...figureTierKeys.filter((key): key is string => key !== null)];
let server: PageServer;
let browser: Browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  const dir = await mkdtemp(join(tmpdir(), "kindred-languages-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "cardProbe.ts")));
  server = await servePage(dir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

/**
 * How Chinese left on screen is recognised. Most languages have no ideograph
 * at all; Japanese writes ideographs itself, so there a leftover is a
 * character only Simplified Chinese writes, or a Chinese source text shown as
 * it is although Japanese has another text for it.
 */
interface LeftoverRule {
  simplifiedOnly: string | null;
  untranslated: string[];
}

const ideographic = new Set(["ja"]);

function leftoverRule(code: string): LeftoverRule {
  if (!ideographic.has(code)) return { simplifiedOnly: null, untranslated: [] };
  const data = languageData[code]!;
  const untranslated: string[] = [];
  const pair = (keyList: readonly string[], values: readonly string[]) => {
    keyList.forEach((key, i) => {
      if (values[i] !== key) untranslated.push(key);
    });
  };
  pair(keys.coreKeys, data.core);
  pair(keys.supplementKeys, data.supplement);
  return { simplifiedOnly: [...simplifiedOnlyCharacters()].join(""), untranslated };
}

/** True when a text still holds Chinese by the language's rule (the page's own check, below, for one text). */
function chineseLeft(text: string, rule: LeftoverRule): boolean {
  if (rule.simplifiedOnly === null) return /[\u4e00-\u9fff]/.test(text);
  return rule.untranslated.includes(text.trim()) || [...text].some((c) => rule.simplifiedOnly!.includes(c));
}

/** Texts a language writes as English does, so that the same text is no English left untranslated. */
const sameAsEnglish: Readonly<Record<string, readonly string[]>> = {
  it: [privacyWords.it!.title, privacyWords.it!.heading],
};

/**
 * The words the page sends with the shell's file dialogs, and (with `privacyShot`) those of the privacy page as
 * it shows in this language, that hold Chinese, are empty, or are the English words where the language has words
 * of its own. The privacy page is photographed to `privacyShot` when it is a path.
 */
async function wordsOffPage(
  page: Page,
  code: string,
  rule: LeftoverRule,
  privacyShot: string | boolean,
): Promise<string[]> {
  const found: string[] = [];
  const check = (what: string, text: string, english: string) => {
    if (text.trim() === "") found.push(`${what}: empty`);
    else if (chineseLeft(text, rule)) found.push(`${what}: ${text}`);
    else if (text === english && !sameAsEnglish[code]?.includes(text)) found.push(`${what} left in English: ${text}`);
  };
  const sent = await run(page, (h) => h.dialogWords());
  const english = await run(page, (h) => h.dialogWords("en"));
  for (const [dialog, words] of Object.entries(sent)) {
    for (const [field, text] of Object.entries(words)) {
      check(`${dialog} dialog's ${field}`, text, english[dialog]![field as keyof DialogWords]!);
    }
  }
  if (privacyShot === false) return found;
  // The privacy page, opened as the About sheet's link opens it, in the language the player picked.
  const privacy = await page.context().newPage();
  await privacy.addInitScript((c) => localStorage.setItem("kindred-lang", c), code);
  await privacy.goto(server.url + "privacy.html");
  const shown = await privacy.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    heading: document.querySelector("h1")?.textContent ?? "",
    body: document.getElementById("privacyBody")?.textContent ?? "",
    back: document.getElementById("privacyBack")?.textContent ?? "",
  }));
  if (shown.lang !== code) found.push(`privacy page in ${shown.lang}`);
  for (const field of ["title", "heading", "body", "back"] as const) {
    check(`privacy page's ${field}`, shown[field], privacyWords.en![field]);
  }
  found.push(...(await leftovers(privacy, rule)).map((text) => `privacy page: ${text}`));
  if (typeof privacyShot === "string") await privacy.screenshot({ path: privacyShot });
  await privacy.close();
  return found;
}

/** Visible texts and watched attributes that still hold Chinese, a $n or {n} slot, or nothing at all. */
const leftovers = (page: Page, rule: LeftoverRule) =>
  page.evaluate((rule) => {
    const ideograph = /[\u4e00-\u9fff]/;
    const untranslated = new Set(rule.untranslated);
    const only = rule.simplifiedOnly;
    const cjk = {
      test: (text: string) =>
        only === null ? ideograph.test(text) : untranslated.has(text.trim()) || [...text].some((c) => only.includes(c)),
    };
    const slot = /\$\d|\{\d?\}|\{\d:/;
    const found: string[] = [];
    const visible = (e: Element) => (e as HTMLElement).offsetParent !== null || e.closest("dialog[open]") !== null;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const owner = n.nodeType === Node.TEXT_NODE ? n.parentElement! : (n as Element);
      if (owner.closest("[translate=no], [aria-hidden=true], script, style, #authorNote") || !visible(owner)) continue;
      if (n.nodeType === Node.TEXT_NODE) {
        const text = n.textContent ?? "";
        if (cjk.test(text) || slot.test(text)) found.push(text.trim());
      } else {
        for (const name of ["aria-label", "title", "placeholder", "alt"]) {
          const value = (n as Element).getAttribute(name);
          if (value === null) continue;
          if (cjk.test(value) || slot.test(value)) found.push(value);
          else if (value.trim() === "" && name !== "alt") found.push(`(empty ${name} on ${(n as Element).tagName})`);
        }
      }
    }
    return found;
  }, rule);

const run = <T>(page: Page, body: (handle: SweepHandle, arg: never) => T, arg?: unknown) =>
  page.evaluate(
    ([source, value]) =>
      new Function("h", "a", `return (${source})(h, a)`)(
        (window as unknown as { kindredCards: SweepHandle }).kindredCards,
        value,
      ),
    [body.toString(), arg] as const,
  ) as Promise<Awaited<T>>;

describe("every full language reads without Chinese", () => {
  for (const code of languages) {
    for (const [label, width, height] of windowSizes) {
      test(`${code} at ${label} size: home, a result card of every tier and the binder`, async () => {
        const { page, errors } = await openGamePage(browser, server.url, {
          context: { viewport: { width, height }, reducedMotion: "reduce", acceptDownloads: true },
          ready: "html[data-cards-ready]",
        });
        await run(page, (h, keys: string[]) => h.own(keys), owned);
        await run(page, (h, c: string) => h.setLanguage(c), code);
        await page.waitForFunction((c) => document.documentElement.lang === c, code);

        const found = new Map<string, string[]>();
        const rule = leftoverRule(code);
        const collect = async (name: string) => {
          await animationsSettled(page);
          const left = await leftovers(page, rule);
          if (left.length > 0) found.set(name, left);
          if (takingPictures) await page.screenshot({ path: join(shots, `${code}-${label}-${name}.png`) });
        };
        await collect("home");
        await page.click("#aboutButton");
        await collect("about");
        await page.click("#aboutAuthor");
        await page.locator("#aboutReturn").waitFor();
        await collect("author");
        await page.click("#aboutReturn");
        // The import sheet, fed the player's own export (read where the browser saved it, which goes with the context).
        const download = page.waitForEvent("download");
        await page.click("#saveExport");
        const save = await (await download).path();
        const chooser = page.waitForEvent("filechooser");
        await page.click("#saveImport");
        await (await chooser).setFiles(save);
        await page.locator("#saveReplace").waitFor();
        await collect("import");
        await page.click("#saveCancel");
        await page.locator("#saveImport").waitFor();
        await page.keyboard.press("Escape");
        await page.click("#langButton");
        await collect("language");
        await page.keyboard.press("Escape");
        for (const [i, key] of owned.entries()) {
          await run(page, (h, k: string) => h.show(k, "home", false), key);
          await collect(`card-${i}`);
        }
        // The detail sheets of the last card: its rank, an attribute's rank, the lifespan and a talent.
        for (const selector of ["[data-score-rank]", "[data-attribute]", '[data-attribute="6"]', "[data-ability]"]) {
          const target = page.locator(`#resultView ${selector}`).first();
          if ((await target.count()) === 0) continue;
          await target.click();
          await page.locator("dialog[open]").first().waitFor();
          await collect(`sheet-${selector.replace(/\W+/g, "")}`);
          await page.keyboard.press("Escape");
        }
        await run(page, (h) => h.leave());
        await page.locator("#binderButton").waitFor({ state: "visible" });
        await page.click("#binderButton");
        await page.waitForFunction(
          () => (window as unknown as { kindredCards: SweepHandle }).kindredCards.screen() === "binder",
        );
        await collect("binder");
        // The market and the trophies, then the odds sheet, the level-up dialog and the gift dialog from home.
        for (const name of ["market", "trophies"] as const) {
          await run(page, (h, n: typeof name) => h.openScreen(n), name);
          await page.waitForFunction(
            (n) => (window as unknown as { kindredCards: SweepHandle }).kindredCards.screen() === n,
            name === "trophies" ? "trophy" : name,
          );
          await collect(name);
        }
        await run(page, (h) => h.openScreen("home"));
        await run(page, (h) => h.openOddsSheet());
        await page.locator("dialog[open]").first().waitFor();
        await collect("odds");
        await page.keyboard.press("Escape");
        await run(page, (h) => h.levelUp());
        await page.locator("#levelDialog:not([hidden])").waitFor();
        await collect("level-up");
        await page.click("#levelDialogOk");
        await run(page, (h) => h.openGiftDialog());
        await page.locator("dialog[open]").first().waitFor();
        await collect("gift");
        await page.keyboard.press("Escape");
        // The privacy page's words do not change with the window: read at the first size, photographed at each.
        const privacy = takingPictures ? join(shots, `${code}-${label}-privacy.png`) : label === windowSizes[0]![0];
        const offPage = await wordsOffPage(page, code, rule, privacy);
        if (offPage.length > 0) found.set("off the page", offPage);
        assert.deepEqual(Object.fromEntries(found), {});
        assert.deepEqual(errors, []);
        await closeGamePage(page);
      });
    }
  }
});
