// The sound engine. Every sound of the game is synthesised while the page
// runs: one audio context feeds a master gain, a compressor and a generated
// reverb; five primitives (tone, pad, filtered noise, sweep, filtered sweep)
// share one envelope shape; a voice limiter thins dense passages of tones;
// sources started for a batch-opened card are registered with its tracker;
// a looped noise follows the player's tear drag; and a context that has gone
// quiet rests, suspended, until the next sound.
//
// Sound never stops or delays the game: a failure here leaves the game silent.
// The console hears of a context that could not be built (once a page) and of
// a failure that escapes a recipe's own guard.

import { finishSteps, nextTask } from "../lib/slices";

/** What the engine reads of the page. The page start-up passes it to `initSound`. */
export interface SoundEnvironment {
  /** The player's sound switch. */
  soundOn(): boolean;
  pageHidden(): boolean;
  /** The platform's audio context constructor, or null without Web Audio. */
  audioConstructor(): (new () => AudioContext) | null;
  /** Uniform in [0, 1): noise, the reverb impulse, crackles and the recipes' chance. */
  random(): number;
  /** Runs `run` once after `ms` on the page's clock (a timer); the function returned calls it off. */
  later(run: () => void, ms: number): () => void;
  /** iPhone, iPad or iPod (a touch-screen Mac included): its context is rebuilt after the page was hidden. */
  appleTouchDevice: boolean;
}

/**
 * The sounds of one batch-opened card, filled while the tracker is passed to
 * `playSound`: every source started, the latest end among them, the promise
 * of that source's "ended" and its context. The card screens add fields of
 * their own to the object they pass.
 */
export interface BatchTracker {
  sources: AudioScheduledSourceNode[];
  end: number;
  finished: Promise<void> | null;
  context?: BaseAudioContext | null;
}

/** The output graph of the one context. */
interface AudioGraph {
  context: AudioContext;
  master: GainNode;
  /** The reverb's input, where the sends go. */
  reverb: GainNode;
  /** The reverb's convolution, set a part at a time. */
  reverbParts: PartedConvolver;
  /** The context's time when a sound first went into the reverb; null before. */
  firstWet: number | null;
  noise: AudioBuffer;
  /** One reverb send per wet level, made on first use (see `connectOutput`). */
  sends: Map<number, GainNode>;
}

interface TearNoise {
  src: AudioBufferSourceNode;
  filter: BiquadFilterNode;
  gain: GainNode;
}

const silentEnvironment: SoundEnvironment = {
  soundOn: () => false,
  pageHidden: () => true,
  audioConstructor: () => null,
  random: Math.random,
  later: pageTimer,
  appleTouchDevice: false,
};

let env: SoundEnvironment = silentEnvironment;
let graph: AudioGraph | null = null;

/** The one audio context, or null before the first use and after it was dropped. */
export let audioContext: AudioContext | null = null;

/** End times of the tone partials scheduled so far, ascending; read only by the voice limiter. */
const voiceEnds: number[] = [];
let tearNoise: TearNoise | null = null;
let currentTracker: BatchTracker | null = null;
let rebuildAudioPending = false;
/**
 * The engine has suspended its quiet context (`restIfQuiet`): only a sound
 * wakes it, not the page's own events or the player's gestures.
 */
let resting = false;
/** The engine's own suspension of the context, until it has taken effect. */
let restSuspension: Promise<void> | null = null;
/** The context's time at which the latest source started so far stops sounding. */
let lastEnd = 0;
/** Calls off the check that lets a quiet context rest (`restIfQuiet`) while one is due; the context's time it was set at. */
let cancelRest: (() => void) | null = null;
let restSetAt = 0;
/** The context being built ahead (`prepareAudioAhead`): its steps left; null when none is under way. */
let aheadBuild: Generator<void, AudioGraph | null> | null = null;

function ignore(): void {}

function pageTimer(run: () => void, ms: number): () => void {
  const timer = setTimeout(run, ms);
  return () => clearTimeout(timer);
}

/** iPhone, iPad or iPod, or a touch-screen Mac that calls itself MacIntel. */
export function detectAppleTouch(probe: { userAgent: string; platform: string; maxTouchPoints: number }): boolean {
  return /iPad|iPhone|iPod/.test(probe.userAgent) || (probe.platform === "MacIntel" && probe.maxTouchPoints > 1);
}

function platformAudio(): (new () => AudioContext) | null {
  const scope = globalThis as unknown as {
    AudioContext?: new () => AudioContext;
    webkitAudioContext?: new () => AudioContext;
  };
  return scope.AudioContext ?? scope.webkitAudioContext ?? null;
}

/**
 * Starts the engine with the sound switch and the page's visibility; whatever else is not given is read
 * from the browser. No context is built here: the first sound, press or
 * gesture builds it. Called again, it drops the earlier context first.
 */
export function initSound(
  environment: Pick<SoundEnvironment, "soundOn" | "pageHidden"> & Partial<SoundEnvironment>,
): void {
  dropAudio();
  rebuildAudioPending = false;
  buildFailureLogged = false;
  currentTracker = null;
  env = {
    soundOn: environment.soundOn,
    pageHidden: environment.pageHidden,
    audioConstructor: environment.audioConstructor ?? platformAudio,
    random: environment.random ?? Math.random,
    later: environment.later ?? pageTimer,
    appleTouchDevice:
      environment.appleTouchDevice ??
      detectAppleTouch({
        userAgent: navigator.userAgent,
        platform: navigator.platform,
        maxTouchPoints: navigator.maxTouchPoints || 0,
      }),
  };
}

/** The engine's uniform random source, for the recipes. */
export function soundRandom(): number {
  return env.random();
}

// --- The context and its graph ---

/**
 * Parts the reverb's impulse is convolved in when the context is built at a
 * gesture (see `PartedConvolver`). A context built ahead, while the page
 * idles, sets the whole impulse on one convolver: each convolver computes the
 * first blocks of its impulse on the audio thread at every render quantum, so
 * six cost the audio thread several times what one does for the same sound
 * (in the desktop shell about 0.6 of a processor against 0.2 while a pack's
 * sounds rang).
 */
const reverbParts = 6;
/** The length of the reverb's impulse. */
const reverbSeconds = 2.6;
/** The reverb's return into the master gain. */
const reverbLevel = 0.42;
/**
 * How long a context runs on after its last source has stopped before it
 * rests (is suspended until the next sound): the reverb's ring and a margin.
 * A running context costs its audio thread and the platform's output even in
 * silence.
 */
const restAfter = reverbSeconds + 0.5;
/**
 * How long before a sound's delayed copy reaches a part of the reverb that
 * part is set at the latest: more than a busy page takes between two tasks.
 */
const reverbLead = 0.2;

/**
 * The reverb's impulse in `count` consecutive parts: two channels of
 * white noise under a (1 − k/L)^2.6 decay, 2.6 s long, with a 400-frame
 * fade-in so that the reverb does not click on.
 */
function impulseParts(context: BaseAudioContext, count: number): AudioBuffer[] {
  const length = Math.floor(context.sampleRate * reverbSeconds);
  const size = Math.ceil(length / count);
  const parts: AudioBuffer[] = [];
  for (let start = 0; start < length; start += size)
    parts.push(context.createBuffer(2, Math.min(size, length - start), context.sampleRate));
  // Channel by channel over the whole impulse, so that the same random stream gives the same impulse in any parts.
  for (let channel = 0; channel < 2; channel++) {
    for (const [at, part] of parts.entries()) {
      const data = part.getChannelData(channel);
      for (let i = 0; i < part.length; i++) {
        const k = at * size + i;
        const fade = k < 400 ? k / 400 : 1;
        data[i] = (env.random() * 2 - 1) * (1 - k / length) ** 2.6 * fade;
      }
    }
  }
  return parts;
}

/**
 * The gain a normalising convolver gives an impulse of `frames` frames a
 * channel whose samples' squares sum to `power`: the Web Audio rule (1 over
 * the impulse's RMS level, at least 0.000125, calibrated by −58 dB and to
 * 44.1 kHz), as Chromium and WebKit compute it.
 */
export function convolverScale(power: number, channels: number, frames: number, sampleRate: number): number {
  let rms = Math.sqrt(power / (channels * frames));
  if (!Number.isFinite(rms) || rms < 0.000125) rms = 0.000125;
  return (1 / rms) * 10 ** (-58 / 20) * (44100 / sampleRate) * (channels === 4 ? 0.5 : 1);
}

/**
 * One convolution by an impulse given in consecutive parts, each set on its
 * own convolver when asked (`setNext`): the part fed from `input` delayed by
 * the frames before it, into `output` at `level` times the scale a
 * normalising convolver would give the whole impulse. The sum is the
 * convolution by the whole impulse, but setting a convolver's impulse
 * transforms all of it at once on the page's thread (some 60 to 110 ms in
 * Chromium for the engine's 2.6 s), and a part costs a sixth of that. A part
 * set before the delayed sound reaches it misses nothing of it.
 */
export class PartedConvolver {
  private readonly convolvers: ConvolverNode[] = [];
  private readonly starts: number[] = [];
  /** Parts set so far, in impulse order. */
  set = 0;

  constructor(
    context: BaseAudioContext,
    input: AudioNode,
    output: GainNode,
    level: number,
    private readonly parts: readonly AudioBuffer[],
  ) {
    let frames = 0;
    let power = 0;
    const channels = parts[0]?.numberOfChannels ?? 1;
    const seconds = parts.reduce((sum, part) => sum + part.length, 0) / context.sampleRate;
    for (const part of parts) {
      for (let channel = 0; channel < part.numberOfChannels; channel++) {
        const data = part.getChannelData(channel);
        for (let k = 0; k < data.length; k++) power += data[k]! * data[k]!;
      }
      const convolver = context.createConvolver();
      convolver.normalize = false;
      convolver.connect(output);
      if (frames === 0) input.connect(convolver);
      else {
        const delay = context.createDelay(seconds);
        delay.delayTime.value = frames / context.sampleRate;
        input.connect(delay);
        delay.connect(convolver);
      }
      this.convolvers.push(convolver);
      this.starts.push(frames / context.sampleRate);
      frames += part.length;
    }
    output.gain.value = level * convolverScale(power, channels, frames, context.sampleRate);
  }

  /** Every part is set. */
  get whole(): boolean {
    return this.set >= this.parts.length;
  }

  /** Seconds from a sound's entry until it reaches the next part to set (Infinity once whole). */
  get nextStart(): number {
    return this.whole ? Infinity : this.starts[this.set]!;
  }

  /** Sets the next part's impulse. */
  setNext(): void {
    if (this.whole) return;
    const at = this.set++;
    this.convolvers[at]!.buffer = this.parts[at]!;
  }
}

function noiseSamples(context: AudioContext): AudioBuffer {
  const length = Math.floor(context.sampleRate * 2);
  const buffer = context.createBuffer(1, length, context.sampleRate);
  const data = buffer.getChannelData(0);
  for (let k = 0; k < length; k++) data[k] = env.random() * 2 - 1;
  return buffer;
}

/** Closes a context the engine will not use, if the platform lets it. */
function closeQuietly(context: AudioContext): void {
  try {
    context.close().catch(ignore);
  } catch {
    // A context that cannot even be closed is simply forgotten.
  }
}

/**
 * Builds the context and its graph, the reverb's impulse in `parts`, in three
 * steps: the context and its output nodes (in the desktop shell the first
 * node sets up the platform's audio, 100 to 200 ms), the reverb's impulse and
 * nodes, the noise. A context built part-way, by a failure or by steps
 * called off (`return`), is closed again and nothing is kept. Of the reverb
 * only the impulse and the nodes are made here: its parts are set a task each
 * after the build (`stepReverbLater`), or sooner as sounds into the reverb
 * need them (`keepReverbAhead`).
 */
function* audioBuildSteps(parts: number): Generator<void, AudioGraph | null> {
  const Constructor = env.audioConstructor();
  if (!Constructor) return null;
  const context = new Constructor();
  let built = false;
  try {
    const compressor = context.createDynamicsCompressor();
    compressor.threshold.value = -16;
    compressor.knee.value = 12;
    compressor.ratio.value = 3.5;
    compressor.attack.value = 0.004;
    compressor.release.value = 0.2;
    compressor.connect(context.destination);
    const master = context.createGain();
    master.gain.value = 0.85;
    master.connect(compressor);
    const reverb = context.createGain();
    const reverbReturn = context.createGain();
    reverbReturn.connect(master);
    yield;
    const parted = new PartedConvolver(context, reverb, reverbReturn, reverbLevel, impulseParts(context, parts));
    yield;
    const noise = noiseSamples(context);
    built = true;
    return { context, master, reverb, reverbParts: parted, firstWet: null, noise, sends: new Map() };
  } finally {
    if (!built) closeQuietly(context);
  }
}

/**
 * Sets every part of the reverb that a sound sent into it since `firstWet`
 * reaches within `reverbLead` seconds of the context's clock: the first
 * part at once, the later ones while their delayed copy is still on its way.
 */
function keepReverbAhead(audio: AudioGraph): void {
  const parted = audio.reverbParts;
  if (audio.firstWet === null) return;
  const due = audio.context.currentTime + reverbLead;
  while (!parted.whole && audio.firstWet + parted.nextStart <= due) parted.setNext();
}

/** Sets the next part of the graph's reverb in the page's next task, until every part is set. */
function stepReverbLater(audio: AudioGraph): void {
  nextTask(() => {
    if (graph !== audio || audio.reverbParts.whole) return;
    try {
      keepReverbAhead(audio);
      audio.reverbParts.setNext();
      if (!audio.reverbParts.whole) stepReverbLater(audio);
    } catch (error) {
      // A part the platform refused stays silent; the rest of the sound goes on.
      console.warn("Reverb set-up interrupted", error);
    }
  });
}

let buildFailureLogged = false;

/**
 * The audio context, built and resumed when needed; null while sound is off,
 * the page is hidden, the platform has no Web Audio or building fails (the
 * next call tries again).
 */
export function ensureAudio(): AudioContext | null {
  try {
    if (!env.soundOn() || env.pageHidden()) return null;
    if (resting) {
      resting = false;
      // A context still on its way to suspended reads "running": it is resumed once the suspension is done.
      restSuspension?.then(resumeAudio);
      restSuspension = null;
    }
    if (audioContext && audioContext.state === "closed") dropAudio();
    if (!graph) {
      // A build under way ahead is finished now; otherwise the reverb comes in parts (`reverbParts`).
      const steps = aheadBuild ?? audioBuildSteps(reverbParts);
      aheadBuild = null;
      const built = finishSteps(steps);
      if (!built) return null;
      graph = built;
      audioContext = built.context;
      stepReverbLater(built);
    }
    resumeAudio();
    restLater();
    return audioContext;
  } catch (error) {
    // The game goes on without sound; the first failure of a page is told once.
    if (!buildFailureLogged) console.warn("Sound is unavailable: the audio context could not be built.", error);
    buildFailureLogged = true;
    return null;
  }
}

/**
 * Builds the context and its graph ahead of the first sound, a step each time
 * the page idles (`whenIdle`), and then starts it, silent, so that it rests
 * once its rest time has passed with nothing sounding (`restIfQuiet`). The
 * desktop shell's engine sets up its audio with the first node of a page's
 * first context (100 to 200 ms in one task), and a context's first start sets
 * up the platform's audio output (50 to 70 ms, and the next tasks run slower
 * while it settles); at the player's first tap both fell on the pack's
 * opening, and in one task with the rest of the build they stopped the home
 * screen for half a second. The page calls this after start-up: the shell
 * lets its own page start sound without a gesture, so the tap only wakes a
 * resting context, a few milliseconds. Where the platform waits for a
 * gesture, the context waits with it, and the first gesture starts it
 * (`unlockAudio`). A sound asked for meanwhile finishes the build at once;
 * sound switched off or the page hidden meanwhile calls it off. The reverb is
 * one convolver, its whole impulse set in a task of its own (see
 * `reverbParts`). Does nothing while sound is off, the page is hidden, a
 * context exists or is being built, or the platform has no Web Audio.
 */
export function prepareAudioAhead(whenIdle: (run: () => void) => void): void {
  if (graph || aheadBuild || !env.soundOn() || env.pageHidden()) return;
  const steps = audioBuildSteps(1);
  aheadBuild = steps;
  const step = () => {
    // Finished by a sound or dropped meanwhile.
    if (aheadBuild !== steps) return;
    try {
      if (!env.soundOn() || env.pageHidden()) {
        // The first sound builds the context anew.
        aheadBuild = null;
        steps.return(null);
        return;
      }
      const next = steps.next();
      if (!next.done) {
        whenIdle(step);
        return;
      }
      aheadBuild = null;
      const built = next.value;
      if (!built) return;
      graph = built;
      audioContext = built.context;
      whenIdle(() => startBuiltAhead(built));
    } catch {
      // Nothing is kept (the steps closed their context): the first sound builds the context and tells of a failure.
      aheadBuild = null;
    }
  };
  whenIdle(step);
}

/** Starts the context built ahead, unless a sound has done so or it was dropped, and then sets its reverb. */
function startBuiltAhead(built: AudioGraph): void {
  if (graph !== built) return;
  // A platform that lets the page start sound may have started the context already.
  resumeAudio();
  restLater();
  stepReverbLater(built);
}

/**
 * Asks a suspended (or platform-interrupted) context to run again while sound
 * is on and the page is shown; a resting one stays suspended.
 */
export function resumeAudio(): void {
  try {
    const context = audioContext;
    if (!context || resting || !env.soundOn() || env.pageHidden()) return;
    if (context.state === "closed" || context.state === "running") return;
    context.resume().catch(ignore);
    restLater();
  } catch {
    // A platform that refuses to resume stays silent.
  }
}

/** Suspends the context until `ensureAudio` is asked for it again (see `resting`). */
function rest(context: AudioContext): void {
  resting = true;
  restSuspension = context.suspend().catch(ignore);
}

/** A source started on the context that stops sounding at `end` (its time) keeps it running until then and its ring. */
function noteEnd(end: number): void {
  if (end > lastEnd) lastEnd = end;
  restLater();
}

/** Sets the rest check for the moment the latest source and the reverb's ring are over, unless one is due already. */
function restLater(): void {
  const context = audioContext;
  if (cancelRest !== null || !context) return;
  restSetAt = context.currentTime;
  const seconds = Math.max(0, lastEnd + restAfter - restSetAt);
  cancelRest = env.later(restIfQuiet, Math.ceil(seconds * 1000));
}

/**
 * Lets the running context rest once nothing has sounded for `restAfter`
 * seconds and the tear noise is not running; otherwise looks again when that
 * can next be so. A context the platform suspended, or whose clock has not
 * moved since the check was set (the platform is not running it), is left
 * alone: resuming it, or the next sound, sets the check again.
 */
function restIfQuiet(): void {
  cancelRest = null;
  const context = audioContext;
  if (!context || resting || context.state !== "running" || context.currentTime === restSetAt) return;
  if (tearNoise || context.currentTime < lastEnd + restAfter) {
    // The looping tear noise sounds until it is stopped: look again a whole rest later.
    if (tearNoise) lastEnd = Math.max(lastEnd, context.currentTime);
    restLater();
    return;
  }
  try {
    rest(context);
  } catch {
    // A context that cannot be suspended runs on.
  }
}

/** Suspends the context when one exists (the sound switch turned off); the context is kept. */
export function suspendAudio(): Promise<void> | undefined {
  try {
    return audioContext?.suspend().catch(ignore);
  } catch {
    return undefined;
  }
}

/** Forgets the context and everything built on it, stops the tear noise, closes the old context and calls off one being built ahead. */
export function dropAudio(): void {
  const old = audioContext;
  if (aheadBuild) {
    const steps = aheadBuild;
    aheadBuild = null;
    steps.return(null);
  }
  if (tearNoise) {
    try {
      tearNoise.src.stop();
    } catch {
      // Already stopped.
    }
    tearNoise = null;
  }
  graph = null;
  audioContext = null;
  resting = false;
  restSuspension = null;
  lastEnd = 0;
  cancelRest?.();
  cancelRest = null;
  voiceEnds.length = 0;
  if (old && old.state !== "closed") {
    try {
      old.close().catch(ignore);
    } catch {
      // Closing is a courtesy to the platform.
    }
  }
}

// --- Shared pieces of the primitives ---

/** Exponential rise from near silence to the peak, then exponential fall back. */
export function applyEnvelope(param: AudioParam, start: number, attack: number, decay: number, peak: number): void {
  param.setValueAtTime(0.0001, start);
  param.exponentialRampToValueAtTime(Math.max(0.0002, peak), start + attack);
  param.exponentialRampToValueAtTime(0.0001, start + attack + decay);
}

/** The node always feeds the master gain; with a positive wet level a send at that gain feeds the reverb too. */
function connectOutput(audio: AudioGraph, node: AudioNode, wet: number): void {
  node.connect(audio.master);
  if (wet > 0) {
    audio.firstWet ??= audio.context.currentTime;
    keepReverbAhead(audio);
    // Sends of equal level are summed by one shared gain node: the same sound
    // as a send per source, with a third fewer nodes in the dense sounds.
    let send = audio.sends.get(wet);
    if (!send) {
      send = audio.context.createGain();
      send.gain.value = wet;
      send.connect(audio.reverb);
      audio.sends.set(wet, send);
    }
    node.connect(send);
  }
}

/** Registers a started source with the current tracker; an equal end keeps the earlier source. */
function trackSource(node: AudioScheduledSourceNode, end: number): void {
  noteEnd(end);
  const tracker = currentTracker;
  if (!tracker) return;
  tracker.sources.push(node);
  if (end > tracker.end) {
    tracker.end = end;
    tracker.context = audioContext;
    tracker.finished = new Promise<void>((resolve) => {
      node.addEventListener("ended", () => resolve(), { once: true });
    });
  }
}

function glide(param: AudioParam, from: number, to: number, start: number, end: number): void {
  param.setValueAtTime(from, start);
  if (to !== from) param.exponentialRampToValueAtTime(to, end);
}

// --- Voice limiter ---

interface Overtone {
  ratio: number;
  amplitude: number;
}

const fullPartials: readonly Overtone[] = [
  { ratio: 1, amplitude: 1 },
  { ratio: 2.76, amplitude: 0.26 },
  { ratio: 5.4, amplitude: 0.1 },
];
const fundamentalOnly: readonly Overtone[] = [{ ratio: 1, amplitude: 1 }];

/** The partials a tone may play now. Past 60 live partials tones lose their overtones; past 110 quiet ones are dropped. */
function allowedPartials(frequency: number, start: number, volume: number): Overtone[] {
  let expired = 0;
  while (expired < voiceEnds.length && voiceEnds[expired]! < start) expired++;
  if (expired > 0) voiceEnds.splice(0, expired);
  const live = voiceEnds.length;
  if (live >= 110 && volume < 0.06) return [];
  const partials = live >= 60 ? fundamentalOnly : fullPartials;
  return partials.filter((p) => frequency * p.ratio <= 15000 && volume * p.amplitude >= 0.003);
}

/** Inserts a partial's end after any equal entries, keeping the list ascending. */
function addVoiceEnd(end: number): void {
  let low = 0;
  let high = voiceEnds.length;
  while (low < high) {
    const middle = (low + high) >>> 1;
    if (voiceEnds[middle]! <= end) low = middle + 1;
    else high = middle;
  }
  voiceEnds.splice(low, 0, end);
}

/** Live partials the limiter counts now (for tests and benchmarks). */
export function voiceCount(): number {
  return voiceEnds.length;
}

// --- The five primitives (times in context seconds, volumes linear peaks) ---

/** A bell-like sine tone of up to three partials, governed by the voice limiter. */
export function playTone(frequency: number, start: number, duration: number, volume: number, wet = 0.55): void {
  const audio = graph;
  if (!audio) return;
  const end = start + duration + 0.1;
  for (const partial of allowedPartials(frequency, start, volume)) {
    addVoiceEnd(end);
    const osc = audio.context.createOscillator();
    osc.type = "sine";
    osc.frequency.value = frequency * partial.ratio;
    const gain = audio.context.createGain();
    applyEnvelope(gain.gain, start, 0.004, duration / Math.sqrt(partial.ratio), volume * partial.amplitude);
    osc.connect(gain);
    connectOutput(audio, gain, wet);
    osc.start(start);
    osc.stop(end);
    trackSource(osc, end);
  }
}

/** A soft chord: two triangles detuned ±7 cents per note under a 1500 Hz low-pass, swelling linearly. */
export function playPad(frequencies: readonly number[], start: number, duration: number, volume: number): void {
  const audio = graph;
  if (!audio) return;
  const context = audio.context;
  const end = start + duration + 0.05;
  const filter = context.createBiquadFilter();
  filter.type = "lowpass";
  filter.frequency.value = 1500;
  filter.Q.value = 1;
  const gain = context.createGain();
  gain.gain.setValueAtTime(0, start);
  gain.gain.linearRampToValueAtTime(volume, start + 0.3 * duration);
  gain.gain.linearRampToValueAtTime(0, start + duration);
  filter.connect(gain);
  connectOutput(audio, gain, 0.7);
  for (const frequency of frequencies) {
    for (const detune of [-7, 7]) {
      const osc = context.createOscillator();
      osc.type = "triangle";
      osc.frequency.value = frequency;
      osc.detune.value = detune;
      osc.connect(filter);
      osc.start(start);
      osc.stop(end);
      trackSource(osc, end);
    }
  }
}

export interface NoiseOptions {
  type?: BiquadFilterType;
  f0?: number;
  f1?: number;
  q?: number;
  attack?: number;
  wet?: number;
}

/**
 * Filtered white noise. The shared buffer is 2 s long and playback starts at
 * a random point in its first 1.2 s; the source loops, so a noise longer than
 * what is left of the buffer goes on seamlessly instead of being cut off
 * while its envelope is still up.
 */
export function playNoise(start: number, duration: number, volume: number, options: NoiseOptions = {}): void {
  const audio = graph;
  if (!audio) return;
  const context = audio.context;
  const f0 = options.f0 ?? 2000;
  const f1 = options.f1 ?? f0;
  const attack = options.attack ?? 0.008;
  const offset = env.random() * 1.2;
  const end = start + duration + 0.1;
  const src = context.createBufferSource();
  src.buffer = audio.noise;
  src.loop = true;
  const filter = context.createBiquadFilter();
  filter.type = options.type ?? "bandpass";
  filter.Q.value = options.q ?? 1;
  glide(filter.frequency, f0, f1, start, start + duration);
  const gain = context.createGain();
  applyEnvelope(gain.gain, start, attack, Math.max(0.01, duration - attack), volume);
  src.connect(filter);
  filter.connect(gain);
  connectOutput(audio, gain, options.wet ?? 0.12);
  src.start(start, offset);
  src.stop(end);
  trackSource(src, end);
}

/** A dry sine gliding exponentially between two frequencies (no reverb). */
export function playSweep(start: number, from: number, to: number, duration: number, volume: number): void {
  const audio = graph;
  if (!audio) return;
  const context = audio.context;
  const end = start + duration + 0.1;
  const osc = context.createOscillator();
  osc.type = "sine";
  glide(osc.frequency, from, to, start, start + duration);
  const gain = context.createGain();
  applyEnvelope(gain.gain, start, 0.006, duration, volume);
  osc.connect(gain);
  gain.connect(audio.master);
  osc.start(start);
  osc.stop(end);
  trackSource(osc, end);
}

/** A gliding oscillator under a low-pass fixed at three times the higher frequency. */
export function playFilteredSweep(
  wave: OscillatorType,
  from: number,
  to: number,
  start: number,
  duration: number,
  volume: number,
  wet = 0.2,
  attack = 0.01,
): void {
  const audio = graph;
  if (!audio) return;
  const context = audio.context;
  const end = start + duration + 0.1;
  const osc = context.createOscillator();
  osc.type = wave;
  glide(osc.frequency, from, to, start, start + duration);
  const filter = context.createBiquadFilter();
  filter.type = "lowpass";
  filter.frequency.value = 3 * Math.max(from, to);
  filter.Q.value = 1;
  const gain = context.createGain();
  applyEnvelope(gain.gain, start, attack, Math.max(0.02, duration - attack), volume);
  osc.connect(filter);
  filter.connect(gain);
  connectOutput(audio, gain, wet);
  osc.start(start);
  osc.stop(end);
  trackSource(osc, end);
}

// --- Playing a sound ---

/**
 * The frame of every named sound: makes the tracker current, builds or
 * resumes the context, and hands the schedule its start time, 15 ms ahead.
 * A failure inside the schedule ends it silently (what it scheduled still
 * plays); only a failure outside it is warned.
 */
export function playScheduled(schedule: ((t0: number) => void) | null, tracker: BatchTracker | null): void {
  const previous = currentTracker;
  currentTracker = tracker;
  try {
    const context = ensureAudio();
    if (!context || !schedule) return;
    const t0 = context.currentTime + 0.015;
    try {
      schedule(t0);
    } catch {
      // A recipe that fails part-way stops there.
    }
  } catch (error) {
    console.warn("Sound effect interrupted", error);
  } finally {
    currentTracker = previous;
  }
}

// --- The tear noise ---

/** Starts the looped drag noise, silent until the first move. */
export function startTearNoise(): void {
  if (tearNoise) return;
  if (!ensureAudio()) return;
  const audio = graph;
  if (!audio) return;
  try {
    const context = audio.context;
    const src = context.createBufferSource();
    src.buffer = audio.noise;
    src.loop = true;
    const filter = context.createBiquadFilter();
    filter.type = "bandpass";
    filter.frequency.value = 1800;
    filter.Q.value = 1.2;
    const gain = context.createGain();
    gain.gain.value = 0;
    src.connect(filter);
    filter.connect(gain);
    gain.connect(audio.master);
    src.start();
    tearNoise = { src, filter, gain };
  } catch {
    // No drag noise then.
  }
}

/**
 * Follows one pointer move of the drag: loudness from the speed (progress
 * change since the last move), falling away 70 ms after the last move, pitch
 * from the progress, and now and then a crackle.
 */
export function updateTearNoise(speed: number, progress: number): void {
  const noise = tearNoise;
  if (!noise) return;
  try {
    const now = noise.src.context.currentTime;
    const level = noise.gain.gain;
    level.cancelScheduledValues(now);
    level.setTargetAtTime(Math.min(0.32, 7 * speed), now, 0.015);
    level.setTargetAtTime(0, now + 0.07, 0.05);
    noise.filter.frequency.setTargetAtTime(1500 + 2600 * progress, now, 0.03);
    if (speed > 0.004 && env.random() < 0.55) {
      const volume = 0.07 + 0.08 * env.random();
      playNoise(now, 0.03, volume, { type: "bandpass", f0: 2800 + 3600 * env.random(), q: 3 });
    }
  } catch {
    // The drag goes on without its noise.
  }
}

/** Lets the drag noise fade out over a few tens of milliseconds. */
export function stopTearNoise(): void {
  const noise = tearNoise;
  if (!noise) return;
  tearNoise = null;
  try {
    const now = noise.src.context.currentTime;
    noise.gain.gain.cancelScheduledValues(now);
    noise.gain.gain.setTargetAtTime(0, now, 0.04);
    noise.src.stop(now + 0.3);
    noteEnd(now + 0.3);
  } catch {
    // Already gone with its context.
  }
}

// --- Gestures and the page lifecycle ---

/**
 * On a trusted gesture: rebuild a context an Apple device left unusable, then
 * build or resume. A resting context has run before (started by a gesture,
 * or by a platform that lets the page start sound), so a sound can wake it:
 * it is left for the next sound.
 */
export function unlockAudio(event: Event): void {
  if (!event.isTrusted) return;
  if (!env.soundOn() || env.pageHidden()) return;
  if (rebuildAudioPending) {
    rebuildAudioPending = false;
    if (audioContext) dropAudio();
  }
  if (resting) return;
  ensureAudio();
}

function onVisibilityChange(): void {
  if (env.pageHidden()) {
    if (env.appleTouchDevice && audioContext) rebuildAudioPending = true;
    stopTearNoise();
  } else if (env.soundOn()) {
    resumeAudio();
  }
}

function onPageHide(): void {
  if (env.appleTouchDevice && audioContext) rebuildAudioPending = true;
}

function onPageShown(): void {
  if (!env.pageHidden() && env.soundOn()) resumeAudio();
}

/** Installs the gesture unlock and the lifecycle listeners on the page's document and window; called once by the start-up. */
export function installSoundListeners(doc: EventTarget, win: EventTarget): void {
  const gesture = { capture: true, passive: true };
  for (const type of ["pointerdown", "touchend", "keydown"]) doc.addEventListener(type, unlockAudio, gesture);
  doc.addEventListener("visibilitychange", onVisibilityChange);
  win.addEventListener("pagehide", onPageHide);
  win.addEventListener("pageshow", onPageShown);
  win.addEventListener("focus", onPageShown);
}
