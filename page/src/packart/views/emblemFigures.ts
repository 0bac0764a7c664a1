// The 44 figures of the nation-family packs: a landmark or object for each
// country, a motif for each theme and continent. Each draws in its own frame,
// about ±32 units around its centre with y downwards, with the fill and
// stroke already set to the figure colour; it may change any drawing state,
// which the caller restores.

import { fullTurn } from "../../lib/views/canvas";

type Context = CanvasRenderingContext2D;
type Point = readonly [number, number];

/** The drawing operations every figure is handed; all fill with the current fill colour. */
export interface EmblemKit {
  poly(points: readonly Point[]): void;
  dot(x: number, y: number, r: number): void;
  /** A five-pointed star, first point straight up. */
  star(x: number, y: number, r: number): void;
  /** The circle at (x, y) less the circle of radius r2 at (x + dx, y + dy). */
  crescent(x: number, y: number, r: number, dx: number, dy: number, r2: number): void;
  /** An onion dome standing on (x, y + .4c), its tip at y − 2.3c. */
  onion(x: number, y: number, c: number): void;
}

export function makeEmblemKit(context: Context): EmblemKit {
  return {
    poly(points) {
      context.beginPath();
      points.forEach(([x, y], index) => {
        if (index === 0) context.moveTo(x, y);
        else context.lineTo(x, y);
      });
      context.closePath();
      context.fill();
    },
    dot(x, y, r) {
      context.beginPath();
      context.arc(x, y, r, 0, fullTurn);
      context.fill();
    },
    star(x, y, r) {
      context.beginPath();
      for (let d = 0; d < 10; d++) {
        const angle = ((d * 36 - 90) * Math.PI) / 180;
        const radius = d % 2 === 0 ? r : 0.42 * r;
        const px = x + Math.cos(angle) * radius;
        const py = y + Math.sin(angle) * radius;
        if (d === 0) context.moveTo(px, py);
        else context.lineTo(px, py);
      }
      context.closePath();
      context.fill();
    },
    crescent(x, y, r, dx, dy, r2) {
      context.save();
      context.beginPath();
      context.rect(-60, -60, 120, 120);
      context.arc(x + dx, y + dy, r2, 0, fullTurn);
      context.clip("evenodd");
      context.beginPath();
      context.arc(x, y, r, 0, fullTurn);
      context.fill();
      context.restore();
    },
    onion(x, y, c) {
      context.beginPath();
      context.moveTo(x, y - 2.3 * c);
      context.bezierCurveTo(x + 0.3 * c, y - 1.3 * c, x + 1.45 * c, y - 0.8 * c, x + 0.8 * c, y + 0.4 * c);
      context.lineTo(x - 0.8 * c, y + 0.4 * c);
      context.bezierCurveTo(x - 1.45 * c, y - 0.8 * c, x - 0.3 * c, y - 1.3 * c, x, y - 2.3 * c);
      context.closePath();
      context.fill();
    },
  };
}

export type EmblemFigure = (context: Context, figure: string, accent: string, kit: EmblemKit) => void;

const dark = (alpha: number) => "rgba(0,0,0," + String(alpha) + ")";

function ellipse(context: Context, x: number, y: number, rx: number, ry: number, rotation = 0): void {
  context.beginPath();
  context.ellipse(x, y, rx, ry, rotation, 0, fullTurn);
  context.fill();
}

function line(context: Context, points: readonly Point[]): void {
  context.beginPath();
  points.forEach(([x, y], index) => {
    if (index === 0) context.moveTo(x, y);
    else context.lineTo(x, y);
  });
  context.stroke();
}

/** A rising wisp of steam from (x, y) up by `height`. */
function steam(context: Context, x: number, y: number, height: number, sway: number): void {
  context.beginPath();
  context.moveTo(x, y);
  context.bezierCurveTo(x - sway, y - height * 0.35, x + sway, y - height * 0.65, x, y - height);
  context.stroke();
}

/** A small wave crest from x to x + width at height y. */
function wave(context: Context, x: number, y: number, width: number): void {
  context.beginPath();
  context.moveTo(x, y);
  context.quadraticCurveTo(x + width / 4, y - 2.6, x + width / 2, y);
  context.quadraticCurveTo(x + (3 * width) / 4, y + 2.6, x + width, y);
  context.stroke();
}

/** A pagoda roof tier: a trapezoid whose lower corners flick up into eaves. */
function pagodaRoof(kit: EmblemKit, top: number, half: number): void {
  kit.poly([
    [-half * 0.42, top],
    [half * 0.42, top],
    [half - 1, top + 5],
    [half + 4, top + 3.2],
    [half + 1.5, top + 7],
    [-half - 1.5, top + 7],
    [-half - 4, top + 3.2],
    [-half + 1, top + 5],
  ]);
}

export const emblemFigures: Readonly<Record<string, EmblemFigure>> = {
  cn(context, _figure, accent, kit) {
    kit.dot(0, -28.5, 2);
    context.fillRect(-0.7, -28, 1.4, 5);
    pagodaRoof(kit, -24, 9);
    context.fillRect(-6, -17, 12, 4);
    pagodaRoof(kit, -13, 13);
    context.fillRect(-9, -6, 18, 5);
    pagodaRoof(kit, -1, 17);
    context.fillRect(-12, 6, 24, 10);
    context.fillRect(-15, 17, 30, 4);
    context.fillRect(-19, 22, 38, 4);
    context.fillStyle = accent;
    context.beginPath();
    context.moveTo(-3, 16);
    context.lineTo(-3, 10);
    context.arc(0, 10, 3, Math.PI, fullTurn);
    context.lineTo(3, 16);
    context.closePath();
    context.fill();
  },
  jp(context, _figure, accent, kit) {
    context.fillStyle = accent;
    kit.dot(0, -4, 19);
    context.fillStyle = "#1a1a1a";
    kit.poly([
      [-30, -21],
      [-20, -17.5],
      [20, -17.5],
      [30, -21],
      [28, -13],
      [-28, -13],
    ]);
    context.fillRect(-23, -6, 46, 3.6);
    context.fillRect(-1.6, -13, 3.2, 7);
    kit.poly([
      [-18, -13],
      [-13.6, -13],
      [-13, 28],
      [-18.6, 28],
    ]);
    kit.poly([
      [13.6, -13],
      [18, -13],
      [18.6, 28],
      [13, 28],
    ]);
  },
  kr(context, _figure, accent, kit) {
    const r = 23;
    context.rotate(-0.55);
    kit.dot(0, 0, r);
    context.fillStyle = accent;
    context.beginPath();
    context.arc(0, 0, r, Math.PI, fullTurn);
    context.arc(r / 2, 0, r / 2, 0, Math.PI);
    context.arc(-r / 2, 0, r / 2, 0, Math.PI, true);
    context.closePath();
    context.fill();
  },
  in(context, _figure, accent, kit) {
    context.fillRect(-29, 21, 58, 5);
    context.fillRect(-17, -2, 34, 23);
    context.fillRect(-7.5, -5, 15, 4);
    kit.onion(0, -6, 9);
    context.fillRect(-0.6, -31, 1.2, 6);
    kit.dot(0, -30.5, 1.3);
    kit.onion(-11.5, -2.5, 3.4);
    kit.onion(11.5, -2.5, 3.4);
    for (const x of [-25, 22]) {
      context.fillRect(x, -9, 3, 30);
      kit.dot(x + 1.5, -10, 2.4);
      context.fillRect(x - 0.8, 0, 4.6, 1.2);
      context.fillRect(x - 0.8, 10, 4.6, 1.2);
    }
    context.fillStyle = accent;
    kit.poly([
      [-5.5, 21],
      [-5.5, 9],
      [0, 2.5],
      [5.5, 9],
      [5.5, 21],
    ]);
    context.fillStyle = dark(0.18);
    for (const x of [-13, 9]) {
      kit.poly([
        [x, 10],
        [x, 4],
        [x + 2, 1.5],
        [x + 4, 4],
        [x + 4, 10],
      ]);
    }
  },
  pk(_context, _figure, _accent, kit) {
    kit.crescent(-3, 0, 22, 9, -4, 18);
    kit.star(11, -4, 8);
  },
  vn(context, figure) {
    context.strokeStyle = figure;
    context.lineWidth = 1.8;
    context.lineCap = "round";
    context.beginPath();
    context.moveTo(-15, 9);
    context.quadraticCurveTo(0, 34, 15, 9);
    context.stroke();
    context.beginPath();
    context.moveTo(0, -25);
    context.lineTo(29, 6);
    context.quadraticCurveTo(0, 17, -29, 6);
    context.closePath();
    context.fill();
    context.strokeStyle = dark(0.28);
    context.lineWidth = 1.1;
    for (const x of [-17, -6, 6, 17])
      line(context, [
        [0, -22],
        [x, 9 + (1 - (x / 29) ** 2) * 2.5],
      ]);
  },
  th(context, _figure, accent, kit) {
    context.fillRect(-25, 21, 50, 6);
    context.fillRect(-19, 15, 38, 6);
    context.beginPath();
    context.moveTo(-16, 15);
    context.bezierCurveTo(-16, 1, -10, -9, 0, -10);
    context.bezierCurveTo(10, -9, 16, 1, 16, 15);
    context.closePath();
    context.fill();
    context.fillRect(-5, -14, 10, 4.5);
    kit.poly([
      [-4, -14],
      [0, -31],
      [4, -14],
    ]);
    context.fillStyle = accent;
    context.fillRect(-16, 10, 32, 2.8);
    context.fillRect(-3.2, -19.5, 6.4, 1.8);
  },
  ph(_context, _figure, _accent, kit) {
    kit.dot(0, 0, 11);
    for (let k = 0; k < 8; k++) {
      const angle = (k * Math.PI) / 4 - Math.PI / 2;
      const c = Math.cos(angle);
      const s = Math.sin(angle);
      kit.poly([
        [c * 14 - s * 4.2, s * 14 + c * 4.2],
        [c * 28, s * 28],
        [c * 14 + s * 4.2, s * 14 - c * 4.2],
      ]);
    }
  },
  id(context, _figure, _accent, kit) {
    context.fillRect(-29, 19, 58, 7);
    context.fillRect(-23, 11, 46, 7);
    context.fillRect(-17, 3, 34, 7);
    context.fillRect(-11, -4, 22, 6);
    context.beginPath();
    context.moveTo(-9, -4);
    context.bezierCurveTo(-9, -12, -5, -17, 0, -17);
    context.bezierCurveTo(5, -17, 9, -12, 9, -4);
    context.closePath();
    context.fill();
    kit.poly([
      [-1.4, -17],
      [0, -31],
      [1.4, -17],
    ]);
    for (const x of [-13, 13]) {
      kit.dot(x, 1, 2);
      context.fillRect(x - 0.4, -3.5, 0.8, 2.5);
    }
    for (const x of [-19, -7, 7, 19]) kit.dot(x, 9.5, 1.6);
    // A shadow line under the lip of each terrace.
    context.fillStyle = dark(0.16);
    context.fillRect(-17, 8.2, 34, 0.8);
    context.fillRect(-23, 16.2, 46, 0.8);
    context.fillRect(-29, 24.2, 58, 0.8);
  },
  tr(context, figure, accent) {
    context.beginPath();
    context.moveTo(-7, 9);
    context.bezierCurveTo(-25, -4, -23, -31, 0, -31);
    context.bezierCurveTo(23, -31, 25, -4, 7, 9);
    context.closePath();
    context.fill();
    context.globalAlpha = 0.35;
    context.fillStyle = accent;
    context.beginPath();
    context.moveTo(-3, 9);
    context.bezierCurveTo(-11, -4, -10, -31, 0, -31);
    context.bezierCurveTo(10, -31, 11, -4, 3, 9);
    context.closePath();
    context.fill();
    context.globalAlpha = 1;
    context.strokeStyle = figure;
    context.lineWidth = 0.8;
    line(context, [
      [-6.5, 9],
      [-4.5, 19],
    ]);
    line(context, [
      [6.5, 9],
      [4.5, 19],
    ]);
    context.fillStyle = figure;
    context.fillRect(-5.5, 19, 11, 8);
  },
  ir(context, _figure, accent) {
    context.beginPath();
    context.moveTo(-27, 28);
    context.quadraticCurveTo(-11, 12, -8, -20);
    context.lineTo(-6, -29);
    context.lineTo(6, -29);
    context.lineTo(8, -20);
    context.quadraticCurveTo(11, 12, 27, 28);
    context.closePath();
    context.moveTo(-11, 28);
    context.lineTo(-11, 14);
    context.quadraticCurveTo(-10, 2, 0, -5);
    context.quadraticCurveTo(10, 2, 11, 14);
    context.lineTo(11, 28);
    context.closePath();
    context.fill("evenodd");
    context.fillStyle = accent;
    context.fillRect(-7.4, -23, 14.8, 2.6);
  },
  ar(context, figure, accent, kit) {
    // Spout first, so the body covers its root.
    kit.poly([
      [-8, 9],
      [-12, 6],
      [-27, -15],
      [-23.5, -14.5],
      [-7, 1],
    ]);
    context.beginPath();
    context.moveTo(-12, 21);
    context.bezierCurveTo(-17, 9, -11, -2, -6, -5);
    context.lineTo(6, -5);
    context.bezierCurveTo(11, -2, 17, 9, 12, 21);
    context.closePath();
    context.fill();
    context.fillRect(-14, 21, 28, 4);
    kit.poly([
      [-7, -5],
      [-2, -17],
      [2, -17],
      [7, -5],
    ]);
    kit.dot(0, -19, 2.4);
    context.strokeStyle = figure;
    context.lineWidth = 2.6;
    context.beginPath();
    context.arc(12, 5, 9, -Math.PI / 2, Math.PI / 2);
    context.stroke();
    context.strokeStyle = accent;
    context.lineWidth = 1.5;
    context.lineCap = "round";
    steam(context, 4, -23, 8, 4);
  },
  eg(context, _figure, accent, kit) {
    context.fillStyle = accent;
    kit.dot(19, -17, 7.5);
    context.fillStyle = _figure;
    kit.poly([
      [4, 25],
      [19, 3],
      [32, 25],
    ]);
    context.fillStyle = dark(0.25);
    kit.poly([
      [19, 3],
      [32, 25],
      [22, 25],
    ]);
    context.fillStyle = _figure;
    kit.poly([
      [-31, 25],
      [-6, -11],
      [19, 25],
    ]);
    context.fillStyle = dark(0.25);
    kit.poly([
      [-6, -11],
      [19, 25],
      [-1, 25],
    ]);
  },
  ng(context, _figure, accent) {
    context.beginPath();
    context.moveTo(-14, -18);
    context.lineTo(14, -18);
    context.bezierCurveTo(14, -5, 6, -1, 6, 5);
    context.lineTo(11, 27);
    context.lineTo(-11, 27);
    context.lineTo(-6, 5);
    context.bezierCurveTo(-6, -1, -14, -5, -14, -18);
    context.closePath();
    context.fill();
    context.fillStyle = accent;
    ellipse(context, 0, -18, 14, 4);
    context.strokeStyle = dark(0.4);
    context.lineWidth = 0.9;
    line(context, [
      [-12, -14],
      [-8, 3],
      [-6, -14],
      [-3, 3],
      [0, -14],
      [3, 3],
      [6, -14],
      [8, 3],
      [12, -14],
    ]);
    context.fillStyle = dark(0.4);
    context.fillRect(-7, 4, 14, 3);
  },
  et(context, _figure, accent) {
    ellipse(context, 0, 19, 25, 5);
    context.beginPath();
    context.moveTo(-15, -3);
    context.lineTo(15, -3);
    context.bezierCurveTo(15, 10, 8, 16, 0, 16);
    context.bezierCurveTo(-8, 16, -15, 10, -15, -3);
    context.closePath();
    context.fill();
    context.strokeStyle = _figure;
    context.lineWidth = 3;
    context.beginPath();
    context.arc(16, 4, 6, -1.3, 1.3);
    context.stroke();
    context.strokeStyle = accent;
    context.lineWidth = 2;
    context.lineCap = "round";
    steam(context, -7, -8, 13, 3.5);
    steam(context, 0, -8, 16, -3.5);
    steam(context, 7, -8, 13, 3.5);
  },
  ke(context, _figure, accent, kit) {
    const spear = "#f3efe6";
    context.save();
    context.fillStyle = spear;
    context.strokeStyle = spear;
    for (const side of [-1, 1]) {
      context.save();
      context.rotate(side * 0.72);
      context.lineWidth = 1.8;
      line(context, [
        [0, 31],
        [0, -20],
      ]);
      kit.poly([
        [0, -31],
        [2.6, -23],
        [0, -19],
        [-2.6, -23],
      ]);
      context.restore();
    }
    context.restore();
    ellipse(context, 0, 0, 12, 25);
    context.fillStyle = spear;
    context.fillRect(-1.6, -21, 3.2, 42);
    ellipse(context, 0, 0, 4, 6);
    context.fillStyle = accent;
    kit.dot(0, -13, 2.4);
    kit.dot(0, 13, 2.4);
  },
  gb(context, _figure, accent, kit) {
    context.fillRect(-11, 24, 22, 5);
    context.fillRect(-7, -7, 14, 31);
    context.fillRect(-9, -19, 18, 13);
    context.fillRect(-7.5, -24, 15, 5);
    kit.poly([
      [-7.5, -24],
      [0, -32],
      [7.5, -24],
    ]);
    context.fillStyle = accent;
    kit.dot(0, -12.5, 5.4);
    context.fillStyle = _figure;
    kit.dot(0, -12.5, 4);
    context.strokeStyle = accent;
    context.lineWidth = 0.9;
    context.lineCap = "round";
    line(context, [
      [0, -15.2],
      [0, -12.5],
      [2, -12.5],
    ]);
    context.fillStyle = dark(0.3);
    for (const x of [-5.2, -2.3, 1.1, 4]) context.fillRect(x, -3, 1.2, 24);
  },
  fr(context) {
    context.save();
    context.beginPath();
    context.moveTo(-23, 28);
    context.quadraticCurveTo(-12, 8, -5, -9);
    context.lineTo(-2.5, -25);
    context.lineTo(2.5, -25);
    context.lineTo(5, -9);
    context.quadraticCurveTo(12, 8, 23, 28);
    context.lineTo(15, 28);
    context.quadraticCurveTo(0, 8, -15, 28);
    context.closePath();
    context.fill();
    context.clip();
    // The lattice: fine crossing struts through the legs.
    context.strokeStyle = dark(0.22);
    context.lineWidth = 0.7;
    context.beginPath();
    for (let y = -24; y < 30; y += 5) {
      context.moveTo(-26, y);
      context.lineTo(26, y + 5);
      context.moveTo(26, y);
      context.lineTo(-26, y + 5);
    }
    context.stroke();
    context.restore();
    context.fillRect(-14, 4, 28, 3);
    context.fillRect(-7.5, -10, 15, 2.5);
    context.fillRect(-3.5, -26, 7, 2);
    context.fillRect(-0.6, -31, 1.2, 6);
  },
  de(context, _figure, _accent, kit) {
    context.fillRect(-30, 22, 60, 5);
    for (let i = 0; i < 6; i++) context.fillRect(-27 + i * 10, -6, 4, 28);
    context.fillRect(-29, -12, 58, 6);
    context.fillRect(-23, -18, 46, 5);
    context.fillRect(-9, -24, 18, 6);
    kit.poly([
      [-10, -24],
      [0, -29],
      [10, -24],
    ]);
    context.fillStyle = dark(0.2);
    context.fillRect(-29, -7.5, 58, 1);
  },
  it(context, _figure, accent) {
    context.save();
    context.translate(0, 26);
    context.rotate(0.1);
    context.translate(0, -26);
    context.fillRect(-10, -22, 20, 48);
    context.fillRect(-7.5, -30, 15, 8);
    context.fillRect(-11, -23, 22, 1.6);
    context.fillStyle = dark(0.3);
    for (let row = 0; row < 6; row++) {
      for (let col = 0; col < 4; col++) {
        const x = -8 + col * 4.6;
        const y = -17 + row * 7;
        context.beginPath();
        context.moveTo(x, y + 4);
        context.lineTo(x, y + 1.2);
        context.arc(x + 1.2, y + 1.2, 1.2, Math.PI, fullTurn);
        context.lineTo(x + 2.4, y + 4);
        context.closePath();
        context.fill();
      }
    }
    context.restore();
    context.fillStyle = accent;
    context.fillRect(-20, 26.5, 40, 2.2);
  },
  es(context, figure) {
    context.rotate(0.62);
    ellipse(context, 0, 12, 11.5, 10.5);
    ellipse(context, 0, -1, 8.5, 7.5);
    context.fillRect(-3, 2, 6, 6);
    context.fillRect(-1.8, -24, 3.6, 18);
    context.fillRect(-2.8, -30.5, 5.6, 7);
    context.fillStyle = dark(0.45);
    ellipse(context, 0, 4, 3.2, 3.2);
    context.fillRect(-4, 14, 8, 1.8);
    context.strokeStyle = dark(0.35);
    context.lineWidth = 0.35;
    for (const x of [-1, 0, 1]) {
      line(context, [
        [x, -24],
        [x, 14.9],
      ]);
    }
    context.fillStyle = figure;
    for (const y of [-29, -27, -25]) {
      ellipse(context, -3.6, y, 0.9, 0.6);
      ellipse(context, 3.6, y, 0.9, 0.6);
    }
  },
  gr(context, figure, accent) {
    context.strokeStyle = figure;
    context.lineWidth = 2.2;
    for (const side of [-1, 1]) {
      context.beginPath();
      context.moveTo(side * 5, -19);
      context.bezierCurveTo(side * 16, -21, side * 18, -9, side * 11.5, -6);
      context.stroke();
    }
    context.fillRect(-8, -25, 16, 4);
    context.beginPath();
    context.moveTo(-5, -21);
    context.lineTo(5, -21);
    context.lineTo(5, -16);
    context.bezierCurveTo(19, -10, 18, 11, 4, 24);
    context.lineTo(-4, 24);
    context.bezierCurveTo(-18, 11, -19, -10, -5, -16);
    context.closePath();
    context.fill();
    context.fillRect(-7, 24, 14, 5);
    context.globalAlpha = 0.55;
    context.fillStyle = accent;
    context.fillRect(-13.5, -6, 27, 2.4);
    context.fillRect(-13.5, 7, 27, 2.4);
  },
  ru(context, _figure, accent, kit) {
    context.fillRect(-29, 20, 58, 8);
    context.fillRect(-23, 4, 11, 16);
    context.fillRect(12, 4, 11, 16);
    context.fillRect(-8, -4, 16, 24);
    kit.onion(0, -6.5, 8);
    kit.poly([
      [-1, -24],
      [0, -32],
      [1, -24],
    ]);
    context.fillStyle = accent;
    kit.onion(-17.5, 2.5, 5.5);
    kit.onion(17.5, 2.5, 5.5);
    context.fillStyle = _figure;
    for (const x of [-17.5, 17.5]) {
      kit.poly([
        [x - 0.8, -10],
        [x, -15],
        [x + 0.8, -10],
      ]);
    }
    context.fillStyle = dark(0.25);
    for (const x of [-2.5, 1]) context.fillRect(x, 6, 1.5, 8);
    context.fillRect(-3, 12, 6, 8);
  },
  us(context, _figure, accent, kit) {
    kit.poly([
      [-4, 29],
      [4, 29],
      [6, 1],
      [-6, 1],
    ]);
    kit.poly([
      [-10.5, -5],
      [10.5, -5],
      [6.5, 1.5],
      [-6.5, 1.5],
    ]);
    context.fillRect(-11.5, -7.5, 23, 3);
    context.fillStyle = dark(0.2);
    context.fillRect(-5.4, 8, 10.8, 1.4);
    context.fillRect(-5, 16, 10, 1.4);
    context.fillStyle = accent;
    context.beginPath();
    context.moveTo(1, -31);
    context.bezierCurveTo(10, -22, 12, -14, 7, -8);
    context.lineTo(-7, -8);
    context.bezierCurveTo(-11, -14, -7, -18, -3, -22);
    context.bezierCurveTo(-2, -18, 0, -17, 1, -19);
    context.bezierCurveTo(2, -23, 0, -27, 1, -31);
    context.closePath();
    context.fill();
  },
  mx(context, figure, accent) {
    context.save();
    context.shadowColor = "rgba(0,0,0,0)";
    context.fillStyle = dark(0.3);
    ellipse(context, 0, 26.5, 18, 3.2);
    context.restore();
    context.strokeStyle = figure;
    context.lineWidth = 8;
    context.lineCap = "round";
    context.lineJoin = "round";
    line(context, [
      [-5, 7],
      [-16, 7],
      [-16, -10],
    ]);
    line(context, [
      [5, -2],
      [17, -2],
      [17, -17],
    ]);
    // The trunk and its rounded crown are one shape, filled once: the crown
    // filled on its own cast its shadow across the trunk as a seam.
    context.beginPath();
    context.moveTo(-6.5, 26);
    context.lineTo(-6.5, -22);
    context.arc(0, -22, 6.5, Math.PI, fullTurn);
    context.lineTo(6.5, 26);
    context.closePath();
    context.fill();
    context.fillStyle = dark(0.15);
    for (const x of [-3, 2]) context.fillRect(x, -20, 1, 44);
    context.fillStyle = accent;
    for (const [x, y] of [
      [-16, -15],
      [17, -22],
      [0, -28],
    ] as const) {
      for (let petal = 0; petal < 5; petal++) {
        const angle = (petal * fullTurn) / 5;
        ellipse(context, x + Math.cos(angle) * 1.8, y + Math.sin(angle) * 1.8, 1.7, 1.1, angle);
      }
    }
  },
  br(context, _figure, accent, kit) {
    context.fillStyle = accent;
    context.beginPath();
    context.moveTo(-31, 30);
    context.quadraticCurveTo(-6, 8, 31, 30);
    context.closePath();
    context.fill();
    context.fillStyle = _figure;
    context.fillRect(-3.5, 11, 7, 9);
    kit.poly([
      [-4, -10],
      [4, -10],
      [5.5, 12],
      [-5.5, 12],
    ]);
    kit.poly([
      [-27, -14],
      [27, -14],
      [27, -10.5],
      [4, -7],
      [-4, -7],
      [-27, -10.5],
    ]);
    kit.dot(0, -17.5, 3.6);
  },
  pe(context, _figure, accent, kit) {
    for (const x of [-14, -8, 5, 10]) context.fillRect(x, 5, 3.2, 22);
    ellipse(context, -3, 3, 16, 7.5);
    kit.poly([
      [5, -2],
      [12, -20],
      [18, -20],
      [15, 4],
    ]);
    ellipse(context, 18.5, -21, 7, 4.2, 0.15);
    // Two long ears a little apart at the back of the head; a single pointed
    // one read as a unicorn's horn.
    ellipse(context, 12.8, -27, 1.7, 4.2, -0.3);
    ellipse(context, 16.6, -27.2, 1.7, 4.2, 0.12);
    ellipse(context, -19, 0, 2.6, 4, -0.5);
    context.fillStyle = accent;
    context.fillRect(-9, -5, 13, 9);
    context.fillStyle = dark(0.4);
    kit.dot(19.5, -22.5, 1);
  },
  au(context, figure, accent) {
    context.fillRect(-31, 13, 62, 6);
    const sails: readonly (readonly [number, number, number])[] = [
      [-29, 14, 22],
      [-16, 17, 34],
      [1, 15, 25],
      [15, 13, 15],
    ];
    for (const [x, width, height] of sails) {
      context.beginPath();
      context.moveTo(x, 13);
      context.quadraticCurveTo(x, 13 - height * 0.9, x + width * 0.92, 13 - height);
      context.quadraticCurveTo(x + width * 0.66, 13 - height * 0.42, x + width, 13);
      context.closePath();
      context.fill();
      context.save();
      context.fillStyle = dark(0.14);
      context.beginPath();
      context.moveTo(x + width * 0.5, 13);
      context.quadraticCurveTo(x + width * 0.5, 13 - height * 0.62, x + width * 0.92, 13 - height);
      context.quadraticCurveTo(x + width * 0.66, 13 - height * 0.42, x + width, 13);
      context.closePath();
      context.fill();
      context.restore();
      context.fillStyle = figure;
    }
    context.strokeStyle = accent;
    context.lineWidth = 1.6;
    context.lineCap = "round";
    for (const x of [-29, -14, 1, 16]) wave(context, x, 25, 12);
  },
  kid(context, figure, accent, kit) {
    context.fillRect(-1.3, 0, 2.6, 30);
    for (let q = 0; q < 4; q++) {
      context.save();
      context.rotate((q * Math.PI) / 2);
      context.fillStyle = q % 2 === 1 ? accent : figure;
      kit.poly([
        [0, 0],
        [0, -24],
        [15, -13],
      ]);
      context.restore();
    }
    context.fillStyle = accent;
    kit.dot(0, 0, 3);
  },
  youth(context, _figure, accent, kit) {
    context.save();
    context.strokeStyle = accent;
    context.lineWidth = 1.4;
    context.lineCap = "round";
    context.setLineDash([3, 4]);
    context.beginPath();
    context.moveTo(-11, 13);
    context.bezierCurveTo(-19, 22, -24, 10, -30, 24);
    context.stroke();
    context.restore();
    kit.poly([
      [-27, -3],
      [29, -19],
      [-8, 8],
    ]);
    kit.poly([
      [-8, 8],
      [29, -19],
      [1, 21],
    ]);
    context.fillStyle = dark(0.22);
    kit.poly([
      [-8, 8],
      [29, -19],
      [-3, 13],
    ]);
  },
  elder(context, figure, accent, kit) {
    // The spout's foot and both ends of the handle lie inside the pot, so
    // neither reads as a separate piece floating beside it.
    kit.poly([
      [12, 5],
      [25, -9],
      [29, -8.5],
      [12, 13],
    ]);
    context.strokeStyle = figure;
    context.lineWidth = 3;
    context.beginPath();
    context.arc(-14, 6, 7.5, Math.PI / 2, (3 * Math.PI) / 2);
    context.stroke();
    context.save();
    context.beginPath();
    context.ellipse(0, 6, 16, 13, 0, 0, fullTurn);
    context.fill();
    context.clip();
    context.fillStyle = accent;
    context.fillRect(-17, 4, 34, 3);
    context.restore();
    context.fillRect(-8.5, -8, 17, 2.5);
    context.beginPath();
    context.ellipse(0, -8, 8, 3.6, 0, Math.PI, fullTurn);
    context.fill();
    kit.dot(0, -12.5, 2.2);
    context.strokeStyle = accent;
    context.lineWidth = 1.5;
    context.lineCap = "round";
    steam(context, -4, -17, 12, 3.5);
    steam(context, 4, -17, 14, -3.5);
  },
  women(context, figure) {
    context.strokeStyle = figure;
    context.lineWidth = 6;
    context.lineCap = "round";
    context.beginPath();
    context.arc(0, -10, 14, 0, fullTurn);
    context.stroke();
    line(context, [
      [0, 4],
      [0, 29],
    ]);
    line(context, [
      [-11, 17],
      [11, 17],
    ]);
  },
  men(context, figure) {
    context.strokeStyle = figure;
    context.lineWidth = 6;
    context.lineCap = "round";
    context.lineJoin = "round";
    context.beginPath();
    context.arc(-6, 8, 14, 0, fullTurn);
    context.stroke();
    line(context, [
      [4, -2],
      [21, -19],
    ]);
    line(context, [
      [9, -19],
      [21, -19],
      [21, -7],
    ]);
  },
  genius(context, figure, accent, kit) {
    context.save();
    context.strokeStyle = figure;
    context.lineWidth = 2;
    context.lineCap = "round";
    for (let k = 0; k < 7; k++) {
      const angle = Math.PI + (k * Math.PI) / 6;
      const c = Math.cos(angle);
      const s = Math.sin(angle);
      line(context, [
        [c * 18, -7 + s * 18],
        [c * 23.5, -7 + s * 23.5],
      ]);
    }
    context.restore();
    kit.dot(0, -7, 14.5);
    kit.poly([
      [-8.5, 3],
      [8.5, 3],
      [6, 14],
      [-6, 14],
    ]);
    context.fillStyle = accent;
    context.fillRect(-6.5, 14, 13, 3.2);
    context.fillRect(-6, 18.2, 12, 3.2);
    kit.dot(0, 23.5, 2.4);
    context.strokeStyle = dark(0.35);
    context.lineWidth = 1.1;
    context.lineJoin = "round";
    line(context, [
      [-4, 8],
      [-4, -3],
      [-2.6, -8],
      [-1.3, -3],
      [0, -8],
      [1.3, -3],
      [2.6, -8],
      [4, -3],
      [4, 8],
    ]);
  },
  beauty(context, figure, accent, kit) {
    context.fillStyle = accent;
    kit.poly([
      [-3.2, 11],
      [3.2, 11],
      [4.2, 27],
      [-4.2, 27],
    ]);
    kit.dot(0, 27.5, 3.5);
    ellipse(context, 0, -9, 17, 20);
    context.fillStyle = figure;
    ellipse(context, 0, -9, 13.5, 16.5);
    context.fillStyle = "#ffffff";
    ellipse(context, -6, -15, 1.8, 5.5, 0.45);
    ellipse(context, -1.6, -6, 1, 2.4, 0.45);
  },
  lucky(context, figure, accent, kit) {
    context.strokeStyle = figure;
    context.lineWidth = 3;
    context.lineCap = "round";
    context.beginPath();
    context.moveTo(0, -3);
    context.quadraticCurveTo(3, 14, 13, 28);
    context.stroke();
    for (let q = 0; q < 4; q++) {
      context.save();
      context.translate(0, -3);
      context.rotate(Math.PI / 4 + (q * Math.PI) / 2);
      context.beginPath();
      context.moveTo(0, 0);
      // A heart narrow at its foot, so the four leaves part from one
      // another and the clover does not read as an eight-petalled flower.
      context.bezierCurveTo(-2, -4, -10, -8, -10.5, -14.5);
      context.bezierCurveTo(-10, -19.5, -3, -20.5, 0, -15);
      context.bezierCurveTo(3, -20.5, 10, -19.5, 10.5, -14.5);
      context.bezierCurveTo(10, -8, 2, -4, 0, 0);
      context.closePath();
      context.fill();
      context.restore();
    }
    context.fillStyle = accent;
    kit.dot(0, -3, 3.5);
  },
  strong(context, _figure, accent) {
    context.fillRect(-24, -2, 48, 4);
    roundBlock(context, -29, -11, 6, 22);
    roundBlock(context, 23, -11, 6, 22);
    context.fillStyle = accent;
    roundBlock(context, -22.5, -16, 7.5, 32);
    roundBlock(context, 15, -16, 7.5, 32);
  },
  happy(context, _figure, accent, kit) {
    kit.dot(0, 0, 25);
    context.fillStyle = accent;
    ellipse(context, -8.5, -7, 2.8, 4.5);
    ellipse(context, 8.5, -7, 2.8, 4.5);
    context.strokeStyle = accent;
    context.lineWidth = 3.4;
    context.lineCap = "round";
    context.beginPath();
    context.arc(0, 1, 13, 0.38, Math.PI - 0.38);
    context.stroke();
  },
  warrior(context, figure, accent, kit) {
    for (const side of [-1, 1]) {
      context.save();
      context.rotate(side * 0.72);
      context.fillStyle = figure;
      kit.poly([
        [0, -30],
        [2.5, -25],
        [2.5, 11],
        [-2.5, 11],
        [-2.5, -25],
      ]);
      context.fillStyle = dark(0.18);
      context.fillRect(-0.4, -24, 0.8, 34);
      context.fillStyle = figure;
      context.fillRect(-1.7, 14.5, 3.4, 10);
      kit.dot(0, 26.5, 2.6);
      context.fillStyle = accent;
      roundBlock(context, -9.5, 11, 19, 3.6);
      context.restore();
    }
  },
  africa(context, _figure, accent, kit) {
    context.fillStyle = accent;
    kit.dot(5, -3, 21);
    context.fillStyle = _figure;
    context.fillRect(-30, 24, 60, 2.6);
    kit.poly([
      [-3.5, 25],
      [2.5, 25],
      [1.5, 5],
      [9, -8],
      [6.5, -9],
      [0, 1],
      [-7, -10],
      [-9.5, -9],
      [-2, 4],
    ]);
    ellipse(context, -1, -11, 23, 4.6);
    ellipse(context, -9, -14, 11, 3.8);
    ellipse(context, 8, -14.5, 12, 3.8);
  },
  asia(context, figure, accent) {
    context.fillStyle = accent;
    ellipse(context, 0, 20, 28, 6.5);
    context.fillStyle = dark(0.18);
    context.fillRect(-0.5, 14, 1, 12);
    const petals: readonly (readonly [number, number])[] = [
      [-1.2, 20],
      [1.2, 20],
      [-0.6, 25],
      [0.6, 25],
      [0, 31],
    ];
    for (const [angle, length] of petals) {
      context.save();
      context.translate(0, 15);
      context.rotate(angle);
      context.fillStyle = figure;
      context.beginPath();
      context.moveTo(0, 0);
      context.bezierCurveTo(-8.5, -6, -7.5, -length * 0.62, 0, -length);
      context.bezierCurveTo(7.5, -length * 0.62, 8.5, -6, 0, 0);
      context.closePath();
      context.fill();
      context.restore();
    }
  },
  europe(context, figure, accent, kit) {
    kit.poly([
      [-9, 25],
      [9, 25],
      [5.5, -8],
      [-5.5, -8],
    ]);
    context.beginPath();
    context.moveTo(-7.5, -7.5);
    context.quadraticCurveTo(0, -20, 7.5, -7.5);
    context.closePath();
    context.fill();
    context.fillStyle = dark(0.35);
    context.beginPath();
    context.moveTo(-2.6, 25);
    context.lineTo(-2.6, 18.5);
    context.arc(0, 18.5, 2.6, Math.PI, fullTurn);
    context.lineTo(2.6, 25);
    context.closePath();
    context.fill();
    context.fillRect(-1.2, 4, 2.4, 3.2);
    context.save();
    context.translate(0, -10);
    context.rotate(0.42);
    context.strokeStyle = accent;
    context.fillStyle = accent;
    for (let q = 0; q < 4; q++) {
      context.save();
      context.rotate((q * Math.PI) / 2);
      context.lineWidth = 1.4;
      line(context, [
        [0, 0],
        [0, -21],
      ]);
      context.lineWidth = 0.7;
      context.strokeRect(0.7, -21, 5.5, 15);
      context.beginPath();
      for (let y = -6 - 3; y >= -21; y -= 3) {
        context.moveTo(0.7, y);
        context.lineTo(6.2, y);
      }
      context.moveTo(3.45, -6);
      context.lineTo(3.45, -21);
      context.stroke();
      context.restore();
    }
    kit.dot(0, 0, 2.6);
    context.restore();
    context.fillStyle = figure;
  },
  americas(context, _figure, accent) {
    ellipse(context, 0, -4, 9.5, 25);
    context.fillStyle = dark(0.2);
    for (let row = 0; row < 9; row++) {
      const y = -22 + row * 4.6;
      const squeeze = Math.sqrt(Math.max(0, 1 - ((y + 4) / 25) ** 2));
      for (const x of [-4.6, 0, 4.6]) ellipse(context, x * squeeze, y, 1.8 * Math.max(0.5, squeeze), 1.5);
    }
    context.fillStyle = accent;
    for (const side of [-1, 1]) {
      context.beginPath();
      context.moveTo(0, 28);
      context.quadraticCurveTo(side * 21, 14, side * 13, -12);
      context.quadraticCurveTo(side * 9, 8, side * 2, 22);
      context.closePath();
      context.fill();
    }
  },
  oceania(context, figure, accent) {
    ellipse(context, -2, 22, 21, 5);
    context.strokeStyle = figure;
    context.lineCap = "round";
    context.lineWidth = 3.6;
    context.beginPath();
    context.moveTo(-3, 20);
    context.quadraticCurveTo(1, 0, 8, -14);
    context.stroke();
    context.lineWidth = 2.6;
    const fronds: readonly (readonly [number, number, number, number])[] = [
      [-2, -24, -14, -12],
      [-1, -13, -11, -1],
      [20, -24, 28, -9],
      [18, -10, 23, 2],
      [12, -28, 4, -29],
    ];
    for (const [cx, cy, x, y] of fronds) {
      context.beginPath();
      context.moveTo(8, -14);
      context.quadraticCurveTo(cx, cy, x, y);
      context.stroke();
    }
    context.fillStyle = figure;
    ellipse(context, 7, -12, 2.4, 2.4);
    ellipse(context, 10, -11, 2.2, 2.2);
    context.strokeStyle = accent;
    context.lineWidth = 1.5;
    // Kept clear of the medallion's ring, which the outer crests touched.
    for (const x of [-27, -16, 10, 19]) wave(context, x, 28.5, 8);
  },
};

/** A block with softly rounded corners (plates, guards). */
function roundBlock(context: Context, x: number, y: number, w: number, h: number): void {
  const r = Math.min(1.4, w / 2, h / 2);
  context.beginPath();
  context.moveTo(x + r, y);
  context.arcTo(x + w, y, x + w, y + h, r);
  context.arcTo(x + w, y + h, x, y + h, r);
  context.arcTo(x, y + h, x, y, r);
  context.arcTo(x, y, x + w, y, r);
  context.closePath();
  context.fill();
}
