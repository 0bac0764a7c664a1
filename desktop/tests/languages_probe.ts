// The languages whose scripts the embedded font does not draw (Arabic, Hindi,
// Thai; the system's faces do), in the shell (languages_e2e.sh): for each, a
// historical figure's card and the binder are shown, and every character of
// the script on screen is drawn in its element's font and compared with a
// character that no face has. One drawn alike is an empty box where a letter
// should be. In Arabic, two letters side by side must stand right to left. The
// quotes and ellipsis Latin and Chinese share are measured in English, Russian
// and Chinese.
// Runs as the page script's test build (cardProbe), in place of the game's.
import { figureTierKeys, generatedTierKeys } from "../../page/test-support/tierCards";
import "../../page/e2e/cardProbe";
import { frames, report, rootMark, runProbe, until } from "./probe_lib";

interface ShellPage {
  kindredCards?: {
    show(key: string, source: string, reveal: boolean): void;
    own(keys: string[]): number;
    setLanguage(code: string): void;
    leave(): void;
  };
}

const page = window as ShellPage;
window.addEventListener("error", (event) => {
  if (!String(event.message).includes("test build runs instead")) report("error=" + event.message);
});

/** The letters of each language's script (its Unicode block). */
const scripts: Record<string, RegExp> = {
  ar: /[\u0600-\u06ff]/u,
  hi: /[\u0900-\u097f]/u,
  th: /[\u0e00-\u0e7f]/u,
};
const arabicLetter = /[\u0621-\u064a]/u;

/** The text nodes that are laid out on screen (a hidden screen's have no boxes). */
function shownTexts(): Text[] {
  const found: Text[] = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.nodeValue?.trim()) continue;
    range.selectNodeContents(node);
    if (range.getClientRects().length > 0) found.push(node as Text);
  }
  return found;
}

// A character's picture in a font: its advance and a hash of its coverage, drawn large.
const canvas = document.createElement("canvas");
canvas.width = 160;
canvas.height = 80;
const context = canvas.getContext("2d", { willReadFrequently: true })!;
const pictures = new Map<string, string>();
function pictureOf(text: string, font: string): string {
  const key = font + "\u0000" + text;
  let picture = pictures.get(key);
  if (picture === undefined) {
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.font = font;
    context.textBaseline = "middle";
    context.fillStyle = "#000";
    context.fillText(text, 40, 40);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 0;
    for (let i = 3; i < pixels.length; i += 4) hash = (Math.imul(hash, 31) + pixels[i]!) >>> 0;
    picture = context.measureText(text).width.toFixed(2) + "/" + hash.toString(16);
    pictures.set(key, picture);
  }
  return picture;
}

/** The element's font at a size large enough to tell glyphs apart. */
function fontOf(element: Element): string {
  const style = getComputedStyle(element);
  return `${style.fontStyle} ${style.fontWeight} 40px ${style.fontFamily}`;
}

// Characters that no face has: an unassigned code point and one of the last private use plane.
const missing = ["\u0378", "\u{10fffd}"];

/** Checks the script's letters on screen; reports whether there are any and which show as a box. */
function checkGlyphs(language: string, scene: string): void {
  const script = scripts[language]!;
  let letters = 0;
  const boxes = new Set<string>();
  for (const node of shownTexts()) {
    const font = fontOf(node.parentElement!);
    const boxPictures = new Set(missing.map((text) => pictureOf(text, font)));
    for (const letter of node.nodeValue!) {
      if (!script.test(letter)) continue;
      letters++;
      if (boxPictures.has(pictureOf(letter, font)))
        boxes.add("U+" + letter.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0"));
    }
  }
  report(`letters-${language}-${scene}=` + (letters > 0 ? "shown" : "none"));
  report(`boxes-${language}-${scene}=` + (boxes.size === 0 ? "none" : [...boxes].sort().join(" ")));
}

/** Where two Arabic letters side by side stand: the first's box right of the second's when read from the right. */
function arabicOrder(): string {
  const range = document.createRange();
  const centre = (node: Text, index: number) => {
    range.setStart(node, index);
    range.setEnd(node, index + 1);
    const box = range.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, width: box.width };
  };
  for (const node of shownTexts()) {
    const text = node.nodeValue!;
    for (let i = 0; i + 1 < text.length; i++) {
      // Lam and alef make one ligature: their boxes are one.
      if (!arabicLetter.test(text[i]!) || !arabicLetter.test(text[i + 1]!) || text[i] === "\u0644") continue;
      const [first, second] = [centre(node, i), centre(node, i + 1)];
      if (first.width === 0 || second.width === 0 || Math.abs(first.y - second.y) > 2) continue;
      return first.x > second.x ? "right-to-left" : "left-to-right";
    }
  }
  return "no two letters side by side";
}

/**
 * Whether the quotes and the ellipsis Latin and Chinese share stand proportional (narrower than 0.9 em) or
 * full-width (at least 0.99 em) in the page's text font: each drawn alone at 100 px, no kerning or trimming.
 */
async function sharedMarks(): Promise<string> {
  const marks = ["\u2018", "\u2019", "\u201c", "\u201d", "\u2026"];
  const span = document.createElement("span");
  span.style.cssText =
    "position:absolute;left:0;top:0;font-size:100px;white-space:pre;visibility:hidden;font-kerning:none;" +
    "text-spacing-trim:space-all;text-autospace:no-autospace";
  document.body.append(span);
  const style = getComputedStyle(span);
  await document.fonts.load(`${style.fontWeight} 100px ${style.fontFamily.split(",")[0]}`, marks.join(""));
  const widths = marks.map((mark) => {
    span.textContent = mark;
    return span.getBoundingClientRect().width / 100;
  });
  span.remove();
  if (widths.every((width) => width < 0.9)) return "proportional";
  if (widths.every((width) => width >= 0.99)) return "full-width";
  return widths.map((width) => width.toFixed(2)).join(" ");
}

async function run(): Promise<void> {
  const cards = page.kindredCards!;
  cards.own([...generatedTierKeys, ...figureTierKeys.filter((key): key is string => key !== null)]);
  for (const language of Object.keys(scripts)) {
    cards.setLanguage(language);
    await until(() => document.documentElement.lang === language, "the page in " + language);
    cards.show(figureTierKeys[3]!, "binder", false);
    await frames();
    checkGlyphs(language, "card");
    if (language === "ar") report("order-ar=" + arabicOrder());
    cards.leave();
    document.getElementById("binderButton")!.click();
    await until(() => document.querySelector("#binderList .thumb") !== null, "the binder");
    await frames();
    checkGlyphs(language, "binder");
    cards.leave();
  }
  for (const language of ["en", "ru", "zh"]) {
    cards.setLanguage(language);
    await until(() => document.documentElement.lang === language, "the page in " + language);
    report(`marks-${language}=` + (await sharedMarks()));
  }
  report("done");
}

runProbe(async () => {
  await rootMark("cardsReady", "the cards' test build");
  await run();
});
