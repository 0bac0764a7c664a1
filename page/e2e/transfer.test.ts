// Export and import in a real browser engine: the export is a download, the
// import goes through the file picker, the confirmation sheet and a reload;
// a refused file leaves the progress as it was.
import assert from "node:assert/strict";
import { mkdir, readFile, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { initModel } from "../src/model";
import { chunkedSaveRecords } from "../src/transfer/format";
import { readChunkedSave } from "../src/transfer/reader";
import { transferTexts } from "../src/transfer/texts";
import { progressImage, startWith, storedProgress, withoutShelf } from "../test-support/transferStates";
import { closeLevelUps, launchBrowser, openGamePage, outputDir, type PageServer, servePage } from "./harness";

let server: PageServer;
let browser: Browser;
let work: string;
/** A chunked save of 65,536 cards (the fewest that export in the chunked form), written by the game's own modules. */
let bigSave: string;
let bigImage: Record<string, unknown>;
/** A chunked save of a few cards, for the refusals. */
let smallSave: string;

before(async () => {
  initModel();
  smallSave = [...chunkedSaveRecords(startWith(storedProgress(40, 6)), () => {})].join("");
  const state = startWith(storedProgress(65_536, 4));
  bigImage = progressImage(state);
  bigSave = [...chunkedSaveRecords(state, () => {})].join("");
  server = await servePage();
  browser = await launchBrowser();
  work = join(tmpdir(), `kindred-transfer-${process.pid}`);
  await mkdir(work, { recursive: true });
  await mkdir(outputDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

/**
 * The limit of each wait: a busy two-core machine took over 30 s (Playwright's default) to start the page and
 * as long again to check the 65,536-card file, as the import rows' browser test found too.
 */
const patience = 180_000;

/** A page of a returning player (the oldest stored form, migrated at the first start). */
async function openGame(progress: object, viewport = { width: 900, height: 820 }): Promise<Page> {
  const { page } = await openGamePage(browser, server.url, {
    context: { viewport, acceptDownloads: true },
    stored: progress,
    timeout: patience,
  });
  // The stored and imported players earn trophies at their first start: a level-up dialog is closed as it comes.
  await closeLevelUps(page);
  return page;
}

const homeCount = async (page: Page) => (await page.locator("#homeCount").textContent()) ?? "";
const status = async (page: Page) => (await page.locator("#saveTransferStatus").textContent()) ?? "";
/** The colour the status line is drawn in: the page's error colour for a refusal, the quiet one otherwise. */
const statusColour = (page: Page) => page.locator("#saveTransferStatus").evaluate((e) => getComputedStyle(e).color);
const errorColour = "rgb(176, 68, 58)";

/**
 * Whether the transfer holds the page: the page's animations beneath the sheet stand still (those in the sheet
 * run). Null when the page is not marked as held.
 */
const pageHeld = (page: Page) =>
  page.evaluate(() => {
    if (!document.documentElement.classList.contains("transfer-holds")) return null;
    const dialog = document.getElementById("dialog");
    const beneath = document
      .getAnimations()
      .filter((animation) => {
        const target = (animation.effect as KeyframeEffect | null)?.target;
        return target instanceof Element && dialog !== null && !dialog.contains(target);
      })
      .map((animation) => animation.playState);
    return { beneath: beneath.length, running: beneath.filter((state) => state === "running").length };
  });

/** Waits until the page is no longer held: its animations run again once the transfer lets go. */
const released = (page: Page) =>
  page.waitForFunction(() => !document.documentElement.classList.contains("transfer-holds"));

/** Opens About and picks a file for the import. */
async function pickFile(page: Page, path: string): Promise<void> {
  await page.click("#aboutButton");
  const chooser = page.waitForEvent("filechooser");
  await page.click("#saveImport");
  await (await chooser).setFiles(path);
}

describe("save transfer in a browser", () => {
  test("a single JSON export downloads, and imports into another browser through the sheet and a reload", async () => {
    const source = await openGame({ keys: ["5:0", "8:30"], draws: 3, sound: false });
    await source.click("#aboutButton");
    const download = source.waitForEvent("download");
    await source.click("#saveExport");
    const file = await download;
    assert.match(file.suggestedFilename(), /^Vessaryn-存档-\d{4}-\d{2}-\d{2}\.json$/);
    assert.equal(await status(source), transferTexts.downloaded);
    assert.notEqual(await statusColour(source), errorColour, "a done export does not look like a refusal");
    const path = join(work, "small.json");
    await file.saveAs(path);
    const saved = JSON.parse(await readFile(path, "utf8"));
    assert.equal(saved.format, "vessaroon-save");
    assert.equal(saved.save.keys, "AAAAACgAAAAAAEAe");

    const target = await openGame({ keys: ["9:0"], draws: 1 });
    // The sheet's "取消" goes back to About and lets the page go.
    await pickFile(target, path);
    await target.waitForSelector("#saveReplace");
    assert.notEqual(await pageHeld(target), null);
    await target.click("#saveCancel");
    await target.waitForSelector("#saveImport");
    await released(target);
    await target.keyboard.press("Escape");
    await pickFile(target, path);
    await target.waitForSelector("#saveReplace");
    assert.equal(await target.locator("#dialogTitle").textContent(), "导入存档");
    assert.equal(await target.locator("#saveCurrent").textContent(), "当前进度：1 张收藏，已开 1 包，等级 1");
    assert.equal(await target.locator("#saveIncoming").textContent(), "文件进度：2 张收藏，已开 3 包，等级 1");
    assert.equal(await target.evaluate(() => document.activeElement?.id), "saveCancel");
    await target.screenshot({ path: join(outputDir, "import-sheet-900x820.png") });
    const reloaded = target.waitForEvent("load");
    await target.click("#saveReplace");
    await reloaded;
    await target.waitForSelector("html[data-kindred-ready='true']");
    assert.match(await homeCount(target), /已开启 3 包/);
  });

  test("a chunked save imports through the picker, and exports again as a .cards download with the same progress", async () => {
    const path = join(work, "big.cards");
    await writeFile(path, bigSave);
    const page = await openGame({ keys: ["9:0"], draws: 1 }, { width: 390, height: 844 });
    await pickFile(page, path);
    await page.waitForSelector("#saveReplace");
    assert.equal(await page.locator("#saveIncoming").textContent(), "文件进度：65536 张收藏，已开 66770 包，等级 7");
    const held = await pageHeld(page);
    assert.ok(held !== null && held.beneath > 0, "the import sheet holds the page");
    assert.equal(held.running, 0, "nothing beneath the sheet moves");
    await page.screenshot({ path: join(outputDir, "import-sheet-390x844.png") });
    const reloaded = page.waitForEvent("load");
    await page.click("#saveReplace");
    await reloaded;
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.match(await homeCount(page), /已开启 66,770 包/);

    await page.click("#aboutButton");
    const download = page.waitForEvent("download");
    await page.click("#saveExport");
    const file = await download;
    assert.match(file.suggestedFilename(), /\.cards$/);
    const text = await readFile((await file.path())!, "utf8");
    assert.ok(text.startsWith("VESSAROON3\n"));
    const result = await readChunkedSave(text.slice(11), (async function* () {})(), () => {});
    // The reloaded game draws a new shelf for the file's past quarter hour as it starts; the rest carries over.
    assert.deepEqual(withoutShelf(progressImage(result.data)), withoutShelf(bigImage));
  });

  test("refused files are named in the status line and change nothing", async () => {
    const page = await openGame({ keys: ["5:0", "8:30"], draws: 3 });
    const before = await homeCount(page);
    const lines = smallSave.split("\n");
    const cases: [string, string, string][] = [
      ["broken.json", '{"format":', transferTexts.badJson],
      ["changed.cards", smallSave.replace('"sound":false', '"sound":true '), transferTexts.checksum],
      ["crlf.cards", lines.slice(0, 3).join("\r\n"), transferTexts.badJson],
      ["cut.cards", smallSave.slice(0, -1), transferTexts.unfinishedLine],
      [
        "markup.json",
        '{"format":"vessaroon-save","version":"<img src=x onerror=alert(1)>"}',
        transferTexts.incompatible,
      ],
      // JSON that is no save of this game at all is named as such, not as a save of other rules.
      ["package.json", '{"name":"kindred","version":"1.0.0","private":true}', transferTexts.notASave],
      ["list.json", "[1, 2, 3]", transferTexts.notASave],
      ["text.json", '"VESSAROON3"', transferTexts.notASave],
      ["other-format.json", '{"format":"another-game-save","version":3}', transferTexts.notASave],
    ];
    for (const [name, content, text] of cases) {
      const path = join(work, name);
      await writeFile(path, content);
      await pickFile(page, path);
      await page.waitForFunction(
        (expected) => document.getElementById("saveTransferStatus")?.textContent === expected,
        text,
      );
      assert.equal(await page.locator("#saveReplace").count(), 0, name);
      // A refusal looks like the page's other refusals, not like the line of a done export.
      assert.equal(await statusColour(page), errorColour, name);
      assert.equal(await page.locator("#saveImport").isDisabled(), false, name);
      await released(page);
      await page.keyboard.press("Escape");
    }
    assert.equal(await homeCount(page), before);
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.equal(await homeCount(page), before);
  });

  test("the cancel button ends a running import with its text", async () => {
    const path = join(work, "cancel.cards");
    await writeFile(path, smallSave);
    const page = await openGame({ keys: ["5:0"], draws: 2 });
    // The cancel button is pressed the moment it appears, while the file is still being read.
    await page.evaluate(() => {
      new MutationObserver((_, observer) => {
        const cancel = document.querySelector<HTMLButtonElement>("button.save-cancel");
        if (cancel === null) return;
        observer.disconnect();
        cancel.click();
      }).observe(document.body, { childList: true, subtree: true });
    });
    await pickFile(page, path);
    await page.waitForFunction(
      (expected) => document.getElementById("saveTransferStatus")?.textContent === expected,
      transferTexts.cancelled,
    );
    assert.equal(await page.locator("button.save-cancel").count(), 0);
    assert.equal(await page.locator("#saveReplace").count(), 0);
    await released(page);
  });
});
