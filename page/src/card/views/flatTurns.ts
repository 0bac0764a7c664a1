// A card that turns where 3D transforms are drawn flat (see drawsFlat3d):
// nothing hides its face while it is turned away, so its reveal spins would
// show the face mirrored where the card's back belongs. While one of its turns
// runs, the card is marked "back-facing" in each frame its body is drawn
// mirrored; the style then shows the back (or the plain stock) instead of the
// face, as composed layers do by hiding back faces.

import { mirroredWhenFlat } from "../../lib/flatTransform";

/** The card body's animations that turn it about its vertical axis. */
const turns = new Set(["reveal-soft-flip", "reveal-float-spin", "reveal-bloom-spin", "batch-flip"]);

/** Follows the turns of the card bodies inside `card` (the result card), marking `card` while one shows its back. */
export function followFlatTurns(card: HTMLElement): void {
  const turning = new Set<Element>();
  let frame = 0;
  const mark = (): void => {
    frame = 0;
    let back = false;
    for (const body of turning) {
      // A body replaced mid-turn (the next card written over it) sends its end to nobody: it is dropped here.
      if (body.isConnected) back ||= mirroredWhenFlat(getComputedStyle(body).transform);
      else turning.delete(body);
    }
    card.classList.toggle("back-facing", back);
    if (turning.size > 0) frame = requestAnimationFrame(mark);
  };
  card.addEventListener("animationstart", (event) => {
    if (!turns.has(event.animationName) || !(event.target instanceof Element)) return;
    turning.add(event.target);
    if (frame === 0) mark();
  });
  const ended = (event: AnimationEvent): void => {
    if (!turns.has(event.animationName) || !(event.target instanceof Element)) return;
    turning.delete(event.target);
    if (turning.size > 0) return;
    cancelAnimationFrame(frame);
    frame = 0;
    card.classList.remove("back-facing");
  };
  card.addEventListener("animationend", ended);
  card.addEventListener("animationcancel", ended);
}
