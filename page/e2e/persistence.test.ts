// The stored progress in a real browser engine: a change survives a reload,
// a second tab writing the same database stops the first with the notice,
// and the stored head is what the page wrote.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, newContext, outputDir, type PageServer, patience, servePage } from "./harness";

let server: PageServer;
let browser: Browser;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
  await mkdir(outputDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function openPage(context: BrowserContext): Promise<Page> {
  // A returning player from the oldest storage form (a new player's home hides the top bar until the
  // first pack): migrated into IndexedDB at the first start, then never read again.
  await context.addInitScript(() => {
    // The author note would open over the page; these tests look elsewhere.
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (localStorage.getItem("kindred-vault-pixel-2") === null) {
      localStorage.setItem("kindred-vault-pixel-2", JSON.stringify({ keys: ["5:12", "8:100"], draws: 3 }));
    }
  });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector("html[data-kindred-ready='true']");
  return page;
}

/** The stored head record, read straight from IndexedDB (undefined when there is none yet). */
function storedHead(page: Page): Promise<{ revision: number; keyCount: number; raw: { sound: boolean } } | undefined> {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("kindred-vault-pixel-2-compact");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const request = db.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
          request.onsuccess = () => {
            db.close();
            resolve(request.result);
          };
        };
      }),
  );
}

/** Polls until the stored head reaches a revision (the write is asynchronous). */
async function headAtRevision(page: Page, revision: number) {
  const deadline = Date.now() + patience;
  for (;;) {
    const head = await storedHead(page);
    if (head !== undefined && head.revision >= revision) return head;
    if (Date.now() > deadline) throw new Error(`no head at revision ${revision}`);
    await page.waitForTimeout(50);
  }
}

const soundLabel = (page: Page) => page.locator("#soundButton").getAttribute("aria-label");

describe("stored progress", () => {
  test("an older save is migrated at once; a change survives a reload", async () => {
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    const page = await openPage(context);
    const first = await headAtRevision(page, 1);
    assert.equal(first.keyCount, 2);
    assert.equal(first.raw.sound, true);
    assert.match((await page.locator("#homeCount").textContent()) ?? "", /已开启 3 包/);
    await page.click("#soundButton");
    assert.equal((await headAtRevision(page, 2)).raw.sound, false);
    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.equal(await soundLabel(page), "开启音效");
    // The reloaded state is what was stored: nothing more is written at start.
    assert.equal((await storedHead(page))?.revision, 2);
    await context.close();
  });

  test("two tabs on one database: the tab that writes second stops and says so", async () => {
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    const a = await openPage(context);
    await headAtRevision(a, 1);
    const b = await openPage(context);
    await a.click("#soundButton");
    await headAtRevision(a, 2);
    await b.click("#soundButton");
    const banner = b.locator("#kindredPersistenceNotice");
    await banner.waitFor({ state: "visible" });
    assert.equal(await banner.getAttribute("role"), "alert");
    assert.equal(
      await banner.textContent(),
      "另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。",
    );
    await b.screenshot({ path: join(outputDir, "persistence-conflict-900x820.png") });
    assert.equal((await storedHead(a))?.revision, 2, "the losing tab wrote nothing");
    await b.click("#soundButton");
    await b.waitForFunction(() =>
      document.getElementById("kindredPersistenceNotice")?.textContent?.startsWith("本机存档不可写"),
    );
    // The home line, redrawn by the click, says that progress is not being saved.
    assert.match((await b.locator("#homeCount").textContent()) ?? "", /当前浏览器未能保存进度/);
    await b.setViewportSize({ width: 390, height: 844 });
    await b.screenshot({ path: join(outputDir, "persistence-not-writable-390x844.png") });
    await context.close();
  });
});
