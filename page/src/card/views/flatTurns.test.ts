import assert from "node:assert/strict";
import { test } from "node:test";
import { followFlatTurns } from "./flatTurns";

const turnedAway = "matrix3d(-0.9, 0, 0.4, 0, 0, 1, 0, 0, -0.4, 0, -0.9, 0, 0, 0, 0, 1)";
const facing = "matrix3d(0.9, 0, -0.4, 0, 0, 1, 0, 0, 0.4, 0, 0.9, 0, 0, 0, 0, 1)";

/** The browser globals the follower uses, for the length of `body`: frames run when the test says. */
function withPage(body: (frames: { run(): void; asked(): number }) => void): void {
  const names = ["Element", "requestAnimationFrame", "cancelAnimationFrame", "getComputedStyle"] as const;
  const saved = names.map((name) => Object.getOwnPropertyDescriptor(globalThis, name));
  let queue: (() => void)[] = [];
  class FakeElement extends EventTarget {
    isConnected = true;
    transform = "none";
  }
  const set = (name: string, value: unknown) =>
    Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
  set("Element", FakeElement);
  set("requestAnimationFrame", (callback: () => void) => queue.push(callback));
  set("cancelAnimationFrame", (id: number) => {
    queue[id - 1] = () => {};
  });
  set("getComputedStyle", (element: FakeElement) => ({ transform: element.isConnected ? element.transform : "" }));
  try {
    body({
      run: () => {
        const due = queue;
        queue = [];
        for (const callback of due) callback();
      },
      asked: () => queue.length,
    });
  } finally {
    names.forEach((name, i) => {
      const descriptor = saved[i];
      if (descriptor) Object.defineProperty(globalThis, name, descriptor);
      else delete (globalThis as Record<string, unknown>)[name];
    });
  }
}

function turnEvent(type: string, target: EventTarget, name = "reveal-float-spin"): Event {
  const event = new Event(type);
  Object.defineProperties(event, { animationName: { value: name }, target: { value: target } });
  return event;
}

test("a turn marks the card while its body is turned away, and stops following it when it ends or goes", () => {
  withPage((frames) => {
    const Fake = globalThis.Element as unknown as new () => EventTarget & { isConnected: boolean; transform: string };
    const classes = new Set<string>();
    const card = Object.assign(new EventTarget(), {
      classList: {
        toggle: (name: string, on: boolean) => (on ? classes.add(name) : classes.delete(name)),
        remove: (name: string) => classes.delete(name),
      },
    }) as unknown as HTMLElement;
    followFlatTurns(card);

    const body = new Fake();
    body.transform = turnedAway;
    card.dispatchEvent(turnEvent("animationstart", body));
    assert.ok(classes.has("back-facing"), "marked from the turn's first frame");
    body.transform = facing;
    frames.run();
    assert.ok(!classes.has("back-facing"));
    card.dispatchEvent(turnEvent("animationend", body));
    frames.run();
    assert.equal(frames.asked(), 0, "no frame asked for once the turn has ended");

    // Another animation of the card (its sway) is not followed.
    card.dispatchEvent(turnEvent("animationstart", body, "card-sway"));
    assert.equal(frames.asked(), 0);

    // The next card written over a body mid-turn: its end reaches nobody, and the follower lets it go.
    const replaced = new Fake();
    replaced.transform = turnedAway;
    card.dispatchEvent(turnEvent("animationstart", replaced));
    assert.ok(classes.has("back-facing"));
    replaced.isConnected = false;
    frames.run();
    assert.ok(!classes.has("back-facing"));
    frames.run();
    assert.equal(frames.asked(), 0, "no frame asked for once the body has gone");
  });
});
