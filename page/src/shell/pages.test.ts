// A lint of the page files as the build writes them: ids, the body's order,
// the security policy, the script element, and the static pages' links.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { escapeMarkup, pageValues, readSettings, renderPage } from "../../scripts/static-pages.mjs";

const staticDir = join(import.meta.dirname, "../../static");
const settings = readSettings();
const values = pageValues(settings);
const built = (name: string) => renderPage(readFileSync(join(staticDir, name), "utf8"), values);

const withoutComments = (html: string) => html.replace(/<!--[\s\S]*?-->/g, "");
const ids = (html: string) => [...withoutComments(html).matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]);
// Each page's <meta> policy; its exact text, and the header's, are pinned in
// desktop/tests/page_files_test.cpp against the pages as built.
const policiesOf = (html: string) =>
  [...html.matchAll(/http-equiv="Content-Security-Policy" content="([^"]*)"/g)].map((m) => m[1]);
const gamePolicy = policiesOf(built("index.html"));

describe("index.html", () => {
  const html = built("index.html");
  const body = withoutComments(html.slice(html.indexOf("<body>")));

  test("every id is unique and every element the script looks up is there", () => {
    const all = ids(html);
    assert.deepEqual(
      all.filter((id, i) => all.indexOf(id) !== i),
      [],
    );
    // A sample across the page: overlays, each screen, the dock, the dialogs.
    for (const id of [
      "dim",
      "levelDialogBody",
      "chestBadge",
      "ribbons",
      "pack3d",
      "pouch",
      "tray",
      "resultBackLabel",
      "againDots",
      "marketGrid",
      "trophyCount",
      "binderPager",
      "homeCount",
      "authorNoteButton",
      "giftButton",
      "urSplash",
      "fx",
      "dialogTitle",
      "dialogBody",
      "authorNoteClose",
    ]) {
      assert.ok(all.includes(id), id);
    }
  });

  test("the head carries the fixed policy, viewport, title, licence and links in order", () => {
    assert.equal(gamePolicy.length, 1, "one policy, in the head");
    const head = html.slice(0, html.indexOf("</head>"));
    const order = [
      // The dock waits hidden until the start-up has put it in the player's language and level.
      '<html lang="en" class="tab-layout dock-pending">',
      '<meta charset="utf-8">',
      "Content-Security-Policy",
      'content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no"',
      '<meta name="theme-color" content="#07070d">',
      '<meta name="description" content="Open card packs and discover people from across human history.">',
      "<title>Vessaryn</title>",
      "SIL OPEN FONT LICENSE Version 1.1",
      // The first read of the save starts before the stylesheet, which a script would wait for.
      '<script src="early.js"></script>',
      '<link rel="preload" href="kindred-regular-latin.woff" as="font" type="font/woff" crossorigin>',
      '<link rel="preload" href="kindred-bold-latin.woff" as="font" type="font/woff" crossorigin>',
      '<link rel="stylesheet" href="game.min.css">',
      `<link rel="canonical" href="${escapeMarkup(settings.maker.site)}">`,
    ];
    const at = order.map((piece) => head.indexOf(piece));
    assert.ok(
      at.every((i, k) => i >= 0 && (k === 0 || i > (at[k - 1] ?? 0))),
      JSON.stringify(at),
    );
    assert.equal(head.match(/<script\b/g)?.length, 1, "the head's one script is the first read of the save");
    // The whole licence travels with the font, with the font's own attribution line.
    assert.match(
      head,
      /© 2014-2021 Adobe[\s\S]*PREAMBLE[\s\S]*TERMINATION[\s\S]*OTHER DEALINGS IN THE FONT SOFTWARE\./,
    );
  });

  test("the faces fetched ahead are the font's Latin faces, as the stylesheet asks for them", () => {
    // A face renamed or moved makes its preload a wasted second fetch, and the first layout falls back again.
    const head = html.slice(0, html.indexOf("</head>"));
    const preloads = [...head.matchAll(/<link rel="preload" href="([^"]+)"[^>]*>/g)];
    const fontCss = readFileSync(join(staticDir, "../styles/font.css"), "utf8");
    const latinFaces = [...fontCss.matchAll(/@font-face \{([^}]*)\}/g)]
      .map((face) => face[1] ?? "")
      .filter((face) => /font-family: Kindred;/.test(face) && /unicode-range: U\+0-10FF,/.test(face))
      .map((face) => face.match(/url\(\.\/fonts\/([^)]+)\)/)?.[1]);
    const files = JSON.parse(readFileSync(join(staticDir, "../page-files.json"), "utf8")).files as string[];
    assert.deepEqual(
      preloads.map((link) => link[1]),
      latinFaces,
    );
    for (const link of preloads) {
      assert.match(link[0], /as="font" type="font\/woff" crossorigin>$/, "fetched as the stylesheet's font fetch is");
      assert.ok(files.includes(link[1] ?? ""), `${link[1]} is a page file`);
    }
  });

  test("the body holds its parts in order, and ends with the one classic script", () => {
    const marks = [
      'id="dim"',
      'id="rays"',
      'id="beat"',
      'id="trophyBanner"',
      'id="levelSplash"',
      'id="levelDialog"',
      'id="frame"',
      'id="homeView"',
      'id="resultView"',
      'id="marketView"',
      'id="trophyView"',
      'id="binderView"',
      'id="sharedDock"',
      'id="flash"',
      'id="urSplash"',
      'id="fx"',
      'id="dialog"',
      'id="authorNote"',
    ];
    const at = marks.map((mark) => body.indexOf(mark));
    assert.ok(
      at.every((i, k) => i >= 0 && (k === 0 || i > (at[k - 1] ?? 0))),
      JSON.stringify(at),
    );
    const scripts = [...body.matchAll(/<script\b[^>]*>([\s\S]*?)<\/script>/g)];
    assert.equal(scripts.length, 1);
    assert.equal(scripts[0]?.[0], '<script src="game.min.js"></script>');

    assert.match(body, /<script src="game\.min\.js"><\/script>\s*<\/body>\s*<\/html>\s*$/);
    // No inline handlers either: the policy would refuse them.
    assert.doesNotMatch(body, /\son[a-z]+="/);
  });

  test("only home is visible at load, and the title keeps its two halves", () => {
    for (const id of ["resultView", "marketView", "trophyView", "binderView"]) {
      assert.match(body, new RegExp(`<section id="${id}"[^>]*\\shidden>`), id);
    }
    assert.doesNotMatch(body, /<section id="homeView"[^>]*hidden/);
    // One word: nothing parts the coloured half from the other.
    assert.match(body, /<h1 id="gameTitle"><span class="number">Vess<\/span>aryn<\/h1>/);
  });
});

describe("static pages", () => {
  for (const [name, lang] of [
    ["privacy.html", "zh-CN"],
    ["terms.html", "en"],
    ["contact.html", "en"],
  ] as const) {
    test(`${name} shares the game's policy, loads no script but its words' and is never zoom-locked`, () => {
      const html = built(name);
      assert.deepEqual(policiesOf(html), gamePolicy);
      assert.match(html, new RegExp(`<html lang="${lang}">`));
      assert.match(html, /<meta name="viewport" content="width=device-width,initial-scale=1">/);
      assert.match(html, /<link rel="stylesheet" href="site\.css">/);
      // The privacy page's own script puts it in the player's language.
      const scripts = [...html.matchAll(/<script[^>]*>/g)].map((found) => found[0]);
      assert.deepEqual(scripts, name === "privacy.html" ? ['<script src="privacy.js">'] : []);
      assert.doesNotMatch(html, /\{\{|\}\}/);
      const all = ids(html);
      assert.equal(new Set(all).size, all.length);
    });
  }

  test("privacy says what is kept and leads back to the game", () => {
    const html = built("privacy.html");
    assert.match(html, /<title>隐私说明 · Vessaryn<\/title>/);
    assert.match(
      html,
      /<h1>隐私说明<\/h1>\s*<p id="privacyBody">游戏进度保存在本机，同时移除了遥测。<\/p>\s*<p><a id="privacyBack" href="index\.html">返回游戏<\/a><\/p>/,
    );
  });

  test("terms and contact link to each other, the game and the privacy page; contact mails the maker", () => {
    const footer =
      '<nav aria-label="Footer navigation"><a href="index.html">Play</a><a href="privacy.html">Privacy policy</a>' +
      '<a href="terms.html">Terms of use</a><a href="contact.html">Contact</a></nav>';
    for (const name of ["terms.html", "contact.html"]) {
      const html = built(name);
      assert.ok(html.includes(footer), name);
      assert.match(
        html,
        /<a class="brand" href="index\.html">✦ VESSARYN CARDS<\/a><a class="play" href="index\.html">Play now<\/a>/,
      );
    }
    const terms = built("terms.html");
    const headings = [...terms.matchAll(/<h2><span>([^<]+)<\/span><\/h2>/g)].map((m) => m[1]);
    assert.deepEqual(headings, [
      "Using the game",
      "User-entered names",
      "Virtual cards",
      "Historical content",
      "Availability and saves",
      "Rights and changes",
    ]);
    assert.equal(terms.match(/<section>/g)?.length, 5);
    const mail = settings.maker.links.find((link) => link.url.startsWith("mailto:"));
    assert.ok(mail && built("contact.html").includes(`<a href="${escapeMarkup(mail.url)}">`));
  });

  test("settings reach the pages escaped, and an unknown placeholder stops the build", () => {
    const values = pageValues({
      ...settings,
      maker: { ...settings.maker, name: 'A <b> & "C"' },
    });
    assert.equal(renderPage("by {{maker}}", values), "by A &lt;b&gt; &amp; &quot;C&quot;");
    assert.throws(() => renderPage("{{nope}}", values), /unknown page placeholder/);
    assert.throws(() => pageValues({ ...settings, fontLicence: "x --> y" }), /comment/);
  });
});
