// Read-back checks of the pack renderer shared by the browser harness and
// the desktop shell's probe: the program compiles and links, and the alpha
// of a drawn pack where its surface lies (or does not).

import { drawFacePair } from "../../src/packart/views/faceTextures";
import {
  drawPackPass,
  linkPackProgram,
  loseContext,
  packContext,
  setupPackRenderer,
  uploadTexture,
} from "../../src/packart/views/renderer";

/** Draws one pack on its own canvas and reads the alpha at surface points (u, v) of a square-on pack. */
export function silhouette(options: {
  tear: number;
  pass: number;
  kappa?: number;
  fly?: number;
}): Record<string, number> {
  const canvas = document.createElement("canvas");
  canvas.width = 200;
  canvas.height = 300;
  const gl = packContext(canvas, true)!;
  const renderer = setupPackRenderer(gl, 44, 72);
  const [front, back] = drawFacePair("base:1", 512);
  const textures = [gl.createTexture(), gl.createTexture()];
  gl.activeTexture(gl.TEXTURE0);
  uploadTexture(gl, textures[0]!, front);
  gl.activeTexture(gl.TEXTURE1);
  uploadTexture(gl, textures[1]!, back);
  gl.viewport(0, 0, 200, 300);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  drawPackPass(
    renderer,
    { yaw: 0, pitch: 0, roll: 0, scale: 1, time: 0 },
    { aspect: 200 / 300, spin: -2000, tear: options.tear, pass: options.pass, kappa: options.kappa, fly: options.fly },
  );
  const pixels = new Uint8Array(200 * 300 * 4);
  gl.readPixels(0, 0, 200, 300, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  // Where a point of the pack's front lands, seen square-on (the sheets lie near z = 0).
  const at = (u: number, v: number, z = 0.004) => {
    const w = 9 - z;
    const x = (4.333 * (2 * u - 1)) / ((200 / 300) * w);
    const y = (4.333 * (1 - 2 * v) * 1.4423) / w;
    const col = Math.min(199, Math.max(0, Math.round(((x + 1) / 2) * 200)));
    const row = Math.min(299, Math.max(0, Math.round(((y + 1) / 2) * 300)));
    return pixels[(row * 200 + col) * 4 + 3]!;
  };
  const corner = (col: number, row: number) => pixels[(row * 200 + col) * 4 + 3]!;
  const result = {
    centre: at(0.5, 0.5, 0.17),
    cornerBottomLeft: corner(0, 0),
    cornerTopRight: corner(199, 299),
    stripLeft: at(0.25, 0.055),
    stripRight: at(0.75, 0.055),
    belowTearLeft: at(0.25, 0.2, 0.05),
    bodyMiddle: at(0.5, 0.6, 0.17),
  };
  loseContext(gl);
  return result;
}

/** Both shaders compile and the program links on a fresh context, in each of its shadings. */
export function compile(): { ok: boolean; error: string; renderer: string; highp: number } {
  const canvas = document.createElement("canvas");
  const gl = packContext(canvas);
  if (!gl) return { ok: false, error: "no WebGL", renderer: "", highp: 0 };
  const info = gl.getExtension("WEBGL_debug_renderer_info");
  const renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
  const highp = gl.getShaderPrecisionFormat(gl.FRAGMENT_SHADER, gl.HIGH_FLOAT)?.precision ?? 0;
  try {
    gl.getExtension("OES_standard_derivatives");
    for (const bakedRelief of [false, true]) {
      for (const smoothEdges of [false, true]) linkPackProgram(gl, { bakedRelief, smoothEdges });
    }
    return { ok: true, error: "", renderer, highp };
  } catch (error) {
    return { ok: false, error: String(error), renderer, highp };
  } finally {
    loseContext(gl);
  }
}
