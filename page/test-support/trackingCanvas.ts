// A 2D context for tests that draws nothing: it records every call and the
// state it was made with, and follows the transform stack so that tests can
// ask where on the canvas a drawing went (the bounds of its path points).

/** One recorded call; fills and strokes carry the canvas points of the path they painted. */
export type Call = { name: string; args: unknown[]; state: Record<string, unknown>; points?: [number, number][] };

type Matrix = [number, number, number, number, number, number];

const identity = (): Matrix => [1, 0, 0, 1, 0, 0];

function multiply(m: Matrix, n: Matrix): Matrix {
  return [
    m[0] * n[0] + m[2] * n[1],
    m[1] * n[0] + m[3] * n[1],
    m[0] * n[2] + m[2] * n[3],
    m[1] * n[2] + m[3] * n[3],
    m[0] * n[4] + m[2] * n[5] + m[4],
    m[1] * n[4] + m[3] * n[5] + m[5],
  ];
}

export interface Bounds {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
}

export class RecordedGradient {
  stops: [number, string][] = [];
  constructor(
    public kind: string,
    public args: number[],
  ) {}
  addColorStop(offset: number, colour: string): void {
    if (!(offset >= 0 && offset <= 1)) throw new RangeError("IndexSizeError: stop offset " + offset);
    this.stops.push([offset, colour]);
  }
}

const stateKeys = [
  "fillStyle",
  "strokeStyle",
  "lineWidth",
  "lineCap",
  "lineJoin",
  "globalAlpha",
  "globalCompositeOperation",
  "shadowColor",
  "shadowBlur",
  "shadowOffsetX",
  "shadowOffsetY",
  "font",
  "textAlign",
  "textBaseline",
  "filter",
] as const;

type StateKey = (typeof stateKeys)[number];

/** Measures text as `charWidth` per code point at the font's pixel size (10 when none is named). */
export function measureBySize(font: string, text: string, charWidth = 0.9): number {
  const size = Number(/(\d+(?:\.\d+)?)px/.exec(font)?.[1] ?? 10);
  return Array.from(text).length * size * charWidth;
}

export class TrackingContext {
  calls: Call[] = [];
  fillStyle: unknown = "#000000";
  strokeStyle: unknown = "#000000";
  lineWidth = 1;
  lineCap = "butt";
  lineJoin = "miter";
  globalAlpha = 1;
  globalCompositeOperation = "source-over";
  shadowColor = "rgba(0,0,0,0)";
  shadowBlur = 0;
  shadowOffsetX = 0;
  shadowOffsetY = 0;
  font = "10px sans-serif";
  textAlign = "start";
  textBaseline = "alphabetic";
  filter = "none";
  /** Points of the current path, on the canvas. */
  private path: [number, number][] = [];
  private matrix: Matrix = identity();
  private stack: { matrix: Matrix; state: Record<string, unknown> }[] = [];
  private dash: number[] = [];
  /** Bounds of everything filled or stroked, on the canvas; strokes add half their line width. */
  inked: Bounds = { minX: Infinity, minY: Infinity, maxX: -Infinity, maxY: -Infinity };
  fills = 0;
  strokes = 0;
  saves = 0;
  restores = 0;
  measure: (font: string, text: string) => number = measureBySize;

  constructor(public canvas: { width: number; height: number } = { width: 104, height: 150 }) {}

  private snapshot(): Record<string, unknown> {
    const state: Record<string, unknown> = {};
    for (const key of stateKeys) state[key] = this[key as StateKey];
    return state;
  }
  private log(name: string, ...args: unknown[]): void {
    this.calls.push({ name, args, state: this.snapshot() });
  }
  private point(x: number, y: number): [number, number] {
    const m = this.matrix;
    return [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
  }
  /** The current point, in user space. */
  private last: [number, number] = [0, 0];
  private add(x: number, y: number): void {
    for (const value of [x, y]) if (!Number.isFinite(value)) throw new TypeError("non-finite coordinate " + value);
    this.path.push(this.point(x, y));
    this.last = [x, y];
  }
  private ink(pad: number): void {
    for (const [x, y] of this.path) {
      this.inked.minX = Math.min(this.inked.minX, x - pad);
      this.inked.minY = Math.min(this.inked.minY, y - pad);
      this.inked.maxX = Math.max(this.inked.maxX, x + pad);
      this.inked.maxY = Math.max(this.inked.maxY, y + pad);
    }
  }
  /** The scale of the current transform (its larger axis). */
  private scaleNow(): number {
    const m = this.matrix;
    return Math.max(Math.hypot(m[0], m[1]), Math.hypot(m[2], m[3]));
  }

  // State and transform.
  save(): void {
    this.saves++;
    this.stack.push({ matrix: [...this.matrix], state: { ...this.snapshot(), dash: [...this.dash] } });
  }
  restore(): void {
    const top = this.stack.pop();
    if (!top) return;
    this.restores++;
    this.matrix = top.matrix;
    for (const key of stateKeys) (this as Record<string, unknown>)[key] = top.state[key];
    this.dash = top.state.dash as number[];
  }
  get depth(): number {
    return this.stack.length;
  }
  setTransform(a = 1, b = 0, c = 0, d = 1, e = 0, f = 0): void {
    this.log("setTransform", a, b, c, d, e, f);
    this.matrix = [a, b, c, d, e, f];
  }
  resetTransform(): void {
    this.setTransform();
  }
  getTransform(): { a: number; b: number; c: number; d: number; e: number; f: number } {
    const [a, b, c, d, e, f] = this.matrix;
    return { a, b, c, d, e, f };
  }
  transform(a: number, b: number, c: number, d: number, e: number, f: number): void {
    this.matrix = multiply(this.matrix, [a, b, c, d, e, f]);
  }
  translate(x: number, y: number): void {
    this.transform(1, 0, 0, 1, x, y);
  }
  scale(x: number, y: number): void {
    this.transform(x, 0, 0, y, 0, 0);
  }
  rotate(angle: number): void {
    const c = Math.cos(angle);
    const s = Math.sin(angle);
    this.transform(c, s, -s, c, 0, 0);
  }
  setLineDash(dash: number[]): void {
    this.dash = [...dash];
  }
  getLineDash(): number[] {
    return [...this.dash];
  }

  // Paths.
  beginPath(): void {
    this.path = [];
  }
  closePath(): void {}
  moveTo(x: number, y: number): void {
    this.add(x, y);
  }
  lineTo(x: number, y: number): void {
    this.add(x, y);
  }
  /** Curves are sampled, so bounds follow the curve rather than its control points. */
  quadraticCurveTo(cx: number, cy: number, x: number, y: number): void {
    const [x0, y0] = this.last;
    for (let k = 1; k <= 24; k++) {
      const t = k / 24;
      const u = 1 - t;
      this.add(u * u * x0 + 2 * u * t * cx + t * t * x, u * u * y0 + 2 * u * t * cy + t * t * y);
    }
  }
  bezierCurveTo(c1x: number, c1y: number, c2x: number, c2y: number, x: number, y: number): void {
    const [x0, y0] = this.last;
    for (let k = 1; k <= 24; k++) {
      const t = k / 24;
      const u = 1 - t;
      const a = u * u * u;
      const b = 3 * u * u * t;
      const c = 3 * u * t * t;
      const d = t * t * t;
      this.add(a * x0 + b * c1x + c * c2x + d * x, a * y0 + b * c1y + c * c2y + d * y);
    }
  }
  rect(x: number, y: number, w: number, h: number): void {
    this.add(x, y);
    this.add(x + w, y);
    this.add(x + w, y + h);
    this.add(x, y + h);
  }
  roundRect(x: number, y: number, w: number, h: number, _radius?: number): void {
    this.log("roundRect", x, y, w, h, _radius);
    this.rect(x, y, w, h);
  }
  arc(x: number, y: number, r: number, start = 0, end = Math.PI * 2, counter = false): void {
    if (r < 0) throw new RangeError("IndexSizeError: negative radius");
    this.log("arc", x, y, r, start, end, counter);
    this.ellipsePoints(x, y, r, r, 0, start, end, counter);
  }
  ellipse(
    x: number,
    y: number,
    rx: number,
    ry: number,
    rotation: number,
    start: number,
    end: number,
    counter = false,
  ): void {
    if (rx < 0 || ry < 0) throw new RangeError("IndexSizeError: negative radius");
    this.log("ellipse", x, y, rx, ry, rotation, start, end, counter);
    this.ellipsePoints(x, y, rx, ry, rotation, start, end, counter);
  }
  arcTo(x1: number, y1: number, x2: number, y2: number): void {
    this.add(x1, y1);
    this.add(x2, y2);
  }
  /** Samples the arc finely enough for bounds. */
  private ellipsePoints(
    x: number,
    y: number,
    rx: number,
    ry: number,
    rotation: number,
    start: number,
    end: number,
    counter: boolean,
  ): void {
    const turn = Math.PI * 2;
    let sweep: number;
    if (!counter) sweep = end - start >= turn ? turn : (((end - start) % turn) + turn) % turn;
    else sweep = start - end >= turn ? -turn : -((((start - end) % turn) + turn) % turn);
    const steps = 48;
    const c = Math.cos(rotation);
    const s = Math.sin(rotation);
    for (let k = 0; k <= steps; k++) {
      const t = start + (sweep * k) / steps;
      const ex = rx * Math.cos(t);
      const ey = ry * Math.sin(t);
      this.add(x + ex * c - ey * s, y + ex * s + ey * c);
    }
  }

  // Painting.
  fill(..._args: unknown[]): void {
    this.fills++;
    this.log("fill", ..._args);
    this.calls[this.calls.length - 1]!.points = [...this.path];
    this.ink(0);
  }
  stroke(): void {
    this.strokes++;
    this.log("stroke");
    this.calls[this.calls.length - 1]!.points = [...this.path];
    this.ink((this.lineWidth * this.scaleNow()) / 2);
  }
  clip(..._args: unknown[]): void {
    this.log("clip", ..._args);
  }
  fillRect(x: number, y: number, w: number, h: number): void {
    this.log("fillRect", x, y, w, h);
    const saved = this.path;
    this.path = [];
    this.rect(x, y, w, h);
    this.fills++;
    this.ink(0);
    this.path = saved;
  }
  strokeRect(x: number, y: number, w: number, h: number): void {
    this.log("strokeRect", x, y, w, h);
    const saved = this.path;
    this.path = [];
    this.rect(x, y, w, h);
    this.strokes++;
    this.ink((this.lineWidth * this.scaleNow()) / 2);
    this.path = saved;
  }
  clearRect(x: number, y: number, w: number, h: number): void {
    this.log("clearRect", x, y, w, h);
  }
  fillText(text: string, x: number, y: number): void {
    this.log("fillText", text, x, y);
  }
  strokeText(text: string, x: number, y: number): void {
    this.log("strokeText", text, x, y);
  }
  measureText(text: string): { width: number } {
    return { width: this.measure(this.font, text) };
  }
  createLinearGradient(x0: number, y0: number, x1: number, y1: number): RecordedGradient {
    for (const v of [x0, y0, x1, y1]) if (!Number.isFinite(v)) throw new TypeError("non-finite gradient");
    return new RecordedGradient("linear", [x0, y0, x1, y1]);
  }
  createRadialGradient(x0: number, y0: number, r0: number, x1: number, y1: number, r1: number): RecordedGradient {
    if (r0 < 0 || r1 < 0) throw new RangeError("IndexSizeError: negative radius");
    return new RecordedGradient("radial", [x0, y0, r0, x1, y1, r1]);
  }
  drawImage(...args: unknown[]): void {
    this.log("drawImage", ...args);
  }
  createImageData(width: number, height: number): { width: number; height: number; data: Uint8ClampedArray } {
    return { width, height, data: new Uint8ClampedArray(width * height * 4) };
  }
  putImageData(...args: unknown[]): void {
    this.log("putImageData", ...args);
  }
  getImageData(x: number, y: number, w: number, h: number): { data: Uint8ClampedArray } {
    this.log("getImageData", x, y, w, h);
    return { data: new Uint8ClampedArray(w * h * 4) };
  }

  /** The calls of one name. */
  named(name: string): Call[] {
    return this.calls.filter((call) => call.name === name);
  }
}

/** A canvas whose context is a TrackingContext. */
export class TrackingCanvas {
  context: TrackingContext;
  constructor(
    public width = 104,
    public height = 150,
  ) {
    this.context = new TrackingContext(this);
  }
  /** The tracking context, typed as the platform's so that drawing code takes it. */
  getContext(): CanvasRenderingContext2D {
    return this.context as unknown as CanvasRenderingContext2D;
  }
}

/** The tracking context where a platform context is expected. */
export function asContext(context: TrackingContext): CanvasRenderingContext2D {
  return context as unknown as CanvasRenderingContext2D;
}
