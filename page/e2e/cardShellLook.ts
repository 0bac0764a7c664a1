// The card screens inside the desktop shell: the card probe's start-up on the
// game's page, then the card or binder named in `window.cardShellShot`
// ("figure-3", "binder-0"; "ar:figure-3" in a language first), reported to
// the shell once it is drawn (desktop/tests/pictures.sh).
import { figureTierKeys, generatedTierKeys } from "../test-support/tierCards";
import "./cardProbe";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
  cardShellShot?: string;
  kindredCards?: {
    show(key: string, source: string, reveal: boolean): void;
    own(keys: string[]): number;
    setLanguage(code: string): void;
  };
}

const page = window as ShellReport;
const report = (text: string) => page.webkit?.messageHandlers?.testReport?.postMessage(text);
window.addEventListener("error", (event) => {
  if (!String(event.message).includes("test build runs instead")) report("error=" + event.message);
});

const shot = page.cardShellShot ?? "generated-0";
const [language, scene] = shot.includes(":") ? (shot.split(":") as [string, string]) : [null, shot];

/** Shows the scene once the page is in the shot's language. */
function showScene(): void {
  const cards = page.kindredCards!;
  const [kind, tier] = scene.split("-") as [string, string];
  if (kind === "binder") {
    cards.own([...generatedTierKeys, ...figureTierKeys.filter((k): k is string => k !== null)]);
    document.getElementById("binderButton")!.click();
  } else {
    const key = (kind === "figure" ? figureTierKeys : generatedTierKeys)[Number(tier)]!;
    cards.show(key, "binder", false);
  }
  // Portraits of binder tiles are drawn a task apart; a second is plenty for ten.
  setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(() => report("shown=" + shot))), 1000);
}

const watch = new MutationObserver(() => {
  if (!document.documentElement.dataset.cardsReady) return;
  watch.disconnect();
  if (language === null) return showScene();
  page.kindredCards!.setLanguage(language);
  const switched = () => (document.documentElement.lang === language ? showScene() : setTimeout(switched, 50));
  switched();
});
watch.observe(document.documentElement, { attributes: true, attributeFilter: ["data-cards-ready"] });
