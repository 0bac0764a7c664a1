// Builds the page files that the desktop shell embeds and the browser serves:
// the game script, the game stylesheet, the language files, the start page and
// the static pages.
// Usage: node scripts/build.mjs --out DIR [--language-index FILE]
import { copyFile, mkdir, readdir, readFile, writeFile } from "node:fs/promises";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import { builtTables } from "./built-tables.mjs";
import { dataAsJson } from "./data-as-json.mjs";
import { languageDataPlugin, listedLanguageFiles } from "./language-data.mjs";
import { scriptStartBanner } from "./script-start.mjs";
import { pageValues, readSettings, renderPage } from "./static-pages.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const outIndex = process.argv.indexOf("--out");
const out = resolve(outIndex > 0 ? process.argv[outIndex + 1] : join(root, "dist"));
// A benchmark's own language resource in place of data/i18n/index.ts (bench/page/standInLanguages.ts).
const languagesIndex = process.argv.indexOf("--language-index");
let languageFileTexts = [];
let dataFileTexts = [];
const languageData = languageDataPlugin({
  ...(languagesIndex > 0 ? { index: process.argv[languagesIndex + 1] } : {}),
  onFiles: (files) => {
    languageFileTexts = files;
  },
});
await mkdir(out, { recursive: true });

// JavaScriptCore of WebKitGTK 2.40+ and current Chromium both take ES2022; each
// script is one classic script (no modules), so it runs under script-src 'self'.
const classicScript = {
  bundle: true,
  format: "iife",
  target: ["es2022", "safari16"],
  minify: true,
  legalComments: "none",
  charset: "utf8",
  logLevel: "warning",
};

await esbuild.build({
  ...classicScript,
  entryPoints: [join(root, "src/main.ts")],
  outfile: join(out, "game.min.js"),
  // The strict directive and the "script start" mark, before anything else.
  banner: { js: scriptStartBanner },
  // The data tables go in as JSON texts, which the engines read much faster;
  // each language's as a text parsed only when the language is first used.
  // Built tables read only after ready go into files of their own (scripts/built-tables.mjs).
  plugins: [
    languageData,
    builtTables({
      onFiles: (files) => {
        dataFileTexts = files;
      },
    }),
    dataAsJson,
  ],
});

// The small first script in the head: it starts reading the stored save
// before the game script arrives (src/early.ts).
await esbuild.build({
  entryPoints: [join(root, "src/early.ts")],
  outfile: join(out, "early.js"),
  bundle: true,
  format: "iife",
  target: ["es2022", "safari16"],
  minify: true,
  legalComments: "none",
  charset: "utf8",
  logLevel: "warning",
});

// The privacy page's script: its words in the player's language (src/shell/views/privacyPage.ts).
await esbuild.build({
  ...classicScript,
  entryPoints: [join(root, "src/shell/views/privacyPage.ts")],
  outfile: join(out, "privacy.js"),
});

await esbuild.build({
  entryPoints: [join(root, "styles/game.css")],
  outfile: join(out, "game.min.css"),
  bundle: true,
  // The two faces of the game font are page files of their own, beside the
  // stylesheet: inside it as base64 they made a 3 MB stylesheet that the page
  // parsed before its first drawing; apart, each is read when text needs it.
  loader: { ".woff": "file" },
  assetNames: "[name]",
  minify: true,
  target: ["safari16", "chrome110"],
  charset: "utf8",
  logLevel: "warning",
});

// The page files, by name: the shell embeds exactly these.
const pageFiles = JSON.parse(await readFile(join(root, "page-files.json"), "utf8")).files;

// The HTML pages carry the build settings (maker, public address, font
// licence) as {{placeholders}}; everything else is copied as it is.
const values = pageValues(readSettings());
for (const name of await readdir(join(root, "static"))) {
  if (name.endsWith(".html")) {
    await writeFile(join(out, name), renderPage(await readFile(join(root, "static", name), "utf8"), values));
  } else {
    await copyFile(join(root, "static", name), join(out, name));
  }
}

// The game's icon, the one the desktop entry installs: every page names it, so no
// browser asks for a /favicon.ico that nothing serves.
await copyFile(join(root, "../icons/icon.svg"), join(out, "icon.svg"));

// Each full language but English in a file of its own, fetched when the language is first wanted.
for (const file of languageFileTexts) await writeFile(join(out, file.name), file.text);
// The built tables moved out of the script, fetched once the page is ready.
for (const file of dataFileTexts) await writeFile(join(out, file.name), file.text);

// Every page file is written, and nothing that would be left out of the shell. The language files are
// listed by the index's languages (page/CMakeLists.txt reads them the same way), or by the benchmark's.
const fontFaces = (await readdir(join(root, "styles/fonts"))).filter((name) => name.endsWith(".woff"));
const written = [
  "early.js",
  "privacy.js",
  "game.min.js",
  "game.min.css",
  "icon.svg",
  ...fontFaces,
  ...(await readdir(join(root, "static"))),
  ...languageFileTexts.map((file) => file.name),
  ...dataFileTexts.map((file) => file.name),
].sort();
const languageFiles = languagesIndex > 0 ? languageFileTexts.map((file) => file.name) : listedLanguageFiles();
const listed = [...pageFiles, ...languageFiles].sort();
if (written.join() !== listed.join()) {
  console.error(
    `build: the page files written (${written.join(", ")}) differ from page-files.json (${listed.join(", ")})`,
  );
  process.exit(1);
}
