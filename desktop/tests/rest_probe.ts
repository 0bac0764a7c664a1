// Probe of the shell's rest test, injected at document start: counts the
// animation frames the page asks for (its own requests, not this probe's,
// whose waits are timers), then has the shell take the window's focus away
// and give it back. The page stops asking once its motion has come to rest,
// and asks again when the focus returns.
import { gameReady, report, runProbe, until } from "./probe_lib";

let asked = 0;
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => {
  asked++;
  return request(callback);
};

/** Resolves once the page has asked for no frame for `ms` (looking every 20 ms); gives up after `seconds`. */
async function quietFor(ms: number, what: string, seconds: number): Promise<void> {
  let since = performance.now();
  let seen = asked;
  await until(() => {
    if (asked !== seen) {
      seen = asked;
      since = performance.now();
    }
    return performance.now() - since >= ms;
  }, what, seconds);
}

/** Resolves once the page has asked for `count` more frames. */
async function askedMore(count: number, what: string): Promise<void> {
  const from = asked;
  await until(() => asked - from >= count, what);
}

runProbe(async () => {
  await gameReady();
  await until(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0, "the 3D pack");
  // A pointer move, so that the minute without input (a slow start may have used it up) is not what rests the
  // page below: the wait for the rest is far shorter than a minute.
  window.dispatchEvent(new PointerEvent("pointermove"));
  await askedMore(25, "the home screen's motion asking for frames");
  report("present=moving");
  report("unfocus-window");
  await until(() => !document.hasFocus(), "the window to lose its focus", 20);
  // The motion eases to rest within about a second; two seconds without a frame asked for is a page at rest
  // (present, the pack alone asks 25 times a second).
  await quietFor(2000, "the page to stop asking for frames while the window has no focus", 20);
  report("unfocused=resting");
  report("focus-window");
  await until(() => document.hasFocus(), "the window to get its focus back");
  await askedMore(10, "the motion to ask for frames again with the focus back");
  report("focused=moving");
  report("done");
});
