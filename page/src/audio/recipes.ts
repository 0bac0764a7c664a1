// The game's twenty sounds as data: each recipe is a list of layers (tones,
// pads, filtered noise, sweeps and filtered sweeps) scheduled in list order
// against one start time, so the voice limiter meets the tones in that order.
// A small interpreter turns the rows into calls of the engine's primitives.

import {
  type BatchTracker,
  playFilteredSweep,
  playNoise,
  playPad,
  playScheduled,
  playSweep,
  playTone,
  soundRandom,
} from "./engine";
import { type NoteName, noteFrequencies } from "./notes";

/**
 * A number of a row. A plain number; or c + k·K + u·U + a·A, where k is the
 * note's index within its row, u a fresh uniform draw in [0, 1) (drawn only
 * when U is given) and a the sound's argument; or a list indexed by k.
 */
type Value = number | { c?: number; k?: number; u?: number; a?: number } | readonly number[];

/**
 * A pitch: a note name, a frequency value, one of several frequencies picked
 * at random (times 1 + a·A with the argument a), or the level-cell scale
 * above a base frequency.
 */
type Pitch = NoteName | Value | { pick: readonly (NoteName | number)[]; a?: number } | { cell: number };

/**
 * Tones: note k of `notes` (cycling when `count` exceeds the list) starts at
 * `at` evaluated for k. A chord is a list with a constant `at`; a run grows
 * `at` with k; an arpeggio also lowers each note's volume by 4 % a step.
 */
interface ToneRow {
  p: "tone";
  at: Value;
  notes: readonly Pitch[];
  count?: Value;
  dur: number;
  /** Duration of the last note of the row, when it differs. */
  lastDur?: number;
  vol: Value;
  arpeggio?: true;
  wet?: number;
  /** Chance that a note sounds an octave up. */
  double?: number;
  /** Every n-th note (k mod n = 0) sounds an octave up. */
  doubleEvery?: number;
}

interface NoiseRow {
  p: "noise";
  at: Value;
  count?: number;
  dur: number;
  vol: Value;
  type?: BiquadFilterType;
  f0: Value;
  f1?: number;
  q?: number;
  attack?: number;
  wet?: number;
}

interface SweepRow {
  p: "sweep";
  at: number;
  from: number;
  to: number;
  dur: number;
  vol: number;
}

interface FilteredSweepRow {
  p: "fsweep";
  at: number;
  from: Pitch;
  /** Target frequency, or `toRatio` times the starting one. */
  to?: number;
  toRatio?: number;
  dur: number;
  vol: number;
  wet: number;
  attack: number;
}

interface PadRow {
  p: "pad";
  at: number;
  notes: readonly (NoteName | number)[];
  dur: number;
  vol: Value;
}

type Row = ToneRow | NoiseRow | SweepRow | FilteredSweepRow | PadRow;

/** A recipe, or one recipe per argument with the one that stands for any other argument. */
type Recipe = readonly Row[] | { byArg: readonly (readonly Row[])[]; otherwise: number };

// --- Shared note lists ---

const runUp: readonly NoteName[] = ["D5", "E5", "Fs5", "A5", "Cs6", "D6", "E6", "Fs6", "A6", "D7"];
const runDown: readonly NoteName[] = [...runUp].reverse();
const sparkleNotes: readonly NoteName[] = ["A5", "Cs6", "D6", "E6", "Fs6", "A6", "D7"];
/** Semitone steps of the ten level cells: a major pentatonic climbing from the base. */
const cellSteps: readonly number[] = [0, 2, 4, 7, 9, 12, 14, 16, 19, 21];
/** The tear's crackles bunch up towards its end. */
const tearCrackleTimes: readonly number[] = Array.from({ length: 24 }, (_, k) => 0.7 * (k / 24) ** 0.85);

const tone = (at: Value, notes: readonly Pitch[], dur: number, vol: Value, more: Partial<ToneRow> = {}): ToneRow => ({
  p: "tone",
  at,
  notes,
  dur,
  vol,
  ...more,
});
const noise = (at: Value, dur: number, vol: Value, filter: Omit<NoiseRow, "p" | "at" | "dur" | "vol">): NoiseRow => ({
  p: "noise",
  at,
  dur,
  vol,
  ...filter,
});
const sweep = (at: number, from: number, to: number, dur: number, vol: number): SweepRow => ({
  p: "sweep",
  at,
  from,
  to,
  dur,
  vol,
});
const pad = (at: number, notes: readonly (NoteName | number)[], dur: number, vol: Value): PadRow => ({
  p: "pad",
  at,
  notes,
  dur,
  vol,
});

/** Nine (SSR) or 26 (UR) high sparkles scattered over `spread` seconds from 0.8 s on. */
const sparkles = (count: number, spread: number): ToneRow =>
  tone({ c: 0.8, u: spread }, [{ pick: sparkleNotes }], 0.7, 0.022, { count, double: 0.3, wet: 0.9 });

const highAir = (dur: number): NoiseRow =>
  noise(0.1, dur, 0.035, { type: "highpass", f0: 6000, f1: 9000, attack: 0.4, wet: 0.6 });

// --- The UR build-up: four stages, each louder and denser than the last ---

const buildStarts = [0, 0.75, 1.35, 1.8];
const buildPads: readonly (readonly (NoteName | number)[])[] = [
  [146.84, "A2"],
  [146.84, "A2", "D3"],
  ["D2", "A2", "D3", "Fs4"],
  ["D2", "A2", "D3", "Fs4"],
];
const buildChords: readonly (readonly NoteName[])[] = [
  ["D4", "Fs4", "A4", "D5"],
  ["Fs4", "A4", "D5", "Fs5", "A5"],
  ["A4", "D5", "Fs5", "A5", "D6", "Fs6"],
  ["D5", "Fs5", "A5", "D6", "Fs6", "A6", "D7"],
];

const urBuild: readonly Row[] = [
  ...buildStarts.flatMap((t, s): Row[] => [
    noise(t, 0.9, 0.1 + 0.05 * s, { f0: 300, f1: 2600 + 1200 * s, q: 0.6, attack: 0.5, wet: 0.7 }),
    sweep(t + 0.45, 90 + 10 * s, 40, 0.9, 0.35 + 0.18 * s),
    pad(t, buildPads[s]!, 1.4, 0.03 + 0.012 * s),
    tone({ c: t + 0.05, k: 0.07 - 0.01 * s }, buildChords[s]!, 0.9, 0.05 + 0.008 * s, { wet: 0.8 }),
  ]),
  noise(0, 2, 0.12, { type: "highpass", f0: 800, f1: 9000, attack: 1.8, wet: 0.6 }),
  { p: "fsweep", at: 0, from: 73.4, to: 146.8, dur: 2, vol: 0.07, wet: 0.4, attack: 1.7 },
];

// --- The UR drop: a deep hit, then four waves of rising and falling runs ---

const urDrop: readonly Row[] = [
  sweep(0, 90, 30, 1.8, 1.5),
  sweep(0.02, 60, 28, 1.6, 0.9),
  noise(0, 2.4, 0.26, { type: "lowpass", f0: 9000, f1: 300, wet: 0.7 }),
  noise(0, 1.8, 0.1, { type: "highpass", f0: 5000, f1: 9500, attack: 0.02, wet: 0.8 }),
  pad(0, ["D2", "A2", "D3", "A3", "D4", "Fs4", "A4", "Cs5", "E5"], 6, 0.07),
  tone(0, ["D5", "Fs5", "A5", "D6", "Fs6", "A6"], 3.2, 0.06, { wet: 0.9 }),
  tone({ c: 0.15, k: 0.06 }, ["D7", "A6", "Fs6", "E6", "D6", "Cs6", "A5", "Fs5", "E5", "D5"], 1.2, 0.045, {
    wet: 0.9,
  }),
  ...[0, 1, 2, 3].flatMap((w): Row[] => {
    const start = 0.9 + 0.95 * w;
    return [
      noise(start, 0.95, 0.07 + 0.015 * w, { f0: 400, f1: 3600, q: 0.6, attack: 0.45, wet: 0.7 }),
      tone({ c: start, k: 0.045 }, runUp, 0.7, 0.034 + 0.004 * w, { wet: 0.85 }),
      tone({ c: start + 0.5, k: 0.04 }, runDown, 0.6, 0.026, { wet: 0.85 }),
      sweep(start + 0.42, 100, 42, 0.7, 0.35),
    ];
  }),
  pad(2, ["D3", "A3", "D4", "Fs4", "A4"], 3.6, 0.04),
];

const recipes = {
  // Interface sounds.
  tick: [tone(0, [1568], 0.07, 0.05, { wet: 0.2 }), noise(0, 0.03, 0.03, { type: "highpass", f0: 5000 })],
  fav: [tone(0, ["D6"], 0.3, 0.07), tone(0.09, ["A6"], 0.45, 0.07)],
  unfav: [tone(0, ["A5"], 0.16, 0.04, { wet: 0.3 })],
  claim: [
    sweep(0, 170, 70, 0.22, 0.42),
    noise(0, 0.2, 0.09, { f0: 900, f1: 5200, q: 0.8 }),
    tone(0.05, ["A5"], 0.28, 0.11),
    tone(0.14, ["D6"], 0.34, 0.11),
    tone(0.23, ["Fs6"], 0.7, 0.12),
    tone(0.25, ["A6"], 0.9, 0.06),
  ],
  cell: [tone(0, [{ cell: 880 }], 0.22, 0.032), tone(0, [{ cell: 1760 }], 0.12, 0.01)],
  sheet: [noise(0, 0.14, 0.05, { type: "lowpass", f0: 900, f1: 300 }), tone(0, ["A5"], 0.22, 0.03)],
  nav: [noise(0, 0.13, 0.04, { f0: 700, f1: 1700, q: 0.7 })],
  // Level sounds.
  levelUp: [
    sweep(0, 150, 48, 0.5, 0.5),
    noise(0, 0.5, 0.05, { type: "highpass", f0: 1800, f1: 9000, attack: 0.3 }),
    pad(0, ["D4", "A4", "D5", "Fs5"], 1.5, 0.05),
    tone({ k: 0.07 }, ["D5", "Fs5", "A5", "D6", "Fs6", "A6", "D7"], 0.45, { c: 0.085, k: -0.004 }, { lastDur: 1.3 }),
    tone(0.62, ["D6"], 1.4, 0.07),
    tone(0.62, ["A6"], 1.4, 0.06),
  ],
  levelParty: [
    sweep(0, 140, 50, 0.4, 0.4),
    sweep(0.98, 150, 46, 0.6, 0.5),
    pad(0, ["D4", "A4", "Fs5"], 1, 0.045),
    pad(0.5, ["A3", "E4", "Cs5"], 0.5, 0.04),
    pad(0.98, ["D4", "A4", "D5", "Fs5"], 1.8, 0.055),
    tone(0, ["A5"], 0.22, 0.085),
    tone(0.13, ["A5"], 0.22, 0.085),
    tone(0.26, ["D6"], 0.5, 0.085),
    tone(0.52, ["Fs6"], 0.24, 0.085),
    tone(0.65, ["E6"], 0.24, 0.085),
    tone(0.78, ["Fs6"], 0.3, 0.085),
    tone(0.98, ["A6"], 1.5, 0.1),
    tone(1.1, ["D7"], 1.6, 0.1),
    noise(0.7, 0.4, 0.05, { type: "highpass", f0: 2500, f1: 9000, attack: 0.25 }),
    tone({ c: 1.05, k: 0.06, u: 0.03 }, ["A6", "D7", "Fs6", "E6"], 0.5, 0.02, { count: 12, doubleEvery: 3 }),
  ],
  // Opening sounds.
  tear: [
    noise(0, 0.72, 0.2, { f0: 1100, f1: 3600, q: 1.1, attack: 0.05 }),
    noise(tearCrackleTimes, 0.035, { c: 0.1, u: 0.12 }, { f0: { c: 2500, u: 4000 }, q: 3, count: 24 }),
    sweep(0, 160, 90, 0.12, 0.08),
  ],
  burst: [
    sweep(0, 120, 36, 0.55, 0.5),
    noise(0, 0.5, 0.2, { type: "highpass", f0: 400, f1: 7000, attack: 0.03, wet: 0.4 }),
    noise(0, 0.26, 0.18, { type: "lowpass", f0: 3000, f1: 200 }),
    // High glints, three more for each tier of the best card.
    tone({ c: 0.04, u: 0.4 }, [{ c: 2200, u: 3200 }], 0.4, 0.018, { count: { c: 4, a: 3 } }),
  ],
  flip: [
    noise(0, 0.22, 0.08, { f0: 500, f1: 2200, q: 0.8, attack: 0.07 }),
    noise(0.34, 0.22, 0.06, { f0: 2400, f1: 600, q: 0.8, attack: 0.04 }),
  ],
  // Reveal accents; the argument is the card's tier.
  bloop: [
    {
      p: "fsweep",
      at: 0,
      from: { pick: [392, 466, 523, 587, 698], a: 0.05 },
      toRatio: 1.9,
      dur: 0.16,
      vol: 0.055,
      wet: 0.4,
      attack: 0.01,
    },
  ],
  swell: [
    noise(0, 1.4, { c: 0.07, a: 0.01 }, { f0: 280, f1: 1900, q: 0.6, attack: 1, wet: 0.7 }),
    pad(0, ["D3", "A3", "D4", "Fs4"], 1.8, 0.028),
  ],
  reveal: {
    otherwise: 3,
    byArg: [
      [tone(0, ["A5"], 0.32, 0.05, { wet: 0.25 }), noise(0, 0.05, 0.03, { type: "highpass", f0: 4000 })],
      [tone({ k: 0.085 }, ["D5", "Fs5", "A5", "D6"], 1.1, 0.08, { arpeggio: true })],
      [
        sweep(0, 110, 45, 0.5, 0.3),
        pad(0, ["D3", "A3", "D4", "Fs4"], 2.6, 0.04),
        tone({ k: 0.07 }, ["D5", "Fs5", "A5", "D6", "Fs6", "A6"], 1.5, 0.085, { arpeggio: true }),
        tone(0.5, ["D6", "Fs6"], 1.8, 0.04, { wet: 0.8 }),
      ],
      [
        pad(0, ["D3", "A3", "D4", "Fs4", "A4"], 3.6, 0.045),
        tone({ k: 0.068 }, ["D5", "Fs5", "A5", "Cs6", "E6", "A6"], 1.7, 0.08, { arpeggio: true }),
        tone(0.48, ["D6", "Fs6", "A6"], 2.4, 0.055, { wet: 0.85 }),
        highAir(1.8),
        sparkles(9, 1.8),
      ],
      [
        pad(0, ["D2", "D3", "A3", "D4", "E4", "Fs4", "A4", "Cs5"], 5.2, 0.045),
        tone({ k: 0.058 }, ["D5", "E5", "Fs5", "A5", "Cs6", "D6", "Fs6", "A6", "D7"], 1.7, 0.08, { arpeggio: true }),
        tone(0.6, ["D6", "Fs6", "A6"], 2.4, 0.055, { wet: 0.85 }),
        tone(1.15, ["E6", "A6", "D7"], 2.6, 0.045, { wet: 0.9 }),
        highAir(3),
        sparkles(26, 3.4),
      ],
    ],
  },
  // The SSR opening and the UR sequence.
  urIntro: [
    noise(0, 0.42, 0.22, { type: "highpass", f0: 1500, f1: 9000, attack: 0.38, wet: 0.5 }),
    { p: "fsweep", at: 0, from: 110, to: 440, dur: 0.4, vol: 0.06, wet: 0.4, attack: 0.3 },
    sweep(0.36, 120, 40, 1.4, 0.32),
    noise(0.36, 1.2, 0.1, { f0: 400, f1: 2200, q: 0.6, attack: 0.5, wet: 0.7 }),
    pad(0.36, ["D2", "A2", "D3", "A3", "D4", "Fs4", "A4"], 2.4, 0.05),
    tone(0.36, ["D5", "Fs5", "A5", "D6", "Fs6"], 2.4, 0.05, { wet: 0.9 }),
    tone({ c: 0.62, k: 0.052 }, runUp, 0.5, 0.04),
    tone({ c: 1.24, k: 0.052 }, runDown, 0.5, 0.035),
    noise(1.5, 0.6, 0.16, { type: "highpass", f0: 1200, f1: 9500, attack: 0.52, wet: 0.5 }),
  ],
  urBuild: urBuild,
  urDrop: urDrop,
  urShimmer: [
    tone({ u: 1.3 }, [{ c: 3000, u: 5000 }], 0.25, 0.012, { count: 40, wet: 0.9 }),
    noise(0, 1.3, 0.08, { type: "highpass", f0: 4000, f1: 9000, attack: 0.3, wet: 0.7 }),
  ],
  urLand: [
    sweep(0, 110, 36, 1.2, 1),
    noise(0, 1.6, 0.14, { type: "highpass", f0: 6000, f1: 9500, attack: 0.01, wet: 0.8 }),
    tone(0, ["D5", "Fs5", "A5", "D6", "A6"], 2.6, 0.045, { wet: 0.9 }),
    pad(0, ["D3", "A3", "D4", "Fs4", "A4", "Cs5"], 3.2, 0.045),
  ],
} satisfies Record<string, Recipe>;

/** The name of one of the game's sounds: a misspelt name fails the type check. */
export type SoundName = keyof typeof recipes;

/** Names of every sound, in the order of the tables above. */
export const soundNames = Object.keys(recipes) as readonly SoundName[];

// --- The interpreter ---

function value(v: Value, k: number, arg: number): number {
  if (typeof v === "number") return v;
  if (Array.isArray(v)) return v[k] as number;
  const term = v as { c?: number; k?: number; u?: number; a?: number };
  let result = (term.c ?? 0) + (term.k ?? 0) * k + (term.a ?? 0) * arg;
  if (term.u !== undefined) result += term.u * soundRandom();
  return result;
}

function noteOrHz(note: NoteName | number): number {
  return typeof note === "number" ? note : noteFrequencies[note];
}

function pitch(p: Pitch, k: number, arg: number): number {
  if (typeof p === "string") return noteFrequencies[p];
  if (typeof p === "object" && "pick" in p) {
    const choice = p.pick[Math.floor(soundRandom() * p.pick.length)]!;
    return noteOrHz(choice) * (1 + (p.a ?? 0) * arg);
  }
  if (typeof p === "object" && "cell" in p) {
    const position = ((Math.trunc(arg) % 10) + 10) % 10;
    return p.cell * 2 ** (cellSteps[position]! / 12);
  }
  return value(p, k, arg);
}

function scheduleTones(row: ToneRow, t0: number, arg: number): void {
  const count = row.count === undefined ? row.notes.length : value(row.count, 0, arg);
  for (let k = 0; k < count; k++) {
    const start = t0 + value(row.at, k, arg);
    let frequency = pitch(row.notes[k % row.notes.length]!, k, arg);
    if (row.double !== undefined && soundRandom() < row.double) frequency *= 2;
    if (row.doubleEvery !== undefined && k % row.doubleEvery === 0) frequency *= 2;
    const duration = row.lastDur !== undefined && k === count - 1 ? row.lastDur : row.dur;
    let volume = value(row.vol, k, arg);
    if (row.arpeggio) volume *= 1 - 0.04 * k;
    playTone(frequency, start, duration, volume, row.wet);
  }
}

function scheduleRow(row: Row, t0: number, arg: number): void {
  switch (row.p) {
    case "tone":
      scheduleTones(row, t0, arg);
      return;
    case "noise":
      for (let k = 0; k < (row.count ?? 1); k++) {
        const start = t0 + value(row.at, k, arg);
        const f0 = value(row.f0, k, arg);
        const volume = value(row.vol, k, arg);
        const options = { type: row.type, f0, f1: row.f1, q: row.q, attack: row.attack, wet: row.wet };
        playNoise(start, row.dur, volume, options);
      }
      return;
    case "sweep":
      playSweep(t0 + row.at, row.from, row.to, row.dur, row.vol);
      return;
    case "fsweep": {
      const from = pitch(row.from, 0, arg);
      const to = row.to ?? from * (row.toRatio ?? 1);
      playFilteredSweep("sine", from, to, t0 + row.at, row.dur, row.vol, row.wet, row.attack);
      return;
    }
    case "pad":
      playPad(row.notes.map(noteOrHz), t0 + row.at, row.dur, value(row.vol, 0, arg));
      return;
  }
}

function recipeRows(recipe: Recipe, arg: number): readonly Row[] {
  if (!("byArg" in recipe)) return recipe;
  return (Number.isInteger(arg) && recipe.byArg[arg]) || recipe.byArg[recipe.otherwise]!;
}

type SoundObserver = (name: string, arg: number) => void;
let soundObserver: SoundObserver | null = null;

/** Lets a browser probe record each sound asked for, on its way to the engine. */
export function observeSounds(observer: SoundObserver | null): void {
  soundObserver = observer;
}

/**
 * Plays the named sound with its argument (a tier or a cell index, 0 when
 * none is given). With a tracker, every source it starts is registered there.
 * An unknown name (letter case counts) plays nothing. Never throws.
 */
export function playSound(name: SoundName, arg = 0, tracker: BatchTracker | null = null): void {
  soundObserver?.(name, arg);
  const recipe: Recipe | undefined = Object.hasOwn(recipes, name) ? recipes[name] : undefined;
  const rows = recipe ? recipeRows(recipe, arg) : null;
  playScheduled(
    rows &&
      ((t0) => {
        for (const row of rows) scheduleRow(row, t0, arg);
      }),
    tracker,
  );
}
