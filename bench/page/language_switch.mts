// Language switch in headless Chromium on a busy page (see language_switch_probe.js).
//   cd page && node scripts/build.mjs --out /tmp/dist
//   PAGE_DIST=/tmp/dist npx tsx ../bench/page/language_switch.mts
import { readFileSync } from "node:fs";
import { launchBrowser, servePage } from "../../page/e2e/harness";

const probe = readFileSync(new URL("./language_switch_probe.js", import.meta.url), "utf8");
const server = await servePage();
const browser = await launchBrowser();
const context = await browser.newContext({ viewport: { width: 900, height: 820 }, locale: "en-US" });
await context.addInitScript(() => localStorage.setItem("kindred-author-note-2026-12-03", "seen"));
const page = await context.newPage();
const lines: string[] = [];
let finished: () => void = () => {};
const done = new Promise<void>((resolve) => {
  finished = resolve;
});
await page.exposeFunction("kindredBenchReport", (text: string) => {
  if (text === "done") finished();
  else lines.push(text);
});
await page.goto(server.url);
await page.evaluate(probe);
await done;
for (const line of lines) console.log("chromium " + line);
await browser.close();
await server.close();
