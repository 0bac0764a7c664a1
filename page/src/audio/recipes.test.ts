import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import {
  type FakeAudioContext,
  type FakeAudioOptions,
  fakeAudio,
  type ScheduledSource,
  schedule,
} from "../../test-support/fakeAudio";
import { seededRandom } from "../lib/random";
import { initSound } from "./engine";
import { playSound, type SoundName, soundNames } from "./recipes";

/** Plays one sound on a fresh engine with a fixed random stream; returns its context. */
/** Plays any text as a sound name: the refusal below is for names that reach the page from outside the compiler. */
function play(text: string, arg?: number, options: FakeAudioOptions = {}): FakeAudioContext {
  const name = text as SoundName;
  const audio = fakeAudio(options);
  initSound({
    soundOn: () => true,
    pageHidden: () => false,
    audioConstructor: () => audio.constructor,
    random: seededRandom(11),
    appleTouchDevice: false,
  });
  if (arg === undefined) playSound(name);
  else playSound(name, arg);
  assert.equal(audio.contexts.length, 1, "the context is built for any name");
  return audio.contexts[0]!;
}

/** Tone partials (sine sources without a glide), grouped by start time. */
function toneGroups(sources: ScheduledSource[]): Map<number, number[]> {
  const groups = new Map<number, number[]>();
  for (const source of sources) {
    if (source.kind !== "osc" || source.wave !== "sine" || source.frequencyTo !== null) continue;
    groups.set(source.start, [...(groups.get(source.start) ?? []), source.frequency]);
  }
  return groups;
}

const t0 = 0.015;

describe("sound recipes", () => {
  test("there are twenty, and each schedules something", () => {
    assert.equal(soundNames.length, 20);
    for (const name of soundNames) assert.ok(play(name).sources().length > 0, name);
  });

  test("a name that is not listed exactly plays nothing but still builds the context", () => {
    for (const name of ["Tick", "unknown", "", "constructor", "__proto__", "toString"]) {
      assert.equal(play(name).sources().length, 0, JSON.stringify(name));
    }
    // Inside the page a misspelt name does not compile.
    const misspelt = () => {
      // @ts-expect-error: not a sound name
      playSound("Tick");
    };
    void misspelt;
  });

  test("arguments that select the same recipe schedule the same sounds", () => {
    const same: [string, number | undefined, number][] = [
      ["reveal", 7, 3],
      ["reveal", -1, 3],
      ["reveal", 2.5, 3],
      ["reveal", undefined, 0],
      ["cell", 10, 0],
      ["cell", 19, 9],
      ["cell", -1, 9],
    ];
    for (const [name, arg, as] of same) {
      assert.deepEqual(schedule(play(name, arg)), schedule(play(name, as)), `${name}(${arg}) as ${name}(${as})`);
    }
    for (const [a, b] of [
      [0, 3],
      [3, 4],
    ]) {
      assert.notDeepEqual(schedule(play("reveal", a)), schedule(play("reveal", b)));
    }
  });

  test("the burst has 4 + 3 × tier high glints", () => {
    for (const tier of [0, 1, 2, 3, 4]) {
      const glints = schedule(play("burst", tier)).filter((s) => s.kind === "osc" && s.peak === 0.018);
      assert.equal(glints.length, 4 + 3 * tier, `tier ${tier}`);
      for (const glint of glints) {
        assert.ok(glint.frequency >= 2200 && glint.frequency < 5400);
        assert.ok(glint.start >= t0 + 0.04 && glint.start < t0 + 0.44);
      }
    }
  });

  test("level cells climb the pentatonic scale; the quiet octave plays its fundamental only", () => {
    // Step 9 of the pentatonic scale above A5 (880 Hz) is F♯7, 2959.96 Hz in
    // equal temperament; its ×2.76 partial at 26 % and the octave partial at 0.01.
    const cell9 = schedule(play("cell", 9));
    assert.deepEqual(
      cell9.map((s) => [Math.round(s.frequency * 100) / 100, Math.round(s.peak * 1e6) / 1e6]),
      [
        [2959.96, 0.032],
        [8169.48, 0.00832],
        [5919.91, 0.01],
      ],
    );
  });

  test("shimmer tones never carry the ×5.4 partial, and above about 5,435 Hz no ×2.76 either", () => {
    const groups = toneGroups(schedule(play("urShimmer")));
    assert.equal(groups.size, 40);
    for (const partials of groups.values()) {
      const base = Math.min(...partials);
      assert.equal(partials.length, base * 2.76 <= 15000 ? 2 : 1, `${base} Hz`);
    }
  });

  test("the drop alone passes 60 voices, so later runs lose their overtones", () => {
    const groups = [...toneGroups(schedule(play("urDrop"))).entries()].sort((a, b) => a[0] - b[0]);
    const single = groups.filter(([, partials]) => partials.length === 1);
    assert.ok(single.length > 0);
    assert.ok(
      single.every(([start]) => start >= t0 + 0.9),
      "thinned only once the waves begin",
    );
    assert.deepEqual(groups[0]![1].length, 18, "the opening chord of six tones sounds in full");
  });

  test("the arpeggio fades 4 % a note; the level run falls by 0.004 and holds its top note", () => {
    const arpeggio = schedule(play("reveal", 1)).filter((s) => s.frequency < 1200);
    assert.deepEqual(
      arpeggio.map((s) => [Math.round((s.start - t0) * 1000), Math.round(s.peak * 1e6) / 1e6]),
      [
        [0, 0.08],
        [85, 0.0768],
        [170, 0.0736],
        [255, 0.0704],
      ],
    );
    const run = schedule(play("levelUp")).filter((s) => s.kind === "osc" && s.wave === "sine" && s.peak > 0.06);
    assert.deepEqual(
      run.slice(1, 8).map((s) => [s.frequency, Math.round(s.peak * 1e6) / 1e6]),
      [
        [587.33, 0.085],
        [739.99, 0.081],
        [880, 0.077],
        [1174.66, 0.073],
        [1479.98, 0.069],
        [1760, 0.065],
        [2349.32, 0.061],
      ],
    );
    const top = run[7]!;
    assert.equal(Math.round((top.stop! - top.start) * 1000), 1400, "D7 rings 1.3 s and its release");
  });

  test("a recipe that fails part-way keeps what it scheduled and tells no one", () => {
    const warnings: unknown[] = [];
    const warn = console.warn;
    console.warn = (...args: unknown[]) => warnings.push(args);
    try {
      // "claim" begins with a sweep; its noise needs a filter, which fails.
      const sources = schedule(play("claim", 0, { failing: ["createBiquadFilter"] }));
      assert.deepEqual(
        sources.map((s) => [s.frequency, s.frequencyTo]),
        [[170, 70]],
      );
    } finally {
      console.warn = warn;
    }
    assert.deepEqual(warnings, []);
  });
});

after(() => {
  // No rest check of the last sound's context is left to keep the process waiting.
  initSound({ soundOn: () => false, pageHidden: () => true, audioConstructor: () => null, appleTouchDevice: false });
});
