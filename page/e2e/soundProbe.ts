// A test bundle of the sound engine and the effects layer for the browser
// tests: it renders named sounds offline and hands back their samples as WAV
// files, and it starts the effects layer on a bare page. Bundled and added to
// a blank page by e2e/sound.test.ts.

import {
  type BatchTracker,
  initSound,
  PartedConvolver,
  startTearNoise,
  stopTearNoise,
  updateTearNoise,
} from "../src/audio/engine";
import { playSound, type SoundName } from "../src/audio/recipes";
import {
  clearEffects,
  effectsRunning,
  initEffects,
  showPackBurst,
  spawnMotes,
  spawnWave,
  tierPalettes,
} from "../src/effects/views/effects";

const sampleRate = 44100;

export interface Rendered {
  finite: boolean;
  peak: number;
  /** Root mean square over the first 200 ms after the start. */
  onsetRms: number;
  trackedEnd: number;
  trackedSources: number;
  finishedResolved: boolean;
  wav: string;
}

/** 16-bit PCM WAV of the channels, as base64. */
function wavBase64(channels: Float32Array[]): string {
  const frames = channels[0]!.length;
  const bytes = new Uint8Array(44 + frames * channels.length * 2);
  const view = new DataView(bytes.buffer);
  const text = (at: number, value: string) => {
    for (let i = 0; i < value.length; i++) bytes[at + i] = value.charCodeAt(i);
  };
  const dataBytes = frames * channels.length * 2;
  text(0, "RIFF");
  view.setUint32(4, 36 + dataBytes, true);
  text(8, "WAVE");
  text(12, "fmt ");
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, channels.length, true);
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * channels.length * 2, true);
  view.setUint16(32, channels.length * 2, true);
  view.setUint16(34, 16, true);
  text(36, "data");
  view.setUint32(40, dataBytes, true);
  let at = 44;
  for (let frame = 0; frame < frames; frame++) {
    for (const channel of channels) {
      const sample = Math.max(-1, Math.min(1, channel[frame]!));
      view.setInt16(at, Math.round(sample * 32767), true);
      at += 2;
    }
  }
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

function offlineEngine(seconds: number): () => OfflineAudioContext | null {
  let built: OfflineAudioContext | null = null;
  class Offline extends OfflineAudioContext {
    constructor() {
      super(2, Math.ceil(seconds * sampleRate), sampleRate);
      built = this;
    }
  }
  initSound({
    soundOn: () => true,
    pageHidden: () => false,
    audioConstructor: () => Offline as unknown as new () => AudioContext,
    appleTouchDevice: false,
  });
  return () => built;
}

async function measure(context: OfflineAudioContext, tracker: BatchTracker | null): Promise<Rendered> {
  const buffer = await context.startRendering();
  const channels = [buffer.getChannelData(0), buffer.getChannelData(1)];
  let peak = 0;
  let finite = true;
  for (const data of channels) {
    for (const sample of data) {
      if (!Number.isFinite(sample)) finite = false;
      else if (Math.abs(sample) > peak) peak = Math.abs(sample);
    }
  }
  let sum = 0;
  const onset = Math.floor(0.2 * sampleRate);
  for (let i = 0; i < onset; i++) sum += channels[0]![i]! ** 2;
  let finishedResolved = false;
  if (tracker?.finished) {
    finishedResolved = await Promise.race([
      tracker.finished.then(() => true),
      new Promise<boolean>((done) => setTimeout(() => done(false), 2000)),
    ]);
  }
  // Keep the file to the sound and its reverb tail.
  const keep = tracker ? Math.min(buffer.length, Math.ceil((tracker.end + 2.7) * sampleRate)) : buffer.length;
  return {
    finite,
    peak,
    onsetRms: Math.sqrt(sum / onset),
    trackedEnd: tracker?.end ?? 0,
    trackedSources: tracker?.sources.length ?? 0,
    finishedResolved,
    wav: wavBase64(channels.map((data) => data.subarray(0, keep))),
  };
}

/** Renders one named sound offline for `seconds`, with a tracker. */
async function renderSound(name: string, arg: number, seconds: number): Promise<Rendered> {
  const context = offlineEngine(seconds);
  const tracker: BatchTracker = { sources: [], end: 0, finished: null };
  playSound(name as SoundName, arg, tracker);
  const built = context();
  if (!built) throw new Error("no context for " + name);
  return measure(built, tracker);
}

/** Renders a tear drag: moves every 20 ms for `drag` seconds, the progress running 0..1. */
async function renderTearDrag(drag: number): Promise<Rendered> {
  const context = offlineEngine(drag + 1);
  startTearNoise();
  const built = context();
  if (!built) throw new Error("no context for the tear");
  const moves = Math.round(drag / 0.02);
  for (let i = 1; i <= moves; i++) {
    built.suspend(i * 0.02).then(() => {
      // A slow start, then a quick pull.
      const speed = i < moves / 2 ? 0.003 : 0.03;
      updateTearNoise(speed, i / moves);
      if (i === moves) stopTearNoise();
      built.resume();
    });
  }
  return measure(built, null);
}

/**
 * A burst of noise through a reverb of the engine's shape (a decaying 2.6 s
 * stereo impulse at `level`), once through one normalising convolver and once
 * through a `PartedConvolver` of `parts` parts: the larger difference between
 * the two renders and the larger peak.
 */
async function compareConvolvers(parts: number, level: number): Promise<{ difference: number; peak: number }> {
  const frames = Math.floor(2.6 * sampleRate);
  let seed = 12345;
  const random = () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed / 2 ** 32;
  };
  const impulse = [new Float32Array(frames), new Float32Array(frames)];
  for (const data of impulse) {
    for (let k = 0; k < frames; k++) data[k] = (random() * 2 - 1) * (1 - k / frames) ** 2.6 * Math.min(1, k / 400);
  }
  const render = async (parted: boolean) => {
    const context = new OfflineAudioContext(2, Math.ceil(3.2 * sampleRate), sampleRate);
    const burst = context.createBuffer(1, Math.floor(0.05 * sampleRate), sampleRate);
    const noise = burst.getChannelData(0);
    for (let k = 0; k < noise.length; k++) noise[k] = (random() * 2 - 1) * 0.5;
    const source = context.createBufferSource();
    source.buffer = burst;
    const output = context.createGain();
    output.connect(context.destination);
    if (parted) {
      const size = Math.ceil(frames / parts);
      const buffers: AudioBuffer[] = [];
      for (let start = 0; start < frames; start += size) {
        const part = context.createBuffer(2, Math.min(size, frames - start), sampleRate);
        impulse.forEach((data, channel) => {
          part.copyToChannel(data.subarray(start, start + part.length), channel);
        });
        buffers.push(part);
      }
      const parted = new PartedConvolver(context, source, output, level, buffers);
      while (!parted.whole) parted.setNext();
    } else {
      const whole = context.createBuffer(2, frames, sampleRate);
      impulse.forEach((data, channel) => {
        whole.copyToChannel(data, channel);
      });
      const convolver = context.createConvolver();
      convolver.buffer = whole;
      output.gain.value = level;
      source.connect(convolver).connect(output);
    }
    source.start(0.1);
    const rendered = await context.startRendering();
    return [rendered.getChannelData(0), rendered.getChannelData(1)];
  };
  seed = 99;
  const whole = await render(false);
  seed = 99;
  const parted = await render(true);
  let difference = 0;
  let peak = 0;
  whole.forEach((data, channel) => {
    data.forEach((sample, k) => {
      peak = Math.max(peak, Math.abs(sample));
      difference = Math.max(difference, Math.abs(sample - parted[channel]![k]!));
    });
  });
  return { difference, peak };
}

/** Starts the effects layer on the page's #fx canvas and #flash element and plays a tier-4 pack burst. */
function startEffects(): void {
  // The probe has no level bar or pack: nothing of theirs to reset.
  initEffects({ touch: false, reducedMotion: () => false, resetLevelVisuals: () => {}, resetRibbonState: () => {} });
  showPackBurst({ x: innerWidth / 2 - 100, y: innerHeight / 2 - 150, width: 200, height: 300 }, 4);
  spawnWave(tierPalettes[4]!, { duration: 1.6 });
  spawnMotes(innerWidth / 2, innerHeight * 0.7, 60, { colors: tierPalettes[2]! });
}

Object.assign(window, {
  soundProbe: {
    renderSound,
    renderTearDrag,
    compareConvolvers,
    startEffects,
    clearEffects,
    effectsRunning: () => effectsRunning,
  },
});
