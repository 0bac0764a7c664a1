// The reveal sequence: the timed entrance of a card by its tier, from a
// plain chime for N to the ten-second build-up of a UR card. Every step is a
// timer kept in `revealTimers`, so `resetReveal` cancels a running sequence at
// once (a new card, leaving the result screen, a hidden batch).

import type { BatchTracker } from "../../audio/engine";
import { playSound, type SoundName } from "../../audio/recipes";
import {
  burstParticles,
  clearEffects,
  spawnMotes,
  spawnRingSeries,
  spawnSparkles,
  spawnWave,
  tierPalettes,
} from "../../effects/views/effects";
import { byId } from "../../lib/views/dom";
import { currentScreen } from "../../shell/uiState";
import { cardStageElement, personCardElement } from "../../shell/views/screens";
import { releaseTrophyBanners } from "../../trophies/trophyCheck";
import { remainingCards } from "./stage";

/** Every timer the running sequence scheduled, repeating steps included. */
export const revealTimers: number[] = [];

/** When the call-to-action row stops waiting, per tier N..UR, in ms. */
export const waitingEndByTier: readonly number[] = [650, 1250, 2600, 4700, 7000];
export const ssrSequenceEnd = 8400;
export const urSequenceEnd = 10200;

const srWaveA = ["#efe4ff", "#b98cff", "#8b4dff", "#efe4ff"];
const srWaveB = ["#fbf6ff", "#d9c2ff", "#fbf6ff"];
const ssrGold = ["#fff1cc", "#ffd36b", "#f5a623", "#ff7a1a", "#ffd36b", "#fff1cc"];
const urRainbow = ["#e8437f", "#f08a2c", "#e8c22a", "#2fc08c", "#3b82f6", "#8b5cf6", "#e8437f"];

/** The card's source, for the trophy check at the end of "waiting". */
export interface RevealCard {
  tier: number;
}

function ctaRow(): HTMLElement {
  return byId("resultView").querySelector<HTMLElement>(".cta-row")!;
}

function at(ms: number, run: () => void): void {
  revealTimers.push(window.setTimeout(run, ms));
}

/** A step repeated every `every` ms for `span` ms while the result screen shows. */
function repeat(from: number, span: number, every: number, run: () => void): void {
  for (let t = 0; t <= span; t += every) {
    at(from + t, () => {
      if (currentScreen === "result") run();
    });
  }
}

/**
 * Sets the dim layer's opacity; `immediate` skips its transition for this change. At 0 the layer is also
 * hidden, which takes it out of the window's composition: its visibility follows the opacity's transition,
 * so it shows at once and hides only when the fade out has ended.
 */
export function setDim(opacity: number, immediate = false): void {
  const dim = byId("dim");
  const set = () => {
    dim.style.opacity = String(opacity);
    dim.style.visibility = opacity > 0 ? "visible" : "";
  };
  if (immediate) {
    dim.style.transitionDuration = "0s";
    set();
    void dim.offsetWidth;
    dim.style.transitionDuration = "";
  } else set();
}

/** The card's centre on screen and its rectangle, measured now. */
export function cardCentre(): { x: number; y: number; rect: DOMRect } {
  const rect = personCardElement.getBoundingClientRect();
  return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2, rect };
}

function restartGo(element: HTMLElement): void {
  element.classList.remove("go");
  void element.offsetWidth;
  element.classList.add("go");
}

function splash(text: string, cls: string): void {
  const element = byId("urSplash");
  const b = element.querySelector("b");
  if (b) b.textContent = text;
  element.className = "ur-splash " + cls;
  void element.offsetWidth;
  at(380, () => element.classList.add("go"));
}

function faceUp(tier: number): void {
  cardStageElement.classList.remove("stack-pending");
  cardStageElement.classList.add("lit");
  personCardElement.classList.remove("hold");
  personCardElement.classList.add("reveal-" + tier);
}

function rainAt(tier: number): void {
  spawnSparkles(Math.random() * innerWidth, innerHeight * (0.3 + 0.6 * Math.random()), tier, 2, 40);
}

const bottomMotes = (colors: readonly string[]) => ({
  colors,
  spreadX: 0.55 * innerWidth,
  size: [4, 16] as const,
  rise: [140, 320] as const,
  life: [2.2, 3.4] as const,
  window: 2,
});

/**
 * The tracker of a batch card: the batch loop makes it, and the reveal (or
 * the quick flip) reports to it when the card's sounds are all scheduled and
 * when its visuals are done.
 */
export interface RevealTracker extends BatchTracker {
  /** Every sound of the card is scheduled: the batch may wait for their end. */
  soundsScheduled(): void;
  /** The card's visuals are done; `quick` for a card flipped in at once. */
  visualDone(quick: boolean): void;
}

type Sequence = (tracker: RevealTracker | null, s: number) => void;

const sound =
  (tracker: RevealTracker | null) =>
  (name: SoundName, arg = 0) =>
    playSound(name, arg, tracker);

/** The timed script of each tier; times are ms from the start. */
const sequences: readonly Sequence[] = [
  (tracker) => {
    faceUp(0);
    sound(tracker)("reveal", 0);
  },
  (tracker, s) => {
    faceUp(1);
    sound(tracker)("flip");
    at(620, () => {
      sound(tracker)("reveal", 1);
      const { x, y, rect } = cardCentre();
      spawnRingSeries(x, y, tierPalettes[1]!, 2, 0.55 * s, 1.7, 0.32);
      spawnSparkles(x, y, 1, 24, 0.8 * rect.width);
    });
  },
  (tracker, s) => {
    const play = sound(tracker);
    play("swell", 2);
    setDim(0.5);
    spawnWave(srWaveA, { duration: 1.7, thick: 0.45, amp: 18, alpha: 0.55 });
    spawnWave(srWaveB, { duration: 1.9, thick: 0.28, amp: 12, alpha: 0.42, delay: 0.2 });
    spawnMotes(innerWidth / 2, innerHeight + 10, 30, {
      colors: tierPalettes[2]!,
      spreadX: 0.5 * innerWidth,
      size: [3, 12],
      rise: [120, 260],
      life: [2, 3.2],
      window: 1.2,
    });
    at(700, () => {
      play("flip");
      faceUp(2);
    });
    at(2000, () => {
      play("reveal", 2);
      const { x, y, rect } = cardCentre();
      spawnRingSeries(x, y, tierPalettes[2]!, 4, 0.85 * s, 2.1, 0.3);
      spawnMotes(x, rect.bottom - 10, 22, {
        colors: tierPalettes[2]!,
        spreadX: 0.7 * rect.width,
        size: [2, 6],
        rise: [40, 130],
        window: 1.6,
      });
      spawnSparkles(x, y, 2, 70, 1.2 * rect.width);
    });
    for (const t of [2100, 2300, 2520, 2800, 3080]) at(t, () => play("bloop", 2));
    at(5400, () => setDim(0));
  },
  (tracker, s) => {
    const play = sound(tracker);
    play("urIntro");
    setDim(0.7, true);
    spawnWave(ssrGold, { duration: 2.7, thick: 1.35, amp: 26, alpha: 0.86 });
    spawnWave([...ssrGold].reverse(), { duration: 2.9, thick: 0.6, amp: 18, alpha: 0.45, delay: 0.25 });
    spawnMotes(innerWidth / 2, innerHeight + 10, 60, bottomMotes(ssrGold));
    splash("SSR", "ssr");
    at(2600, () => {
      play("flip");
      faceUp(3);
    });
    at(4100, () => {
      play("reveal", 4);
      const { x, y, rect } = cardCentre();
      spawnRingSeries(x, y, tierPalettes[3]!, 6, s, 2.5, 0.26);
      spawnMotes(x, rect.bottom, 22, {
        colors: tierPalettes[3]!,
        spreadX: 0.8 * rect.width,
        size: [2, 6],
        rise: [40, 150],
        window: 2,
      });
      spawnSparkles(x, y, 3, 80, 1.4 * rect.width);
    });
    for (const t of [4200, 4380, 4560, 4820, 5100]) at(t, () => play("bloop", 3));
    at(5440, () => {
      play("bloop", 3);
      if (tracker) tracker.soundsScheduled();
    });
    repeat(5600, 2400, 140, () => rainAt(3));
    at(ssrSequenceEnd, () => {
      setDim(0);
      if (tracker) tracker.visualDone(false);
    });
  },
  (tracker, s) => {
    const play = sound(tracker);
    const rays = byId("rays");
    const beat = byId("beat");
    const cx = innerWidth / 2;
    const cy = 0.45 * innerHeight;
    const pulse = (i: number, f: number) => {
      spawnRingSeries(cx, cy, [urRainbow[i % 6]!], 1, f * s, 0.9, 0);
      restartGo(beat);
    };
    play("urBuild");
    setDim(0.9);
    restartGo(rays);
    for (const [i, t] of [450, 1200, 1800, 2250].entries()) at(t, () => pulse(i, [0.35, 0.45, 0.55, 0.65][i]!));
    for (let k = 0; k < 8; k++) {
      at(1000 + 1000 * (k / 8) ** 0.7, () => {
        const x = cx + (Math.random() * 2 - 1) * 0.3 * innerWidth;
        const y = cy + (Math.random() * 2 - 1) * 0.2 * innerHeight;
        spawnSparkles(x, y, 4, 3, 30);
      });
    }
    at(2000, () => {
      play("urDrop");
      splash("UR", "ur");
      const flash = byId("flash");
      flash.className = "flash UR";
      void flash.offsetWidth;
      flash.classList.add("go");
      spawnWave(urRainbow, { duration: 3, thick: 1.5, amp: 28, alpha: 0.9 });
      spawnWave([...urRainbow].reverse(), { duration: 3.2, thick: 0.7, amp: 20, alpha: 0.5, delay: 0.3 });
      spawnMotes(innerWidth / 2, innerHeight + 10, 50, bottomMotes(urRainbow));
    });
    for (const [i, t] of [3320, 4270, 5220, 6170].entries()) at(t, () => pulse(4 + i, 0.3));
    at(4000, () => {
      personCardElement.classList.add("foil");
      faceUp(4);
    });
    at(5100, () => {
      play("urShimmer");
      personCardElement.classList.add("dissolve");
    });
    // The scan line runs down the card from 5.1 s to 6.4 s. Every timer counts from the start of the sequence,
    // so each step is scheduled here, not from inside the step at 5.1 s.
    for (let t = 0; t <= 1300; t += 30) {
      at(5100 + t, () => {
        if (currentScreen !== "result") return;
        const rect = personCardElement.getBoundingClientRect();
        const y = rect.top + rect.height * (t / 1300);
        for (let p = 0; p < 7; p++) {
          burstParticles(rect.left + Math.random() * rect.width, y, 1, {
            colors: urRainbow,
            angle: -Math.PI / 2,
            spread: 1.4,
            speed: [40, 160],
            life: [0.7, 1.4],
            size: [1.2, 3],
            gravity: -60,
            drag: 1.6,
          });
        }
      });
    }
    at(6400, () => {
      play("urLand");
      if (tracker) tracker.soundsScheduled();
      personCardElement.classList.remove("foil", "dissolve");
      const { x, y, rect } = cardCentre();
      spawnRingSeries(x, y, tierPalettes[4]!, 6, 1.1 * s, 2.4, 0.24);
      spawnSparkles(x, y, 4, 80, 1.4 * rect.width);
    });
    // Three bursts of confetti from the top edge as the card lands.
    for (const d of [0, 240, 480]) {
      at(6400 + d, () =>
        burstParticles(innerWidth / 2, -12, 30, {
          colors: urRainbow,
          spread: 2 * Math.PI,
          speed: [30, 150],
          life: [2.6, 3.8],
          size: [2, 4.2],
          gravity: 150,
          drag: 1.1,
          jitter: 0.55 * innerWidth,
        }),
      );
    }
    repeat(7200, 2600, 140, () => rainAt(4));
    at(urSequenceEnd, () => {
      setDim(0);
      rays.classList.remove("go");
      if (tracker) tracker.visualDone(false);
    });
  },
];

/**
 * Starts the entrance of the card's tier; `source` decides whether its end lets the held trophy banners show, and
 * `shown` is called where the player may go on (the card is on screen).
 */
export function revealByTier(
  card: RevealCard,
  source: string,
  tracker: RevealTracker | null = null,
  shown: () => void = () => {},
): void {
  const tier = Math.min(4, Math.max(0, card.tier));
  const s = Math.max(innerWidth, innerHeight);
  at(waitingEndByTier[tier]!, () => {
    ctaRow().classList.remove("waiting");
    shown();
    if (source !== "batch" && remainingCards.length === 0) releaseTrophyBanners();
  });
  sequences[tier]!(tracker, s);
}

/** Cancels a running sequence: its timers, the waiting row, the effects, dim, rays, splash and foil. */
export function resetReveal(): void {
  for (const id of revealTimers) clearTimeout(id);
  revealTimers.length = 0;
  ctaRow().classList.remove("waiting");
  clearEffects();
  setDim(0);
  for (const id of ["urSplash", "rays", "beat"]) byId(id).classList.remove("go");
  personCardElement.classList.remove("foil", "dissolve");
}
