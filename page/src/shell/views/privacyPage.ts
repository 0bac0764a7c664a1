// The privacy page's own script, the only one it loads: it writes the page's
// words in the language the game would start in (the player's pick, else the
// browser's languages), over the Chinese of its markup.
import { languageStorageKey } from "../../i18n/languages";
import { privacyWords } from "../data/privacy/privacyWords";
import { privacyLanguage } from "../privacy";

function storedLanguage(): string | null {
  try {
    return localStorage.getItem(languageStorageKey);
  } catch {
    return null;
  }
}

const language = privacyLanguage(
  storedLanguage(),
  navigator.languages?.length ? navigator.languages : [navigator.language],
);
const words = privacyWords[language]!;
const root = document.documentElement;
root.lang = language === "zh" ? "zh-CN" : language;
root.dir = language === "ar" ? "rtl" : "ltr";
document.title = words.title;
const heading = document.querySelector("h1");
const body = document.getElementById("privacyBody");
const back = document.getElementById("privacyBack");
if (heading) heading.textContent = words.heading;
if (body) body.textContent = words.body;
if (back) back.textContent = words.back;
