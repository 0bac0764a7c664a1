// A test build of the page script for the trophies: the real start-up, then a
// handle on window that stands in for the pack opening's commit (the calls it
// makes into the trophies) and reads the trophy record back.
import { collectCard, pendingCard, setPendingCard } from "../src/draw/packDraw";
import { preparePendingDraw } from "../src/game/drawing";
import { awardCardExperience } from "../src/game/experience";
import { endAction } from "../src/game/session";
import { runStartup } from "../src/startup";
import { gameState } from "../src/state/gameState";
import { releaseTrophyBanners, trophiesReady, trophyBannerQueue } from "../src/trophies/trophyCheck";
import { recordPackTrophies, updateStreak } from "../src/trophies/trophyState";
import { openTrophyScreen } from "../src/trophies/views/trophyScreen";

/** One pack of the current kind opened and committed as the opening does it, then its card shown. */
function openPack(): void {
  preparePendingDraw();
  const card = pendingCard;
  const draw = gameState.pending;
  if (!card || !draw) throw new Error("no pending draw");
  collectCard(gameState, card, draw.queue);
  setPendingCard(null);
  gameState.pending = null;
  gameState.draws += 1;
  updateStreak(gameState.trophy);
  recordPackTrophies(gameState.trophy, draw.pack, [card]);
  awardCardExperience(gameState, [card.tier]);
  endAction({ homeLine: true, level: true }, { bannersNow: false });
  releaseTrophyBanners();
}

void runStartup().then((ok) => {
  Object.assign(window, {
    kindredTrophies: {
      ready: ok,
      trophiesReady: () => trophiesReady(),
      openPacks: (count: number) => {
        for (let i = 0; i < count; i++) openPack();
        return gameState.draws;
      },
      openScreen: () => openTrophyScreen(),
      seen: () => ({ ...gameState.trophy?.seen }),
      bannersWaiting: () => trophyBannerQueue.length,
    },
  });
  document.documentElement.dataset.trophiesReady = "true";
});
