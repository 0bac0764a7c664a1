import assert from "node:assert/strict";
import { test } from "node:test";
import { connection } from "./connection";

interface Clock {
  now(): number;
}

test("a connection throws, naming the interface and its connector, until something is connected", () => {
  const clock = connection<Clock>("ClockNeeds", "connectClock");
  assert.equal(clock.connected, false);
  assert.throws(() => clock.needs.now(), {
    message: "ClockNeeds is not connected: connectClock() has not been called",
  });
  clock.connect({ now: () => 1 });
  assert.equal(clock.connected, true);
  assert.equal(clock.needs.now(), 1);
  clock.connect({ now: () => 2 });
  assert.equal(clock.needs.now(), 2, "a later connection replaces the one before");
});
