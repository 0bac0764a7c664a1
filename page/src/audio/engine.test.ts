import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import {
  type FakeAudioContext,
  type FakeAudioOptions,
  type FakeNode,
  type FakeParam,
  type FakeSource,
  fakeAudio,
} from "../../test-support/fakeAudio";
import { seededRandom } from "../lib/random";
import { nextTurn } from "../lib/slices";
import {
  audioContext,
  type BatchTracker,
  ensureAudio,
  initSound,
  installSoundListeners,
  playNoise,
  playScheduled,
  playTone,
  prepareAudioAhead,
  startTearNoise,
  stopTearNoise,
  suspendAudio,
  updateTearNoise,
  voiceCount,
} from "./engine";
import { playSound } from "./recipes";

interface Setup {
  contexts: FakeAudioContext[];
  options: FakeAudioOptions;
  sound: boolean;
  hidden: boolean;
  /** Values the engine's random source returns next; a seeded stream follows. */
  draws: number[];
}

function setup(
  given: Partial<Omit<Setup, "contexts">> & {
    webAudio?: boolean;
    apple?: boolean;
    later?: (run: () => void, ms: number) => () => void;
  } = {},
): Setup {
  const options = given.options ?? {};
  const audio = fakeAudio(options);
  const stream = seededRandom(7);
  const state: Setup = {
    contexts: audio.contexts,
    options,
    sound: given.sound ?? true,
    hidden: given.hidden ?? false,
    draws: given.draws ?? [],
  };
  initSound({
    soundOn: () => state.sound,
    pageHidden: () => state.hidden,
    audioConstructor: () => (given.webAudio === false ? null : audio.constructor),
    random: () => state.draws.shift() ?? stream(),
    ...(given.later ? { later: given.later } : {}),
    appleTouchDevice: given.apple ?? false,
  });
  return state;
}

function newTracker(): BatchTracker {
  return { sources: [], end: 0, finished: null };
}

function context(state: Setup): FakeAudioContext {
  assert.equal(state.contexts.length, 1, "one context built");
  return state.contexts[0]!;
}

function startedSince(ctx: FakeAudioContext, before: number): FakeSource[] {
  return ctx.sources().slice(before);
}

/** Runs the build ahead's idle steps as they are asked for, all in the caller's task. */
const atOnce = (run: () => void) => run();

const gainOf = (node: FakeNode) => (node as FakeNode & { gain: FakeParam }).gain;

type FakeConvolver = FakeNode & {
  normalize: boolean;
  buffer: { numberOfChannels: number; length: number; getChannelData(c: number): Float32Array } | null;
};

/** The reverb's convolvers in impulse order, the delays before all but the first, and its return gain. */
function reverbOf(ctx: FakeAudioContext): {
  convolvers: FakeConvolver[];
  delays: (FakeNode & { delayTime: FakeParam })[];
  returnGain: FakeNode;
} {
  const convolvers = ctx.nodes.filter((node) => node.kind === "convolver") as FakeConvolver[];
  const delays = ctx.nodes.filter((node) => node.kind === "delay") as (FakeNode & { delayTime: FakeParam })[];
  delays.forEach((delay, i) => {
    assert.deepEqual(delay.outputs, [convolvers[i + 1]]);
  });
  return { convolvers, delays, returnGain: convolvers[0]!.outputs[0]! };
}

describe("building the context", () => {
  test("no context and no tracked sound while sound is off, the page is hidden or Web Audio is missing", () => {
    const cases = [
      { name: "sound off", given: { sound: false } },
      { name: "page hidden", given: { hidden: true } },
      { name: "no Web Audio", given: { webAudio: false } },
    ];
    for (const { name, given } of cases) {
      const state = setup(given);
      const tracker = newTracker();
      playSound("reveal", 4, tracker);
      startTearNoise();
      updateTearNoise(0.1, 0.5);
      assert.equal(ensureAudio(), null, name);
      assert.equal(state.contexts.length, 0, name);
      assert.deepEqual(tracker, newTracker(), name);
    }
  });

  test("builds one graph, resumes it, and reuses it", async () => {
    const state = setup({ options: { sampleRate: 1000 } });
    const first = ensureAudio();
    assert.equal(ensureAudio(), first);
    const ctx = context(state);
    assert.equal(ctx.state, "running");
    const compressor = ctx.nodes.find((node) => node.kind === "compressor") as FakeNode & Record<string, FakeParam>;
    assert.deepEqual(
      ["threshold", "knee", "ratio", "attack", "release"].map((key) => compressor[key]!.value),
      [-16, 12, 3.5, 0.004, 0.2],
    );
    assert.deepEqual(compressor.outputs, [ctx.destination]);
    const { convolvers, delays, returnGain } = reverbOf(ctx);
    assert.equal(gainOf(returnGain.outputs[0]!).value, 0.85, "reverb returns into the master gain");
    for (let turn = 0; turn < 6; turn++) await nextTurn();
    // The impulse: six parts, each convolved unnormalised behind a delay of the frames before it.
    assert.equal(convolvers.length, 6);
    const parts = convolvers.map((convolver) => {
      assert.equal(convolver.normalize, false);
      assert.equal(convolver.buffer!.numberOfChannels, 2);
      return convolver.buffer!;
    });
    assert.deepEqual(
      parts.map((part) => part.length),
      [434, 434, 434, 434, 434, 430],
    );
    assert.deepEqual(
      delays.map((delay) => delay.delayTime.value * 1000),
      [434, 868, 1302, 1736, 2170],
    );
    // The fade-in keeps the first frame silent and every frame within the decay curve.
    let power = 0;
    for (let channel = 0; channel < 2; channel++) {
      const data = parts.flatMap((part) => [...part.getChannelData(channel)]);
      assert.equal(data.length, 2600);
      assert.equal(Math.abs(data[0]!), 0);
      data.forEach((sample, k) => {
        assert.ok(Math.abs(sample) <= (1 - k / 2600) ** 2.6 * Math.min(1, k / 400) + 1e-6);
        power += sample * sample;
      });
    }
    // The level a normalising convolver would give the whole impulse, at 1 kHz.
    const scale = (1 / Math.sqrt(power / 5200)) * 10 ** -2.9 * 44.1;
    assert.ok(Math.abs(gainOf(returnGain).value / (0.42 * scale) - 1) < 1e-9);
  });

  test("the reverb's parts are set a task each after the gesture, and sooner as a sound sent into it reaches them", async () => {
    // At 1 kHz a part is 434 frames: a sound reaches part k 0.434·k s after it went in; a part is set 0.2 s ahead.
    const cases = [
      { name: "no sound into the reverb", wetAt: null, clock: 0, now: 0 },
      { name: "a dry sound", wetAt: null, clock: 0, now: 0, dry: true },
      { name: "a wet sound", wetAt: 0, clock: 0, now: 1 },
      { name: "a wet sound, 0.3 s on", wetAt: 0, clock: 0.3, now: 2 },
      { name: "a wet sound, 0.7 s on", wetAt: 0, clock: 0.7, now: 3 },
      { name: "a wet sound at 1 s, 0.1 s on", wetAt: 1, clock: 1.1, now: 1 },
    ];
    for (const { name, wetAt, clock, now, dry } of cases) {
      const state = setup({ options: { sampleRate: 1000 } });
      ensureAudio();
      const ctx = context(state);
      const { convolvers } = reverbOf(ctx);
      assert.equal(convolvers.length, 6, `${name}: its nodes come with the graph`);
      const set = () => convolvers.filter((convolver) => convolver.buffer !== null).length;
      if (dry) playTone(1000, 0, 0.1, 0.1, 0);
      if (wetAt !== null) {
        ctx.currentTime = wetAt;
        playTone(1000, wetAt, 0.1, 0.1, 0.4);
      }
      ctx.currentTime = clock;
      playTone(1000, clock, 0.1, 0.1, 0.4 * Number(wetAt !== null));
      assert.equal(set(), now, `${name}: parts set in the gesture's task`);
      await nextTurn();
      assert.equal(set(), now + 1, `${name}: one more in the next task`);
      for (let turn = 0; turn < 6; turn++) await nextTurn();
      assert.equal(set(), 6, name);
    }
  });

  test("dry sources feed the master gain; wet ones also feed the reverb through one send per wet level", () => {
    const state = setup();
    ensureAudio();
    const ctx = context(state);
    const { convolvers, returnGain } = reverbOf(ctx);
    const master = returnGain.outputs[0]!;
    const reverb = ctx.nodes.find((node) => node.kind === "gain" && node.outputs[0] === convolvers[0])!;
    playTone(6000, 0, 1, 0.1, 0.3);
    playTone(7000, 0, 1, 0.1, 0.3);
    playTone(8000, 0, 1, 0.1, 0.6);
    playTone(9000, 0, 1, 0.1, 0);
    const outputs = ctx.sources().map((source) => source.outputs[0]!.outputs);
    const [a, b, c, dry] = outputs;
    assert.equal(a![0], master);
    assert.equal(a![1], b![1], "equal wet levels share their send");
    assert.notEqual(a![1], c![1]);
    assert.deepEqual(dry, [master]);
    for (const [send, wet] of [
      [a![1]!, 0.3],
      [c![1]!, 0.6],
    ] as const) {
      assert.equal(gainOf(send).value, wet);
      assert.deepEqual(send.outputs, [reverb]);
    }
  });

  test("a failed build returns null, keeps nothing, is told once, and the next call builds", () => {
    const warnings: unknown[][] = [];
    const warn = console.warn;
    console.warn = (...args: unknown[]) => warnings.push(args);
    try {
      const state = setup({ options: { failing: ["createConvolver"] } });
      assert.equal(ensureAudio(), null);
      assert.equal(state.contexts[0]!.state, "closed", "the half-built context is closed");
      state.options.failing = ["constructor"];
      assert.equal(ensureAudio(), null);
      assert.equal(warnings.length, 1, "one warning for the page, not one per try");
      assert.match(String(warnings[0]![1]), /failed createConvolver/);
      state.options.failing = [];
      assert.notEqual(ensureAudio(), null);
      assert.equal(state.contexts.length, 2);
    } finally {
      console.warn = warn;
    }
  });

  test("a context the platform closed is replaced at the next use", () => {
    const state = setup();
    ensureAudio();
    state.contexts[0]!.state = "closed";
    assert.equal(ensureAudio(), state.contexts[1] as unknown as AudioContext);
  });

  test("the sound switch suspends the context and keeps it; switched on, a sound resumes it", async () => {
    const state = setup();
    ensureAudio();
    state.sound = false;
    await suspendAudio();
    const ctx = context(state);
    assert.equal(ctx.state, "suspended");
    playSound("tick");
    assert.equal(ctx.sources().length, 0);
    state.sound = true;
    playSound("tick");
    assert.equal(ctx.state, "running");
    assert.equal(audioContext, ctx as unknown as AudioContext);
    assert.ok(ctx.sources().length > 0);
  });
});

describe("voice limiter", () => {
  // `live` partials of earlier 6 kHz tones (one partial each) still sound at 0.5 s.
  const cases = [
    { live: 0, frequency: 6000, volume: 0.1, partials: [6000] },
    { live: 0, frequency: 3000, volume: 0.1, partials: [3000, 8280] },
    { live: 0, frequency: 1000, volume: 0.01, partials: [1000] },
    { live: 0, frequency: 1000, volume: 0.02, partials: [1000, 2760] },
    { live: 0, frequency: 1000, volume: 0.03, partials: [1000, 2760, 5400] },
    { live: 59, frequency: 1000, volume: 0.1, partials: [1000, 2760, 5400] },
    { live: 60, frequency: 1000, volume: 0.1, partials: [1000] },
    { live: 110, frequency: 1000, volume: 0.05, partials: [] },
    { live: 110, frequency: 1000, volume: 0.06, partials: [1000] },
    { live: 110, frequency: 200, volume: 0.2, partials: [200] },
  ];
  for (const { live, frequency, volume, partials } of cases) {
    test(`${live} live partials: ${frequency} Hz at ${volume} plays ${JSON.stringify(partials)}`, () => {
      const state = setup();
      ensureAudio();
      for (let i = 0; i < live; i++) playTone(6000, 0, 2, 0.5);
      const ctx = context(state);
      const before = ctx.sources().length;
      playTone(frequency, 0.5, 1, volume);
      const played = startedSince(ctx, before);
      assert.deepEqual(
        played.map((source) => Math.round(source.frequency.value * 100) / 100),
        partials,
      );
      assert.equal(voiceCount(), live + partials.length);
    });
  }

  test("each partial peaks at volume × amplitude and decays over duration / √ratio", () => {
    const state = setup();
    ensureAudio();
    playTone(1000, 1, 0.8, 0.1, 0);
    const round = (x: number) => Math.round(x * 1e6) / 1e6;
    const envelopes = context(state)
      .sources()
      .map((source) =>
        gainOf(source.outputs[0]!).events.map(({ kind, value, time }) => [kind, round(value), round(time)]),
      );
    // Partials ×1, ×2.76 and ×5.4 at amplitudes 1, 0.26 and 0.1; a 4 ms attack;
    // the decay of 0.8 s shortened to 0.8 / √2.76 = 0.481543 s and 0.8 / √5.4 = 0.344265 s.
    assert.deepEqual(envelopes, [
      [
        ["set", 0.0001, 1],
        ["exp", 0.1, 1.004],
        ["exp", 0.0001, 1.804],
      ],
      [
        ["set", 0.0001, 1],
        ["exp", 0.026, 1.004],
        ["exp", 0.0001, 1.485543],
      ],
      [
        ["set", 0.0001, 1],
        ["exp", 0.01, 1.004],
        ["exp", 0.0001, 1.348265],
      ],
    ]);
  });

  test("partials that ended before a tone's start stop counting, for good; one ending at the start still counts", () => {
    const state = setup();
    ensureAudio();
    for (let i = 0; i < 60; i++) playTone(6000, 0, 0.9, 0.5);
    const ctx = context(state);
    const end = 0 + 0.9 + 0.1;
    let before = ctx.sources().length;
    playTone(1000, end, 1, 0.1);
    assert.equal(startedSince(ctx, before).length, 1, "an end equal to the start counts");
    before = ctx.sources().length;
    playTone(1000, end + 1e-9, 1, 0.1);
    assert.equal(startedSince(ctx, before).length, 3);
    before = ctx.sources().length;
    playTone(1000, 0.2, 1, 0.1);
    assert.equal(startedSince(ctx, before).length, 3, "a later tone that starts earlier does not see them again");
  });
});

describe("source registration", () => {
  test("the tracker lists every source in start order and follows the latest end; an equal end keeps the first", async () => {
    const state = setup();
    const tracker = newTracker();
    playScheduled(() => {
      playTone(6000, 0, 1, 0.1);
      playTone(7000, 0.5, 0.5, 0.1);
      playTone(8000, 0.2, 0.1, 0.1);
    }, tracker);
    const ctx = context(state);
    const [first, second, third] = ctx.sources();
    assert.deepEqual(tracker.sources, [first, second, third]);
    assert.equal(tracker.end, 1.1);
    assert.equal(tracker.context, ctx as unknown as AudioContext);
    let resolved = false;
    tracker.finished!.then(() => {
      resolved = true;
    });
    second!.end();
    third!.end();
    await Promise.resolve();
    assert.equal(resolved, false, "finished belongs to the first of the two sources ending at 1.1");
    first!.end();
    await Promise.resolve();
    assert.equal(resolved, true);
  });

  test("the tracker is current only during its own call", () => {
    const state = setup();
    const tracker = newTracker();
    playSound("fav", 0, tracker);
    const tracked = tracker.sources.length;
    playSound("fav");
    assert.equal(tracker.sources.length, tracked);
    assert.equal(context(state).sources().length, 2 * tracked);
  });

  test("a noise longer than the rest of the buffer loops on to its full length", () => {
    const state = setup();
    ensureAudio();
    state.draws.push(0.99);
    const tracker = newTracker();
    playScheduled(() => playNoise(1, 2.4, 0.2), tracker);
    const [source] = context(state).sources();
    assert.equal(source!.offset, 0.99 * 1.2);
    assert.equal(source!.loop, true);
    assert.equal(source!.stopAt, 3.5);
    assert.equal(tracker.end, 3.5);
    const filter = source!.outputs[0] as FakeNode & { type: string; Q: FakeParam; frequency: FakeParam };
    assert.equal(filter.type, "bandpass");
    assert.equal(filter.Q.value, 1);
    assert.deepEqual(
      filter.frequency.events.map((event) => event.value),
      [2000],
      "one frequency without a glide",
    );
  });
});

describe("tear noise", () => {
  function targets(param: FakeParam): [string, number, number, number?][] {
    return param.events.map(({ kind, value, time, timeConstant }) =>
      timeConstant === undefined ? [kind, value, time] : [kind, value, time, timeConstant],
    );
  }

  test("starts once, follows speed and progress, crackles only when fast, and stops once", () => {
    const state = setup();
    startTearNoise();
    startTearNoise();
    const ctx = context(state);
    assert.equal(ctx.sources().length, 1);
    const src = ctx.sources()[0]!;
    const filter = src.outputs[0] as FakeNode & { frequency: FakeParam; Q: FakeParam };
    const gain = gainOf(filter.outputs[0]!);
    assert.equal(src.loop, true);
    assert.deepEqual([filter.frequency.value, filter.Q.value, gain.value], [1800, 1.2, 0]);

    ctx.currentTime = 2;
    updateTearNoise(0, 0.5);
    assert.deepEqual(targets(gain), [
      ["cancel", 0, 2],
      ["target", 0, 2, 0.015],
      ["target", 0, 2.07, 0.05],
    ]);
    assert.deepEqual(targets(filter.frequency), [["target", 2800, 2, 0.03]]);
    assert.equal(ctx.sources().length, 1, "no crackle at speed 0");

    // Fast: the gain is capped at 0.32, and a draw below 0.55 adds a crackle.
    state.draws.push(0.5, 0.5, 0.25);
    updateTearNoise(0.1, 1);
    assert.deepEqual(targets(gain).slice(3), [
      ["cancel", 0, 2],
      ["target", 0.32, 2, 0.015],
      ["target", 0, 2.07, 0.05],
    ]);
    const crackle = ctx.sources()[1]!;
    assert.equal(crackle.startAt, 2);
    assert.equal(crackle.stopAt, 2.13);
    const crackleFilter = crackle.outputs[0] as FakeNode & { frequency: FakeParam; Q: FakeParam };
    assert.deepEqual([crackleFilter.frequency.events[0]!.value, crackleFilter.Q.value], [2800 + 3600 * 0.25, 3]);
    assert.equal(gainOf(crackleFilter.outputs[0]!).peak(), 0.07 + 0.08 * 0.5);

    state.draws.push(0.55);
    updateTearNoise(0.1, 1);
    assert.equal(ctx.sources().length, 2, "no crackle on a draw of 0.55");

    ctx.currentTime = 3;
    stopTearNoise();
    stopTearNoise();
    assert.deepEqual(targets(gain).slice(-2), [
      ["cancel", 0, 3],
      ["target", 0, 3, 0.04],
    ]);
    assert.equal(src.stopAt, 3.3);
    updateTearNoise(0.5, 0.5);
    assert.equal(targets(gain).length, 11, "a stopped noise is not updated");
  });
});

describe("gestures and page lifecycle", () => {
  class Target {
    listeners = new Map<string, (event: Event) => void>();
    addEventListener(type: string, listener: (event: Event) => void): void {
      this.listeners.set(type, listener);
    }
    fire(type: string, trusted = true): void {
      this.listeners.get(type)!({ type, isTrusted: trusted } as Event);
    }
  }

  for (const apple of [true, false]) {
    test(`${apple ? "an Apple touch device rebuilds" : "other devices resume"} the context after the page was hidden`, () => {
      const state = setup({ apple, sound: true });
      const doc = new Target();
      const win = new Target();
      installSoundListeners(doc as unknown as EventTarget, win as unknown as EventTarget);
      doc.fire("pointerdown", false);
      assert.equal(state.contexts.length, 0, "an untrusted event builds nothing");
      doc.fire("pointerdown");
      const first = state.contexts[0]!;
      assert.equal(first.state, "running");
      startTearNoise();

      state.hidden = true;
      doc.fire("visibilitychange");
      win.fire("pagehide");
      assert.equal(first.sources()[0]!.stopAt, 0.3, "hiding stops the tear noise");
      assert.notEqual(first.state, "closed", "hiding neither suspends nor closes");
      first.state = "suspended";
      doc.fire("keydown");
      assert.deepEqual(first.calls, ["resume"], "no gesture works while hidden");

      state.hidden = false;
      win.fire("pageshow");
      assert.equal(first.state, "running", "shown again, the old context resumes");
      doc.fire("touchend");
      if (apple) {
        assert.equal(first.state, "closed");
        assert.equal(state.contexts.length, 2);
        assert.equal(state.contexts[1]!.state, "running");
        doc.fire("touchend");
        assert.equal(state.contexts.length, 2, "rebuilt once");
      } else {
        assert.equal(state.contexts.length, 1);
        assert.equal(first.state, "running");
      }
    });
  }

  test("the reverb built ahead, one convolver, is the same impulse at the same level as the parts built at a gesture", async () => {
    const impulse = async (ahead: boolean) => {
      const state = setup({ options: { sampleRate: 1000 } });
      if (ahead) prepareAudioAhead(atOnce);
      else ensureAudio();
      for (let turn = 0; turn < 6; turn++) await nextTurn();
      const { convolvers, returnGain } = reverbOf(context(state));
      const channels = [0, 1].map((channel) =>
        convolvers.flatMap((convolver) => [...convolver.buffer!.getChannelData(channel)]),
      );
      return { count: convolvers.length, channels, level: gainOf(returnGain).value };
    };
    const [whole, parted] = [await impulse(true), await impulse(false)];
    assert.deepEqual([whole.count, parted.count], [1, 6]);
    assert.equal(whole.channels[0]!.length, 2600);
    assert.deepEqual(whole.channels, parted.channels);
    assert.ok(Math.abs(whole.level / parted.level - 1) < 1e-12, "the same level, up to the order of the sum");
  });
  test("the build ahead takes a step each time the page idles, and a sound meanwhile finishes it", async () => {
    const idle: (() => void)[] = [];
    const state = setup();
    prepareAudioAhead((run) => idle.push(run));
    const seen: string[] = [];
    while (idle.length > 0) {
      idle.shift()!();
      const ctx = state.contexts[0];
      const convolvers = ctx?.nodes.filter((node) => node.kind === "convolver").length ?? 0;
      seen.push(
        `${state.contexts.length} ${convolvers} ${(audioContext as unknown) === ctx ? "kept" : "-"} ${ctx?.state}`,
      );
    }
    assert.deepEqual(seen, [
      "1 0 - suspended", // the context and its output: in the shell, the platform's audio set up
      "1 1 - suspended", // the reverb's impulse
      "1 1 kept suspended", // the noise; the graph is kept
      "1 1 kept running", // started
    ]);

    for (const step of [1, 2, 3]) {
      idle.length = 0;
      const interrupted = setup();
      prepareAudioAhead((run) => idle.push(run));
      for (let k = 0; k < step; k++) idle.shift()!();
      const tracker = newTracker();
      playScheduled((t0) => playTone(440, t0, 0.2, 0.1), tracker);
      const ctx = context(interrupted);
      assert.equal(audioContext, ctx as unknown as AudioContext, `after ${step} steps: the context built ahead plays`);
      assert.equal(ctx.state, "running");
      assert.equal(tracker.sources.length > 0, true);
      while (idle.length > 0) idle.shift()!();
      await nextTurn();
      assert.equal(interrupted.contexts.length, 1, "and nothing more is built");
      assert.equal(
        reverbOf(ctx).convolvers.every((convolver) => convolver.buffer !== null),
        true,
        "its reverb is set",
      );
    }
  });

  test("sound switched off, the page hidden or the engine started again calls off a build ahead, and keeps nothing", () => {
    const cases: { name: string; interrupt: (state: Setup) => void }[] = [
      { name: "sound off", interrupt: (state) => (state.sound = false) },
      { name: "page hidden", interrupt: (state) => (state.hidden = true) },
      { name: "started again", interrupt: () => setup() },
    ];
    for (const { name, interrupt } of cases) {
      const idle: (() => void)[] = [];
      const state = setup();
      prepareAudioAhead((run) => idle.push(run));
      idle.shift()!();
      const ctx = context(state);
      interrupt(state);
      while (idle.length > 0) idle.shift()!();
      assert.equal(ctx.state, "closed", name);
      assert.equal(audioContext, null, name);
      state.sound = true;
      state.hidden = false;
      assert.equal(state.contexts.length, 1, `${name}: no step goes on`);
    }
    // A later sound builds a context of its own.
    const state = setup();
    const idle: (() => void)[] = [];
    prepareAudioAhead((run) => idle.push(run));
    idle.shift()!();
    state.sound = false;
    idle.shift()!();
    state.sound = true;
    assert.notEqual(ensureAudio(), null);
    assert.equal(state.contexts.length, 2);
    assert.equal(state.contexts[1]!.state, "running");
  });
});

describe("resting when quiet", () => {
  // The engine's rest check is a page timer: a clock of the test's own, which the fake context's follows 10 ms at a time.
  const restAfter = 3.1;
  let pageMs = 0;
  let timers: { at: number; run: () => void }[] = [];
  const later = (run: () => void, ms: number) => {
    const timer = { at: pageMs + ms, run };
    timers.push(timer);
    return () => {
      timers = timers.filter((other) => other !== timer);
    };
  };
  const restSetup = (options: FakeAudioOptions = {}) => {
    pageMs = 0;
    timers = [];
    return setup({ options, later });
  };
  const advance = (ctx: FakeAudioContext, seconds: number) => {
    const start = Math.round(ctx.currentTime * 1000);
    for (let step = 1; step <= Math.round(seconds * 100); step++) {
      ctx.currentTime = (start + 10 * step) / 1000;
      pageMs += 10;
      for (const timer of timers.filter((timer) => timer.at <= pageMs)) {
        timers = timers.filter((other) => other !== timer);
        timer.run();
      }
    }
  };
  const tone = (ctx: FakeAudioContext, duration: number): number => {
    const tracker = newTracker();
    playScheduled((t0) => playTone(440, t0, duration, 0.1), tracker);
    assert.equal(ctx.state, "running");
    return tracker.end;
  };

  /** The engine's page listeners, and a trusted event fired at them. */
  const listen = () => {
    const listeners = new Map<string, (event: Event) => void>();
    const target = {
      addEventListener: (type: string, listener: (event: Event) => void) => listeners.set(type, listener),
    };
    installSoundListeners(target as unknown as EventTarget, target as unknown as EventTarget);
    return (type: string) => listeners.get(type)!({ type, isTrusted: true } as Event);
  };
  const pageEvents = ["focus", "pageshow", "visibilitychange", "pointerdown", "keydown", "touchend"];

  test("a context built ahead starts silent and rests, and then only a sound wakes it", async () => {
    // The engine starts it, or the platform has started it by itself (a page allowed to start sound).
    for (const initialState of ["suspended", "running"] as const) {
      const state = restSetup({ initialState });
      const fire = listen();
      prepareAudioAhead(atOnce);
      const ctx = context(state);
      assert.equal(ctx.state, "running", `${initialState}: started while the page idles`);
      assert.equal(ctx.sources().length, 0, "nothing plays");
      const { convolvers } = reverbOf(ctx);
      assert.equal(convolvers.length, 1, "one convolver for the whole impulse");
      await nextTurn();
      assert.notEqual(convolvers[0]!.buffer, null, "the reverb is set in the next task");
      advance(ctx, restAfter - 0.05);
      assert.equal(ctx.state, "running");
      advance(ctx, 0.1);
      assert.equal(ctx.state, "suspended", `${initialState}: at rest`);
      const calls = ctx.calls.length;
      for (const type of pageEvents) fire(type);
      assert.equal(ctx.calls.length, calls, "neither the page's own events nor the player's gestures wake it");
      tone(ctx, 0.2);
      assert.equal(state.contexts.length, 1, "the context built ahead is the one used");
      prepareAudioAhead(atOnce);
      assert.equal(state.contexts.length, 1, "built once");
    }
    for (const given of [{ sound: false }, { hidden: true }, { webAudio: false }]) {
      const state = setup(given);
      prepareAudioAhead(atOnce);
      assert.equal(state.contexts.length, 0, JSON.stringify(given));
    }
  });

  test("where the platform waits for a gesture, the context built ahead waits with it, and the first gesture starts it", () => {
    let gesture = false;
    const state = restSetup({ inGesture: () => gesture });
    const fire = listen();
    prepareAudioAhead(atOnce);
    const ctx = context(state);
    advance(ctx, 2 * restAfter);
    assert.equal(ctx.state, "suspended");
    assert.deepEqual(ctx.calls, ["resume"], "no rest is laid on a context the platform does not run");
    for (const type of ["focus", "pageshow"]) fire(type);
    assert.equal(ctx.state, "suspended", "the page's own events do not start it");
    gesture = true;
    fire("pointerdown");
    gesture = false;
    assert.equal(ctx.state, "running", "the player's first gesture does");
    advance(ctx, restAfter + 0.05);
    assert.equal(ctx.state, "suspended", "and with nothing sounding it rests");
    tone(ctx, 0.2);
  });

  test("a context rests once its last sound and the reverb's ring are over, and the next sound wakes it", () => {
    const cases = [
      { name: "one sound", more: null },
      { name: "a later sound puts the rest off", more: 2 },
    ];
    for (const { name, more } of cases) {
      const state = restSetup();
      ensureAudio();
      const ctx = context(state);
      let end = tone(ctx, 0.5);
      if (more !== null) {
        advance(ctx, more);
        end = tone(ctx, 0.5);
      }
      advance(ctx, end + restAfter - 0.05 - ctx.currentTime);
      assert.equal(ctx.state, "running", `${name}: still ringing`);
      advance(ctx, 0.1);
      assert.equal(ctx.state, "suspended", `${name}: at rest`);
      const sounded = ctx.sources().length;
      tone(ctx, 0.2);
      assert.ok(ctx.sources().length > sounded, `${name}: the next sound plays`);
    }
  });

  test("the tear noise keeps the context running until it has stopped and rung out", () => {
    const state = restSetup();
    startTearNoise();
    const ctx = context(state);
    for (let step = 0; step < 4; step++) advance(ctx, restAfter);
    assert.equal(ctx.state, "running", "held on the pack");
    stopTearNoise();
    advance(ctx, 0.3 + restAfter - 0.05);
    assert.equal(ctx.state, "running");
    advance(ctx, restAfter);
    assert.equal(ctx.state, "suspended");
  });

  test("only a sound wakes a resting context, even while its suspension is on its way", async () => {
    for (const slowSuspend of [false, true]) {
      const state = restSetup({ slowSuspend });
      const fire = listen();
      fire("pointerdown");
      const ctx = context(state);
      const end = tone(ctx, 0.2);
      advance(ctx, end + restAfter + 0.05);
      if (slowSuspend) {
        // A sound comes while the rest's suspension is still on its way.
        assert.equal(ctx.state, "running");
        tone(ctx, 0.2);
        // The fake's suspension lands in its next timer; this one runs after it and its promise's callbacks.
        await new Promise((done) => setTimeout(done, 0));
        assert.equal(ctx.state, "running", "the sound gets its context back");
        assert.deepEqual(ctx.calls.slice(-2), ["suspend", "resume"]);
        continue;
      }
      assert.equal(ctx.state, "suspended");
      const calls = ctx.calls.length;
      for (const type of pageEvents) fire(type);
      assert.equal(ctx.calls.length, calls, "neither the page's own events nor the player's gestures wake it");
      tone(ctx, 0.2);
      assert.equal(ctx.state, "running");
    }
  });
});

after(() => {
  // No rest check of the last test's context is left to keep the process waiting.
  initSound({ soundOn: () => false, pageHidden: () => true, audioConstructor: () => null, appleTouchDevice: false });
});
