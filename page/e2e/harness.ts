// Browser-test harness: serves the built page files on loopback and drives
// Debian's Chromium through Playwright. The page folder comes from PAGE_DIST
// (set by ctest) or defaults to the CMake build's dist folder.
import { cp, mkdtemp, readFile, writeFile } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { type Browser, type BrowserContext, type BrowserContextOptions, chromium, type Page } from "playwright-core";
import { bundleForPage } from "./bundle";

export const distDir = resolve(process.env.PAGE_DIST ?? join(import.meta.dirname, "../../build/dist"));
export const outputDir = resolve(process.env.TEST_OUTPUT ?? join(import.meta.dirname, "../../build/test-output"));

const contentTypes: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".json": "application/json",
};

export interface PageServer {
  url: string;
  close(): Promise<void>;
}

/** Serves `root` on 127.0.0.1 at a free port; unknown paths answer 404. */
export async function servePage(root = distDir): Promise<PageServer> {
  const server: Server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname);
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "content-type": contentTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((done) => server.close(() => done())),
  };
}

/** Headless Debian Chromium with the flags this closed network needs. */
export function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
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

/**
 * A browser context for tests. The test files run under tsx, which names
 * inner functions through a `__name` helper; functions passed to
 * page.evaluate carry those calls into the page, so the page gets the helper.
 * The browser's language is Simplified Chinese, the page's own, unless a test
 * asks for another: the page starts in the browser's language.
 */
export async function newContext(browser: Browser, options: BrowserContextOptions = {}): Promise<BrowserContext> {
  const context = await browser.newContext({ locale: "zh-CN", ...options });
  await context.addInitScript("window.__name = (f) => f;");
  return context;
}

/** Resolves once every animation of the page that has an end has ended: for a screenshot of a settled page. */
export async function animationsSettled(page: Page): Promise<void> {
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((animation) =>
          Number.isFinite(animation.effect?.getComputedTiming().endTime ?? Number.POSITIVE_INFINITY),
        )
        .map((animation) => animation.finished.catch(() => undefined)),
    ),
  );
}

/**
 * Stops the page's clock (installed with page.clock.install) just ahead of
 * now: from here on its time moves only when the test moves it, whatever the
 * wall clock does on a busy machine.
 */
export async function pauseClock(page: Page): Promise<void> {
  // On a busy machine the page's clock can pass the chosen moment before the
  // pause reaches it (the page may be running its own work): choose again.
  for (let attempt = 1; ; attempt++) {
    const now = await page.evaluate(() => Date.now());
    try {
      await page.clock.pauseAt(now + 10);
      return;
    } catch (error) {
      if (attempt >= 20 || !String(error).includes("fast-forward to the past")) throw error;
    }
  }
}
