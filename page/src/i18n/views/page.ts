// Keeps the visible page in the chosen language without the views knowing
// about languages: an observer translates every text node and four
// attributes as they appear or change, remembering each Chinese source, so
// that a switch can put the Chinese back and translate it again into the new
// language. Views that draw text elsewhere (canvases, per-language tables)
// listen to "langchange".

import { markEnd, markStart } from "../../startupMarks";
import { languageAvailable, loadLanguage } from "../languageFiles";
import { chooseInitialLanguage, isListedLanguage, languageStorageKey } from "../languages";
import { cjkTest, currentLanguage, setCurrentLanguage } from "../records";
import { pageDirection, translate } from "../translate";

/** The attributes that carry text, in the order they are handled. */
export const translatedAttributes: readonly string[] = ["aria-label", "title", "placeholder", "alt"];

interface Pair {
  src: string;
  out: string;
}

const textMemory = new WeakMap<Text, Pair>();
const attributePrefix = "__i18n_";
/** Set once any source is remembered; until then no walk of the page has anything to restore. */
let anythingRemembered = false;
let observer: MutationObserver | null = null;

type Remembering = Element & Record<string, Pair | undefined>;

/**
 * Script and style, the binder's sort selector (labelled per language by the
 * binder itself), and anything marked translate="no": the language names,
 * each written in its own language, must not be converted or translated.
 */
function isExcludedElement(element: Element): boolean {
  const tag = element.localName;
  return (
    tag === "script" || tag === "style" || element.id === "binderSort" || element.getAttribute("translate") === "no"
  );
}

/** True when the element or one of its ancestors is excluded from translation. */
function insideExcluded(element: Element | null): boolean {
  for (let e = element; e; e = e.parentElement) if (isExcludedElement(e)) return true;
  return false;
}

/** The number an element shows just before this text ("<strong>1</strong>岁"), which the text's form may follow. */
function countBefore(node: Text): string | undefined {
  const previous = node.previousSibling;
  if (!previous || previous.nodeType !== Node.ELEMENT_NODE) return undefined;
  const shown = previous.textContent ?? "";
  return /^\d{1,3}(?:,\d{3})*$|^\d+$/.test(shown) ? shown.replace(/,/g, "") : undefined;
}

/**
 * The context a view marks on the text's element or an ancestor, where a key means something else (a talent's
 * name that is also a role). Read attribute by attribute up the parents: `closest` with a selector cost WebKit
 * about half a millisecond a text node in the start-up's first translation of the page, most of that walk.
 */
function contextOf(node: Text): string | undefined {
  for (let element = node.parentElement; element !== null; element = element.parentElement) {
    const context = element.getAttribute("data-i18n-context");
    if (context !== null) return context;
  }
  return undefined;
}

function translateText(node: Text): void {
  const value = node.data;
  const pair = textMemory.get(node);
  if (pair && value === pair.out) return;
  if (!pair && !cjkTest(value)) return;
  const result = translate(value, undefined, contextOf(node), countBefore(node));
  textMemory.set(node, { src: value, out: result });
  anythingRemembered = true;
  if (result !== value) node.data = result;
}

/** Translates the four watched attributes of one element, remembering their sources. */
export function translateAttributes(element: Element): void {
  if (isExcludedElement(element)) return;
  const memory = element as Remembering;
  for (const name of translatedAttributes) {
    const value = element.getAttribute(name);
    if (!value) continue;
    const pair = memory[attributePrefix + name];
    if (pair && value === pair.out) continue;
    if (!cjkTest(value)) continue;
    const result = translate(value);
    memory[attributePrefix + name] = { src: value, out: result };
    anythingRemembered = true;
    if (result !== value) element.setAttribute(name, result);
  }
}

function hasWatchedAttribute(element: Element): boolean {
  for (const name of translatedAttributes) if (element.hasAttribute(name)) return true;
  return false;
}

/** Every text node and element below root in document order, excluded subtrees skipped. */
function walk(root: Node, visit: (node: Node) => void): void {
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
    acceptNode: (node) =>
      node.nodeType === Node.ELEMENT_NODE && isExcludedElement(node as Element)
        ? NodeFilter.FILTER_REJECT
        : NodeFilter.FILTER_ACCEPT,
  });
  for (let node = walker.nextNode(); node; node = walker.nextNode()) visit(node);
}

/** Translates a text node, or an element's attributes and everything below it. */
export function translateDom(node: Node): void {
  if (node.nodeType === Node.TEXT_NODE) {
    if (!insideExcluded(node.parentElement)) translateText(node as Text);
    return;
  }
  if (node.nodeType !== Node.ELEMENT_NODE || insideExcluded(node as Element)) return;
  translateAttributes(node as Element);
  walk(node, (child) => {
    if (child.nodeType === Node.TEXT_NODE) translateText(child as Text);
    else if (hasWatchedAttribute(child as Element)) translateAttributes(child as Element);
  });
}

function restoreElement(element: Element): void {
  const memory = element as Remembering;
  for (const name of translatedAttributes) {
    const pair = memory[attributePrefix + name];
    if (!pair) continue;
    if (element.getAttribute(name) === pair.out) element.setAttribute(name, pair.src);
    delete memory[attributePrefix + name];
  }
}

/** Puts every remembered source back where the page has not changed the text since, and forgets them. */
export function restorePage(): void {
  // The start-up's switch comes before anything was translated: nothing to put back.
  if (!anythingRemembered) return;
  restoreElement(document.body);
  walk(document.body, (node) => {
    if (node.nodeType === Node.TEXT_NODE) {
      const text = node as Text;
      const pair = textMemory.get(text);
      if (!pair) return;
      if (text.data === pair.out) text.data = pair.src;
      textMemory.delete(text);
    } else {
      restoreElement(node as Element);
    }
  });
}

function stopObserving(): void {
  observer?.disconnect();
  observer = null;
}

/** Translates the whole page and watches it, unless the language is Simplified Chinese. */
export function observePage(): void {
  stopObserving();
  if (currentLanguage === "zh") return;
  translateDom(document.body);
  observer = new MutationObserver((records) => {
    for (const record of records) {
      if (record.type === "characterData") translateDom(record.target);
      else if (record.type === "attributes") translateAttributes(record.target as Element);
      else {
        for (const node of record.addedNodes) {
          if (node.nodeType === Node.TEXT_NODE) translateDom(node);
          else if (node.nodeType === Node.ELEMENT_NODE) translateDom(node);
        }
      }
    }
  });
  observer.observe(document.body, {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
    attributeFilter: [...translatedAttributes],
  });
}

function readStoredLanguage(): string | null {
  try {
    return localStorage.getItem(languageStorageKey);
  } catch {
    return null;
  }
}

/** The language to apply at start-up: the stored pick, else the browser's languages, else English. */
export function initialLanguage(): string {
  const list = navigator.languages?.length ? navigator.languages : [navigator.language];
  return chooseInitialLanguage(readStoredLanguage(), list);
}

/**
 * Fetches the file of the language the page will start in, unless its data
 * is in the script; the start-up begins it as soon as the tables exist and
 * waits for it with the stored save's read. Never rejects: a language that
 * cannot be loaded is left out of the start (`startupLanguage`).
 */
export function fetchStartupLanguage(): Promise<void> {
  const code = initialLanguage();
  if (languageAvailable(code)) return Promise.resolve();
  let fetching = startupFetches.get(code);
  if (fetching === undefined) {
    markStart("language file");
    fetching = loadLanguage(code).then(
      () => markEnd("language file"),
      (error: unknown) => console.warn("Language file not loaded: " + code, error),
    );
    startupFetches.set(code, fetching);
  }
  return fetching;
}

const startupFetches = new Map<string, Promise<void>>();

/** The language to apply at start-up: `initialLanguage`, or English when its file could not be loaded. */
export function startupLanguage(): string {
  const code = initialLanguage();
  return languageAvailable(code) ? code : "en";
}

/**
 * Switches the page to a language: Chinese sources back, the new language
 * over them, then "langchange". Only the listed codes are taken; any other
 * changes nothing and gives false.
 */
export function setLanguage(code: string, store = true): boolean {
  if (!isListedLanguage(code)) return false;
  stopObserving();
  restorePage();
  setCurrentLanguage(code);
  document.documentElement.lang = code;
  document.documentElement.dir = pageDirection(code);
  const title = document.getElementById("gameTitle");
  if (title) {
    if (title.firstElementChild) title.firstElementChild.textContent = translate("Vess");
    // The name is one word: its second half follows the coloured first one with no space between them.
    const second = title.lastChild;
    if (second?.nodeType === Node.TEXT_NODE) (second as Text).data = translate("aryn");
  }
  const tagline = document.getElementById("gameTagline");
  if (tagline) tagline.textContent = translate("从地球历史上的所有人类中抽一个！");
  document.title = translate("Vessaryn");
  if (store) {
    try {
      localStorage.setItem(languageStorageKey, code);
    } catch {
      // A pick still switches the page for this visit.
    }
  }
  observePage();
  document.dispatchEvent(new Event("langchange"));
  return true;
}
