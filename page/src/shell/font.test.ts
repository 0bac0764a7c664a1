// The embedded font must draw every character the game's texts use (the
// ones Noto Sans CJK SC has at all; the rest fall to the system fonts), and
// its Japanese family every kanji a Japanese page shows. When this fails,
// re-run scripts/subset-font.py (after scripts/japanese-text.ts when the
// Japanese list is stale) and commit their output.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, normalize } from "node:path";
import { describe, test } from "node:test";
import { inflateSync } from "node:zlib";

const page = join(import.meta.dirname, "../..");
const fonts = join(page, "styles/fonts");

/** One table of a WOFF font, uncompressed, or null. */
function woffTable(woff: Buffer, tag: string): Buffer | null {
  assert.equal(woff.toString("latin1", 0, 4), "wOFF");
  const tables = woff.readUInt16BE(12);
  for (let i = 0; i < tables; i++) {
    const at = 44 + i * 20;
    if (woff.toString("latin1", at, at + 4) !== tag) continue;
    const offset = woff.readUInt32BE(at + 4);
    const compressed = woff.readUInt32BE(at + 8);
    const original = woff.readUInt32BE(at + 12);
    const raw = woff.subarray(offset, offset + compressed);
    return compressed < original ? inflateSync(raw) : Buffer.from(raw);
  }
  return null;
}

/** The code points a WOFF font's cmap maps to a real glyph. */
function woffCodePoints(woff: Buffer): Set<number> {
  const cmap = woffTable(woff, "cmap");
  assert.ok(cmap, "font has no cmap");
  const points = new Set<number>();
  const subtables = cmap.readUInt16BE(2);
  for (let i = 0; i < subtables; i++) {
    const platform = cmap.readUInt16BE(4 + i * 8);
    const offset = cmap.readUInt32BE(8 + i * 8);
    const format = cmap.readUInt16BE(offset);
    if (platform !== 3 && platform !== 0) continue;
    if (format === 12) {
      const groups = cmap.readUInt32BE(offset + 12);
      for (let g = 0; g < groups; g++) {
        const at = offset + 16 + g * 12;
        const start = cmap.readUInt32BE(at);
        const end = cmap.readUInt32BE(at + 4);
        const glyph = cmap.readUInt32BE(at + 8);
        for (let c = start; c <= end; c++) if (glyph + (c - start) !== 0) points.add(c);
      }
    } else if (format === 4) {
      const segments = cmap.readUInt16BE(offset + 6) / 2;
      const ends = offset + 14;
      const starts = ends + segments * 2 + 2;
      const deltas = starts + segments * 2;
      const rangeOffsets = deltas + segments * 2;
      for (let s = 0; s < segments; s++) {
        const start = cmap.readUInt16BE(starts + s * 2);
        const end = cmap.readUInt16BE(ends + s * 2);
        const delta = cmap.readInt16BE(deltas + s * 2);
        const rangeAt = rangeOffsets + s * 2;
        const range = cmap.readUInt16BE(rangeAt);
        for (let c = start; c <= end && c !== 0xffff; c++) {
          let glyph: number;
          if (range === 0) glyph = (c + delta) & 0xffff;
          else {
            const raw = cmap.readUInt16BE(rangeAt + range + (c - start) * 2);
            glyph = raw === 0 ? 0 : (raw + delta) & 0xffff;
          }
          if (glyph !== 0) points.add(c);
        }
      }
    }
  }
  return points;
}

interface TextSources {
  roots: string[];
  extensions: string[];
  skip: string[];
  always: string;
}

/** Every character of the game's texts, read from the places the subset script reads. */
function textCharacters(sources: TextSources): Map<number, string> {
  const skipDirs = sources.skip.filter((s) => !s.startsWith(".")).map((s) => normalize(join(page, s)));
  const skipSuffixes = sources.skip.filter((s) => s.startsWith("."));
  const found = new Map<number, string>();
  const add = (text: string, where: string) => {
    for (const c of text) {
      const point = c.codePointAt(0) ?? 0;
      if (point >= 0x20 && !found.has(point)) found.set(point, where);
    }
  };
  const visit = (path: string) => {
    let stat: ReturnType<typeof statSync>;
    try {
      stat = statSync(path);
    } catch {
      return;
    }
    if (stat.isDirectory()) {
      if (skipDirs.includes(normalize(path)) || path.endsWith("node_modules")) return;
      for (const name of readdirSync(path).sort()) visit(join(path, name));
    } else if (sources.extensions.some((e) => path.endsWith(e)) && !skipSuffixes.some((e) => path.endsWith(e))) {
      add(readFileSync(path, "utf8"), path.slice(page.length + 1));
    }
  };
  add(sources.always, "text-sources.json");
  for (const root of sources.roots) visit(join(page, root));
  return found;
}

function sourceCoverage(): (point: number) => boolean {
  const ranges = readFileSync(join(fonts, "source-coverage.txt"), "ascii")
    .split("\n")
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => {
      const [a, b] = line.split("-");
      const start = Number.parseInt(a ?? "", 16);
      return [start, b ? Number.parseInt(b, 16) : start] as const;
    });
  return (point) => ranges.some(([a, b]) => point >= a && point <= b);
}

/** Each face of font.css: its family, weight, file and unicode-range as [first, last] pairs. */
function declaredFaces(): { family: string; weight: string; file: string; ranges: [number, number][] }[] {
  const css = readFileSync(join(page, "styles/font.css"), "utf8");
  return [...css.matchAll(/@font-face\s*\{([^}]*)\}/g)].map(([, body = ""]) => {
    const family = /font-family:\s*([^;]+);/.exec(body)?.[1]?.trim() ?? "";
    const weight = /font-weight:\s*(\d+)/.exec(body)?.[1] ?? "";
    const file = /url\(\.\/fonts\/([^)]+)\)/.exec(body)?.[1] ?? "";
    const range = /unicode-range:\s*([^;]+);/.exec(body)?.[1] ?? "";
    const ranges = range.split(",").map((part) => {
      const [a = "", b] = part.trim().replace(/^U\+/, "").split("-");
      return [Number.parseInt(a, 16), Number.parseInt(b ?? a, 16)] as [number, number];
    });
    return { family, weight, file, ranges };
  });
}

describe("the game font", () => {
  const faces = declaredFaces();
  const inRanges = (ranges: [number, number][], point: number) => ranges.some(([a, b]) => point >= a && point <= b);

  const wide = (face: { file: string }) => face.file.endsWith("-wide.woff");

  test("each family's weights are split into faces whose ranges do not overlap, each file a page file", () => {
    const files = JSON.parse(readFileSync(join(page, "page-files.json"), "utf8")).files as string[];
    assert.deepEqual([...new Set(faces.map((face) => face.family))], ["Kindred", "KindredZH", "KindredJP"]);
    assert.deepEqual([...new Set(faces.map((face) => face.weight))], ["400", "750"]);
    for (const face of faces) {
      assert.ok(files.includes(face.file), `${face.file} is not in page-files.json`);
      assert.ok(face.ranges.length > 0 && face.ranges.every(([a, b]) => a <= b), `${face.file}: its unicode-range`);
    }
    for (const family of ["Kindred", "KindredZH", "KindredJP"]) {
      for (const weight of ["400", "750"]) {
        const ranges = faces
          .filter((face) => face.family === family && face.weight === weight && !wide(face))
          .flatMap((face) => face.ranges)
          .sort((x, y) => x[0] - y[0]);
        for (let i = 1; i < ranges.length; i++) {
          assert.ok(ranges[i]![0] > ranges[i - 1]![1], `${family} ${weight}: ranges overlap`);
        }
      }
    }
  });

  test("the full-width marks of Chinese and Japanese pages come last in their families, over the Latin face", () => {
    // Of faces whose ranges overlap, the one declared last is tried first.
    for (const family of ["KindredZH", "KindredJP"]) {
      for (const weight of ["400", "750"]) {
        const own = faces.filter((face) => face.family === family && face.weight === weight);
        const last = own[own.length - 1]!;
        assert.ok(wide(last) && own.filter(wide).length === 1, `${family} ${weight}`);
        const latin = own.find((face) => face.file.endsWith("-latin.woff"))!;
        const points = woffCodePoints(readFileSync(join(fonts, last.file)));
        assert.ok(
          [...points].every((point) => inRanges(last.ranges, point) && inRanges(latin.ranges, point)),
          last.file,
        );
      }
    }
    assert.equal(faces.filter((face) => face.family === "Kindred").some(wide), false);
  });

  test("the Chinese family is Kindred with full-width marks; the Japanese one also has its own Chinese-character faces", () => {
    for (const weight of ["400", "750"]) {
      const own = (family: string) =>
        faces.filter((face) => face.family === family && face.weight === weight).map((face) => face.file);
      const file = (name: string) => `kindred-${weight === "400" ? "regular" : "bold"}-${name}.woff`;
      assert.deepEqual(
        own("KindredZH").filter((name) => !own("Kindred").includes(name)),
        [file("wide")],
      );
      const differing = own("KindredJP").filter((name) => !own("Kindred").includes(name));
      assert.deepEqual(differing, [file("han-ja"), file("wide")]);
      // The face's own names say which member of the collection it was cut from (Windows names are UTF-16).
      const names = woffTable(readFileSync(join(fonts, differing[0]!)), "name");
      assert.ok(names, `${differing[0]} has no name table`);
      const text = names.swap16().toString("utf16le");
      assert.match(text, /subset of Noto Sans CJK JP/, differing[0]);
    }
  });

  test("the Japanese faces draw every kanji and mark of a Japanese page, and no ideograph it never shows", () => {
    const japanese = new Set(
      [
        ...readFileSync(join(fonts, "japanese-text.txt"), "utf8")
          .split("\n")
          .filter((line) => !line.startsWith("#"))
          .join(""),
      ].map((c) => c.codePointAt(0) ?? 0),
    );
    const drawable = sourceCoverage();
    // The list must hold the kanji whose Chinese shapes a Japanese reader notices.
    for (const c of "直骨写角") assert.ok(japanese.has(c.codePointAt(0) ?? 0), c);
    for (const face of faces.filter((entry) => entry.family === "KindredJP" && entry.file.endsWith("-han-ja.woff"))) {
      const points = woffCodePoints(readFileSync(join(fonts, face.file)));
      const missing = [...japanese]
        .filter((point) => inRanges(face.ranges, point) && drawable(point) && !points.has(point))
        .map((point) => String.fromCodePoint(point));
      assert.deepEqual(missing, [], `${face.file} lacks characters; re-run scripts/subset-font.py`);
      const ideograph = (point: number) => (point >= 0x3400 && point <= 0x9fff) || (point >= 0xf900 && point <= 0xfaff);
      const extra = [...points].filter((point) => ideograph(point) && !japanese.has(point));
      assert.deepEqual(extra, [], `${face.file} holds kanji no Japanese page shows`);
    }
  });

  test("every weight draws every character of the game's texts that the source font has, each in the face of its range", () => {
    const sources = JSON.parse(readFileSync(join(fonts, "text-sources.json"), "utf8")) as TextSources;
    const used = textCharacters(sources);
    const drawable = sourceCoverage();
    // Sanity of the scan itself: it must see the page's own Chinese texts.
    for (const c of "开包图鉴给玩家的一封信") assert.ok(used.has(c.codePointAt(0) ?? 0), c);
    for (const weight of ["400", "750"]) {
      const covered = new Set<number>();
      for (const face of faces.filter((entry) => entry.family === "Kindred" && entry.weight === weight)) {
        const points = woffCodePoints(readFileSync(join(fonts, face.file)));
        // A glyph outside the face's range would never be drawn, and one face loaded for another's characters.
        const stray = [...points].filter((point) => point > 0x20 && !inRanges(face.ranges, point));
        assert.deepEqual(
          stray.map((point) => point.toString(16)),
          [],
          `${face.file} holds characters of another face`,
        );
        for (const point of points) covered.add(point);
      }
      const missing = [...used]
        .filter(([point]) => drawable(point) && !covered.has(point))
        .map(([point, where]) => `${String.fromCodePoint(point)} (U+${point.toString(16).toUpperCase()}, ${where})`);
      assert.deepEqual(missing, [], `weight ${weight} lacks characters; re-run scripts/subset-font.py`);
    }
  });
});
