// A recording stand-in for the platform's AudioContext, for tests and
// benchmarks in Node: it builds no sound, but keeps every node, connection,
// parameter event, start and stop, so a schedule can be read back.

export interface ParamEvent {
  kind: "set" | "exp" | "linear" | "target" | "cancel";
  value: number;
  time: number;
  timeConstant?: number;
}

export class FakeParam {
  events: ParamEvent[] = [];
  constructor(public value: number) {}
  setValueAtTime(value: number, time: number): this {
    this.events.push({ kind: "set", value, time });
    return this;
  }
  exponentialRampToValueAtTime(value: number, time: number): this {
    if (!(value > 0) || !Number.isFinite(time))
      throw new RangeError("exponential ramp to a value that is not positive");
    this.events.push({ kind: "exp", value, time });
    return this;
  }
  linearRampToValueAtTime(value: number, time: number): this {
    this.events.push({ kind: "linear", value, time });
    return this;
  }
  setTargetAtTime(value: number, time: number, timeConstant: number): this {
    this.events.push({ kind: "target", value, time, timeConstant });
    return this;
  }
  cancelScheduledValues(time: number): this {
    this.events.push({ kind: "cancel", value: 0, time });
    return this;
  }
  /** The highest value the parameter is set or ramped to. */
  peak(): number {
    if (this.events.length === 0) return this.value;
    return Math.max(...this.events.map((event) => event.value));
  }
}

export class FakeNode {
  outputs: FakeNode[] = [];
  constructor(
    public kind: string,
    public context: FakeAudioContext,
  ) {}
  connect<T extends FakeNode>(destination: T): T {
    this.outputs.push(destination);
    return destination;
  }
  disconnect(): void {
    this.outputs = [];
  }
}

export class FakeSource extends FakeNode {
  startAt: number | null = null;
  offset = 0;
  stopAt: number | null = null;
  loop = false;
  buffer: FakeBuffer | null = null;
  type = "sine";
  frequency = new FakeParam(440);
  detune = new FakeParam(0);
  private endedListeners: (() => void)[] = [];
  start(when = 0, offset = 0): void {
    if (this.startAt !== null) throw new Error("InvalidStateError: started twice");
    this.startAt = when;
    this.offset = offset;
  }
  stop(when = 0): void {
    if (this.startAt === null) throw new Error("InvalidStateError: stopped before start");
    this.stopAt = when;
  }
  addEventListener(type: string, listener: () => void): void {
    if (type === "ended") this.endedListeners.push(listener);
  }
  /** Fires "ended" as the platform would once the source has stopped. */
  end(): void {
    for (const listener of this.endedListeners.splice(0)) listener();
  }
}

export class FakeBuffer {
  private channels: Float32Array[];
  constructor(
    public numberOfChannels: number,
    public length: number,
    public sampleRate: number,
  ) {
    this.channels = Array.from({ length: numberOfChannels }, () => new Float32Array(length));
  }
  get duration(): number {
    return this.length / this.sampleRate;
  }
  getChannelData(channel: number): Float32Array {
    return this.channels[channel]!;
  }
}

export interface FakeAudioOptions {
  sampleRate?: number;
  /** Constructor or method names that throw, e.g. "constructor" or "createConvolver". */
  failing?: readonly string[];
  /** The state a new context starts in (a context built outside a gesture may start suspended). */
  initialState?: AudioContextState;
  /** A suspension takes effect when its promise settles, a task later, as where the audio thread must stop first. */
  slowSuspend?: boolean;
  /**
   * A platform that starts a context first only in the player's gesture:
   * resume() leaves a context that has never run suspended unless this says
   * one is on.
   */
  inGesture?: () => boolean;
}

export class FakeAudioContext {
  state: AudioContextState;
  currentTime = 0;
  sampleRate: number;
  destination: FakeNode;
  nodes: FakeNode[] = [];
  /** resume, suspend and close, in call order. */
  calls: string[] = [];
  private started = false;

  constructor(private options: FakeAudioOptions) {
    if (options.failing?.includes("constructor")) throw new Error("NotSupportedError");
    this.state = options.initialState ?? "suspended";
    this.started = this.state === "running";
    this.sampleRate = options.sampleRate ?? 8000;
    this.destination = new FakeNode("destination", this);
  }

  private make<T extends FakeNode>(method: string, node: T): T {
    if (this.options.failing?.includes(method)) throw new Error("failed " + method);
    this.nodes.push(node);
    return node;
  }

  createGain(): FakeNode & { gain: FakeParam } {
    return this.make("createGain", Object.assign(new FakeNode("gain", this), { gain: new FakeParam(1) }));
  }
  createBiquadFilter(): FakeNode & { type: string; frequency: FakeParam; Q: FakeParam } {
    const filter = Object.assign(new FakeNode("filter", this), {
      type: "lowpass",
      frequency: new FakeParam(350),
      Q: new FakeParam(1),
    });
    return this.make("createBiquadFilter", filter);
  }
  createDynamicsCompressor(): FakeNode & Record<"threshold" | "knee" | "ratio" | "attack" | "release", FakeParam> {
    const compressor = Object.assign(new FakeNode("compressor", this), {
      threshold: new FakeParam(-24),
      knee: new FakeParam(30),
      ratio: new FakeParam(12),
      attack: new FakeParam(0.003),
      release: new FakeParam(0.25),
    });
    return this.make("createDynamicsCompressor", compressor);
  }
  createConvolver(): FakeNode & { buffer: FakeBuffer | null; normalize: boolean } {
    return this.make(
      "createConvolver",
      Object.assign(new FakeNode("convolver", this), { buffer: null, normalize: true }),
    );
  }
  createDelay(maxDelayTime = 1): FakeNode & { delayTime: FakeParam; maxDelayTime: number } {
    return this.make(
      "createDelay",
      Object.assign(new FakeNode("delay", this), { delayTime: new FakeParam(0), maxDelayTime }),
    );
  }
  createOscillator(): FakeSource {
    return this.make("createOscillator", new FakeSource("oscillator", this));
  }
  createBufferSource(): FakeSource {
    return this.make("createBufferSource", new FakeSource("bufferSource", this));
  }
  createBuffer(channels: number, length: number, sampleRate: number): FakeBuffer {
    if (this.options.failing?.includes("createBuffer")) throw new Error("failed createBuffer");
    return new FakeBuffer(channels, length, sampleRate);
  }
  resume(): Promise<void> {
    this.calls.push("resume");
    if (this.state === "closed") return Promise.reject(new Error("InvalidStateError"));
    if (!this.started && this.options.inGesture && !this.options.inGesture()) return Promise.resolve();
    this.started = true;
    this.state = "running";
    return Promise.resolve();
  }
  suspend(): Promise<void> {
    this.calls.push("suspend");
    if (this.state === "closed") return Promise.reject(new Error("InvalidStateError"));
    if (this.options.slowSuspend) {
      return new Promise((resolve) =>
        setTimeout(() => {
          this.state = "suspended";
          resolve();
        }, 0),
      );
    }
    this.state = "suspended";
    return Promise.resolve();
  }
  close(): Promise<void> {
    this.calls.push("close");
    this.state = "closed";
    return Promise.resolve();
  }

  /** Every started source, in start order of creation. */
  sources(): FakeSource[] {
    return this.nodes.filter((node): node is FakeSource => node instanceof FakeSource && node.startAt !== null);
  }
}

/** A constructor to hand to the engine, and every context it has built. */
export function fakeAudio(options: FakeAudioOptions = {}): {
  constructor: new () => AudioContext;
  contexts: FakeAudioContext[];
} {
  const contexts: FakeAudioContext[] = [];
  class Built extends FakeAudioContext {
    constructor() {
      super(options);
      contexts.push(this);
    }
  }
  return { constructor: Built as unknown as new () => AudioContext, contexts };
}

/** The first gain node downstream of a node: where a primitive shapes its envelope. */
export function envelopeOf(node: FakeNode): FakeParam {
  const seen = new Set<FakeNode>();
  const queue = [...node.outputs];
  while (queue.length > 0) {
    const next = queue.shift()!;
    if (seen.has(next)) continue;
    seen.add(next);
    if (next.kind === "gain") return (next as FakeNode & { gain: FakeParam }).gain;
    queue.push(...next.outputs);
  }
  throw new Error("no gain after " + node.kind);
}

/** A started source as the recipe tests read it. */
export interface ScheduledSource {
  kind: "osc" | "noise";
  wave: string;
  start: number;
  stop: number | null;
  /** Oscillator frequency (its first value when it glides). */
  frequency: number;
  /** Where a glide ends, when it glides. */
  frequencyTo: number | null;
  peak: number;
}

export function schedule(context: FakeAudioContext): ScheduledSource[] {
  return context.sources().map((source) => {
    // A noise source is tuned by the filter it feeds.
    const tuned = source.kind === "oscillator" ? source : (source.outputs[0] as unknown as { frequency: FakeParam });
    const glide = tuned.frequency.events;
    const first = glide.find((event) => event.kind === "set");
    const ramp = glide.find((event) => event.kind === "exp");
    return {
      kind: source.kind === "oscillator" ? "osc" : "noise",
      wave: source.type,
      start: source.startAt!,
      stop: source.stopAt,
      frequency: first ? first.value : tuned.frequency.value,
      frequencyTo: ramp ? ramp.value : null,
      peak: envelopeOf(source).peak(),
    };
  });
}
