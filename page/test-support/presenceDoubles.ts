// The presence state on a test's clock: the loops' tests make the player go
// elsewhere and come back without a page.

import { initPresence } from "../src/lib/presence";

export interface PresenceClock {
  time: number;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
}

/** Starts presence on `clock`, counting time without input everywhere unless `counts` says otherwise. */
export function presenceOn(clock: PresenceClock, options: { counts?: () => boolean; hasFocus?: boolean } = {}): void {
  initPresence(
    {
      now: () => clock.time,
      setTimer: clock.setTimer,
      clearTimer: clock.clearTimer,
      untouchedCounts: options.counts ?? (() => true),
    },
    options.hasFocus ?? true,
  );
}

/** Back to a player always present, the motion on the page clock (as before the page connects presence). */
export function presenceAlways(): void {
  initPresence({ now: () => 0, setTimer: () => 0, clearTimer: () => {}, untouchedCounts: () => false });
}
