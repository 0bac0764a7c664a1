// Probe for the opening road in the desktop shell: a new player drags the
// seal of the home pack half way (a picture), then to the end; the card is
// shown on the result screen (a picture) and the stored progress holds it.
// With window.roadPictures set (a run that takes pictures for people), each
// "shot-*" report is the script's cue to take a picture: the probe lets the
// scene settle before it and leaves the script time after it. Without it the
// probe goes straight on; no check depends on those pauses.
import { frames, gameReady, pause, report, runProbe, storedHead, until } from "./probe_lib";

const pictures = (window as { roadPictures?: boolean }).roadPictures === true;
// Time for the test script to take a picture after its cue (a loaded machine takes seconds).
const shotTime = 6000;
const shot = async (name: string, settle: number) => {
  if (!pictures) return;
  await pause(settle);
  report("shot-" + name);
  await pause(shotTime);
};
const element = (id: string) => document.getElementById(id)!;

runProbe(async () => {
  await gameReady();
  await until(() => document.querySelector("#pileCount:not([hidden])"), "the pile count");
  // The big pack's renderer starts after the page is ready; the pictures wait for it.
  await until(() => performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0, "the 3D pack");
  await shot("home", 1500);
  const pouch = element("pouch");
  const box = pouch.getBoundingClientRect();
  const travel = Math.min(170, Math.max(92, box.width * 0.72));
  const x = box.left + 16;
  const y = box.top + box.height * 0.12;
  const send = (type: string, px: number) =>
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
  const pending = await until(async () => (await storedHead())?.raw.pending, "the stored pending draw");
  report("pending-stored=" + (pending.cards.length === 1 ? "yes" : "no"));
  for (let step = 1; step <= 5; step++) {
    send("pointermove", x + (0.5 * travel * step) / 5);
    // Each move lands in a frame of its own, as a hand's would.
    await frames(1);
  }
  const wrap = element("packWrap");
  await until(() => wrap.classList.contains("torn"), "the torn seal");
  // The ribbons' canvas lies over the column that clips it, no wider, at the pixel ratio it draws at (at most 2).
  const ribbons = element("ribbons") as HTMLCanvasElement;
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  await until(() => ribbons.width > 0 && ribbons.width === Math.round(ribbons.clientWidth * ratio), "the ribbons");
  const drawn = ribbons.getBoundingClientRect();
  const column = document.querySelector(".frame > main")!.getBoundingClientRect();
  const fits = Math.abs(drawn.left - column.left) < 0.5 && Math.abs(drawn.width - column.width) < 0.5;
  report("ribbons-box=" + (fits ? "the column" : `${drawn.left} ${drawn.width} over ${column.left} ${column.width}`));
  await shot("half", 400);
  send("pointermove", x + travel + 10);
  send("pointerup", x + travel + 10);
  await until(() => !element("resultView").hidden, "the result screen");
  const serial = document.querySelector("#personCard .serial")?.textContent ?? "";
  const number = String(Number(serial.replace(/\D/g, "")));
  report("result-shown=" + (number === pending.cards[0]!.split(":")[0] ? "the stored card" : "another card"));
  await shot("result", 2500);
  const head = await until(async () => {
    const h = await storedHead();
    return h && h.raw.draws === 1 ? h : null;
  }, "the stored opening");
  report("stored-draws=" + head.raw.draws);
  report("stored-keys=" + head.keyCount);
  report("stored-pending=" + String(head.raw.pending));
  report("stored-packs=" + head.raw.packs["base:1"]);
  element("resultBack").click();
  element("againButton").click();
  await until(() => !element("homeView").hidden, "the home screen");
  report("home-again=" + element("pileCount").textContent);
  report("done");
});
