// The numbers of the three-dimensional pack that need no WebGL: the pillow
// mesh, the pose matrix, the poses of the big and the mini packs, the swap's
// blends and shadow, and the sway delay of a mini pack. Pure, so that tests
// and benchmarks run them in Node.

/** Half the height of a pack in its own space (the 150 : 104 face); the width runs from −1 to 1. */
export const packHalfHeight = 1.4423;

/**
 * The pack's projection, as the vertex shader makes it and the shadow at rest
 * follows it: a point q of the posed pack lies at clip w = packViewDistance − q.z,
 * its clip x and y `packLens` times q's (x over the canvas's aspect).
 */
export const packViewDistance = 9;
export const packLens = 4.333;

/** The finite-difference step of the pack's shading normal, in surface coordinates. */
export const normalStep = 0.0022;

/** Mesh sizes, in quads a sheet (columns × rows). */
export const bigMesh = Object.freeze({ columns: 44, rows: 72 });
export const miniMesh = Object.freeze({ columns: 30, rows: 48 });
/**
 * The big pack's mesh for frames without a tear: the relief is in the
 * shading, so the geometry only carries the pillow's gentle bulge, which a
 * quarter of the triangles follow to within half a pixel; the strip's curl
 * needs the full mesh.
 */
export const bigRestMesh = Object.freeze({ columns: 22, rows: 36 });

/**
 * The vertices of a double-sided pillow of C × R quads a sheet: (u, v, side)
 * floats, the front sheet (side +1) first, then the back (side −1); rows top
 * to bottom, columns left to right, two triangles a quad.
 */
export function packMesh(columns: number, rows: number): Float32Array {
  const data = new Float32Array(columns * rows * 12 * 3);
  let at = 0;
  const put = (u: number, v: number, side: number) => {
    data[at++] = u;
    data[at++] = v;
    data[at++] = side;
  };
  for (const side of [1, -1]) {
    for (let r = 0; r < rows; r++) {
      const v0 = r / rows;
      const v1 = (r + 1) / rows;
      for (let c = 0; c < columns; c++) {
        const u0 = c / columns;
        const u1 = (c + 1) / columns;
        put(u0, v0, side);
        put(u1, v0, side);
        put(u1, v1, side);
        put(u0, v0, side);
        put(u1, v1, side);
        put(u0, v1, side);
      }
    }
  }
  return data;
}

/** How a pack stands: angles in radians, a uniform scale and the time (seconds) of its globe. */
export interface PackPose {
  yaw: number;
  pitch: number;
  roll: number;
  scale: number;
  time: number;
}

/**
 * The rotation Ry(yaw)·Rx(pitch)·Rz(roll) (roll first, yaw last) in column
 * order, as a GLSL mat3 takes it without transposition.
 */
export function poseMatrix(yaw: number, pitch: number, roll: number, out = new Float32Array(9)): Float32Array {
  const cy = Math.cos(yaw);
  const sy = Math.sin(yaw);
  const cp = Math.cos(pitch);
  const sp = Math.sin(pitch);
  const cr = Math.cos(roll);
  const sr = Math.sin(roll);
  // Rows of Ry·Rx.
  const a00 = cy;
  const a01 = sy * sp;
  const a02 = sy * cp;
  const a11 = cp;
  const a12 = -sp;
  const a20 = -sy;
  const a21 = cy * sp;
  const a22 = cy * cp;
  // (Ry·Rx)·Rz, written column by column: Rz's columns are (cr, sr, 0), (−sr, cr, 0), (0, 0, 1).
  out[0] = a00 * cr + a01 * sr;
  out[1] = a11 * sr;
  out[2] = a20 * cr + a21 * sr;
  out[3] = -a00 * sr + a01 * cr;
  out[4] = a11 * cr;
  out[5] = -a20 * sr + a21 * cr;
  out[6] = a02;
  out[7] = a12;
  out[8] = a22;
  return out;
}

/** The home pack's idle pose at `t` seconds. */
export function bigPackPose(t: number): PackPose {
  return {
    yaw: 0.44 * Math.sin(0.85 * t),
    pitch: 0.09 * Math.sin(0.6 * t + 1) - 0.05,
    roll: -0.07,
    scale: 1,
    time: t,
  };
}

/** What a mini pack's pose reads of its item. */
export interface MiniPhase {
  phase: number;
  roll: number;
}

/** A mini pack's pose at `t` seconds; `hover` is 1 while the pointer is over it. */
export function miniPackPose(t: number, item: MiniPhase, hover: number): PackPose {
  return {
    yaw: 0.38 * Math.sin(0.8 * t + item.phase),
    pitch: 0.08 * Math.sin(0.55 * t + 1.7 * item.phase) - 0.05,
    roll: item.roll,
    scale: 1.32 + 0.05 * hover,
    time: t + 3 * item.phase,
  };
}

/** The stylesheet delay (`--ph`) that starts a mini pack's sway at its phase. */
export function miniSwayDelay(phase: number): string {
  const seconds = (1.7 * phase) % 5;
  return (seconds === 0 ? 0 : -seconds).toFixed(2) + "s";
}

interface Shadow {
  readonly y: number;
  readonly blur: number;
  readonly rgb: readonly [number, number, number];
  readonly alpha: number;
}

/** The drop shadows the stylesheet gives the big pack and a tray pack's art. */
export const bigPackShadow: Shadow = { y: 16, blur: 14, rgb: [58, 42, 26], alpha: 0.24 };
export const miniPackShadow: Shadow = { y: 6, blur: 5, rgb: [42, 26, 58], alpha: 0.33 };

/** The CSS filter between the big pack's shadow (t = 0) and a mini pack's (t = 1). */
export function swapShadow(t: number): string {
  const at = (a: number, b: number) => a + (b - a) * t;
  const a = bigPackShadow;
  const b = miniPackShadow;
  const channel = (i: 0 | 1 | 2) => String(Math.round(at(a.rgb[i], b.rgb[i])));
  return (
    `drop-shadow(0 ${at(a.y, b.y).toFixed(1)}px ${at(a.blur, b.blur).toFixed(1)}px ` +
    `rgba(${channel(0)},${channel(1)},${channel(2)},${at(a.alpha, b.alpha).toFixed(3)}))`
  );
}

/** Cubic in-out easing. */
export function easeInOutCubic(x: number): number {
  return x < 0.5 ? 4 * x * x * x : 1 - (-2 * x + 2) ** 3 / 2;
}

/** A rectangle in CSS pixels of the window. */
export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The rectangle between a and b at G, pushed sideways by side·sin(pi·G) (an arc that is widest halfway). */
export function blendRect(a: Rect, b: Rect, g: number, side: number): Rect {
  return {
    x: a.x + (b.x - a.x) * g + side * Math.sin(Math.PI * g),
    y: a.y + (b.y - a.y) * g,
    width: a.width + (b.width - a.width) * g,
    height: a.height + (b.height - a.height) * g,
  };
}

/** The pose between a and b at G, turning `turns` full turns of yaw on the way. */
export function blendPose(a: PackPose, b: PackPose, g: number, turns: number): PackPose {
  const at = (x: number, y: number) => x + (y - x) * g;
  return {
    yaw: at(a.yaw, b.yaw) + turns * 2 * Math.PI * g,
    pitch: at(a.pitch, b.pitch),
    roll: at(a.roll, b.roll),
    scale: at(a.scale, b.scale),
    time: at(a.time, b.time),
  };
}

/**
 * The WebGL viewport of a window rectangle on a canvas that covers the
 * window at `ratio` device pixels a CSS pixel (the viewport's y axis points up).
 */
export function layerViewport(rect: Rect, ratio: number, canvasHeight: number): [number, number, number, number] {
  return [
    Math.round(rect.x * ratio),
    Math.round(canvasHeight - (rect.y + rect.height) * ratio),
    Math.max(1, Math.round(rect.width * ratio)),
    Math.max(1, Math.round(rect.height * ratio)),
  ];
}
