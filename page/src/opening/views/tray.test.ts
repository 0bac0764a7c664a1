import assert from "node:assert/strict";
import { beforeEach, describe, test } from "node:test";
import { startDrawState } from "../../../test-support/drawState";
import { ElementStandIn } from "../../../test-support/elementStandIn";
import { ManualClock } from "../../../test-support/packArtDoubles";
import { watchSaves } from "../../../test-support/saveWatch";
import { connectTearStandIns } from "../../../test-support/tearStandIns";
import { packLabel } from "../../draw/catalogue";
import { pendingCard } from "../../draw/packDraw";
import { drawPendingPack } from "../../game/drawing";
import { textPatterns } from "../../i18n/patterns";
import { reservedPacks, resetInterfaceState } from "../../shell/uiState";
import { gameState } from "../../state/gameState";
import { resetTearState } from "./tear";
import {
  availablePackCount,
  connectTray,
  currentPackOwned,
  formatPackCount,
  ownedPackKeys,
  syncCurrentPack,
  trayChoice,
} from "./tray";

/** The batch button's updates the tray asks for. */
let buttonUpdates = 0;

beforeEach(() => {
  resetInterfaceState();
  buttonUpdates = 0;
  connectTray({ updateBatchButton: () => void buttonUpdates++ });
});

describe("the owned packs", () => {
  test("in the order they came, the basic pack first, empty kinds left out", () => {
    startDrawState({ packs: { "gold:1": 1, "rare:1": 0, "base:5": 2, "base:1": 3 }, baseLimited: true });
    gameState.packs["rare:1"] = 0;
    assert.deepEqual(ownedPackKeys(), ["base:1", "gold:1", "base:5"]);
  });

  test("packs still flying from a chest are counted as owned but not shown as available", () => {
    startDrawState({ packs: { "base:1": 1, "gold:1": 2 }, currentPack: "gold:1", baseLimited: true });
    reservedPacks.set("gold:1", 2);
    reservedPacks.set("base:1", 5);
    assert.equal(availablePackCount("gold:1"), 0);
    assert.equal(availablePackCount("base:1"), 0, "never below 0");
    assert.equal(availablePackCount("mega:10"), 0);
    assert.equal(formatPackCount("gold:1"), "×0");
    assert.equal(currentPackOwned(), true, "the tear may still open it");
    reservedPacks.set("gold:1", 1);
    assert.equal(formatPackCount("gold:1"), "×1");
  });

  test("a used-up current pack is replaced by the next owned one, saved once", () => {
    let saves = 0;
    const unwatch = watchSaves(() => void saves++);
    try {
      startDrawState({ packs: { "gold:1": 1, "base:1": 2 }, currentPack: "gold:1", baseLimited: true });
      delete gameState.packs["gold:1"];
      syncCurrentPack();
      assert.equal(gameState.currentPack, "base:1");
      assert.equal(saves, 1);
      syncCurrentPack();
      assert.equal(saves, 1, "nothing to change, nothing saved");
    } finally {
      unwatch();
    }
  });
});

test("a tray pack's accessible name is in the form the translations know", () => {
  startDrawState();
  const form = textPatterns.find(([key]) => key === "packN")![1];
  for (const [key, label] of [
    ["base:5", "基础包 5张"],
    ["rare:1", "稀有包 1张"],
    ["nowhere:10", "基础包 10张"],
  ] as const) {
    assert.equal(packLabel(key), label);
    assert.match(label, form);
  }
});

test("a swap with a drawn card stores the new pack and the parked card in one save", () => {
  const clock = new ManualClock();
  resetTearState();
  connectTearStandIns(clock, { reducedMotion: () => true });
  // The tray button the player clicks: no canvas, so the swap is not animated.
  class Element extends ElementStandIn {}
  const button = Object.assign(new Element(), {
    dataset: { pack: "gold:1" } as Record<string, string>,
    closest: () => button,
    querySelector: () => null,
  });
  const saved: { current: string; pending: string | null; parked: string[] }[] = [];
  const elementBefore = Object.getOwnPropertyDescriptor(globalThis, "Element");
  Object.defineProperty(globalThis, "Element", { value: Element, configurable: true, writable: true });
  const unwatch = watchSaves(
    () =>
      void saved.push({
        current: gameState.currentPack,
        pending: gameState.pending?.pack ?? null,
        parked: Object.keys(gameState.parked ?? {}),
      }),
  );
  try {
    startDrawState({ packs: { "base:1": 3, "gold:1": 1 }, baseLimited: true });
    drawPendingPack();
    assert.ok(pendingCard, "a card is drawn for the basic pack");
    saved.length = 0;
    trayChoice({ target: button } as unknown as Event);
    assert.deepEqual(saved, [{ current: "gold:1", pending: null, parked: ["base:1"] }]);
    assert.equal(button.dataset.pack, "base:1", "the button now stands for the pack that left");
    assert.ok(buttonUpdates > 0, "the batch button follows the current pack");
  } finally {
    unwatch();
    if (elementBefore) Object.defineProperty(globalThis, "Element", elementBefore);
    else delete (globalThis as { Element?: unknown }).Element;
    resetTearState();
  }
});
