// A recording stand-in for the effects canvas, its 2D context and the flash
// element, for tests and benchmarks in Node.

import type { FlashElement, FxCanvas, FxContext } from "../src/effects/views/effects";

export type Call = [string, ...unknown[]];

/** Every drawing call in order, with the state it set; `record` false keeps only the counts. */
export class FakeContext {
  calls: Call[] = [];
  fills = 0;
  strokes = 0;
  globalAlpha = 1;
  globalCompositeOperation = "source-over";
  fillStyle: unknown = "#000";
  strokeStyle: unknown = "#000";
  lineWidth = 1;
  constructor(private record = true) {}
  private log(...call: Call): void {
    if (this.record) this.calls.push(call);
  }
  setTransform(...args: number[]): void {
    this.log("setTransform", ...args);
  }
  scale(x: number, y: number): void {
    this.log("scale", x, y);
  }
  clearRect(x: number, y: number, w: number, h: number): void {
    this.log("clearRect", x, y, w, h);
  }
  beginPath(): void {
    this.log("beginPath");
  }
  closePath(): void {
    this.log("closePath");
  }
  moveTo(x: number, y: number): void {
    this.log("moveTo", x, y);
  }
  lineTo(x: number, y: number): void {
    this.log("lineTo", x, y);
  }
  quadraticCurveTo(cx: number, cy: number, x: number, y: number): void {
    this.log("quadraticCurveTo", cx, cy, x, y);
  }
  arc(x: number, y: number, r: number): void {
    // As on the platform: a negative radius is an error.
    if (r < 0) throw new RangeError("IndexSizeError: negative radius");
    this.log("arc", x, y, r);
  }
  fill(): void {
    this.fills++;
    this.log("fill", this.fillStyle, this.globalAlpha);
  }
  stroke(): void {
    this.strokes++;
    this.log("stroke", this.strokeStyle, this.globalAlpha);
  }
  createLinearGradient(x0: number, y0: number, x1: number, y1: number): { addColorStop(o: number, c: string): void } {
    const stops: [number, string][] = [];
    this.log("gradient", x0, y0, x1, y1, stops);
    return { addColorStop: (offset, colour) => stops.push([offset, colour]) };
  }
}

export class FakeCanvas {
  private size = { width: 300, height: 150 };
  /** Assignments of width or height (an assignment clears a real canvas). */
  assignments = 0;
  hidden = false;
  constructor(public context: FakeContext = new FakeContext()) {}
  get width(): number {
    return this.size.width;
  }
  set width(value: number) {
    this.assignments++;
    this.size.width = value;
  }
  get height(): number {
    return this.size.height;
  }
  set height(value: number) {
    this.assignments++;
    this.size.height = value;
  }
  getContext(): FxContext {
    return this.context as unknown as FxContext;
  }
}

export function asFxCanvas(canvas: FakeCanvas): FxCanvas {
  return canvas as unknown as FxCanvas;
}

export class FakeFlash implements FlashElement {
  className = "flash";
  layoutReads = 0;
  get offsetWidth(): number {
    this.layoutReads++;
    return 100;
  }
  setAttribute(_name: "class", value: string): void {
    this.className = value;
  }
  classList = {
    add: (name: string) => {
      if (!this.className.split(" ").includes(name)) this.className += " " + name;
    },
    remove: (name: string) => {
      this.className = this.className
        .split(" ")
        .filter((part) => part !== name)
        .join(" ");
    },
  };
}

/** Animation frames under the test's control. */
export class FakeFrames {
  private next = 1;
  pending = new Map<number, (time: number) => void>();
  request = (callback: (time: number) => void): number => {
    const id = this.next++;
    this.pending.set(id, callback);
    return id;
  };
  cancel = (id: number): void => {
    this.pending.delete(id);
  };
  /** Runs the frames pending now at timestamp `time`. */
  run(time: number): void {
    const due = [...this.pending.values()];
    this.pending.clear();
    for (const callback of due) callback(time);
  }
}
