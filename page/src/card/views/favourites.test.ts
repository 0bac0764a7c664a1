// Runs in a process of its own with nothing connected: a favourite change must
// not go through while the binder's cached listing would miss it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startDrawState } from "../../../test-support/drawState";
import { gameState } from "../../state/gameState";
import { toggleFavorite } from "./favourites";

test("a favourite change before the screens are connected throws naming the connection and changes nothing", () => {
  startDrawState({ draws: 1, keys: ["9:9", "9:10"], favorites: ["9:9"] });
  const before = [...gameState.favorites];
  assert.deepEqual(before, ["9:9"]);
  for (const key of ["9:9", "9:10"]) {
    assert.throws(
      () => toggleFavorite(key),
      (error: Error) => error.message.startsWith("FavouriteNeeds is not connected: connectFavourites()"),
      key,
    );
    assert.deepEqual(gameState.favorites, before, key);
  }
});
