// Stand-ins for the three-dimensional pack's tests in Node: a clock with
// frames and timers under the test's control, page canvases with a layout
// the test sets, and a pack-art environment built from them. Canvases have
// no WebGL here, so every pack falls back to its picture.

import { type PackArtEnvironment, replacePackArtEnvironment } from "../src/packart/views/packEnvironment";

/** Frames and timers on one clock that moves only when the test moves it. */
export class ManualClock {
  time = 0;
  private nextId = 1;
  frames = new Map<number, (time: number) => void>();
  timers = new Map<number, { at: number; callback: () => void }>();
  frameRequests = 0;

  requestFrame = (callback: (time: number) => void): number => {
    const id = this.nextId++;
    this.frameRequests++;
    this.frames.set(id, callback);
    return id;
  };
  cancelFrame = (id: number): void => {
    this.frames.delete(id);
  };
  setTimer = (callback: () => void, ms: number): number => {
    const id = this.nextId++;
    this.timers.set(id, { at: this.time + ms, callback });
    return id;
  };
  clearTimer = (id: number): void => {
    this.timers.delete(id);
  };

  /** Moves the clock to `time` and runs the frames that were pending. */
  frame(time = this.time + 16): void {
    this.time = time;
    const due = [...this.frames.values()];
    this.frames.clear();
    for (const callback of due) callback(time);
  }

  /** Moves the clock by `ms`, running every timer that falls due on the way, in order. */
  advance(ms: number): void {
    const end = this.time + ms;
    for (;;) {
      let first: [number, { at: number; callback: () => void }] | null = null;
      for (const entry of this.timers) if (entry[1].at <= end && (!first || entry[1].at < first[1].at)) first = entry;
      if (!first) break;
      this.timers.delete(first[0]);
      this.time = Math.max(this.time, first[1].at);
      first[1].callback();
    }
    this.time = end;
  }
}

/** A page canvas: a layout the test sets, a 2D context that counts what is drawn, and no WebGL. */
export class PageCanvas {
  width = 300;
  height = 150;
  clientWidth = 0;
  clientHeight = 0;
  isConnected = true;
  hidden = false;
  /** Whether it is laid out; null as for an element that is not displayed. */
  offsetParent: object | null = {};
  insideHidden = false;
  dataset: Record<string, string> = {};
  classes = new Set<string>();
  styles = new Map<string, string>();
  draws: unknown[][] = [];
  clears = 0;
  classList = { add: (name: string) => void this.classes.add(name) };
  style = { setProperty: (name: string, value: string) => void this.styles.set(name, value) };
  private context = {
    clearRect: () => void this.clears++,
    drawImage: (...args: unknown[]) => void this.draws.push(args),
  };
  constructor(cssWidth = 0, cssHeight = 0) {
    this.clientWidth = cssWidth;
    this.clientHeight = cssHeight;
  }
  getContext(kind: string): unknown {
    return kind === "2d" ? this.context : null;
  }
  closest(selector: string): object | null {
    return selector === "[hidden]" && (this.hidden || this.insideHidden) ? {} : null;
  }
  matches(): boolean {
    return false;
  }
  /** Where it lies in the window: at its top left corner unless a test moves it. */
  top = 0;
  getBoundingClientRect(): { top: number; bottom: number; left: number; right: number } {
    return { top: this.top, bottom: this.top + this.clientHeight, left: 0, right: this.clientWidth };
  }
  toDataURL(): string {
    return "data:image/png;base64,";
  }
}

/** Canvases made by the pack art itself (scratch, faces, stills): no contexts at all. */
export function offscreenCanvas(): HTMLCanvasElement {
  return {
    width: 300,
    height: 150,
    getContext: () => null,
    toDataURL: () => "data:image/png;base64,",
    addEventListener: () => {},
  } as unknown as HTMLCanvasElement;
}

export interface FakePackEnvironment extends PackArtEnvironment {
  clock: ManualClock;
  hidden: boolean;
  home: boolean;
  reduced: boolean;
  /** A save transfer holds the page. */
  transfer: boolean;
  /** The pictures asked for, in order; `done` delivers one as loaded. */
  images: { url: string; done: (image: CanvasImageSource) => void }[];
}

/** Connects the pack art to a manual clock; returns the environment for the test to steer. */
export function fakePackEnvironment(touch = false): FakePackEnvironment {
  const clock = new ManualClock();
  const env: FakePackEnvironment = {
    clock,
    hidden: false,
    home: true,
    reduced: false,
    transfer: false,
    images: [],
    touch,
    now: () => clock.time,
    requestFrame: clock.requestFrame,
    cancelFrame: clock.cancelFrame,
    setTimer: clock.setTimer,
    clearTimer: clock.clearTimer,
    pageHidden: () => env.hidden,
    transferHolds: () => env.transfer,
    reducedMotion: () => env.reduced,
    onHomeScreen: () => env.home,
    viewport: () => ({ width: 900, height: 820, ratio: 1 }),
    createCanvas: offscreenCanvas,
    loadImage: (url, done) => void env.images.push({ url, done }),
    random: () => 0.5,
  };
  replacePackArtEnvironment(env);
  return env;
}
