import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import type { Browser } from "playwright-core";
import { launchBrowser, outputDir, type PageServer, servePage } from "./harness";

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

test("the built page starts, reports its storage and refuses inline script", async () => {
  const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
  const violations: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") violations.push(message.text());
  });
  await page.goto(server.url);
  await page.waitForSelector("html[data-kindred-ready]");
  const report = await page.locator("#bootReport").innerText();
  assert.match(report, /IndexedDB\s+可用/);
  assert.match(report, /本地存储\s+可用/);

  const inlineRan = await page.evaluate(async () => {
    const flag = window as unknown as { inlineRan?: boolean };
    const script = document.createElement("script");
    script.textContent = "window.inlineRan = true";
    document.body.append(script);
    await new Promise((done) => setTimeout(done, 50));
    return flag.inlineRan === true;
  });
  assert.equal(inlineRan, false);
  assert.ok(violations.some((text) => text.includes("Content Security Policy")));

  await mkdir(outputDir, { recursive: true });
  await page.screenshot({ path: join(outputDir, "boot-900x820.png") });
  await page.close();
});
