// Probe for the opening road in the desktop shell: a new player drags the
// seal of the home pack half way (a picture), then to the end; the card is
// shown on the result screen (a picture) and the stored progress holds it.
// With window.roadPictures set (a run that takes pictures for people), each
// "shot-*" report is the script's cue to take a picture: the probe lets the
// scene settle before it and leaves the script time after it. Without it the
// probe goes straight on; no check depends on those pauses.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  // Time for the test script to take a picture after its cue (a loaded machine takes seconds).
  const shotTime = 6000;
  const shot = async (name, settle) => {
    if (!window.roadPictures) return;
    await pause(settle);
    report("shot-" + name);
    await pause(shotTime);
  };
  const until = async (test, what) => {
    for (let i = 0; i < 6000; i++) {
      const value = await test();
      if (value) return value;
      await pause(20);
    }
    throw new Error("gave up waiting for " + what);
  };
  const storedHead = () =>
    new Promise((resolve, reject) => {
      const open = indexedDB.open("kindred-vault-pixel-2-compact");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains("state")) {
          db.close();
          resolve(undefined);
          return;
        }
        const request = db.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
        request.onsuccess = () => {
          db.close();
          resolve(request.result);
        };
        request.onerror = () => reject(request.error);
      };
    });
  try {
    await until(() => document.documentElement.dataset.kindredReady === "true", "the page");
    await until(() => document.querySelector("#pileCount:not([hidden])"), "the pile count");
    // The big pack's renderer starts after the page is ready; the pictures wait for it.
    await until(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0, "the 3D pack");
    await shot("home", 1500);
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
    send("pointermove", x + 10);
    const pending = await until(async () => (await storedHead())?.raw?.pending, "the stored pending draw");
    report("pending-stored=" + (pending.cards.length === 1 ? "yes" : "no"));
    for (let step = 1; step <= 5; step++) {
      send("pointermove", x + (0.5 * travel * step) / 5);
      await pause(30);
    }
    const wrap = document.getElementById("packWrap");
    await until(() => wrap.classList.contains("torn"), "the torn seal");
    // The ribbons' canvas lies over the column that clips it, no wider, at the pixel ratio it draws at (at most 2).
    const ribbons = document.getElementById("ribbons");
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    await until(() => ribbons.width > 0 && ribbons.width === Math.round(ribbons.clientWidth * ratio), "the ribbons");
    const drawn = ribbons.getBoundingClientRect();
    const column = document.querySelector(".frame > main").getBoundingClientRect();
    const fits = Math.abs(drawn.left - column.left) < 0.5 && Math.abs(drawn.width - column.width) < 0.5;
    report("ribbons-box=" + (fits ? "the column" : `${drawn.left} ${drawn.width} over ${column.left} ${column.width}`));
    await shot("half", 400);
    send("pointermove", x + travel + 10);
    send("pointerup", x + travel + 10);
    await until(() => !document.getElementById("resultView").hidden, "the result screen");
    const serial = document.querySelector("#personCard .serial")?.textContent ?? "";
    const number = String(Number(serial.replace(/\D/g, "")));
    report("result-shown=" + (number === pending.cards[0].split(":")[0] ? "the stored card" : "another card"));
    await shot("result", 2500);
    const head = await until(async () => {
      const h = await storedHead();
      return h && h.raw.draws === 1 ? h : null;
    }, "the stored opening");
    report("stored-draws=" + head.raw.draws);
    report("stored-keys=" + head.keyCount);
    report("stored-pending=" + String(head.raw.pending));
    report("stored-packs=" + head.raw.packs["base:1"]);
    document.getElementById("resultBack").click();
    document.getElementById("againButton").click();
    await until(() => !document.getElementById("homeView").hidden, "the home screen");
    report("home-again=" + document.getElementById("pileCount").textContent);
    report("done");
  } catch (error) {
    report("error=" + (error && error.message ? error.message : String(error)));
    report("done");
  }
})();
