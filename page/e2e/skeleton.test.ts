// The built page as it ships: the skeleton and stylesheet contract, the font,
// the start-up's ready marker and failure notice, the author note, and the
// scripts' strict mode and first statement; and that a test's page in a context
// the harness keeps between tests starts as a new player's.
import assert from "node:assert/strict";
import { mkdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { createContext, runInContext, Script } from "node:vm";
import type { Browser, BrowserContext, Page } from "playwright-core";
import {
  animationsSettled,
  closeGamePage,
  distDir,
  launchBrowser,
  newContext,
  openGamePage,
  outputDir,
  type PageServer,
  patience,
  prepareStorage,
  servePage,
} from "./harness";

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

async function openPage(context: BrowserContext, path = ""): Promise<Page> {
  const page = await context.newPage();
  await page.goto(server.url + path);
  await page.waitForSelector("html[data-kindred-ready='true']");
  return page;
}

describe("stylesheet contract", () => {
  test("hidden wins over every display rule, and rarity classes carry their colours", async () => {
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    const page = await openPage(context);
    const displays = await page.evaluate(() => {
      const out: Record<string, string> = {};
      for (const html of [
        '<a class="about-nav" hidden>x</a>',
        '<div class="home-entries" hidden></div>',
        '<div class="lumen-about" hidden></div>',
        '<button class="entry" hidden>x</button>',
        '<p id="saveTransferStatus" hidden>busy</p>',
      ]) {
        const holder = document.createElement("div");
        holder.innerHTML = html;
        const element = holder.firstElementChild as HTMLElement;
        document.body.append(element);
        out[html] = getComputedStyle(element).display;
        element.remove();
      }
      return out;
    });
    for (const [html, display] of Object.entries(displays)) assert.equal(display, "none", html);

    const chips = await page.evaluate(() =>
      ["N", "R", "SR", "SSR", "UR"].map((tier) => {
        const chip = document.createElement("span");
        chip.className = "rarity " + tier;
        chip.textContent = tier;
        document.body.append(chip);
        const style = getComputedStyle(chip);
        const result = {
          tier,
          rc: style.getPropertyValue("--rc").trim(),
          glow: style.getPropertyValue("--glow").trim(),
          ink: style.color,
          chip: style.backgroundImage,
        };
        chip.remove();
        return result;
      }),
    );
    assert.deepEqual(
      chips.map(({ tier, rc, glow, ink }) => [tier, rc, glow, ink]),
      [
        ["N", "#b4ad9f", "#b9c4d8", "rgb(106, 98, 86)"],
        ["R", "#6ea8ff", "#2f7bff", "rgb(238, 246, 255)"],
        ["SR", "#b78cff", "#8b4dff", "rgb(248, 239, 255)"],
        ["SSR", "#f1c253", "#ff9f0a", "rgb(58, 37, 0)"],
        ["UR", "#ffd9ec", "#ff3d9a", "rgb(43, 28, 64)"],
      ],
    );
    for (const chip of chips) assert.match(chip.chip, /^linear-gradient\(90deg/, chip.tier);

    // The pack's glow: tier 0 is the silver of no tier at all; tier 4 the UR glow.
    const glows = await page.evaluate(() => {
      const wrap = document.getElementById("packWrap") as HTMLElement;
      const read = () => getComputedStyle(wrap).getPropertyValue("--glow").trim();
      const none = read();
      wrap.dataset.tier = "0";
      const zero = read();
      wrap.dataset.tier = "4";
      const ur = read();
      delete wrap.dataset.tier;
      return { none, zero, ur };
    });
    assert.deepEqual(glows, { none: "#c9d3e3", zero: "#c9d3e3", ur: "#ff3d9a" });
    await context.close();
  });

  test("under reduced motion the tray animations still end, with their names", async () => {
    for (const reducedMotion of ["reduce", "no-preference"] as const) {
      const context = await newContext(browser, { viewport: { width: 900, height: 820 }, reducedMotion });
      const page = await openPage(context);
      const ended = await page.evaluate(async () => {
        const wrap = document.getElementById("trayWrap") as HTMLElement;
        wrap.hidden = false;
        const tray = document.getElementById("tray") as HTMLElement;
        const pack = document.createElement("div");
        pack.className = "tray-pack tray-new";
        pack.style.setProperty("--i", "2");
        // Each animation's timing as the stylesheet gives it (page time, not the wall clock).
        const names: string[] = [];
        const timings: Record<string, number> = {};
        const end = (name: string) =>
          new Promise<void>((done) => {
            pack.addEventListener("animationend", function listen(event) {
              if (event.animationName !== name) return;
              names.push(name);
              pack.removeEventListener("animationend", listen);
              done();
            });
          });
        const timing = (name: string) => {
          const animation = pack.getAnimations().find((a) => (a as CSSAnimation).animationName === name);
          const computed = animation?.effect?.getComputedTiming();
          timings[name] = Math.round(Number(computed?.endTime ?? Number.NaN));
        };
        const entered = end("tray-pack-in");
        tray.append(pack);
        timing("tray-pack-in");
        await entered;
        const landed = end("tray-landed");
        pack.classList.add("landed");
        timing("tray-landed");
        await landed;
        return { names, timings };
      });
      assert.deepEqual(ended.names, ["tray-pack-in", "tray-landed"]);
      // 0.6 s after a 140 ms stagger, then 0.45 s; reduced motion makes both near-instant.
      const full = { "tray-pack-in": 740, "tray-landed": 450 };
      if (reducedMotion === "reduce") {
        for (const [name, ms] of Object.entries(ended.timings)) assert.ok(ms < 50, `reduced ${name}: ${ms} ms`);
      } else {
        assert.deepEqual(ended.timings, full);
      }
      await context.close();
    }
  });

  test("the embedded font has its Regular face at 400 and its Bold face at 750, each split by script", async () => {
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    const page = await openPage(context);
    const faces = await page.evaluate(async () => {
      const fontFiles = () =>
        performance
          .getEntriesByType("resource")
          .map((entry) => entry.name.split("/").pop() ?? "")
          .filter((name) => name.endsWith(".woff"))
          .sort();
      const bold = await document.fonts.load("750 16px Kindred", "Vessaryn");
      const regular = await document.fonts.load("400 16px Kindred", "开包");
      await document.fonts.ready;
      const home = fontFiles();
      const hangul = await document.fonts.load("400 16px Kindred", "한국어");
      return {
        bold: bold.map((face) => [face.family, face.weight, face.status]),
        regular: regular.map((face) => [face.family, face.weight, face.status]),
        hangul: hangul.map((face) => [face.family, face.weight, face.status]),
        home,
        later: fontFiles().filter((name) => !home.includes(name)),
        stack: getComputedStyle(document.body).fontFamily,
      };
    });
    assert.deepEqual(faces.bold, [["Kindred", "750", "loaded"]]);
    assert.deepEqual(faces.regular, [["Kindred", "400", "loaded"]]);
    // A Chinese home screen fetches the Latin and Chinese files only; Hangul comes when Korean text needs it.
    assert.deepEqual(
      faces.home.filter((name) => /kana|hangul/.test(name)),
      [],
    );
    assert.deepEqual(faces.hangul, [["Kindred", "400", "loaded"]]);
    assert.deepEqual(faces.later, ["kindred-regular-hangul.woff"]);
    // A Chinese page names the Chinese family: Kindred's faces with the full-width marks.
    assert.match(faces.stack, /^KindredZH, system-ui, "PingFang SC", "Microsoft YaHei", sans-serif$/);
    await context.close();
  });
});

describe("start-up", () => {
  test("a fresh start marks the page ready, home only, with the body fresh and no stored write before", async () => {
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    // Count every IndexedDB write and when it happens relative to the ready marker.
    await context.addInitScript(() => {
      const writes: boolean[] = [];
      (window as unknown as { idbWrites: boolean[] }).idbWrites = writes;
      for (const name of ["put", "add", "delete", "clear"] as const) {
        const original = IDBObjectStore.prototype[name] as (...args: unknown[]) => IDBRequest;
        (IDBObjectStore.prototype as unknown as Record<string, unknown>)[name] = function (
          this: IDBObjectStore,
          ...args: unknown[]
        ) {
          writes.push(document.documentElement.dataset.kindredReady === "true");
          return original.apply(this, args);
        };
      }
    });
    const page = await openPage(context);
    // A new player's progress is written once, right after the ready marker: the head, no chunks.
    await page.waitForFunction(() => (window as unknown as { idbWrites: boolean[] }).idbWrites.length > 0);
    await page.waitForFunction(
      () =>
        new Promise((resolve) => {
          const open = indexedDB.open("kindred-vault-pixel-2-compact");
          open.onsuccess = () => {
            const request = open.result.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
            request.onsuccess = () => {
              open.result.close();
              resolve(request.result?.revision === 1);
            };
          };
        }),
    );
    const state = await page.evaluate(() => ({
      writes: (window as unknown as { idbWrites: boolean[] }).idbWrites,
      screen: document.body.dataset.screen,
      fresh: document.body.classList.contains("fresh"),
      visible: [...document.querySelectorAll("main > section")]
        .filter((s) => !(s as HTMLElement).hidden)
        .map((s) => s.id),
      homeLine: document.getElementById("homeCount")?.innerHTML,
      sound: document.getElementById("soundButton")?.getAttribute("aria-label"),
      aboutLabel: document.getElementById("aboutButton")?.getAttribute("aria-label"),
      icons: document.querySelectorAll("[data-icon] > svg").length === document.querySelectorAll("[data-icon]").length,
      entries: document.querySelectorAll("[data-entry] > svg").length,
      fx: (document.getElementById("fx") as HTMLElement).hidden,
    }));
    assert.deepEqual(state, {
      writes: [true],
      screen: "home",
      fresh: true,
      visible: ["homeView"],
      homeLine: "<strong>已开启 0 包</strong>",
      sound: "关闭音效",
      aboutLabel: "关于",
      icons: true,
      entries: 5,
      fx: true,
    });
    await page.screenshot({ path: join(outputDir, "home-fresh-900x820.png") });
    await context.close();
  });

  test("a start-up step that throws shows the notice and never marks the page ready", async () => {
    const context = await newContext(browser, { viewport: { width: 390, height: 844 } });
    await context.route("**/index.html", async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replace('id="cardStage" ', "");
      await route.fulfill({ response, body });
    });
    const page = await context.newPage();
    const errors: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
    await page.goto(server.url + "index.html");
    await page.waitForSelector("#startupFailure");
    assert.equal(await page.locator("#startupFailure").getAttribute("role"), "alert");
    assert.match((await page.locator("#startupFailure").textContent()) ?? "", /游戏未能启动/);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.kindredReady), undefined);
    assert.ok(errors.some((text) => text.includes("Start-up step failed") && text.includes("#cardStage")));
    await page.screenshot({ path: join(outputDir, "startup-failure-390x844.png") });
    await context.close();
  });

  // The dock is written in Chinese in the page's markup and shows every entry; the start-up translates it and
  // hides what the player's level has not opened. No frame drawn before that may show it as written.
  test("no frame before ready shows the dock in Chinese or an entry the player's level keeps shut", async () => {
    const context = await newContext(browser, { locale: "de-DE", viewport: { width: 900, height: 820 } });
    await prepareStorage(context, {
      stored: { keys: ["5:12"], draws: 3, guideSeen: true, packs: { "base:1": 6 }, currentPack: "base:1" },
    });
    await context.addInitScript(() => {
      const frames: { ready: boolean; shown: string[] }[] = [];
      (window as unknown as { dockFrames: typeof frames }).dockFrames = frames;
      const sample = () => {
        const ready = document.documentElement.dataset.kindredReady === "true";
        const shown = [...document.querySelectorAll<HTMLElement>("#sharedDock .entry, #giftButton")]
          .filter((entry) => getComputedStyle(entry).visibility === "visible" && entry.getClientRects().length > 0)
          .map((entry) => entry.id + "=" + (entry.textContent ?? "").trim());
        frames.push({ ready, shown });
        if (!ready) requestAnimationFrame(sample);
      };
      requestAnimationFrame(sample);
    });
    const page = await openPage(context);
    await page.waitForFunction(() =>
      (window as unknown as { dockFrames: { ready: boolean }[] }).dockFrames.some((frame) => frame.ready),
    );
    const frames = await page.evaluate(
      () => (window as unknown as { dockFrames: { ready: boolean; shown: string[] }[] }).dockFrames,
    );
    assert.ok(frames.length > 1, "frames were drawn before ready");
    for (const [i, frame] of frames.entries()) {
      for (const entry of frame.shown) {
        assert.doesNotMatch(entry, /[\u4e00-\u9fff]/, `frame ${i} shows a Chinese word in the dock`);
        assert.doesNotMatch(entry, /^(marketButton|giftButton)=/, `frame ${i} shows an entry of a later level`);
      }
    }
    // Once ready, the entries of level 1 show, in German.
    await page.waitForFunction(() => {
      const shown = [...document.querySelectorAll<HTMLElement>("#sharedDock .entry, #giftButton")]
        .filter((entry) => getComputedStyle(entry).visibility === "visible" && entry.getClientRects().length > 0)
        .map((entry) => entry.id + "=" + (entry.textContent ?? "").trim());
      return shown.join() === "homeButton=Start,binderButton=Sammlung,trophyButton=Trophäen";
    });
    await context.close();
  });

  test("the policy refuses inline script", async () => {
    const context = await newContext(browser);
    const page = await openPage(context);
    // An inserted inline script runs at once or not at all; the refusal is
    // reported as an event, which the page awaits.
    const result = await page.evaluate(async () => {
      const reported = new Promise<string>((done) =>
        document.addEventListener("securitypolicyviolation", (event) => done(event.effectiveDirective), {
          once: true,
        }),
      );
      const script = document.createElement("script");
      script.textContent = "window.inlineRan = true";
      document.body.append(script);
      return { ran: (window as { inlineRan?: boolean }).inlineRan === true, directive: await reported };
    });
    assert.deepEqual(result, { ran: false, directive: "script-src-elem" });
    await context.close();
  });
});

describe("page icon", () => {
  // A browser asks for a page's icon once the page has loaded: by the name the page gives, or else as
  // /favicon.ico, which no page file answers. The game waits also for its data files, fetched after ready.
  const cases = [
    { path: "", wanted: ["/name-tables.json"] },
    { path: "terms.html", wanted: [] },
    { path: "privacy.html", wanted: [] },
    { path: "contact.html", wanted: [] },
  ];
  test("every page names the game's icon, and nothing the browser asks for at start-up answers 404", async () => {
    for (const { path, wanted } of cases) {
      const context = await newContext(browser);
      const from = server.answered.length;
      const asked = () => server.answered.slice(from);
      await (await context.newPage()).goto(server.url + path);
      const deadline = Date.now() + patience;
      while (
        !(
          asked().some((request) => /\.(ico|svg|png)$/.test(request.path)) &&
          wanted.every((name) => asked().some((request) => request.path === name))
        )
      ) {
        assert.ok(Date.now() < deadline, `${path}: still waiting for its icon and data files`);
        await new Promise((done) => setTimeout(done, 50));
      }
      assert.deepEqual(
        asked().filter((request) => request.status !== 200),
        [],
        `${path || "index"}: ${asked()
          .map((request) => request.path)
          .join(" ")}`,
      );
      assert.ok(asked().some((request) => request.path === "/icon.svg"));
      await context.close();
    }
  });
});

describe("a context kept between tests", () => {
  test("the next test's page finds none of what the last one stored, granted or left open", async () => {
    const marks = (page: Page) =>
      page.evaluate(async () => ({
        local: localStorage.getItem("left-behind"),
        cookie: document.cookie.includes("left-behind"),
        databases: (await indexedDB.databases()).some((database) => database.name === "left-behind"),
        clipboard: (await navigator.permissions.query({ name: "clipboard-read" as PermissionName })).state,
      }));
    const first = await openGamePage(browser, server.url);
    await first.page.context().grantPermissions(["clipboard-read"]);
    await first.page.context().addCookies([{ name: "left-behind", value: "1", url: server.url }]);
    await first.page.context().newPage();
    await first.page.evaluate(async () => {
      localStorage.setItem("left-behind", "1");
      await new Promise((done) => {
        indexedDB.open("left-behind").onsuccess = done;
      });
    });
    assert.deepEqual(await marks(first.page), { local: "1", cookie: true, databases: true, clipboard: "granted" });
    // A test that fails leaves its pages open: the next one starts clean all the same.
    const second = await openGamePage(browser, server.url);
    assert.equal(second.page.context(), first.page.context(), "the same context, kept");
    assert.ok(first.page.isClosed());
    assert.equal(second.page.context().pages().length, 2, "the test's page beside the one that keeps the context");
    assert.deepEqual(await marks(second.page), { local: null, cookie: false, databases: false, clipboard: "prompt" });
    assert.equal(await second.page.evaluate(() => localStorage.getItem("kindred-author-note-2026-12-03")), "seen");
    await closeGamePage(second.page);
    assert.ok(second.page.isClosed());
  });
});

describe("author note", () => {
  test("appears on a returning player's second load, not on the first, then waits behind its button", async () => {
    const context = await newContext(browser, { viewport: { width: 390, height: 844 } });
    const page = await openPage(context);
    const read = () =>
      page.evaluate(() => ({
        open: (document.getElementById("authorNote") as HTMLDialogElement).open,
        button: !(document.getElementById("authorNoteButton") as HTMLElement).hidden,
        stored: localStorage.getItem("kindred-author-note-2026-12-03"),
      }));
    assert.deepEqual(await read(), { open: false, button: false, stored: "visited" });

    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.deepEqual(await read(), { open: true, button: false, stored: "seen" });
    await animationsSettled(page);
    await page.screenshot({ path: join(outputDir, "author-note-390x844.png") });

    await page.keyboard.press("Escape");
    assert.deepEqual(await read(), { open: false, button: true, stored: "seen" });
    assert.equal(await page.evaluate(() => document.activeElement?.id), "authorNoteButton");

    await page.reload();
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.deepEqual(await read(), { open: false, button: true, stored: "seen" });
    await page.click("#authorNoteButton");
    assert.equal((await read()).open, true);
    await page.click("#authorNoteClose");
    assert.deepEqual(await read(), { open: false, button: true, stored: "seen" });
    await context.close();
  });
});

describe("static pages", () => {
  test("About's privacy row leaves for the privacy page, whose link starts the game afresh", async () => {
    const context = await newContext(browser, { viewport: { width: 390, height: 844 } });
    const page = await openPage(context);
    await page.click("#aboutButton");
    await page.click("#dialogBody a[href='privacy.html']");
    await page.waitForURL(/privacy\.html$/);
    assert.equal(await page.locator("h1").textContent(), "隐私说明");
    await page.screenshot({ path: join(outputDir, "privacy-390x844.png") });
    await page.click("text=返回游戏");
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.equal(await page.evaluate(() => document.body.dataset.screen), "home");
    for (const name of ["terms", "contact"]) {
      await page.goto(server.url + name + ".html");
      await page.screenshot({ path: join(outputDir, `${name}-390x844.png`), fullPage: true });
    }
    await page.setViewportSize({ width: 900, height: 820 });
    await page.goto(server.url + "terms.html");
    await page.screenshot({ path: join(outputDir, "terms-900x820.png") });
    await context.close();
  });
});

describe("the privacy page in the player's language", () => {
  test("the browser's language, else the player's pick, with its title and way back", async () => {
    const context = await newContext(browser, { locale: "de-DE", viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    const shown = () =>
      page.evaluate(() => ({
        title: document.title,
        lang: document.documentElement.lang,
        dir: document.documentElement.dir,
        text: document.querySelector("article")!.textContent!.replace(/\s+/g, " ").trim(),
      }));
    await page.goto(server.url + "privacy.html");
    assert.deepEqual(await shown(), {
      title: "Datenschutz · Vessaryn",
      lang: "de",
      dir: "ltr",
      text: "Datenschutz Dein Spielstand wird auf diesem Gerät gespeichert, und die Telemetrie wurde entfernt. Zurück zum Spiel",
    });
    await page.screenshot({ path: join(outputDir, "privacy-de-390x844.png") });
    for (const [pick, title, dir] of [
      ["ar", "الخصوصية · Vessaryn", "rtl"],
      ["ja", "プライバシー · Vessaryn", "ltr"],
    ] as const) {
      await page.evaluate((code) => localStorage.setItem("kindred-lang", code), pick);
      await page.reload();
      const { title: shownTitle, lang, dir: shownDir, text } = await shown();
      assert.deepEqual([shownTitle, lang, shownDir], [title, pick, dir]);
      assert.doesNotMatch(text, /隐私|返回游戏|遥测/, pick);
      await page.screenshot({ path: join(outputDir, `privacy-${pick}-390x844.png`) });
    }
    await page.click("#privacyBack");
    await page.waitForSelector("html[data-kindred-ready='true']");
    assert.equal(await page.evaluate(() => document.documentElement.lang), "ja");
    await context.close();
  });
});

describe("the shipped scripts", () => {
  // A classic script runs strict only when its first statements hold "use strict" (a directive after
  // any other statement is an ordinary expression); sloppy, a write to a frozen object or a read-only
  // property is dropped without a word, and `this` of a plain call is the global object. Strict code may
  // not hold a `with` statement, an error found when the script is compiled: a script that still compiles
  // with one appended runs sloppy, all of it.
  test("the game script and the head's first script are strict throughout", async () => {
    for (const name of ["game.min.js", "early.js"]) {
      const text = await readFile(join(distDir, name), "utf8");
      assert.doesNotThrow(() => new Script(text, { filename: name }));
      assert.throws(
        () => new Script(`${text}\nwith ({}) {}`, { filename: name }),
        (error: Error) => error.name === "SyntaxError" && /strict mode/i.test(error.message),
        `${name} runs in sloppy mode`,
      );
    }
  });

  // The start-up benchmarks time the script's arrival to its "script start" mark: nothing may run before
  // it. The script runs with no globals but a mark that stops it, so anything before the mark that
  // reaches the page (a global, the document) fails first with another error.
  test("the game script's first statement marks its start", async () => {
    const text = await readFile(join(distDir, "game.min.js"), "utf8");
    const marks: string[] = [];
    const stop = new Error("stopped at the first mark");
    const context = createContext({
      performance: {
        mark(name: string) {
          marks.push(name);
          throw stop;
        },
      },
    });
    assert.throws(
      () => runInContext(text, context, { filename: "game.min.js" }),
      (error) => error === stop,
    );
    assert.deepEqual(marks, ["vessaryn:script start"]);
  });
});
