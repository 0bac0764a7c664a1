// Sharing and gifts inside the desktop shell (gifts_shell_e2e.sh): the gift
// probe's start-up on the game's page, then the share dialog of an owned card
// whose picture is saved twice through the web view's download, and the gift
// dialog with a preview. Each step is reported to the shell, which takes its
// pictures and checks the saved files. In the photo run (a fresh profile),
// the gift dialog's "From photos" is clicked as the player clicks it, the
// shell's file chooser hands over the saved picture, and its card is claimed.
import { generatedTierKeys } from "../test-support/tierCards";
import "./giftProbe";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
  kindredGifts?: {
    own(keys: string[]): void;
    showOwned(key: string): void;
    encode(id: number, age: number, wish: number): string;
    hasKey(key: string): boolean;
  };
}

const page = window as ShellReport;
const report = (text: string) => page.webkit?.messageHandlers?.testReport?.postMessage(text);
window.addEventListener("error", (event) => {
  if (!String(event.message).includes("test build runs instead")) report("error=" + event.message);
});

const frames = () => new Promise<void>((done) => requestAnimationFrame(() => requestAnimationFrame(() => done())));
const event = (name: string) =>
  new Promise<string>((done) => {
    const finished = () => done(name);
    window.addEventListener(name, finished, { once: true });
  });
const shellAnswer = () => Promise.race([event("kindredtest-downloaded"), event("kindredtest-download-failed")]);
/**
 * The first element of `selector`, looked for once a frame: the share picture and the gift preview are
 * drawn once their font is there, which a busy machine may take its time to load.
 */
const appeared = <E extends Element>(selector: string) =>
  new Promise<E>((done) => {
    const look = () => {
      const found = document.querySelector<E>(selector);
      if (found) done(found);
      else requestAnimationFrame(look);
    };
    look();
  });
/** Resolves once every animation of the page that has an end has ended (the dialog's entrance scales it). */
const settled = () =>
  Promise.all(
    document
      .getAnimations()
      .filter((animation) => Number.isFinite(animation.effect?.getComputedTiming().endTime ?? Number.POSITIVE_INFINITY))
      .map((animation) => animation.finished.catch(() => undefined)),
  );
/** The script takes pictures in this run (it sets the flag ahead of this build when PICTURES=1). */
const picturesWanted = (window as { giftPictures?: boolean }).giftPictures === true;
/**
 * Asks the shell for a picture of the window and leaves it a moment to take it (for people to look at, not
 * checked); a run without pictures goes straight on.
 */
const shot = (name: string) =>
  new Promise<void>((done) => {
    report("shot=" + name);
    if (picturesWanted) setTimeout(done, 3000);
    else done();
  });

/** The photo run: the saved picture chosen through the file chooser, previewed and claimed. */
async function photoRun(): Promise<void> {
  const gifts = page.kindredGifts!;
  const key = generatedTierKeys[4]!;
  document.getElementById("giftButton")!.click();
  const photo = await appeared<HTMLButtonElement>('[data-gift="photo"]');
  await frames();
  await settled();
  // A trusted click, as the player's: the web view opens a file chooser only for a gesture.
  const box = photo.getBoundingClientRect();
  report(`click-at=${box.left + box.width / 2},${box.top + box.height / 2}`);
  const answer = await Promise.race([
    appeared('[data-gift="confirm"]').then(() => "preview"),
    new Promise<string>((done) => {
      const look = () => {
        const text = document.getElementById("giftMessage")?.textContent;
        if (text) done("message " + text);
        else requestAnimationFrame(look);
      };
      look();
    }),
  ]);
  report("photo=" + answer);
  await frames();
  await shot("gift-photo");
  if (answer === "preview") {
    document.querySelector<HTMLButtonElement>('[data-gift="confirm"]')!.click();
    report("photo-claimed=" + (gifts.hasKey(key) ? "yes" : "no"));
  }
  report("done");
}

async function run(): Promise<void> {
  if ((window as { giftPhotoRun?: boolean }).giftPhotoRun) return photoRun();
  const gifts = page.kindredGifts!;
  const key = generatedTierKeys[4]!;
  gifts.own([key]);
  gifts.showOwned(key);
  await frames();
  document.getElementById("shareButton")!.click();
  const shown = await appeared<HTMLImageElement>("#dialogBody img.share-picture");
  await shown.decode().catch(() => undefined);
  await frames();
  await settled();
  report(
    `picture=${shown.complete} ${shown.naturalWidth}x${shown.naturalHeight} ${shown.getBoundingClientRect().width}`,
  );
  await shot("share-dialog");
  const save = document.querySelector<HTMLButtonElement>('[data-share="save"]')!;
  for (let i = 1; i <= 2; i++) {
    const answer = shellAnswer();
    save.click();
    report(`save${i}=` + (await answer));
  }
  report("button=" + save.textContent);
  // The dialog says where the last picture went, the shell's folder and file name as they are (the shell tells
  // the page before it reports the download finished).
  const shownPath = document.querySelector("#dialogBody .share-saved .share-path")?.textContent ?? "none";
  report("saved-shown=" + shownPath.slice(shownPath.lastIndexOf("/") + 1));
  await frames();
  await shot("share-saved");
  (document.getElementById("dialog") as HTMLDialogElement).close();
  document.getElementById("giftButton")!.click();
  const input = await appeared<HTMLTextAreaElement>("#giftInput");
  await frames();
  await shot("gift-dialog");
  const [id, age] = generatedTierKeys[3]!.split(":").map(Number) as [number, number];
  input.value = gifts.encode(id, age, 0);
  document.querySelector<HTMLButtonElement>('[data-gift="claim"]')!.click();
  // Reported once shown; were it never shown, the shell's deadline ends the run without this line.
  await appeared('[data-gift="confirm"]');
  report("preview=shown");
  await frames();
  await shot("gift-preview");
  report("done");
}

const watch = new MutationObserver(() => {
  if (document.documentElement.dataset.giftsReady === undefined) return;
  watch.disconnect();
  run().catch((error) => report("error=" + String(error)));
});
watch.observe(document.documentElement, { attributes: true, attributeFilter: ["data-gifts-ready"] });
