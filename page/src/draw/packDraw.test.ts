import assert from "node:assert/strict";
import { after, beforeEach, describe, test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { scriptDraw, unscriptDraw } from "../../test-support/scriptedRandom";
import { confirmTypedName, drawPendingPack, parkPending } from "../game/drawing";
import { jsonClone } from "../lib/values";
import { cardFromKey } from "../people/card";
import { wishById } from "../people/wishes";
import { cardKeyOf } from "../state/cardKey";
import { gameState, parkedLimit } from "../state/gameState";
import { packCatalogue } from "./catalogue";
import { replaceChance } from "./chance";
import {
  collectCard,
  drawPack,
  pendingCard,
  pendingTopTier,
  prerollRest,
  readPendingCard,
  setTypedName,
  typedName,
} from "./packDraw";

beforeEach(() => {
  scriptDraw([], 17);
  startDrawState();
});
after(() => unscriptDraw());

/** Everything a pre-draw must leave as it found it. */
function progressOf() {
  return {
    length: gameState.keys.length,
    keys: [...gameState.keys],
    wishes: { ...gameState.cardWishes },
    history: [...gameState.wishHistory],
    drama: jsonClone(gameState.drama),
    urPity: gameState.urPity,
  };
}

/** A card key the player is given, as if collected long ago. */
function own(key: string, wishId?: number): void {
  gameState.keys.push(key);
  if (wishId !== undefined) gameState.cardWishes[key] = wishId;
}

describe("drawPack", () => {
  test("a new player's first pack is tier N", () => {
    for (const seed of [1, 2, 3]) {
      startDrawState();
      scriptDraw([], seed);
      gameState.level = { lv: 300, charge: 0 };
      assert.equal(drawPack("base:1").person.tier, 0, `seed ${seed}`);
    }
  });

  test("a famous pack's queue is the storyline's own, unchanged, and its card may be owned", () => {
    gameState.draws = 5;
    const drama = { left: [2, 5], targets: [6, 9], queue: ["1:0"] };
    const result = drawPack("goldFamous:1", drama as never);
    assert.ok(result.person.historical);
    assert.deepEqual(result.queue, ["1:0"]);
    assert.notEqual(result.queue, drama.queue);
  });
});

describe("the UR swap", () => {
  test("a drawn UR turns into an unowned special card; with both owned the UR stays", () => {
    gameState.draws = 5;
    gameState.level = { lv: 150, charge: 0 };
    // A full UR pity makes the tier UR; a constant low draw takes every chance, the swap's included.
    gameState.urPity = 500;
    replaceChance({ ordinary: () => 0.01, secure: () => 0.5 });
    const first = drawPack("base:1").person;
    assert.equal(cardKeyOf(first), "1635859085:480");
    own("1635859085:480");
    assert.equal(cardKeyOf(drawPack("base:1").person), "4469487301:840");
    own("4469487301:840");
    const kept = drawPack("base:1").person;
    assert.equal(kept.tier, 4);
    assert.ok(!["1635859085:480", "4469487301:840"].includes(cardKeyOf(kept)));
  });
});

describe("collectCard", () => {
  test("stores a wish only when it differs from the card's own, and removes a stale one", () => {
    const card = cardFromKey("123456789:400");
    const other = wishById.find((w) => w !== null && w.id !== card.wishId && w.kind === card.wishKind);
    own(cardKeyOf(card), other?.id ?? 1);
    collectCard(gameState, card, []);
    assert.equal(gameState.keys.length, 1, "a card already owned is not added twice");
    assert.equal(Object.hasOwn(gameState.cardWishes, cardKeyOf(card)), false);
    assert.equal(gameState.wishHistory.at(-1), card.wishId);
    if (other) {
      collectCard(gameState, { ...card, wishId: other.id }, ["5:0"]);
      assert.equal(gameState.cardWishes[cardKeyOf(card)], other.id);
    }
    assert.deepEqual((gameState.drama as { queue: string[] }).queue, other ? ["5:0"] : []);
  });
});

describe("prerollRest", () => {
  test("draws count − 1 cards and leaves the progress exactly as it was", () => {
    gameState.draws = 3;
    const first = drawPack("base:10").person;
    const mark = progressOf();
    const rest = prerollRest(first, [], "base:10");
    assert.equal(rest.length, 9);
    for (const entry of rest) assert.equal(cardFromKey(entry.key).tier, entry.tier);
    assert.equal(new Set([cardKeyOf(first), ...rest.map((r) => r.key)]).size, 10, "the pack's cards are distinct");
    assert.deepEqual(progressOf(), mark);
    assert.deepEqual(prerollRest(first, [], "base:1"), []);
  });

  test("puts everything back also when a draw throws half-way, and the error goes on", () => {
    gameState.draws = 3;
    const first = drawPack("base:5").person;
    // The first card is owned already, with another stored wish: collecting it again rewrites that wish.
    own(cardKeyOf(first), first.wishId + 1);
    gameState.urPity = 7;
    gameState.level = { lv: 150, charge: 0 };
    const mark = progressOf();
    let calls = 0;
    replaceChance({
      ordinary: () => {
        if (++calls > 40) throw new Error("source gone");
        return 0.3;
      },
    });
    try {
      assert.throws(() => prerollRest(first, ["1:0"], "base:5"), /source gone/);
    } finally {
      scriptDraw();
    }
    assert.ok(calls > 40, "the draw failed inside the pre-draw");
    assert.deepEqual(progressOf(), mark);
  });
});

describe("pending and parked draws", () => {
  test("switching A → B → A restores A's draw unchanged and parks it again under A only", () => {
    gameState.draws = 2;
    gameState.currentPack = "base:3";
    drawPendingPack();
    const drawA = jsonClone(gameState.pending);
    assert.equal(drawA?.rest?.length, 2);
    assert.equal(pendingTopTier(), Math.max(pendingCard!.tier, ...drawA!.rest!.map((r) => r.tier)));
    gameState.currentPack = "rare:1";
    drawPendingPack();
    assert.deepEqual(Object.keys(gameState.parked), ["base:3"]);
    assert.equal(gameState.pending?.pack, "rare:1");
    gameState.currentPack = "base:3";
    drawPendingPack();
    assert.deepEqual(gameState.pending, drawA);
    assert.deepEqual(pendingCard, readPendingCard());
    assert.deepEqual(Object.keys(gameState.parked), ["rare:1"]);
    gameState.currentPack = "rare:1";
    parkPending();
    assert.deepEqual(Object.keys(gameState.parked).sort(), ["base:3", "rare:1"]);
    assert.equal(pendingCard, null);
    assert.equal(gameState.pending, null);
  });

  test("a name draw keeps its name through a switch, and the name comes back with it", () => {
    gameState.currentPack = "past:1";
    setTypedName("Alice");
    drawPendingPack();
    const drawn = jsonClone(gameState.pending);
    assert.equal(drawn?.name, "Alice");
    assert.deepEqual(drawn?.rest, []);
    gameState.currentPack = "base:1";
    drawPendingPack();
    setTypedName("");
    gameState.currentPack = "past:1";
    drawPendingPack();
    assert.deepEqual(gameState.pending, drawn);
    assert.equal(typedName, "Alice");
  });

  test("parking past the limit drops the oldest parked draw, so a reload keeps the newest", () => {
    const keys = [...packCatalogue.keys()].filter((id) => !packCatalogue.get(id)!.famous).map((id) => `${id}:3`);
    const template = { cards: ["12:0"], queue: [], wishId: 0, rest: [] };
    gameState.parked = {};
    for (const key of keys.slice(0, parkedLimit)) gameState.parked[key] = { ...template, pack: key };
    gameState.currentPack = keys[parkedLimit]!;
    drawPendingPack();
    gameState.currentPack = keys[0]!;
    drawPendingPack();
    // Parking the 81st dropped the oldest but the one being switched to, which was then restored.
    const held = Object.keys(gameState.parked);
    assert.equal(held.length, parkedLimit - 1);
    assert.equal(held.at(-1), keys[parkedLimit]);
    assert.equal(held.includes(keys[1]!), false);
    assert.deepEqual(gameState.pending, { ...template, pack: keys[0] });
  });

  test("the name sheet's confirm takes a non-empty name and drops the pending draw without parking it", () => {
    gameState.currentPack = "namesake:1";
    setTypedName("Old");
    drawPendingPack();
    assert.equal(confirmTypedName("   "), false);
    assert.notEqual(gameState.pending, null);
    assert.equal(confirmTypedName("  Ana María "), true);
    assert.equal(typedName, "Ana María");
    assert.equal(gameState.pending, null);
    assert.equal(pendingCard, null);
    assert.deepEqual(gameState.parked, {});
  });
});
