// A page of portraits for people to look at: every culture by day and by
// night, children, elders, babies and the fixed figures. Built and served by
// the portrait browser test; not part of the game.

import { paperTexture } from "../../src/lib/views/canvas";
import { initTouchDevice } from "../../src/lib/views/device";
import type { PortraitCard } from "../../src/portrait/card";
import { fanHolderQid, lastCardNumber, specialFamousNumber, unseenFigureQid } from "../../src/portrait/card";
import { drawPortrait, initPortraits, portraitTimerRunning } from "../../src/portrait/views/portraits";
import { allCultures, cultureCard, numberWithSky } from "../../test-support/testCards";

interface GalleryEntry {
  label: string;
  card: PortraitCard;
}

function entries(): GalleryEntry[] {
  const list: GalleryEntry[] = [];
  let id = 20260;
  const ages = [30, 8, 74];
  allCultures.forEach((culture, index) => {
    for (const night of [false, true]) {
      id = numberWithSky(id + 1, night);
      const years = ages[(index + (night ? 1 : 0)) % ages.length]!;
      list.push({
        label: `${culture} · ${night ? "night" : "day"} · ${years}`,
        card: cultureCard(culture, { id, ageYears: years, female: id % 3 === 0 }),
      });
    }
  });
  const history = (categoryIndex: number, occupation: string, qid: string) => ({
    country: "",
    categoryIndex,
    occupation,
    qid,
  });
  list.push(
    { label: "baby · china", card: cultureCard("china", { id: 7001, ageYears: 0.5 }) },
    { label: "baby · westafrica", card: cultureCard("westafrica", { id: 7002, ageYears: 1 }) },
    { label: "ruler · classical", card: cultureCard("classical", { id: 7003, historical: history(2, "", "Q-r") }) },
    { label: "pharaoh · egypt", card: cultureCard("egypt", { id: 7004, historical: history(2, "", "Q-p") }) },
    { label: "general · japan", card: cultureCard("japan", { id: 7005, historical: history(3, "", "Q-g") }) },
    {
      label: "composer · georgian",
      card: cultureCard("georgian", { id: 7006, historical: history(6, "COMPOSER", "Q-c") }),
    },
    {
      label: "fan holder",
      card: cultureCard("china", { id: 7007, historical: history(1, "PHILOSOPHER", fanHolderQid) }),
    },
    {
      label: "unseen figure",
      card: cultureCard("china", { id: 7008, historical: history(1, "PHILOSOPHER", unseenFigureQid) }),
    },
    {
      label: "special figure",
      card: { ...cultureCard("republic", { id: specialFamousNumber, ageYears: 40 }), year: 1930 },
    },
    { label: "last card", card: { ...cultureCard("modern", { id: lastCardNumber, ageYears: 40 }), year: 2020 } },
  );
  return list;
}

function start(): void {
  initTouchDevice();
  const reduced = window.matchMedia("(prefers-reduced-motion: reduce)");
  initPortraits({ reducedMotion: () => reduced.matches });
  document.body.style.setProperty("--paper-tex", `url(${paperTexture(1)})`);
  const grid = document.getElementById("gallery")!;
  for (const { label, card } of entries()) {
    const figure = document.createElement("figure");
    const canvas = document.createElement("canvas");
    canvas.className = "portrait";
    canvas.width = 672;
    canvas.height = 352;
    const caption = document.createElement("figcaption");
    caption.textContent = label;
    figure.append(canvas, caption);
    grid.append(figure);
    drawPortrait(canvas, card);
  }
  const probe = window as unknown as Record<string, unknown>;
  probe.portraitTimerRunning = portraitTimerRunning;
  probe.paperTexture = paperTexture;
  document.documentElement.dataset.galleryReady = "1";
}

start();
