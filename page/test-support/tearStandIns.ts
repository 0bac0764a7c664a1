// The tear's page for the pack opening's tests in Node: stand-in elements and
// a manual clock in place of the page's frames, timers and time; the tear is
// connected to the real opening and tray, as the start-up connects it.

import { openPack, recoverOpening } from "../src/opening/views/opening";
import { connectTear, setTearEnvironment } from "../src/opening/views/tear";
import { currentPackOwned, nudgeEmptyPile, traySwapBusy } from "../src/opening/views/tray";
import { ElementStandIn } from "./elementStandIn";
import type { ManualClock } from "./packArtDoubles";

export interface TearStandIns {
  packWrap?: ElementStandIn;
  pouch?: ElementStandIn;
  stage?: ElementStandIn;
  reducedMotion?: () => boolean;
  prepareFirstCard?: () => void;
}

/** Connects the tear to `clock` and to the given elements (a 200 × 280 pouch and blank ones where none is given). */
export function connectTearStandIns(clock: ManualClock, parts: TearStandIns = {}): void {
  connectTear({ openPack, recoverOpening, currentPackOwned, nudgeEmptyPile, traySwapBusy: () => traySwapBusy });
  setTearEnvironment(
    {
      packWrap: (parts.packWrap ?? new ElementStandIn()).asElement,
      pouch: (parts.pouch ?? new ElementStandIn(200, 280)).asElement,
      stage: (parts.stage ?? new ElementStandIn()).asElement,
      now: () => clock.time,
      requestFrame: clock.requestFrame,
      cancelFrame: clock.cancelFrame,
      setTimer: clock.setTimer,
      clearTimer: clock.clearTimer,
      reducedMotion: parts.reducedMotion ?? (() => false),
      prepareFirstCard: parts.prepareFirstCard ?? (() => {}),
    },
    false,
  );
}
