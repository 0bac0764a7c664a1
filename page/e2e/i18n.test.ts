// The page in its languages, on the real build: the start-up choice, the
// language sheet, the observer's live translation and its restore, and a
// sweep of every screen and sheet for Chinese text left over.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
import { closeGamePage, launchBrowser, openGamePage, outputDir, type PageServer, servePage } from "./harness";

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

async function openPage(
  options: BrowserContextOptions = {},
  stored: string | null = null,
  prepare: (page: Page) => Promise<unknown> = async () => {},
): Promise<Page> {
  const { page } = await openGamePage(browser, server.url, {
    context: options,
    beforeLoad: async (opened) => {
      // The language the player picked before, stored once: a reload keeps what the page stored since.
      await opened.addInitScript((lang) => {
        if (lang !== null && !sessionStorage.getItem("stored")) {
          localStorage.setItem("kindred-lang", lang);
          sessionStorage.setItem("stored", "1");
        }
      }, stored);
      await prepare(opened);
    },
  });
  return page;
}

/** Texts with an ideograph in the page's visible text and watched attributes, outside translate="no". */
const chineseLeft = (page: Page) =>
  page.evaluate(() => {
    const cjk = /[\u4e00-\u9fff]/;
    const found: string[] = [];
    const visible = (e: Element) => (e as HTMLElement).offsetParent !== null || e.closest("dialog[open]") !== null;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const owner = n.nodeType === Node.TEXT_NODE ? n.parentElement! : (n as Element);
      if (owner.closest("[translate=no], [aria-hidden=true], script, style, #authorNote") || !visible(owner)) continue;
      if (n.nodeType === Node.TEXT_NODE) {
        if (cjk.test(n.textContent ?? "")) found.push(n.textContent!.trim());
      } else {
        for (const name of ["aria-label", "title", "placeholder", "alt"]) {
          const value = (n as Element).getAttribute(name);
          if (value && cjk.test(value)) found.push(value);
        }
      }
    }
    return found;
  });

const lang = (page: Page) => page.evaluate(() => document.documentElement.lang);

async function pickLanguage(page: Page, code: string): Promise<void> {
  await page.click("#langButton");
  await page.click(`#dialogBody [data-lang="${code}"]`);
  await page.waitForFunction((c) => document.documentElement.lang === c, code);
}

describe("language at start-up", () => {
  test("follows the browser's languages, and a stored pick wins", async () => {
    // The full table of browser languages is a unit test; these check the page reads them and storage.
    const cases: [string, string | null, string][] = [
      ["zh-TW", null, "zh-Hant"],
      ["de-AT", null, "de"],
      ["sv-SE", null, "en"],
      ["en-US", "zh-Hant", "zh-Hant"],
    ];
    for (const [locale, stored, expected] of cases) {
      const page = await openPage({ locale }, stored);
      assert.equal(await lang(page), expected, `${locale} ${stored}`);
      const start = await page.evaluate(() => localStorage.getItem("kindred-lang"));
      assert.equal(start, stored, "start-up never stores its own choice");
      await closeGamePage(page);
    }
  });
});

describe("language files", () => {
  test("a stored language is fetched at start-up; one whose file cannot be loaded starts the page in English", async () => {
    let page = await openPage({ locale: "en-US" }, "ja");
    assert.equal(await lang(page), "ja");
    assert.equal(await page.getAttribute("#aboutButton", "aria-label"), "このゲームについて");
    await closeGamePage(page);
    page = await openPage({ locale: "en-US" }, "ja", (opening) =>
      opening.route("**/lang-ja.json", (route) => route.abort()),
    );
    assert.equal(await lang(page), "en");
    assert.equal(await page.getAttribute("#aboutButton", "aria-label"), "About");
    assert.equal(await page.evaluate(() => localStorage.getItem("kindred-lang")), "ja", "the pick stays stored");
    await closeGamePage(page);
  });

  test("a picked language shows as pending while its file comes, then the page switches whole", async () => {
    const page = await openPage({ locale: "en-US" });
    let release: () => void = () => {};
    const held = new Promise<void>((done) => {
      release = done;
    });
    let asked = 0;
    await page.route("**/lang-ko.json", async (route) => {
      asked++;
      await held;
      await route.continue();
    });
    await page.click("#langButton");
    await page.click('#dialogBody [data-lang="ko"]');
    await page.waitForSelector('#dialogBody [data-lang="ko"].pending');
    assert.equal(await lang(page), "en", "nothing switched yet");
    assert.equal(await page.getAttribute("#aboutButton", "aria-label"), "About");
    assert.equal(await page.evaluate(() => document.querySelector("dialog")!.open), true, "the sheet stays open");
    release();
    await page.waitForFunction(() => document.documentElement.lang === "ko");
    assert.equal(await page.evaluate(() => document.querySelector("dialog")!.open), false);
    assert.equal(await page.textContent("#langButton span"), "한국어");
    assert.deepEqual(await chineseLeft(page), []);
    // Back and forth again: the file is not fetched a second time.
    await pickLanguage(page, "en");
    await pickLanguage(page, "ko");
    assert.equal(asked, 1);
    await closeGamePage(page);
  });

  test("a file that cannot be loaded keeps the present language and the sheet says so; a later pick tries again", async () => {
    const page = await openPage({ locale: "en-US" });
    await page.route("**/lang-fr.json", (route) => route.abort());
    await page.click("#langButton");
    await page.click('#dialogBody [data-lang="fr"]');
    await page.waitForSelector("#langStatus:not([hidden])");
    assert.equal(
      await page.textContent("#langStatus"),
      "This language could not be loaded. The game stays in the current language.",
    );
    assert.equal(await lang(page), "en");
    assert.equal(await page.evaluate(() => localStorage.getItem("kindred-lang")), null, "nothing stored");
    assert.equal(await page.$$eval("#dialogBody .pending", (items) => items.length), 0);
    await page.unroute("**/lang-fr.json");
    await page.click('#dialogBody [data-lang="fr"]');
    await page.waitForFunction(() => document.documentElement.lang === "fr");
    assert.equal(await page.getAttribute("#aboutButton", "aria-label"), "À propos");
    await closeGamePage(page);
  });
});

describe("the language sheet and the switch", () => {
  test("a pick switches, is stored, and re-translates from the Chinese sources", async () => {
    const page = await openPage({ locale: "en-US" });
    assert.equal(await page.textContent("#langButton span"), "English");
    assert.equal(await page.getAttribute("#aboutButton", "aria-label"), "About");

    await pickLanguage(page, "zh-Hant");
    assert.equal(await page.evaluate(() => localStorage.getItem("kindred-lang")), "zh-Hant");
    assert.equal(await page.textContent("#langButton span"), "繁體中文");
    assert.equal(await page.textContent("#gameTagline"), "從地球歷史上的所有人類中抽一個！");
    assert.equal(
      await page.getAttribute("#giftButton", "aria-label"),
      "禮物",
      "converted from the Chinese, not from English",
    );
    assert.equal(await page.title(), "Vessaryn");

    await page.click("#langButton");
    const names = await page.$$eval("#dialogBody [data-lang]", (items) => items.map((i) => i.textContent));
    assert.equal(names[1], "简体中文", "language names are never converted");
    assert.equal(await page.getAttribute('#dialogBody [data-lang="zh-Hant"]', "class"), "lang-item on");
    await page.click('#dialogBody [data-lang="zh"]');
    await page.waitForFunction(() => document.documentElement.lang === "zh");
    assert.equal(await page.getAttribute("#giftButton", "aria-label"), "礼物");
    assert.equal(await page.textContent("#gameTagline"), "从地球历史上的所有人类中抽一个！");
    assert.equal(await page.evaluate(() => document.querySelector("#gameTitle span")!.textContent), "Vess");
    await closeGamePage(page);
  });

  test("marks Latin and Chinese share are proportional in other scripts, full-width in Chinese and Japanese", async () => {
    const page = await openPage({ locale: "en-US" });
    // Each mark's advance in ems, in the page's text font at 100 px, and in a canvas naming the page's first family.
    const widths = () =>
      page.evaluate(async () => {
        const marks = ["\u2018", "\u2019", "\u201c", "\u201d", "\u00b7", "\u2022", "\u2026"];
        const span = document.createElement("span");
        // The glyph's own advance: no kerning, no space trimmed at a line's ends or added beside letters.
        span.style.cssText =
          "position:absolute;left:0;top:0;font-size:100px;white-space:pre;visibility:hidden;font-kerning:none;" +
          "text-spacing-trim:space-all;text-autospace:no-autospace";
        document.body.append(span);
        const style = getComputedStyle(span);
        const family = style.fontFamily.split(",")[0]!.trim();
        await document.fonts.load(`${style.fontWeight} 100px ${family}`, marks.join(""));
        const context = document.createElement("canvas").getContext("2d")!;
        context.font = `${style.fontWeight} 100px ${family}`;
        const text: number[] = [];
        const canvas: number[] = [];
        for (const mark of marks) {
          span.textContent = mark;
          text.push(Math.round(span.getBoundingClientRect().width) / 100);
          canvas.push(Math.round(context.measureText(mark).width) / 100);
        }
        span.remove();
        // The quotes and the ellipsis (the first four marks and the last): Japanese text draws its own middle dot.
        const quoted = (list: number[]) => [...list.slice(0, 4), list[6]!];
        return {
          family,
          widest: Math.max(...text, ...canvas),
          narrowestQuote: Math.min(...quoted(text), ...quoted(canvas)),
        };
      });
    const cases = [
      ["en", "Kindred", false],
      ["ru", "Kindred", false],
      ["ko", "Kindred", false],
      ["ar", "Kindred", false],
      ["zh", "KindredZH", true],
      ["zh-Hant", "KindredZH", true],
      ["ja", "KindredJP", true],
    ] as const;
    for (const [code, family, full] of cases) {
      if (code !== "en") await pickLanguage(page, code);
      const found = await widths();
      assert.equal(found.family, family, code);
      if (full) assert.ok(found.narrowestQuote >= 0.99, `${code}: ${JSON.stringify(found)}`);
      else assert.ok(found.widest <= 0.9, `${code}: ${JSON.stringify(found)}`);
    }
    await closeGamePage(page);
  });

  test("a page that starts in Chinese asks for its full-width marks with its characters, before the first card", async () => {
    // Else the first name or wish holding a middle dot or a quote is drawn in a fallback face, then fitted again.
    const page = await openPage({ locale: "zh-CN" });
    const wide = await page.evaluate(() =>
      [...document.fonts]
        .filter((face) => face.family === "KindredZH" && face.unicodeRange.includes("U+B7"))
        .map((face) => `${face.weight} ${face.status}`),
    );
    assert.equal(wide.length, 2, wide.join(", "));
    for (const face of wide) assert.notEqual(face.split(" ")[1], "unloaded", wide.join(", "));
    await closeGamePage(page);
  });

  test("the title reads as one word in every switch: its halves touch, on one line", async () => {
    const page = await openPage({ locale: "en-US" });
    const title = () =>
      page.evaluate(() => {
        const heading = document.getElementById("gameTitle")!;
        const second = document.createRange();
        second.selectNodeContents(heading.lastChild!);
        const first = heading.firstElementChild!.getBoundingClientRect();
        const rest = second.getBoundingClientRect();
        return {
          text: heading.textContent,
          touching: Math.abs(rest.left - first.right) <= 1,
          oneLine: Math.abs(rest.top - first.top) <= 1,
        };
      });
    const whole = { text: "Vessaryn", touching: true, oneLine: true };
    assert.deepEqual(await title(), whole);
    for (const code of ["zh", "ar", "en"]) {
      await pickLanguage(page, code);
      assert.deepEqual(await title(), whole, code);
    }
    await closeGamePage(page);
  });

  test("the observer translates new text and attributes at once, leaves values and the sort selector, and settles", async () => {
    const page = await openPage({ locale: "en-US" });
    const result = await page.evaluate(async () => {
      let records = 0;
      const box = document.createElement("div");
      new MutationObserver((list) => {
        records += list.length;
      }).observe(box, { subtree: true, childList: true, characterData: true, attributes: true });
      box.innerHTML =
        '<p id="t1">市场</p><input id="t2" placeholder="语言" value="图鉴"><span id="t3" data-x="图鉴" title="奖杯">1,234张</span>' +
        // A context marked on the text's element or on any ancestor, the nearest one winning.
        '<p id="c1">导演</p><div data-i18n-context="talent"><p><b id="c2">导演</b></p>' +
        '<p data-i18n-context="role"><b id="c3">苏丹</b></p><b id="c4">苏丹</b></div>';
      document.body.append(box);
      const sort = document.getElementById("binderSort")!;
      sort.setAttribute("title", "奖杯");
      const frames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      await frames();
      const first = {
        text: document.getElementById("t1")!.textContent,
        placeholder: document.getElementById("t2")!.getAttribute("placeholder"),
        value: (document.getElementById("t2") as HTMLInputElement).value,
        valueAttr: document.getElementById("t2")!.getAttribute("value"),
        other: document.getElementById("t3")!.getAttribute("data-x"),
        title: document.getElementById("t3")!.getAttribute("title"),
        count: document.getElementById("t3")!.textContent,
        sortLabel: sort.getAttribute("aria-label"),
        sortTitle: sort.getAttribute("title"),
        contexts: ["c1", "c2", "c3", "c4"].map((id) => document.getElementById(id)!.textContent),
      };
      const settled = records;
      await frames();
      const settledAgain = records === settled;
      document.getElementById("t1")!.firstChild!.textContent = "奖杯";
      await frames();
      const rewritten = document.getElementById("t1")!.textContent;
      return { first, settledAgain, rewritten };
    });
    assert.deepEqual(result.first, {
      text: "Market",
      placeholder: "Language",
      value: "图鉴",
      valueAttr: "图鉴",
      other: "图鉴",
      title: "Trophies",
      count: "1,234 cards",
      // The binder relabels its selector from its own table; the page translation leaves it alone.
      sortLabel: "Sort collection",
      sortTitle: "奖杯",
      contexts: ["Director", "Directing", "Sultan", "Sudan"],
    });
    assert.equal(result.settledAgain, true, "the observer's own writes cause no further writes");
    assert.equal(result.rewritten, "Trophies");

    await pickLanguage(page, "zh");
    assert.deepEqual(
      await page.evaluate(() => [
        document.getElementById("t1")!.textContent,
        document.getElementById("t2")!.getAttribute("placeholder"),
      ]),
      ["奖杯", "语言"],
    );
    // Simplified Chinese runs no observer: new text stays as written.
    assert.equal(
      await page.evaluate(async () => {
        document.getElementById("t1")!.textContent = "市场";
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        return document.getElementById("t1")!.textContent;
      }),
      "市场",
    );
    await pickLanguage(page, "fr");
    assert.equal(await page.textContent("#t1"), "Marché", "French reads its own table from the Chinese source");
    // A card writes an age as "<strong>1</strong>岁": the unit takes the form of the number before it.
    const ages = await page.evaluate(async () => {
      const box = document.createElement("div");
      box.innerHTML = [1, 2, 40]
        .map((years) => `<p><strong>${years}</strong>岁</p><p><strong>${years}</strong>岁3个月</p>`)
        .join("");
      document.body.append(box);
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      return [...box.children].map((p) => p.textContent!.replace(/\s/g, " "));
    });
    assert.deepEqual(ages, ["1 an", "1 an 3 m", "2 ans", "2 ans 3 m", "40 ans", "40 ans 3 m"]);
    await closeGamePage(page);
  });
});

describe("no Chinese left on screen", () => {
  test("English, at 900 × 820 and at phone size: home, About, the author sheet and the language sheet", async () => {
    const page = await openPage({ locale: "en-US" });
    const leftovers = new Set<string>();
    for (const size of [
      { width: 900, height: 820 },
      { width: 390, height: 844 },
    ]) {
      await page.setViewportSize(size);
      const shots = join(outputDir, `i18n-en-${size.width}`);
      const collect = async (name: string) => {
        for (const text of await chineseLeft(page)) leftovers.add(text);
        await page.screenshot({ path: `${shots}-${name}.png` });
      };
      await collect("home");
      await page.click("#aboutButton");
      await collect("about");
      // A browser is no desktop edition: the version line names the game and its version alone.
      assert.match((await page.textContent(".about-version")) ?? "", /^Vessaryn \d+\.\d+\.\d+\S*$/);
      await page.click("#aboutAuthor");
      await collect("author");
      await page.keyboard.press("Escape");
      await page.keyboard.press("Escape");
      await page.click("#langButton");
      await collect("language");
      await page.keyboard.press("Escape");
    }
    assert.deepEqual([...leftovers], []);
    await closeGamePage(page);
  });
});
