// Probe of the idle benchmarks (bench/idle_cpu.sh in the shell, bench/page/idle.mts
// in Chromium), injected at document start. `window.idleCase` names the case:
//   home      a new player's home screen
//   reduced   the same under reduced motion (set by the caller: the GTK setting
//             or Chromium's emulated media)
//   result    the result screen showing the first card (the seal torn by a drag)
//   binder    the binder of a player with 200 cards
//   market    the market screen
//   hidden    the home screen, then the window hidden (the shell hides it on "hide-window")
//   unfocused the home screen, then the window's focus given to another window (the shell does it on
//             "unfocus-window"; the shell only): the player in another application; settled 40 s later
//   untouched the home screen left a real minute (61 s) without input before it reports settled
//   floor     the test shell's trivial floor page
//   motion    the floor page with a 10 px square recoloured once per 40 ms step, as the game's
//             decorations step: the least that 25 changed frames a second cost
// It reports "settled ..." once the case is on screen, with what the page says of
// itself, and after that does nothing at all: the measured seconds are the page's.
// `window.idleStyle`, when set, is a style sheet added once the case has settled.
// With `window.idleSeconds` (IDLE_FRAMES=1) it also reports the animation frames of those seconds,
// asking for every frame to count them.
// Reports go to the shell's testReport handler, or to `window.idleReport` (Chromium).
(() => {
  const report = (text) =>
    window.idleReport ? window.idleReport(text) : window.webkit.messageHandlers.testReport.postMessage(text);
  const which = window.idleCase || "home";
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  const until = async (test, what) => {
    for (let i = 0; i < 3000; i++) {
      const value = test();
      if (value) return value;
      await pause(50);
    }
    throw new Error("gave up waiting for " + what);
  };
  // The author's letter would open over a returning player's page.
  try {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (which === "binder") {
      // 200 ordinary cards in the older local-storage form, which the first start migrates.
      const keys = [];
      for (let i = 0; i < 200; i++) keys.push(`${1000003 + i * 4999963}:${240 + (i % 50) * 6}`);
      const state = { keys, draws: 200, guideSeen: true, baseLimited: true, packs: { "base:1": 3 }, currentPack: "base:1", level: { lv: 20, charge: 0, tints: [] } };
      localStorage.setItem("kindred-vault-pixel-2", JSON.stringify(state));
    }
  } catch {
    // The floor's page has storage too; nothing else is expected to throw here.
  }
  const closeLevelUp = () => {
    const dialog = document.getElementById("levelDialog");
    if (dialog && !dialog.hidden) document.getElementById("levelDialogOk")?.click();
  };
  const dragSeal = async () => {
    const pouch = document.getElementById("pouch");
    const box = pouch.getBoundingClientRect();
    const travel = Math.min(170, Math.max(92, box.width * 0.72));
    const x = box.left + 16;
    const y = box.top + box.height * 0.12;
    const send = (type, px) =>
      pouch.dispatchEvent(
        new PointerEvent(type, {
          bubbles: true,
          cancelable: true,
          pointerId: 1,
          pointerType: "mouse",
          isPrimary: true,
          button: 0,
          buttons: type === "pointerup" ? 0 : 1,
          clientX: px,
          clientY: y,
        }),
      );
    send("pointerdown", x);
    for (let step = 1; step <= 8; step++) {
      send("pointermove", x + ((travel + 10) * step) / 8);
      await pause(40);
    }
    send("pointerup", x + travel + 10);
  };
  const run = async () => {
    await until(() => document.documentElement?.dataset.kindredReady === "true", "the page");
    if (which === "floor") return;
    if (which === "motion") {
      // Nothing but the frames: a square too small to cost any painting, changed in the first frame of each step.
      const square = Object.assign(document.createElement("div"), { id: "idleSquare" });
      square.style.cssText = "position:fixed;left:8px;top:8px;width:10px;height:10px";
      document.body.append(square);
      let shade = 0;
      const step = () =>
        setTimeout(() => requestAnimationFrame(() => {
          shade = (shade + 1) % 64;
          square.style.backgroundColor = `rgb(${128 + shade} 90 160)`;
          step();
        }), 40 - (performance.now() % 40));
      step();
      return;
    }
    await until(
      () => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0 || which === "reduced",
      "the 3D pack",
    );
    // Trophies of a stored collection may raise the level at start: those dialogs are closed.
    for (let i = 0; i < 10; i++) {
      closeLevelUp();
      await pause(100);
    }
    if (which === "result") {
      await dragSeal();
      await until(() => !document.getElementById("resultView").hidden, "the result screen");
    } else if (which === "binder") {
      document.getElementById("binderButton").click();
      await until(() => document.querySelectorAll("#binderList > *").length > 0, "the binder's tiles");
    } else if (which === "market") {
      document.getElementById("marketButton").click();
      await until(() => !document.getElementById("marketView").hidden, "the market");
    } else if (which === "unfocused") {
      if (window.idleReport) throw new Error("the unfocused case is the shell's: a browser's page keeps its focus");
      report("unfocus-window");
      await until(() => !document.hasFocus(), "the window to lose its focus");
      // The draw's famous index is built in slices after the start (a task every 40 ms, for up to half a minute
      // on a loaded machine): the case is measured after it, as the untouched case is, not beside it.
      await pause(40_000);
    } else if (which === "untouched") {
      // The page's clock is not moved: a real minute passes without input (the probe sends none).
      await pause(61_000);
    }
    for (let i = 0; i < 10; i++) {
      closeLevelUp();
      await pause(100);
    }
  };
  run().then(
    () => {
      // An experiment's rules over the page's own (IDLE_STYLE): what a change would save, measured before making it.
      if (window.idleStyle) document.head.append(Object.assign(document.createElement("style"), { textContent: window.idleStyle }));
      const reduced = matchMedia("(prefers-reduced-motion: reduce)").matches;
      const screen = document.body?.dataset.screen ?? "-";
      report(
        `settled case=${which} screen=${screen} reduced-motion=${reduced} visibility=${document.visibilityState} focus=${document.hasFocus()}`,
      );
      // The page's animation frames over the measured seconds (they begin 10 s after this report): a frame
      // count far below the display's 60 (or the decorations' 25) says the composition does not keep up and
      // the processor time measured is what the machine had left, not what the page would take.
      if (window.idleSeconds > 0) {
        setTimeout(() => {
          let frames = 0;
          const begin = performance.now();
          const count = () => {
            frames++;
            if (performance.now() - begin < window.idleSeconds * 1000) requestAnimationFrame(count);
            else report(`frames=${frames} in ${Math.round(performance.now() - begin)} ms`);
          };
          requestAnimationFrame(count);
        }, 10000);
      }
      if (which === "hidden") {
        report("hide-window");
        document.addEventListener("visibilitychange", () => report("visibility=" + document.visibilityState));
      }
    },
    (error) => report("error=" + (error?.message ?? String(error))),
  );
})();
