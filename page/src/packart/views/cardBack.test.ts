import assert from "node:assert/strict";
import { test } from "node:test";
import { TrackingCanvas } from "../../../test-support/trackingCanvas";
import { setEarthCanvasMaker } from "../../portrait/views/earth";
import { cardBackHeight, cardBackSteps, cardBackWidth, drawCardBack } from "./cardBack";

test("the card back: 735 stars, two frames, the glow and a globe of radius .26w in the middle", () => {
  setEarthCanvasMaker(() => new TrackingCanvas(1024, 512) as never);
  try {
    const canvas = new TrackingCanvas(cardBackWidth, cardBackHeight);
    drawCardBack(canvas);
    const context = canvas.context;
    assert.equal(context.named("arc").length, 735);
    const u = cardBackWidth / 100;
    assert.deepEqual(
      context.named("strokeRect").map((call) => [call.args, call.state.lineWidth]),
      [
        [[5 * u, 5 * u, cardBackWidth - 10 * u, cardBackHeight - 10 * u], 1.1 * u],
        [[7.4 * u, 7.4 * u, cardBackWidth - 14.8 * u, cardBackHeight - 14.8 * u], 0.35 * u],
      ],
    );
    const [globe] = context.named("drawImage");
    const r = 0.26 * cardBackWidth;
    assert.deepEqual(globe!.args.slice(1), [cardBackWidth / 2 - r, cardBackHeight / 2 - r]);
    assert.equal((globe!.args[0] as TrackingCanvas).width, Math.ceil(2 * r));
    assert.equal(context.calls.at(-1), globe, "the globe is drawn last");
  } finally {
    setEarthCanvasMaker(null);
  }
});

test("painted a step at a time, the card back makes the same calls in the same order, each step at most one fill of the whole card", () => {
  setEarthCanvasMaker(() => new TrackingCanvas(1024, 512) as never);
  try {
    const atOnce = new TrackingCanvas(cardBackWidth, cardBackHeight);
    drawCardBack(atOnce);
    const stepped = new TrackingCanvas(cardBackWidth, cardBackHeight);
    const steps = cardBackSteps(stepped);
    const wholeFills: number[] = [];
    let seen = 0;
    for (let done = false; !done; ) {
      done = steps.next().done === true;
      const calls = stepped.context.calls.slice(seen);
      seen = stepped.context.calls.length;
      wholeFills.push(
        calls.filter(
          (call) => call.name === "fillRect" && call.args[2] === cardBackWidth && call.args[3] === cardBackHeight,
        ).length,
      );
    }
    const shape = (canvas: TrackingCanvas) => canvas.context.calls.map((call) => [call.name, call.args, call.state]);
    assert.deepEqual(shape(stepped), shape(atOnce));
    assert.ok(wholeFills.length > 4, `${wholeFills.length} steps`);
    assert.ok(Math.max(...wholeFills) <= 1, `whole-card fills a step: ${wholeFills.join(" ")}`);
  } finally {
    setEarthCanvasMaker(null);
  }
});
