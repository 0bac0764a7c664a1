// Injected at document start by bench/opening_shell.sh: a player with packs of
// ten cards (an older stored save, which the page takes over at its start)
// opens one pack after another from the home screen. For each it reports the
// time from the tap to the result screen and the longest gap between two
// animation frames meanwhile (WebKit has no long-task timing: a task that
// holds the page's thread shows as a gap), and before each tap the longest
// gap of the idle home screen over as long. Reports "figure=NAME|VALUE" lines
// to the test shell, then "done".
(() => {
  const rounds = 5;
  localStorage.setItem("kindred-author-note-2026-12-03", "seen");
  if (localStorage.getItem("kindred-vault-pixel-2") === null) {
    const stored = { keys: ["5:12"], draws: 3, guideSeen: true, baseLimited: true, packs: { "base:10": rounds + 2 }, currentPack: "base:10" };
    localStorage.setItem("kindred-vault-pixel-2", JSON.stringify(stored));
  }
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  let longestGap = 0;
  let lastFrame = 0;
  const frame = (time) => {
    if (lastFrame > 0) longestGap = Math.max(longestGap, time - lastFrame);
    lastFrame = time;
    requestAnimationFrame(frame);
  };
  const until = async (test, what) => {
    for (let i = 0; i < 6000; i++) {
      if (test()) return;
      await pause(20);
    }
    throw new Error("gave up waiting for " + what);
  };
  // A level reached on the way shows its dialog over the home screen: the player
  // closes it before the next pack, and so does the probe.
  const packInReach = () =>
    until(() => {
      const dialog = document.getElementById("levelDialog");
      if (dialog && !dialog.hidden) document.getElementById("levelDialogOk")?.click();
      const pouch = document.getElementById("pouch");
      const box = pouch.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return hit !== null && pouch.contains(hit);
    }, "the pack within reach");
  // The pack is tapped as the player taps it (the test shell's "click-at"): a
  // script's click() is no gesture, and would start no sound.
  const tapToResult = () =>
    new Promise((done) => {
      const view = document.getElementById("resultView");
      let start = performance.now();
      document.addEventListener(
        "pointerdown",
        () => {
          start = performance.now();
          longestGap = 0;
        },
        { capture: true, once: true },
      );
      new MutationObserver((_, observer) => {
        if (view.hidden) return;
        observer.disconnect();
        done(performance.now() - start);
      }).observe(view, { attributes: true, attributeFilter: ["hidden"] });
      const box = document.getElementById("pouch").getBoundingClientRect();
      report(`click-at=${Math.round(box.left + box.width / 2)},${Math.round(box.top + box.height / 2)}`);
    });
  const run = async () => {
    await until(() => document.documentElement.dataset.kindredReady === "true", "the page");
    await until(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0, "the 3D pack");
    await pause(2500);
    requestAnimationFrame(frame);
    for (let round = 1; round <= rounds; round++) {
      await packInReach();
      longestGap = 0;
      await pause(1400);
      report(`figure=idle longest frame gap ${round}|${longestGap.toFixed(1)}`);
      longestGap = 0;
      const ms = await tapToResult();
      report(`figure=opening longest frame gap ${round}|${longestGap.toFixed(1)}`);
      report(`figure=tap to result ${round}|${ms.toFixed(1)}`);
      document.getElementById("resultBack").click();
      await until(() => !document.getElementById("homeView").hidden, "the home screen");
      await pause(600);
    }
  };
  run()
    .catch((error) => report("error=" + (error && error.message ? error.message : String(error))))
    .finally(() => report("done"));
})();
