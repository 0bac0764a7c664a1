import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { formatCount } from "../../lib/format";
import { html, Markup } from "../../lib/html";
import { formatSerial } from "../format";
import { makerName } from "../maker";
import { aboutMarkup, aboutNavItem, authorMarkup } from "./about";
import { noteButtonShown, noteDue, noteStart } from "./authorNote";
import { nearestSmallestBox, outsideBox } from "./dialog";
import { entryLabelRule, shrinkToFit, titleRule } from "./fit";
import { isLateClick, withinTapMargin, withinTapSlop } from "./guards";
import { entryIcons, iconPaths, makeIcon } from "./icons";

describe("text forms", () => {
  test("serials pad to eleven digits; the special card shows all twelve", () => {
    const table: [number, string][] = [
      [1, "00000000001"],
      [4_200_000, "00004200000"],
      [100_000_000_000, "100000000000"],
      [100_000_000_001, "100000000001"],
    ];
    for (const [id, digits] of table) {
      assert.equal(formatSerial({ id }), `<span class="serial">NO. ${digits}</span>`);
    }
  });

  test("counts group by thousands", () => {
    const table: [number, string][] = [
      [0, "0"],
      [999, "999"],
      [1000, "1,000"],
      [1234567, "1,234,567"],
    ];
    for (const [n, text] of table) assert.equal(formatCount(n), text);
  });
});

describe("icons", () => {
  test("every icon the page marks exists, and icons take their text's colour", () => {
    const html = readFileSync(join(import.meta.dirname, "../../../static/index.html"), "utf8");
    for (const [, name] of html.matchAll(/data-icon="([^"]+)"/g)) assert.ok(name && name in iconPaths, name);
    for (const [, name] of html.matchAll(/data-entry="([^"]+)"/g)) assert.ok(name && name in entryIcons, name);
    const svg = makeIcon("heart");
    for (const attribute of [
      'viewBox="0 0 24 24"',
      'fill="none"',
      'stroke="currentColor"',
      'stroke-width="1.5"',
      'aria-hidden="true"',
    ]) {
      assert.ok(svg.includes(attribute), attribute);
    }
    // Only the gift keeps its own colours.
    for (const [name, markup] of Object.entries(entryIcons)) {
      assert.equal(markup.includes("currentColor"), name !== "gift", name);
      assert.ok(markup.includes('aria-hidden="true"'), name);
    }
  });
});

describe("About and author sheets", () => {
  test("About holds the save elements the transfer wires, the gift row, the privacy row and the author row", () => {
    const html = aboutMarkup().text;
    const ids = [...html.matchAll(/id="([^"]+)"/g)].map((m) => m[1]);
    assert.deepEqual(ids, ["saveExport", "saveImport", "savePicker", "saveTransferStatus", "aboutGift", "aboutAuthor"]);
    // The edition is named in the desktop shell only; a browser shows the version alone.
    assert.match(
      aboutMarkup(makerName, true).text,
      /<p class="about-version">Vessaryn · 桌面版 <span>0\.1\.0-rc\.6<\/span><\/p>/,
    );
    assert.match(
      aboutMarkup(makerName, false).text,
      /<p class="about-version">Vessaryn <span>0\.1\.0-rc\.6<\/span><\/p>/,
    );
    assert.match(html, /<a class="about-nav" href="privacy\.html">/);
    assert.ok(html.includes(aboutNavItem("shield", "隐私政策", true).text));
    assert.ok(aboutNavItem("saveOut", "导出存档").text.endsWith("<span>导出存档</span>"));
  });

  test("the author sheet lists exactly the maker's three links, escaped, opening outside", () => {
    const maker = JSON.parse(readFileSync(join(import.meta.dirname, "../../../../config/maker.json"), "utf8")) as {
      links: { url: string }[];
    };
    const html = authorMarkup().text;
    const links = [...html.matchAll(/<a class="about-nav" href="([^"]+)" target="_blank" rel="noopener noreferrer">/g)];
    assert.deepEqual(
      links.map((m) => m[1]),
      maker.links.map((link) => link.url),
    );
    assert.equal(html.match(/<a /g)?.length, 3);
    // The desktop shell opens a link only when the address the page resolves
    // equals the configured one byte for byte: each must already be in the
    // form a browser gives it.
    for (const link of maker.links) assert.equal(new URL(link.url).href, link.url, link.url);
    assert.match(
      html,
      /<button id="aboutReturn" class="about-back" type="button"><svg[\s\S]*<span>返回关于<\/span><\/button>/,
    );
  });
});

describe("markup from data", () => {
  const hostile = "<img src=x onerror=\"alert(1)\"> & 'quoted'";
  const escaped = "&lt;img src=x onerror=&quot;alert(1)&quot;&gt; &amp; &#39;quoted&#39;";

  test("template values are escaped in content and attributes; markup parts pass as they are", () => {
    const table: [Markup, string][] = [
      [html`<p>${hostile}</p>`, `<p>${escaped}</p>`],
      [html`<a href="${'x" onclick="y'}">`, '<a href="x&quot; onclick=&quot;y">'],
      [html`<b>${42}</b>`, "<b>42</b>"],
      [html`<p>${html`<i>${"<"}</i>`}</p>`, "<p><i>&lt;</i></p>"],
      [html`${Markup.fixed("<hr>")}${"<hr>"}`, "<hr>&lt;hr&gt;"],
      [Markup.join([html`<p>${"&"}</p>`, Markup.fixed("<br>")]), "<p>&amp;</p><br>"],
    ];
    for (const [markup, expected] of table) assert.equal(markup.text, expected);
  });

  test("the maker's name, link labels and addresses reach the sheets escaped", () => {
    const links = [{ id: "x", label: hostile, url: 'https://x.example/"><script>' }];
    const author = authorMarkup(hostile, links).text;
    const about = aboutMarkup(hostile).text;
    for (const sheet of [author, about]) {
      assert.ok(!sheet.includes("<img") && !sheet.includes("<script"), sheet);
      assert.ok(sheet.includes(escaped), sheet);
    }
    assert.ok(author.includes('href="https://x.example/&quot;&gt;&lt;script&gt;"'), author);
  });
});

describe("author note rules", () => {
  test("a first start is not returning unless stored progress loaded", () => {
    const table: [string | null, boolean, ReturnType<typeof noteStart>][] = [
      [null, false, { returning: false, seen: false, store: "visited" }],
      [null, true, { returning: true, seen: false, store: "visited" }],
      ["visited", false, { returning: true, seen: false, store: null }],
      ["seen", false, { returning: false, seen: true, store: null }],
      ["garbage", false, { returning: false, seen: false, store: null }],
    ];
    for (const [stored, had, expected] of table) assert.deepEqual(noteStart(stored, had), expected, String(stored));
  });

  test("the note waits for Chinese, a visible page and no other dialog; its button shows only after it was seen", () => {
    const due = {
      language: "zh",
      returning: true,
      seen: false,
      noteOpen: false,
      pageVisible: true,
      dialogOpen: false,
      levelDialogShown: false,
    };
    assert.equal(noteDue(due), true);
    for (const change of [
      { language: "en" },
      { returning: false },
      { seen: true },
      { pageVisible: false },
      { dialogOpen: true },
      { levelDialogShown: true },
    ]) {
      assert.equal(noteDue({ ...due, ...change }), false, JSON.stringify(change));
    }
    assert.equal(noteButtonShown({ language: "zh", seen: true, noteOpen: false }), true);
    assert.equal(noteButtonShown({ language: "ja", seen: true, noteOpen: false }), false);
    assert.equal(noteButtonShown({ language: "zh", seen: false, noteOpen: false }), false);
    assert.equal(noteButtonShown({ language: "zh", seen: true, noteOpen: true }), false);
  });
});

describe("dialog geometry", () => {
  const box = (left: number, top: number, w: number, h: number) => ({ left, top, right: left + w, bottom: top + h });

  test("a click between two chips picks the smaller whose grown box holds it; equal areas go to the first", () => {
    const big = box(0, 0, 100, 30);
    const small = box(104, 0, 20, 10);
    const twin = box(130, 0, 20, 10);
    const table: [string, number, number, number][] = [
      ["inside the big one only", 50, 15, 0],
      ["in the gap, within 3 px of both", 102, 5, 1],
      ["just beyond the small one's grown edge", 127.5, 5, 2],
      ["between the twins, 3 px from each", 127, 5, 1],
      ["near nothing", 300, 300, -1],
    ];
    for (const [name, x, y, index] of table) {
      assert.equal(nearestSmallestBox([big, small, twin], x, y), index, name);
    }
    assert.equal(nearestSmallestBox([box(0, 0, 10, 10), box(0, 0, 10, 10)], 5, 5), 0);
  });

  test("the backdrop is everything outside the dialog's box", () => {
    const dialog = box(10, 10, 100, 100);
    assert.equal(outsideBox(dialog, 5, 50), true);
    assert.equal(outsideBox(dialog, 10, 10), false);
    assert.equal(outsideBox(dialog, 110, 110), false);
    assert.equal(outsideBox(dialog, 110.5, 50), true);
  });
});

describe("fast tap thresholds", () => {
  test("14 px of movement still taps, 15 does not; 8 px outside still taps, 9 does not; late clicks within 750 ms", () => {
    assert.equal(withinTapSlop({ x: 0, y: 0 }, { x: 14, y: 0 }), true);
    assert.equal(withinTapSlop({ x: 0, y: 0 }, { x: 15, y: 0 }), false);
    assert.equal(withinTapSlop({ x: 0, y: 0 }, { x: 8, y: 11 }), true);
    assert.equal(withinTapSlop({ x: 0, y: 0 }, { x: 10, y: 10.6 }), false);
    const rect = { left: 100, top: 100, right: 140, bottom: 140 };
    assert.equal(withinTapMargin(rect, { x: 148, y: 120 }), true);
    assert.equal(withinTapMargin(rect, { x: 149, y: 120 }), false);
    assert.equal(withinTapMargin(rect, { x: 120, y: 92 }), true);
    assert.equal(withinTapMargin(rect, { x: 120, y: 91 }), false);
    assert.equal(isLateClick(1000, 1749), true);
    assert.equal(isLateClick(1000, 1750), false);
  });
});

describe("fitting", () => {
  const run = (start: number, rule: typeof titleRule, fitsAt: number) => {
    const applied: number[] = [];
    const size = shrinkToFit(
      start,
      rule,
      (s) => s > fitsAt,
      (s) => applied.push(s),
    );
    return { size, steps: applied.length };
  };

  test("the title shrinks a pixel at a time, to 18 px at least and by 30 px at most", () => {
    assert.deepEqual(run(44, titleRule, 100), { size: 44, steps: 0 });
    assert.deepEqual(run(44, titleRule, 30), { size: 30, steps: 14 });
    assert.deepEqual(run(44, titleRule, 0), { size: 18, steps: 26 });
    assert.deepEqual(run(60, titleRule, 0), { size: 30, steps: 30 });
  });

  test("dock labels shrink in half pixels, by 7 px at most, never below 9 px", () => {
    assert.deepEqual(run(12.5, entryLabelRule, 11), { size: 11, steps: 3 });
    assert.deepEqual(run(20, entryLabelRule, 0), { size: 13, steps: 14 });
    assert.deepEqual(run(12, entryLabelRule, 0), { size: 9, steps: 6 });
  });
});
