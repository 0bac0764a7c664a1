// The Earth, two ways: a stylised equirectangular map painted once per page
// (the 3D packs wrap it round their globe), and a small lit globe ray-cast
// from that map into 2D canvases (globe pack faces and the card back).

import { seededRandom } from "../../lib/random";
import { finishSteps } from "../../lib/slices";
import { fullTurn } from "../../lib/views/canvas";

export const earthWidth = 1024;
export const earthHeight = 512;

/** A coastline point: [longitude, latitude] in whole degrees. */
export type LonLat = readonly [number, number];

/**
 * Coarse outlines of the land masses, each closed on its first point. They
 * are drawn as one path with a band for Antarctica. No outline crosses the
 * date line: Eurasia stops at 180 degrees east.
 */
export const landPolygons: readonly (readonly LonLat[])[] = [
  // North and Central America
  [
    [-168, 66],
    [-163, 70],
    [-156, 71],
    [-141, 70],
    [-128, 70],
    [-115, 68],
    [-100, 68],
    [-95, 73],
    [-88, 68],
    [-94, 59],
    [-82, 52],
    [-78, 58],
    [-78, 62],
    [-64, 60],
    [-61, 56],
    [-55, 51],
    [-60, 46],
    [-66, 44],
    [-70, 42],
    [-74, 40],
    [-76, 35],
    [-81, 31],
    [-80, 26],
    [-84, 30],
    [-90, 30],
    [-97, 27],
    [-97, 21],
    [-91, 19],
    [-87, 21],
    [-84, 15],
    [-77, 8],
    [-80, 7],
    [-86, 11],
    [-96, 16],
    [-106, 23],
    [-117, 32],
    [-124, 40],
    [-131, 55],
    [-152, 59],
  ],
  // Greenland
  [
    [-55, 60],
    [-44, 60],
    [-22, 70],
    [-20, 78],
    [-35, 83],
    [-58, 82],
    [-70, 77],
    [-55, 70],
  ],
  // South America
  [
    [-72, 12],
    [-62, 11],
    [-52, 5],
    [-50, 0],
    [-44, -2],
    [-35, -5],
    [-39, -13],
    [-41, -22],
    [-48, -26],
    [-53, -34],
    [-58, -38],
    [-65, -41],
    [-66, -47],
    [-69, -53],
    [-74, -50],
    [-71, -30],
    [-70, -18],
    [-81, -6],
    [-80, 0],
    [-77, 8],
  ],
  // Africa
  [
    [-6, 36],
    [10, 37],
    [20, 31],
    [32, 31],
    [34, 28],
    [38, 18],
    [43, 12],
    [51, 11],
    [48, 5],
    [40, -3],
    [39, -8],
    [40, -16],
    [35, -24],
    [32, -29],
    [26, -34],
    [20, -35],
    [12, -17],
    [13, -9],
    [9, -1],
    [9, 4],
    [-3, 5],
    [-13, 8],
    [-17, 14],
    [-16, 21],
    [-10, 31],
  ],
  // Eurasia
  [
    [-9, 37],
    [-9, 43],
    [-2, 43],
    [-1, 46],
    [-4, 48],
    [2, 51],
    [5, 53],
    [8, 55],
    [10, 57],
    [6, 58],
    [5, 62],
    [13, 67],
    [18, 70],
    [26, 71],
    [32, 70],
    [41, 67],
    [53, 68],
    [68, 73],
    [80, 73],
    [87, 75],
    [100, 78],
    [113, 74],
    [130, 72],
    [170, 70],
    [180, 69],
    [180, 65],
    [163, 60],
    [163, 56],
    [156, 51],
    [156, 58],
    [142, 59],
    [135, 54],
    [140, 47],
    [135, 43],
    [129, 41],
    [129, 35],
    [126, 35],
    [121, 40],
    [122, 37],
    [122, 30],
    [119, 25],
    [114, 22],
    [108, 21],
    [109, 12],
    [105, 9],
    [100, 8],
    [104, 2],
    [98, 8],
    [98, 16],
    [92, 22],
    [87, 21],
    [80, 15],
    [78, 8],
    [73, 17],
    [67, 25],
    [58, 25],
    [59, 22],
    [52, 17],
    [44, 13],
    [39, 22],
    [35, 28],
    [35, 33],
    [36, 36],
    [28, 37],
    [26, 40],
    [23, 40],
    [22, 37],
    [19, 42],
    [13, 45],
    [16, 41],
    [16, 38],
    [10, 44],
    [4, 43],
    [-2, 37],
    [-6, 36],
  ],
  // Australia
  [
    [114, -22],
    [115, -34],
    [118, -35],
    [124, -33],
    [131, -31],
    [138, -35],
    [146, -39],
    [150, -37],
    [153, -28],
    [146, -19],
    [142, -11],
    [141, -17],
    [136, -12],
    [129, -15],
    [122, -18],
  ],
  // Great Britain
  [
    [-5, 50],
    [1, 51],
    [0, 53],
    [-2, 56],
    [-3, 58],
    [-6, 58],
    [-5, 55],
    [-5, 52],
  ],
  // Ireland
  [
    [-10, 52],
    [-6, 52],
    [-6, 55],
    [-8, 55],
  ],
  // Iceland
  [
    [-24, 65],
    [-18, 66],
    [-14, 65],
    [-19, 63],
  ],
  // Japan
  [
    [130, 32],
    [131, 34],
    [136, 36],
    [140, 40],
    [142, 44],
    [145, 44],
    [143, 42],
    [141, 38],
    [140, 35],
    [134, 33],
  ],
  // Madagascar
  [
    [44, -16],
    [50, -15],
    [47, -25],
    [44, -23],
  ],
  // Borneo
  [
    [109, 1],
    [117, 7],
    [118, 1],
    [115, -4],
    [110, -3],
  ],
  // Sumatra
  [
    [95, 5],
    [100, 2],
    [106, -6],
    [102, -5],
  ],
  // Java, east of Sumatra
  [
    [106, -7],
    [114, -7],
    [114, -8],
    [106, -8],
  ],
  // New Guinea
  [
    [131, -1],
    [138, -2],
    [145, -4],
    [150, -9],
    [142, -9],
    [136, -5],
  ],
  // New Zealand
  [
    [173, -35],
    [178, -38],
    [176, -41],
    [172, -44],
    [167, -46],
    [171, -42],
    [174, -39],
  ],
  // The Philippines
  [
    [120, 18],
    [122, 18],
    [124, 13],
    [126, 7],
    [122, 8],
  ],
  // Sri Lanka
  [
    [80, 9],
    [81, 9],
    [82, 7],
    [80, 6],
  ],
  // Cuba
  [
    [-84, 22],
    [-75, 20],
    [-78, 22],
  ],
  // Hispaniola
  [
    [-74, 20],
    [-68, 19],
    [-72, 18],
  ],
];

/** Map column of a longitude and row of a latitude. */
export const columnOf = (longitude: number): number => ((longitude + 180) / 360) * earthWidth;
export const rowOf = (latitude: number): number => ((90 - latitude) / 180) * earthHeight;

/** What the earth painter needs of a 2D context (the platform's, or a test's recorder). */
export type EarthContext = CanvasRenderingContext2D;

/** A canvas as the earth painter uses it. */
export interface EarthCanvas {
  width: number;
  height: number;
  getContext(kind: "2d", options?: CanvasRenderingContext2DSettings): EarthContext | null;
}

function documentCanvas(): EarthCanvas {
  return document.createElement("canvas");
}

let canvasMaker: () => EarthCanvas = documentCanvas;

/** Replaces the canvas maker (tests and tools that draw without a document). */
export function setEarthCanvasMaker(make: (() => EarthCanvas) | null): void {
  canvasMaker = make ?? documentCanvas;
  earthCanvas = null;
  earthPixels = null;
}

let earthCanvas: EarthCanvas | null = null;
let earthPixels: Uint8ClampedArray | null = null;

const oceanStops: readonly (readonly [number, string])[] = [
  [0, "#0c3f8f"],
  [0.3, "#0f58b8"],
  [0.5, "#1668c9"],
  [0.7, "#0f58b8"],
  [1, "#0c3f8f"],
];

/** Land colour by latitude, from the north pole to the south. */
const landStops: readonly (readonly [number, string])[] = [
  [90, "#f4f8fb"],
  [74, "#e3ecec"],
  [66, "#7f9a78"],
  [56, "#3f7d46"],
  [42, "#5f9650"],
  [33, "#a9a866"],
  [25, "#d1b77b"],
  [17, "#b3a862"],
  [10, "#4f9648"],
  [0, "#2a7a3c"],
  [-12, "#4f9648"],
  [-22, "#b9a765"],
  [-30, "#c5ad72"],
  [-38, "#5c9450"],
  [-55, "#6f8f6a"],
  [-66, "#e9f0f2"],
  [-90, "#ffffff"],
];

const earthSeed = 4543;
const earthSalt = 59943;
const speckCount = 2600;
const cloudCount = 150;
/** The cloud blur: 3 pixels as a CSS blur, a Gaussian of that standard deviation. */
const cloudBlurPx = 3;

function landPath(context: EarthContext): void {
  context.beginPath();
  for (const outline of landPolygons) {
    outline.forEach(([lon, lat], index) => {
      if (index === 0) context.moveTo(columnOf(lon), rowOf(lat));
      else context.lineTo(columnOf(lon), rowOf(lat));
    });
    context.closePath();
  }
  context.rect(0, rowOf(-70), earthWidth, 60);
}

/** Whether the context blurs through `filter` (WebKitGTK's canvas has no filter). */
export function canvasFilterWorks(context: EarthContext): boolean {
  const prototype = Object.getPrototypeOf(context) as object | null;
  return prototype !== null && "filter" in prototype;
}

/**
 * The 150 clouds: white ellipses repeated one map width to either side so
 * they wrap across the edges, each copy with its own tilt.
 */
function paintClouds(context: EarthContext, random: () => number): void {
  for (let cloud = 0; cloud < cloudCount; cloud++) {
    const latitude = (random() * 2 - 1) * 72;
    const x = random() * earthWidth;
    const rx = 14 + random() * 46;
    const ry = 2 + random() * 7;
    context.fillStyle = "rgba(255,255,255," + String(0.16 + random() * 0.42) + ")";
    for (const shift of [-earthWidth, 0, earthWidth]) {
      const rotation = (random() - 0.5) * 0.5;
      context.beginPath();
      context.ellipse(x + shift, rowOf(latitude), rx, ry, rotation, 0, fullTurn);
      context.fill();
    }
  }
}

/** The earth map, painted on the first call and the same canvas ever after. */
export function earthTexture(): EarthCanvas {
  return finishSteps(earthTextureSteps());
}

/**
 * `earthTexture` in steps, for a caller that runs one step per task of the
 * page: the sea and the shallow water, the land, the clouds painted, the
 * clouds laid down. The same drawing on the same canvas, so the same map;
 * the map is the page's only with the last step (a map finished meanwhile
 * by `earthTexture` is taken instead).
 */
export function* earthTextureSteps(): Generator<void, EarthCanvas> {
  if (earthCanvas) return earthCanvas;
  const canvas = canvasMaker();
  canvas.width = earthWidth;
  canvas.height = earthHeight;
  const context = canvas.getContext("2d");
  if (!context) throw new Error("no 2D context for the earth map");
  const random = seededRandom(earthSeed, earthSalt);

  const ocean = context.createLinearGradient(0, 0, 0, earthHeight);
  for (const [offset, colour] of oceanStops) ocean.addColorStop(offset, colour);
  context.fillStyle = ocean;
  context.fillRect(0, 0, earthWidth, earthHeight);

  // Shallow water: the land filled once with a glow that spills past every coast.
  landPath(context);
  context.save();
  context.fillStyle = "#2f8fd8";
  context.shadowColor = "#4fb3f0";
  context.shadowBlur = 9;
  context.fill();
  context.restore();
  yield;
  if (earthCanvas) return earthCanvas;

  context.save();
  landPath(context);
  context.clip();
  const land = context.createLinearGradient(0, 0, 0, earthHeight);
  for (const [latitude, colour] of landStops) land.addColorStop((90 - latitude) / 180, colour);
  context.fillStyle = land;
  context.fillRect(0, 0, earthWidth, earthHeight);
  for (let speck = 0; speck < speckCount; speck++) {
    context.fillStyle = random() < 0.5 ? "rgba(20,60,25,.16)" : "rgba(240,230,170,.12)";
    const cx = random() * earthWidth;
    const cy = random() * earthHeight;
    const rx = 1 + random() * 5;
    const ry = 1 + random() * 3;
    const rotation = random() * 3;
    context.beginPath();
    context.ellipse(cx, cy, rx, ry, rotation, 0, fullTurn);
    context.fill();
  }
  context.restore();

  context.fillStyle = "#f6fafc";
  context.fillRect(0, 0, earthWidth, rowOf(82));
  yield;
  if (earthCanvas) return earthCanvas;

  // The clouds are painted sharp on a scratch canvas and blurred as one layer
  // when laid down: one blur instead of one per cloud (a filtered fill blurs a
  // whole layer each time), and the same picture with or without a filter.
  const scratch = canvasMaker();
  scratch.width = earthWidth;
  scratch.height = earthHeight;
  const sharp = scratch.getContext("2d");
  if (sharp) {
    paintClouds(sharp, random);
    yield;
    if (earthCanvas) return earthCanvas;
    context.save();
    if (canvasFilterWorks(context)) {
      context.filter = "blur(" + cloudBlurPx + "px)";
      context.drawImage(scratch as unknown as CanvasImageSource, 0, 0);
    } else {
      // WebKitGTK's canvas has no filter: lay down only the blurred shadow of
      // the layer, drawn one map width to the left and shadowed back into
      // place. A shadow blur of b is a Gaussian of standard deviation b/2, so
      // 2 × 3 matches the CSS blur of 3 pixels.
      context.shadowColor = "#ffffff";
      context.shadowBlur = cloudBlurPx * 2;
      context.shadowOffsetX = earthWidth * 2;
      context.drawImage(scratch as unknown as CanvasImageSource, -earthWidth * 2, 0);
    }
    context.restore();
  }
  earthCanvas = canvas;
  return canvas;
}

/**
 * The map's pixels, read once: the map never changes after it is painted,
 * and a globe is drawn from them every time a globe face is painted.
 */
export function earthTexturePixels(): Uint8ClampedArray {
  if (!earthPixels) {
    const canvas = earthTexture();
    earthPixels = canvas.getContext("2d")!.getImageData(0, 0, earthWidth, earthHeight).data;
  }
  return earthPixels;
}

/** The default turn of the globe, radians. */
export const defaultGlobeLongitude = 1.9;

const lightX = -0.5;
const lightY = -0.62;
const lightZ = 0.6;
const axialTilt = 0.41;
const rimColour = [128, 190, 255] as const;

/**
 * Ray-casts a globe of radius r (pixels) from map pixels of 1024 × 512 RGBA:
 * an n × n image (n = ceil(2r)) of the lit, tilted sphere turned by
 * `longitude` radians, with a bluish rim and a soft outermost ring.
 */
export function globeImage(
  texture: Uint8ClampedArray,
  r: number,
  longitude = defaultGlobeLongitude,
): { size: number; data: Uint8ClampedArray } {
  const n = Math.ceil(2 * r);
  const data = new Uint8ClampedArray(n * n * 4);
  const ct = Math.cos(axialTilt);
  const st = Math.sin(axialTilt);
  const cl = Math.cos(longitude);
  const sl = Math.sin(longitude);
  for (let j = 0; j < n; j++) {
    const y = -(j + 0.5 - r) / r;
    for (let i = 0; i < n; i++) {
      const x = (i + 0.5 - r) / r;
      const d = x * x + y * y;
      if (d > 1) continue;
      const z = Math.sqrt(1 - d);
      const xt = x * ct - y * st;
      const yt = x * st + y * ct;
      const X = xt * cl + z * sl;
      const Z = -xt * sl + z * cl;
      const u = Math.floor((Math.atan2(X, Z) / fullTurn + 0.5) * earthWidth) & (earthWidth - 1);
      const v = Math.min(earthHeight - 1, Math.floor((0.5 - Math.asin(yt) / Math.PI) * earthHeight));
      const lit = (x * lightX - y * lightY + z * lightZ + 0.25) / 0.8;
      const shade = 0.3 + 0.85 * Math.min(1, Math.max(0, lit));
      const k = (1 - z) ** 2.4 * 0.7;
      const from = (v * earthWidth + u) * 4;
      const to = (j * n + i) * 4;
      for (let c = 0; c < 3; c++) {
        data[to + c] = Math.min(255, texture[from + c]! * shade * (1 - k) + rimColour[c]! * k);
      }
      data[to + 3] = 255 * Math.min(1, (1 - Math.sqrt(d)) * r);
    }
  }
  return { size: n, data };
}

/** Paints the globe of radius r centred on (cx, cy) into a 2D context. */
export function drawGlobe(
  context: CanvasRenderingContext2D,
  cx: number,
  cy: number,
  r: number,
  longitude = defaultGlobeLongitude,
): void {
  drawGlobeImage(context, cx, cy, r, globeImage(earthTexturePixels(), r, longitude));
}

/** Paints a globe made by `globeImage` for radius r centred on (cx, cy) into a 2D context. */
export function drawGlobeImage(
  context: CanvasRenderingContext2D,
  cx: number,
  cy: number,
  r: number,
  { size, data }: { size: number; data: Uint8ClampedArray },
): void {
  const scratch = canvasMaker();
  scratch.width = size;
  scratch.height = size;
  const scratchContext = scratch.getContext("2d");
  if (!scratchContext) return;
  const image = scratchContext.createImageData(size, size);
  image.data.set(data);
  scratchContext.putImageData(image, 0, 0);
  context.drawImage(scratch as unknown as CanvasImageSource, cx - r, cy - r);
}
