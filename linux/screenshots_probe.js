// Plays the game for the software centres' screenshots (linux/screenshots.sh):
// the home screen with its pack, a card just opened, and the binder after
// three packs. Each "shot-*" report is the script's cue to take the window's
// picture; the probe waits a while before it goes on.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  const shotTime = 5000;
  const until = async (test, what) => {
    for (let i = 0; i < 6000; i++) {
      if (test()) return;
      await pause(20);
    }
    throw new Error("gave up waiting for " + what);
  };
  // The big pack appears over some frames after its renderer has started.
  const frames = (count) =>
    new Promise((done) => {
      const next = () => (--count > 0 ? requestAnimationFrame(next) : done());
      requestAnimationFrame(next);
    });
  const shot = async (name) => {
    report("shot-" + name);
    await pause(shotTime);
  };
  // Tears the home pack's seal with a drag, as a player does, and waits for the card.
  const openPack = async () => {
    await until(() => !document.getElementById("homeView").hidden, "the home screen");
    await until(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0, "the 3D pack");
    await pause(1500);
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
    for (let step = 1; step <= 10; step++) {
      send("pointermove", x + ((travel + 10) * step) / 10);
      await pause(30);
    }
    send("pointerup", x + travel + 10);
    await until(() => !document.getElementById("resultView").hidden, "the result screen");
    await pause(2500);
  };
  try {
    await until(() => document.documentElement.dataset.kindredReady === "true", "the page");
    await until(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0, "the 3D pack");
    await frames(90);
    await pause(1500);
    await shot("home");
    await openPack();
    await shot("card");
    for (let pack = 2; pack <= 3; pack++) {
      document.getElementById("againButton").click();
      await openPack();
    }
    document.getElementById("binderButton").click();
    await until(() => !document.getElementById("binderView").hidden, "the binder");
    await pause(2500);
    await shot("binder");
    report("done");
  } catch (error) {
    report("error=" + (error && error.message ? error.message : String(error)));
    report("done");
  }
})();
