// Sharing and gifts in Chromium: the share picture's grid, cell by cell, and
// the reader on saved pictures, smaller copies, JPEG and photos; the share
// dialog with its download and copy; the gift dialog's claims, daily limit
// and local midnight on the page clock, its refusals and the stored wish; the
// photo import; and pictures of both dialogs for people to look at.
import assert from "node:assert/strict";
import { cp, mkdir, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { generatedTierKeys } from "../test-support/tierCards";
import { bundleForPage } from "./bundle";
import {
  animationsSettled,
  closeGamePage,
  distDir,
  launchBrowser,
  openGamePage,
  outputDir,
  type PageServer,
  type ReadyPage,
  servePage,
  windowSizes,
} from "./harness";

interface GiftsHandle {
  trophyEvents: string[];
  awards: number[][];
  sounds: string[];
  showOwned(key: string): void;
  own(keys: string[]): void;
  markGifted(key: string): void;
  setGiftCount(count: number): void;
  setNameOverride(key: string, name: string): void;
  showUncodable(key: string): void;
  state(): {
    giftDay: { day: string; count: number } | null;
    gifted: string[];
    owned: number;
    wishes: Record<string, number>;
  };
  hasKey(key: string): boolean;
  encode(id: number, age: number, wish: number): string;
  wishesOf(key: string): { own: number; other: number };
  maxAgeOf(id: number): number;
  excludedNumber(): number;
  screen(): string;
  source(): string;
  grid(): { x: number; y: number; cell: number; n: number };
  cells(code: string): boolean[];
  draw(name: string, key: string, code: string): string;
  readImage(image: HTMLImageElement): string | null;
  pixels(name: string, points: [number, number][]): number[][];
  read(
    name: string,
    options?: { scale?: number; jpeg?: boolean; photo?: boolean; flip?: [number, number] },
  ): Promise<{ code: string | null; width: number; height: number }>;
}

declare global {
  interface Window {
    kindredGifts: GiftsHandle;
  }
}

const shots = join(outputDir, "gifts");
let server: PageServer;
/** The same files on another port: another origin, whose pictures taint a canvas. */
let otherOrigin: PageServer;
let browser: Browser;
let servedDir: string;

before(async () => {
  await mkdir(shots, { recursive: true });
  const dir = await mkdtemp(join(tmpdir(), "kindred-gifts-"));
  await cp(distDir, dir, { recursive: true });
  await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "giftProbe.ts")));
  server = await servePage(dir);
  otherOrigin = await servePage(dir);
  servedDir = dir;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  await otherOrigin?.close();
});

interface OpenOptions {
  width?: number;
  height?: number;
  /** Installs the page clock at this instant (and a time zone east of UTC). */
  at?: Date;
  /** Lets the page load pictures of another origin, which the page's own policy refuses. */
  bypassCSP?: boolean;
}

/** A fresh player's page with the gift probe started (its clock installed and paused when `at` is given). */
function openPage(options: OpenOptions = {}): Promise<ReadyPage> {
  return openGamePage(browser, server.url, {
    context: {
      viewport: { width: options.width ?? 900, height: options.height ?? 820 },
      reducedMotion: "reduce",
      acceptDownloads: true,
      timezoneId: "Asia/Shanghai",
      bypassCSP: options.bypassCSP ?? false,
    },
    noteSeen: false,
    ready: "html[data-gifts-ready]",
    ...(options.at ? { clock: { time: options.at } } : {}),
  });
}

const gifts = <T>(page: Page, run: (handle: GiftsHandle, arg: never) => T, arg?: unknown) =>
  page.evaluate(([body, value]) => new Function("h", "a", `return (${body})(h, a)`)(window.kindredGifts, value), [
    run.toString(),
    arg,
  ] as const) as Promise<Awaited<T>>;

const keyParts = (key: string) => key.split(":").map(Number) as [number, number];
const codeOf = (page: Page, key: string, wish = 0) =>
  gifts(page, (h, [id, age, w]: [number, number, number]) => h.encode(id, age, w), [...keyParts(key), wish]);

async function openGiftDialog(page: Page): Promise<void> {
  // The entry shows from a level on; the test reaches it whatever the level.
  await page.evaluate(() => document.getElementById("giftButton")!.click());
  await page.locator("#giftInput").waitFor();
}

async function typeCode(page: Page, text: string): Promise<void> {
  await page.fill("#giftInput", text);
  await page.click('[data-gift="claim"]');
}

const message = (page: Page) => page.locator("#giftMessage").textContent();
const notACode = "无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX";
const mistyped = "代码无效：可能有个字输错了，请逐个核对。";

describe("the share picture", () => {
  test("every tier: grid cells exact, ring and quiet zone, read back at its own size and smaller", async () => {
    const { page, errors } = await openPage();
    const grid = await gifts(page, (h) => h.grid());
    for (const [tier, key] of generatedTierKeys.entries()) {
      const code = await codeOf(page, key, 0);
      const name = `tier-${tier}`;
      const url = await gifts(page, (h, [n, k, c]: string[]) => h.draw(n!, k!, c!), [name, key, code]);
      await writeFile(join(shots, `share-picture-${tier}.png`), Buffer.from(url.split(",")[1]!, "base64"));

      // Each cell's corners and centre carry its colour exactly; cells 125.. alternate white and black.
      const cells = await gifts(page, (h, c: string) => h.cells(c), code);
      assert.deepEqual(
        cells.slice(125).map((black, i) => black === ((125 + i) % 2 === 1)),
        new Array(19).fill(true),
      );
      const points: [number, number][] = [];
      for (let k = 0; k < 144; k++) {
        const x = grid.x + grid.cell * (k % 12);
        const y = grid.y + grid.cell * Math.floor(k / 12);
        points.push([x, y], [x + 18, y], [x, y + 18], [x + 18, y + 18], [x + 9, y + 9]);
      }
      const colours = await gifts(page, (h, [n, p]: [string, [number, number][]]) => h.pixels(n, p), [name, points]);
      cells.forEach((black, k) => {
        for (const rgb of colours.slice(5 * k, 5 * k + 5)) {
          assert.deepEqual(rgb, black ? [0, 0, 0] : [255, 255, 255], `tier ${tier} cell ${k}`);
        }
      });
      // The ring one cell wide (outer corners and the inner edge) and the white quiet zone around it.
      const frame = await gifts(page, (h, [n, p]: [string, [number, number][]]) => h.pixels(n, p), [
        name,
        [
          [167, 451],
          [432, 716],
          [185, 600],
          [414, 600],
          [148, 432],
          [451, 735],
          [166, 600],
          [433, 600],
        ],
      ]);
      assert.deepEqual(frame, [
        [0, 0, 0],
        [0, 0, 0],
        [0, 0, 0],
        [0, 0, 0],
        [255, 255, 255],
        [255, 255, 255],
        [255, 255, 255],
        [255, 255, 255],
      ]);

      const plain = code.replace(/-/g, "");
      for (const scale of [1, 0.5, 0.3]) {
        const read = await gifts(page, (h, [n, s]: [string, number]) => h.read(n, { scale: s }), [name, scale]);
        assert.equal(read.code, plain, `tier ${tier} at scale ${scale}`);
      }
      // The ring is below 56 pixels at every working size.
      const tiny = await gifts(page, (h, n: string) => h.read(n, { scale: 0.2 }), name);
      assert.equal(tiny.code, null);
    }
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("the reader takes JPEG and a photo with the picture in it, and refuses a flipped cell", async () => {
    const { page, errors } = await openPage();
    const key = generatedTierKeys[3]!;
    const code = await codeOf(page, key, 0);
    const plain = code.replace(/-/g, "");
    await gifts(page, (h, [k, c]: string[]) => h.draw("p", k!, c!), [key, code]);
    const cases: [string, Parameters<GiftsHandle["read"]>[1], string | null][] = [
      ["JPEG", { jpeg: true }, plain],
      ["JPEG at half size", { jpeg: true, scale: 0.5 }, plain],
      ["a larger photo (longer side over 1,400 pixels)", { photo: true, scale: 1, jpeg: true }, plain],
      ["a photo of a small copy", { photo: true, scale: 0.45 }, plain],
      ["a flipped data cell", { flip: [3, 2] }, null],
      ["a flipped last data cell", { flip: [4, 10] }, null],
    ];
    for (const [name, options, expected] of cases) {
      const read = await gifts(page, (h, o: object) => h.read("p", o), options);
      assert.equal(read.code, expected, `${name} (${read.width} × ${read.height})`);
    }
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });
});

test("a picture of another origin cannot be read: no code, and nothing thrown", async () => {
  const { page, errors } = await openPage({ bypassCSP: true });
  const key = generatedTierKeys[1]!;
  const url = await gifts(page, (h, [k, c]: string[]) => h.draw("p", k!, c!), [key, await codeOf(page, key)]);
  await writeFile(join(servedDir, "shared-card.png"), Buffer.from(url.split(",")[1]!, "base64"));
  const read = (base: string) =>
    page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      try {
        return { code: window.kindredGifts.readImage(image) };
      } catch (error) {
        return { thrown: String(error) };
      }
    }, base + "shared-card.png");
  assert.deepEqual(await read(server.url), { code: (await codeOf(page, key)).replace(/-/g, "") });
  assert.deepEqual(await read(otherOrigin.url), { code: null });
  assert.deepEqual(errors, []);
  await closeGamePage(page);
});

describe("the share dialog", () => {
  test("shares a binder card: picture, code, one share counted per opening, download and copy", async () => {
    const { page, errors } = await openPage();
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    const key = generatedTierKeys[2]!;
    await gifts(page, (h, k: string) => h.own([k]), key);
    await gifts(page, (h, k: string) => h.showOwned(k), key);
    await page.locator("#shareButton").waitFor({ state: "visible" });
    assert.equal((await page.locator("#shareButton").textContent())?.trim(), "分享");
    await page.click("#shareButton");
    const code = await codeOf(page, key, 0);
    assert.equal(await page.locator("#dialogTitle").textContent(), "分享");
    assert.equal(await page.locator("#dialogBody .share-code").textContent(), code);
    assert.match((await page.locator("#dialogBody img.share-picture").getAttribute("src")) ?? "", /^data:image\/png/);
    assert.deepEqual(await gifts(page, (h) => h.trophyEvents), ["shares"]);

    const fileName = `vessaryn-${key.split(":")[0]}.png`;
    // Each save is said under the buttons with the name it went under; a second save says it again.
    for (let save = 0; save < 2; save++) {
      const download = page.waitForEvent("download");
      await page.click('[data-share="save"]');
      // Named after the game and the card's number, so pictures of different cards never take each other's name.
      assert.equal((await download).suggestedFilename(), fileName);
      assert.equal(await page.locator("#dialogBody .share-saved").textContent(), "图片已保存到 " + fileName);
      assert.equal(await page.locator("#dialogBody .share-saved").getAttribute("role"), "status");
      assert.equal(await page.locator('[data-share="save"]').textContent(), "保存图片");
    }
    assert.equal(await page.locator("#dialogBody .share-saved").count(), 1);

    await page.click('[data-share="copy"]');
    await page.waitForFunction(() => document.querySelector('[data-share="copy"]')?.textContent !== "复制代码");
    assert.equal(await page.locator('[data-share="copy"]').textContent(), "已复制");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), code);

    await page.keyboard.press("Escape");
    await page.click("#shareButton");
    assert.deepEqual(await gifts(page, (h) => h.trophyEvents), ["shares", "shares"]);
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("a card no code can carry says so instead of leaving the button silent", async () => {
    const { page, errors } = await openPage();
    const key = generatedTierKeys[3]!;
    await gifts(page, (h, k: string) => h.own([k]), key);
    await gifts(page, (h, k: string) => h.showUncodable(k), key);
    await page.click("#shareButton");
    await page.locator("#dialog[open]").waitFor();
    assert.equal(await page.locator("#dialogBody").textContent(), "这张卡无法生成分享代码");
    assert.deepEqual(await gifts(page, (h) => h.trophyEvents), []);
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("a gifted card is refused; a card with a typed name shows no share row", async () => {
    const { page } = await openPage();
    const [gifted, named] = [generatedTierKeys[1]!, generatedTierKeys[0]!];
    await gifts(page, (h, keys: string[]) => h.own(keys), [gifted, named]);
    await gifts(page, (h, k: string) => h.markGifted(k), gifted);
    await gifts(page, (h, k: string) => h.showOwned(k), gifted);
    await page.click("#shareButton");
    assert.equal(await page.locator("#dialogBody").textContent(), "只能分享自己打开卡包获得的卡片");
    assert.deepEqual(await gifts(page, (h) => h.trophyEvents), []);
    await page.keyboard.press("Escape");
    await gifts(page, (h, k: string) => h.setNameOverride(k, "阿明"), named);
    await gifts(page, (h, k: string) => h.showOwned(k), named);
    assert.equal(await page.locator("#shareRow").isHidden(), true);
    await closeGamePage(page);
  });
});

describe("the gift dialog", () => {
  // 23:50 in Shanghai: the local day ends ten minutes later, long before the UTC day does.
  const lateEvening = new Date("2026-12-13T15:50:00Z");

  test("a new player, whose home shows no gift entry yet, claims through About", async () => {
    const { page, errors } = await openPage();
    assert.equal(await page.locator("#giftButton").isHidden(), true);
    const key = generatedTierKeys[1]!;
    const code = await codeOf(page, key);
    await page.click("#aboutButton");
    await page.click("#aboutGift");
    await page.locator("#giftInput").waitFor();
    assert.equal(await page.locator("#dialogTitle").textContent(), "礼物");
    await typeCode(page, code);
    await page.click('[data-gift="confirm"]');
    await page.waitForFunction(() => window.kindredGifts.source() === "gift");
    assert.equal(await gifts(page, (h, k: string) => h.hasKey(k), key), true);
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("three claims a local day, the fourth refused everywhere, a fresh count after local midnight", async () => {
    const { page, errors } = await openPage({ at: lateEvening });
    const keys = [...generatedTierKeys];
    for (const [i, key] of keys.slice(0, 3).entries()) {
      await openGiftDialog(page);
      assert.equal(await page.locator("#giftQuota").textContent(), `今日已领取 ${i} / 3 份礼物`);
      await typeCode(page, await codeOf(page, key));
      await page.click('[data-gift="confirm"]');
      await page.waitForFunction(() => window.kindredGifts.source() === "gift");
      assert.equal(await page.locator("#dialog").evaluate((d) => (d as HTMLDialogElement).open), false);
      assert.equal(await gifts(page, (h, k: string) => h.hasKey(k), key), true);
      assert.equal(await page.locator("#resultBackLabel").textContent(), "返回");
    }
    const state = await gifts(page, (h) => h.state());
    assert.deepEqual(state.gifted, keys.slice(0, 3));
    assert.deepEqual(state.giftDay, { day: "2026-12-13", count: 3 });
    assert.deepEqual(await gifts(page, (h) => h.trophyEvents), ["gifts", "gifts", "gifts"]);
    assert.deepEqual(await gifts(page, (h) => h.awards), [[0], [1], [2]]);

    // The fourth: the claim and photo buttons refuse; the count never shows above the limit.
    await openGiftDialog(page);
    assert.equal(await page.locator("#giftQuota").textContent(), "今日已领取 3 / 3 份礼物");
    await typeCode(page, await codeOf(page, keys[3]!));
    assert.equal(await message(page), "今日礼物已领完");
    await page.evaluate(() => {
      document.getElementById("giftMessage")!.textContent = "";
    });
    const chooser = page.waitForEvent("filechooser", { timeout: 500 }).then(
      () => true,
      () => false,
    );
    await page.click('[data-gift="photo"]');
    assert.equal(await message(page), "今日礼物已领完");
    assert.equal(await chooser, false, "no file picker once the day's gifts are claimed");
    assert.equal(await gifts(page, (h, k: string) => h.hasKey(k), keys[3]!), false);

    // Past local midnight the count starts again at 0.
    await page.keyboard.press("Escape");
    await page.clock.pauseAt(new Date("2026-12-13T16:00:05Z"));
    await openGiftDialog(page);
    assert.equal(await page.locator("#giftQuota").textContent(), "今日已领取 0 / 3 份礼物");
    await typeCode(page, await codeOf(page, keys[3]!));
    await page.click('[data-gift="confirm"]');
    await page.waitForFunction(() => window.kindredGifts.source() === "gift");
    assert.deepEqual((await gifts(page, (h) => h.state())).giftDay, { day: "2026-12-14", count: 1 });
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("the confirm button refuses once the limit is reached meanwhile, and cannot claim twice", async () => {
    const { page } = await openPage({ at: lateEvening });
    const key = generatedTierKeys[4]!;
    await openGiftDialog(page);
    await typeCode(page, await codeOf(page, key));
    await gifts(page, (h) => h.setGiftCount(3));
    await page.click('[data-gift="confirm"]');
    assert.equal(await message(page), "今日礼物已领完");
    assert.equal(await page.locator('[data-gift="confirm"]').isDisabled(), true);
    assert.equal(await gifts(page, (h, k: string) => h.hasKey(k), key), false);
    await closeGamePage(page);
  });

  test("refusals: an owned card without spending a claim, an age past the person's last, an excluded number", async () => {
    const { page, errors } = await openPage({ at: lateEvening });
    const owned = generatedTierKeys[0]!;
    await gifts(page, (h, k: string) => h.own([k]), owned);
    const [id] = keyParts(generatedTierKeys[1]!);
    const maxAge = await gifts(page, (h, n: number) => h.maxAgeOf(n), id);
    const excluded = await gifts(page, (h) => h.excludedNumber());
    const cases: [string, string, string][] = [
      ["an owned card", await codeOf(page, owned), "已拥有这张卡"],
      ["an age past the person's greatest", await codeOf(page, `${id}:${maxAge + 1}`), "无法识别"],
      ["an excluded card number", await codeOf(page, `${excluded}:0`), "无法识别"],
      // A code of the right shape whose check fails was mistyped: the player is asked to check its characters.
      ["a mistyped code", (await codeOf(page, owned)).replace(/^./, (c) => (c === "A" ? "B" : "A")), mistyped],
      [
        "a mistyped code typed loosely",
        (await codeOf(page, owned))
          .replace(/.$/, (c) => (c === "A" ? "B" : "A"))
          .toLowerCase()
          .replace(/-/g, " "),
        mistyped,
      ],
      // Text that is no code, or a code with a symbol too few, says what a code looks like.
      ["a code with a symbol dropped", (await codeOf(page, owned)).slice(1), notACode],
      ["no code at all", "你好", notACode],
    ];
    await openGiftDialog(page);
    for (const [name, code, expected] of cases) {
      await typeCode(page, code);
      assert.equal(await message(page), expected, name);
    }
    // Nothing was claimed, so no day's record was stored: reading the quota writes nothing.
    assert.equal((await gifts(page, (h) => h.state())).giftDay, null);
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });

  test("a code typed loosely previews the same card, and the preview carries the canonical code", async () => {
    const { page } = await openPage();
    const key = generatedTierKeys[3]!;
    const code = await codeOf(page, key);
    await openGiftDialog(page);
    await typeCode(page, ` ${code.toLowerCase().replace(/-/g, " ").replace(/q/g, "o")}\n`);
    await page.locator('[data-gift="confirm"]').waitFor();
    const src = (await page.locator("#dialogBody img.share-picture").getAttribute("src"))!;
    const read = await page.evaluate(async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      return [canvas.width, canvas.height];
    }, src);
    assert.deepEqual(read, [600, 800]);
    // The preview's picture reads back to the canonical code (the reader through the photo import below).
    await page.keyboard.press("Escape");
    await openGiftDialog(page);
    await page.setInputFiles("#giftFile", {
      name: "preview.png",
      mimeType: "image/png",
      buffer: Buffer.from(src.split(",")[1]!, "base64"),
    });
    await page.locator('[data-gift="confirm"]').waitFor();
    assert.equal(await gifts(page, (h, k: string) => h.hasKey(k), key), false);
    await page.click('[data-gift="confirm"]');
    await page.waitForFunction(() => window.kindredGifts.source() === "gift");
    assert.equal(await gifts(page, (h, k: string) => h.hasKey(k), key), true);
    await closeGamePage(page);
  });

  test("the stored wish: none for wish 0 or the card's own, the given one otherwise", async () => {
    const { page } = await openPage();
    const keys = generatedTierKeys.slice(0, 3);
    const wishes = await gifts(page, (h, k: string) => h.wishesOf(k), keys[2]!);
    const own = await gifts(page, (h, k: string) => h.wishesOf(k), keys[1]!);
    assert.ok(wishes.other > 0 && own.own > 0);
    const claims: [string, number][] = [
      [keys[0]!, 0],
      [keys[1]!, own.own],
      [keys[2]!, wishes.other],
    ];
    for (const [key, wish] of claims) {
      await openGiftDialog(page);
      await typeCode(page, await codeOf(page, key, wish));
      await page.click('[data-gift="confirm"]');
      await page.waitForFunction((k) => window.kindredGifts.hasKey(k), key);
    }
    assert.deepEqual((await gifts(page, (h) => h.state())).wishes, { [keys[2]!]: wishes.other });
    await closeGamePage(page);
  });

  test("photo import: the same file twice reads twice; an unreadable or oversized file is refused", async () => {
    const { page, errors } = await openPage();
    const owned = generatedTierKeys[2]!;
    await gifts(page, (h, k: string) => h.own([k]), owned);
    const url = await gifts(page, (h, [k, c]: string[]) => h.draw("owned", k!, c!), [owned, await codeOf(page, owned)]);
    const picture = { name: "card.png", mimeType: "image/png", buffer: Buffer.from(url.split(",")[1]!, "base64") };
    await openGiftDialog(page);
    for (let round = 0; round < 2; round++) {
      await page.evaluate(() => {
        document.getElementById("giftMessage")!.textContent = "";
      });
      await page.setInputFiles("#giftFile", picture);
      await page.waitForFunction(() => document.getElementById("giftMessage")?.textContent !== "");
      assert.equal(await message(page), "已拥有这张卡", `round ${round}`);
    }
    const refused: [string, Buffer][] = [
      ["not a picture", Buffer.from("no picture here")],
      ["a picture without a code", Buffer.from((await page.screenshot({ type: "png" })).buffer)],
    ];
    for (const [name, buffer] of refused) {
      await page.evaluate(() => {
        document.getElementById("giftMessage")!.textContent = "";
      });
      await page.setInputFiles("#giftFile", { name: "x.png", mimeType: "image/png", buffer });
      await page.waitForFunction(() => document.getElementById("giftMessage")?.textContent !== "");
      assert.equal(await message(page), "无法识别", name);
    }
    // A file past the size limit is refused before it is decoded (made in the page: too large to send).
    const oversized = await page.evaluate(() => {
      const input = document.getElementById("giftFile") as HTMLInputElement;
      document.getElementById("giftMessage")!.textContent = "";
      const files = new DataTransfer();
      files.items.add(new File([new Uint8Array(41 * 1024 * 1024)], "huge.png", { type: "image/png" }));
      input.files = files.files;
      input.dispatchEvent(new Event("change", { bubbles: true }));
      return [document.getElementById("giftMessage")!.textContent, input.value];
    });
    assert.deepEqual(oversized, ["无法识别", ""]);
    assert.deepEqual(errors, []);
    await closeGamePage(page);
  });
});

describe("both dialogs, for people to look at", () => {
  for (const [label, width, height] of windowSizes) {
    test(`at ${label} size`, async () => {
      const { page, errors } = await openPage({ width, height });
      const key = generatedTierKeys[4]!;
      await gifts(page, (h, k: string) => h.own([k]), key);
      await gifts(page, (h, k: string) => h.showOwned(k), key);
      await animationsSettled(page);
      await page.screenshot({ path: join(shots, `${label}-result-share-row.png`) });
      await page.click("#shareButton");
      await animationsSettled(page);
      await page.screenshot({ path: join(shots, `${label}-share-dialog.png`) });
      const download = page.waitForEvent("download");
      await page.click('[data-share="save"]');
      await download;
      await page.screenshot({ path: join(shots, `${label}-share-saved.png`) });
      await page.keyboard.press("Escape");
      await openGiftDialog(page);
      await page.fill("#giftInput", "");
      await animationsSettled(page);
      await page.screenshot({ path: join(shots, `${label}-gift-dialog.png`) });
      await typeCode(page, "ABCDE-FGHJK");
      await page.screenshot({ path: join(shots, `${label}-gift-refused.png`) });
      await typeCode(page, await codeOf(page, generatedTierKeys[3]!));
      await page.locator('[data-gift="confirm"]').waitFor();
      await animationsSettled(page);
      await page.screenshot({ path: join(shots, `${label}-gift-preview.png`) });
      const box = await page.locator("#dialog").boundingBox();
      assert.ok(box && box.x >= 0 && box.x + box.width <= width, `the dialog fits across: ${JSON.stringify(box)}`);
      assert.deepEqual(errors, []);
      await closeGamePage(page);
    });
  }
});
