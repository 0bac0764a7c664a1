// The name sheet of the past-life and namesake packs on the probe build: its
// texts, its look at desktop and phone size, and a typed name that stays text.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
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

interface NameProbe {
  askTypedName(packKey: string): boolean;
  typedName(): string;
  pendingDraw(): unknown;
}

async function openProbe(options: BrowserContextOptions = {}): Promise<Page> {
  return (await openGamePage(browser, server.url, { context: options })).page;
}

const ask = (page: Page, packKey: string) =>
  page.evaluate((key) => (window as unknown as { kindredProbe: NameProbe }).kindredProbe.askTypedName(key), packKey);
const typed = (page: Page) =>
  page.evaluate(() => (window as unknown as { kindredProbe: NameProbe }).kindredProbe.typedName());

describe("the name sheet", () => {
  test("opens for a name pack only, with its title, lead line, input and button", async () => {
    const page = await openProbe();
    assert.equal(await ask(page, "base:1"), false);
    assert.equal(await page.locator("#dialog[open]").count(), 0);
    for (const [pack, title, lead] of [
      ["past:1", "前世回忆包", "测一测你的前世是谁"],
      ["namesake:1", "同名之缘包", "随机找到一个历史上和你同名同姓的人"],
    ] as const) {
      assert.equal(await ask(page, pack), true);
      assert.equal(await page.locator("#dialogTitle").textContent(), title);
      assert.equal(await page.locator("#dialogBody .gift-lead").textContent(), lead);
      const input = page.locator("#pastInput");
      assert.equal(await input.getAttribute("maxlength"), "20");
      assert.equal(await input.getAttribute("placeholder"), "你的名字");
      assert.equal(await page.locator("#dialogBody button[data-past]").textContent(), "确定");
      assert.equal(await page.evaluate(() => document.activeElement?.id), "pastInput");
    }
    await closeGamePage(page);
  });

  test("a blank name leaves the sheet open; a name is taken as text and closes it", async () => {
    const page = await openProbe();
    await ask(page, "past:1");
    await page.locator("#pastInput").fill("   ");
    await page.locator("button[data-past]").click();
    assert.equal(await page.locator("#dialog[open]").count(), 1);
    assert.equal(await typed(page), "");
    const name = `<img src=x onerror="window.hit=1">"&'`;
    await page.locator("#pastInput").fill(name);
    await page.locator("#pastInput").press("Enter");
    await page.waitForSelector("#dialog:not([open])", { state: "attached" });
    assert.equal(await typed(page), name.slice(0, 20));
    assert.equal(await page.evaluate(() => (window as { hit?: number }).hit), undefined);
    assert.equal(await page.locator("img[src=x]").count(), 0);
    assert.equal(await ask(page, "past:1"), false, "a typed name waits for its card: no sheet");
    await closeGamePage(page);
  });

  for (const [label, viewport] of [
    ["desktop", { width: 900, height: 820 }],
    ["phone", { width: 390, height: 844 }],
  ] as const) {
    test(`looks settled at ${label} size`, async () => {
      const page = await openProbe({ viewport, hasTouch: label === "phone", isMobile: label === "phone" });
      await ask(page, "namesake:1");
      await page.locator("#pastInput").fill("Ana María");
      await animationsSettled(page);
      await page.screenshot({ path: join(outputDir, `name-sheet-${label}.png`) });
      const box = await page.locator("#dialog").boundingBox();
      assert.ok(box && box.x >= 0 && box.x + box.width <= viewport.width, "the sheet fits the width");
      await closeGamePage(page);
    });
  }
});
