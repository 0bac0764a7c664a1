// The pack renderer: one WebGL program over a pillow mesh, set up once per
// canvas (the big pack, the mini renderer and each layer own one), and the
// drawing of one pass of one pack.

import { finishSteps } from "../../lib/slices";
import { earthHeight, earthTexturePixels, earthTextureSteps, earthWidth } from "../../portrait/views/earth";
import { type PackPose, packMesh, poseMatrix } from "../geometry";
import { reliefHeight, reliefSteps, reliefWidth } from "../relief";
import { type PackShading, packFragmentShader, packVertexShader } from "../shaders";
import { faceTagRect, noTagRect, type TextureRect } from "./faceTextures";

/** The sixteen uniform locations of a pack program. */
export interface PackUniforms {
  uM: WebGLUniformLocation | null;
  uTear: WebGLUniformLocation | null;
  uPass: WebGLUniformLocation | null;
  uFly: WebGLUniformLocation | null;
  uAspect: WebGLUniformLocation | null;
  uKappa: WebGLUniformLocation | null;
  uScale: WebGLUniformLocation | null;
  uTime: WebGLUniformLocation | null;
  uAlpha: WebGLUniformLocation | null;
  uGlow: WebGLUniformLocation | null;
  uTex: WebGLUniformLocation | null;
  uTexB: WebGLUniformLocation | null;
  uTexE: WebGLUniformLocation | null;
  uSpin: WebGLUniformLocation | null;
  uTag: WebGLUniformLocation | null;
  uRelief: WebGLUniformLocation | null;
}

const uniformNames: readonly (keyof PackUniforms)[] = [
  "uM",
  "uTear",
  "uPass",
  "uFly",
  "uAspect",
  "uKappa",
  "uScale",
  "uTime",
  "uAlpha",
  "uGlow",
  "uTex",
  "uTexB",
  "uTexE",
  "uSpin",
  "uTag",
  "uRelief",
];

export interface PackRenderer {
  gl: WebGLRenderingContext;
  program: WebGLProgram;
  u: PackUniforms;
  /** Vertices of the mesh, drawn whole. */
  count: number;
  /** The mesh's vertex buffer, and a coarser one with its vertex count for passes at rest (or null). */
  buffer: WebGLBuffer | null;
  rest: { buffer: WebGLBuffer | null; count: number } | null;
  earth: WebGLTexture;
  /** The relief table on unit 3, or null where the normal's slopes are computed in each fragment. */
  relief: WebGLTexture | null;
}

/**
 * The context every pack canvas asks for; the mini renderer keeps its
 * picture for copying. Without `antialias` the renderer smooths the pack's
 * outline in its shader where it can (`PackShading`): on a software
 * renderer the multisampled buffer's clearing and resolving cost as much
 * as the pack's drawing.
 */
export function packContext(
  canvas: HTMLCanvasElement | OffscreenCanvas,
  preserveDrawingBuffer = false,
  antialias = true,
): WebGLRenderingContext | null {
  const options = { alpha: true, antialias, premultipliedAlpha: true, preserveDrawingBuffer };
  return (canvas.getContext("webgl", options) as WebGLRenderingContext | null) ?? null;
}

/**
 * Compiles and links the pack program with `aP` at location 0 and
 * `shading`; throws the info log on failure.
 */
export function linkPackProgram(gl: WebGLRenderingContext, shading: PackShading): WebGLProgram {
  return finishPackProgram(gl, startPackProgram(gl, shading));
}

/** The pack program handed over for compiling and linking, its status not yet asked for. */
interface LinkingProgram {
  program: WebGLProgram;
  vertex: WebGLShader;
  fragment: WebGLShader;
}

function newShader(gl: WebGLRenderingContext, kind: number, source: string): WebGLShader {
  const shader = gl.createShader(kind);
  if (!shader) throw new Error("no shader object (context lost?)");
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  return shader;
}

function startPackProgram(gl: WebGLRenderingContext, shading: PackShading): LinkingProgram {
  const vertex = newShader(gl, gl.VERTEX_SHADER, packVertexShader);
  const fragment = newShader(gl, gl.FRAGMENT_SHADER, packFragmentShader(shading));
  const program = gl.createProgram();
  if (!program) throw new Error("no program object (context lost?)");
  gl.attachShader(program, vertex);
  gl.attachShader(program, fragment);
  gl.bindAttribLocation(program, 0, "aP");
  gl.linkProgram(program);
  return { program, vertex, fragment };
}

/** Checks a program handed over by `startPackProgram`: the shaders' logs first, then the link's. */
function finishPackProgram(gl: WebGLRenderingContext, { program, vertex, fragment }: LinkingProgram): WebGLProgram {
  for (const shader of [vertex, fragment]) {
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
      const log = gl.getShaderInfoLog(shader) ?? "";
      gl.deleteShader(vertex);
      gl.deleteShader(fragment);
      throw new Error(log || "shader did not compile");
    }
  }
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
    throw new Error(gl.getProgramInfoLog(program) || "pack program did not link");
  }
  // The program keeps them; flagging them now frees them with it.
  gl.deleteShader(vertex);
  gl.deleteShader(fragment);
  return program;
}

/**
 * Where the count tag lies on the face each texture holds, noted at every
 * upload from the face canvas as it was then, so that the rectangle always
 * matches the picture (a language change moves the tag's left edge).
 */
const textureTags = new WeakMap<WebGLTexture, TextureRect>();

function noteTextureTag(texture: WebGLTexture | null, canvas: TexImageSource): void {
  if (texture) textureTags.set(texture, faceTagRect(canvas));
}

/** Face textures: mipmapped so that small packs stay smooth, clamped at the edges. */
export function uploadTexture(gl: WebGLRenderingContext, texture: WebGLTexture | null, canvas: TexImageSource): void {
  noteTextureTag(texture, canvas);
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, canvas);
  gl.generateMipmap(gl.TEXTURE_2D);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR_MIPMAP_LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
}

/**
 * Replaces some rows of a face texture already uploaded with `uploadTexture`
 * by the same rows of its canvas, [top, bottom) each, and renews the
 * mipmaps: what a language change costs instead of the whole face.
 */
export function uploadTextureRows(
  gl: WebGLRenderingContext,
  texture: WebGLTexture | null,
  canvas: HTMLCanvasElement,
  rows: readonly (readonly [number, number])[],
): void {
  const context = canvas.getContext("2d");
  if (!context) return;
  noteTextureTag(texture, canvas);
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
  for (const [top, bottom] of rows) {
    if (bottom <= top) continue;
    const band = context.getImageData(0, top, canvas.width, bottom - top);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, top, gl.RGBA, gl.UNSIGNED_BYTE, band);
  }
  gl.generateMipmap(gl.TEXTURE_2D);
}

/** Rows of the earth map uploaded in one step. */
const earthUploadRows = 128;

/** Binds `texture` on `unit` with the unpacking the earth and the relief are uploaded with; `run` uploads, then unit 0 is active again. */
function onTextureUnit(gl: WebGLRenderingContext, unit: number, texture: WebGLTexture, run: () => void): void {
  gl.activeTexture(gl.TEXTURE0 + unit);
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
  run();
  gl.activeTexture(gl.TEXTURE0);
}

/** A table uploaded into a texture: its size, its texel format, how it repeats across, and its rows' data. */
interface TextureTable {
  width: number;
  height: number;
  format: number;
  type: number;
  wrapS: number;
  /** Rows uploaded in one step. */
  stepRows: number;
  /** The data of `rows` rows from `top`. */
  band(top: number, rows: number): ArrayBufferView;
}

/**
 * Allocates `texture` on `unit` for `table` (no mipmaps, filtered linearly,
 * clamped at the top and bottom), then uploads its rows a step of
 * `stepRows` rows at a time: one upload of a whole large table is a long
 * task on software GL.
 */
function* uploadTableSteps(
  gl: WebGLRenderingContext,
  unit: number,
  texture: WebGLTexture,
  table: TextureTable,
): Generator<void, void> {
  const { width, height, format, type } = table;
  onTextureUnit(gl, unit, texture, () => {
    gl.texImage2D(gl.TEXTURE_2D, 0, format, width, height, 0, format, type, null);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, table.wrapS);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  });
  for (let top = 0; top < height; top += table.stepRows) {
    yield;
    const rows = Math.min(table.stepRows, height - top);
    const band = table.band(top, rows);
    onTextureUnit(gl, unit, texture, () => gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, top, width, rows, format, type, band));
  }
}

/**
 * The earth on unit 2 (no mipmaps, repeating around the longitude, clamped
 * at the poles), uploaded in steps of `earthUploadRows` rows from the map's
 * pixels, which are read once per page (the globes are drawn from them too):
 * the texture from the canvas itself was one upload that converted the whole
 * map, a long task on software GL. The map is opaque, so its pixels are the
 * canvas's own, unpremultiplied as an upload from the canvas takes them.
 */
function* uploadEarthSteps(gl: WebGLRenderingContext, texture: WebGLTexture): Generator<void, void> {
  const pixels = earthTexturePixels();
  const rowBytes = earthWidth * 4;
  yield* uploadTableSteps(gl, 2, texture, {
    width: earthWidth,
    height: earthHeight,
    format: gl.RGBA,
    type: gl.UNSIGNED_BYTE,
    wrapS: gl.REPEAT,
    stepRows: earthUploadRows,
    band: (top, rows) => new Uint8Array(pixels.buffer, pixels.byteOffset + top * rowBytes, rows * rowBytes),
  });
}

/** Rows of the relief table uploaded in one step. */
const reliefUploadRows = 256;

/**
 * Whether the context can hold the relief table: float textures filtered
 * linearly (the slopes need more than 8 bits: the highlight is a power 70 of
 * the normal, and 16-bit fixed point would not filter). Enables both extensions.
 */
function reliefSupported(gl: WebGLRenderingContext): boolean {
  return gl.getExtension("OES_texture_float") !== null && gl.getExtension("OES_texture_float_linear") !== null;
}

/** The relief table on unit 3, (hx, hy) as luminance and alpha: computed once per page, then uploaded in steps of `reliefUploadRows` rows. */
function* uploadReliefSteps(gl: WebGLRenderingContext, texture: WebGLTexture): Generator<void, void> {
  const table = yield* reliefSteps();
  yield;
  const rowFloats = reliefWidth * 2;
  yield* uploadTableSteps(gl, 3, texture, {
    width: reliefWidth,
    height: reliefHeight,
    format: gl.LUMINANCE_ALPHA,
    type: gl.FLOAT,
    wrapS: gl.CLAMP_TO_EDGE,
    stepRows: reliefUploadRows,
    band: (top, rows) => table.subarray(top * rowFloats, (top + rows) * rowFloats),
  });
}

/**
 * Sets up a pack renderer on a context: program, the mesh of C × R quads a
 * sheet, the uniforms, the earth on unit 2, depth test and premultiplied
 * blending. Throws when the program does not compile or link.
 */
export function setupPackRenderer(gl: WebGLRenderingContext, columns: number, rows: number): PackRenderer {
  return finishSteps(packRendererSteps(gl, columns, rows, false));
}

/**
 * `setupPackRenderer` in steps, each a fraction of the whole, for a caller
 * that runs one step per task of the page: the shaders are handed over to be
 * compiled and linked, and their status is asked for only at the next step
 * (on a GPU process the compile runs there meanwhile, and asking at once
 * would wait for it); then the mesh and uniforms; the earth map painted
 * (once per page); the earth uploaded. With `relief` (a pack drawn in every
 * frame, where the context can hold it) the relief table is computed (once
 * per page) and uploaded too, in steps of their own, and the program reads
 * it. On a context without multisampling the program smooths the pack's
 * outline itself. Throws as `setupPackRenderer` does.
 */
export function* packRendererSteps(
  gl: WebGLRenderingContext,
  columns: number,
  rows: number,
  relief: boolean,
  restMesh: Readonly<{ columns: number; rows: number }> | null = null,
): Generator<void, PackRenderer> {
  const baked = relief && reliefSupported(gl);
  const smoothEdges =
    gl.getContextAttributes()?.antialias === false && gl.getExtension("OES_standard_derivatives") !== null;
  const linking = startPackProgram(gl, { bakedRelief: baked, smoothEdges });
  yield;
  const program = finishPackProgram(gl, linking);
  gl.useProgram(program);
  const mesh = packMesh(columns, rows);
  const buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.bufferData(gl.ARRAY_BUFFER, mesh, gl.STATIC_DRAW);
  let rest: PackRenderer["rest"] = null;
  if (restMesh) {
    const vertices = packMesh(restMesh.columns, restMesh.rows);
    rest = { buffer: gl.createBuffer(), count: vertices.length / 3 };
    gl.bindBuffer(gl.ARRAY_BUFFER, rest.buffer);
    gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STATIC_DRAW);
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  }
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 3, gl.FLOAT, false, 0, 0);
  const u = {} as PackUniforms;
  for (const name of uniformNames) u[name] = gl.getUniformLocation(program, name);
  gl.uniform1i(u.uTex, 0);
  gl.uniform1i(u.uTexB, 1);
  gl.uniform1i(u.uTexE, 2);
  gl.uniform1i(u.uRelief, 3);
  const earth = gl.createTexture();
  if (!earth) throw new Error("no texture object (context lost?)");
  const reliefTexture = baked ? gl.createTexture() : null;
  if (baked && !reliefTexture) throw new Error("no texture object (context lost?)");
  yield;
  // The map is painted once per page (in the first renderer's steps) and read once; the upload takes steps of its own.
  yield* earthTextureSteps();
  yield;
  yield* uploadEarthSteps(gl, earth);
  if (reliefTexture) {
    yield;
    yield* uploadReliefSteps(gl, reliefTexture);
  }
  gl.enable(gl.DEPTH_TEST);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
  gl.clearColor(0, 0, 0, 0);
  return { gl, program, u, count: mesh.length / 3, buffer, rest, earth, relief: reliefTexture };
}

/** Binds the front and back face textures to units 0 and 1, and gives the shader the front's count tag. */
export function bindFaces(renderer: PackRenderer, front: WebGLTexture | null, back: WebGLTexture | null): void {
  const { gl, u } = renderer;
  const tag = (front && textureTags.get(front)) || noTagRect;
  gl.uniform4f(u.uTag, tag[0], tag[1], tag[2], tag[3]);
  gl.activeTexture(gl.TEXTURE0);
  gl.bindTexture(gl.TEXTURE_2D, front);
  gl.activeTexture(gl.TEXTURE1);
  gl.bindTexture(gl.TEXTURE_2D, back);
  gl.activeTexture(gl.TEXTURE0);
}

/** The uniforms of one pass besides the pose. */
export interface PassSettings {
  aspect: number;
  spin: number;
  tear?: number;
  kappa?: number;
  glow?: readonly [number, number, number];
  pass?: number;
  fly?: number;
  alpha?: number;
  /** Drawn with the renderer's coarser mesh for passes at rest, where it has one (no tear). */
  atRest?: boolean;
}

const matrix = new Float32Array(9);

/**
 * Draws the whole mesh once with the pose and the settings; a pack that is
 * not being torn takes the defaults (no tear, curvature 0.55, no glow, the
 * body pass, fully opaque).
 */
export function drawPackPass(renderer: PackRenderer, pose: PackPose, settings: PassSettings): void {
  const { gl, u } = renderer;
  gl.uniformMatrix3fv(u.uM, false, poseMatrix(pose.yaw, pose.pitch, pose.roll, matrix));
  gl.uniform1f(u.uAspect, settings.aspect);
  gl.uniform1f(u.uScale, pose.scale);
  gl.uniform1f(u.uTime, pose.time);
  gl.uniform1f(u.uSpin, settings.spin);
  gl.uniform1f(u.uTear, settings.tear ?? 0);
  gl.uniform1f(u.uKappa, settings.kappa ?? 0.55);
  const glow = settings.glow ?? [0, 0, 0];
  gl.uniform3f(u.uGlow, glow[0], glow[1], glow[2]);
  gl.uniform1f(u.uPass, settings.pass ?? 0);
  gl.uniform1f(u.uFly, settings.fly ?? 0);
  gl.uniform1f(u.uAlpha, settings.alpha ?? 1);
  const mesh = settings.atRest && renderer.rest ? renderer.rest : renderer;
  if (renderer.rest) {
    gl.bindBuffer(gl.ARRAY_BUFFER, mesh.buffer);
    gl.vertexAttribPointer(0, 3, gl.FLOAT, false, 0, 0);
  }
  gl.drawArrays(gl.TRIANGLES, 0, mesh.count);
}

/** Frees a context at once where the platform can (a failed set-up must not hold a context). */
export function loseContext(gl: WebGLRenderingContext | null): void {
  gl?.getExtension("WEBGL_lose_context")?.loseContext();
}
