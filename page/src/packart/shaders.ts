// The two shaders of every three-dimensional pack (the big pack, the mini
// packs, the swap and chest layers). The geometry is a plain double-sided
// pillow; the fine relief (seal crimps, creases, the wrapper's ripple and
// the globe dome) lives only in the shading normal, so a pack costs no
// per-frame geometry on the processor.
//
// Pack space: x from −1 to 1, y from −HH to HH, z towards the viewer.
// Surface coordinates (u, v): u from the left edge, v from the top edge.

import { normalStep, packHalfHeight, packLens, packViewDistance } from "./geometry";

/** A number as a GLSL float literal. */
const glsl = (value: number): string => (Number.isInteger(value) ? value.toFixed(1) : String(value));

const shared = `
const float HH = ${glsl(packHalfHeight)};
const float V0 = 0.118;

float pillow(vec2 uv) {
  float x = abs(2.0 * uv.x - 1.0);
  float f = pow(max(1.0 - x * x * x, 0.0), 0.7);
  float g = smoothstep(0.085, 0.22, uv.y) * (1.0 - smoothstep(0.78, 0.915, uv.y));
  return 0.17 * f * g + 0.004;
}
`;

/** Attribute aP = (u, v, side): side +1 on the front sheet, −1 on the back. */
export const packVertexShader = `
precision highp float;
attribute vec3 aP;
uniform mat3 uM;
uniform float uTear;
uniform float uPass;
uniform float uFly;
uniform float uAspect;
uniform float uKappa;
uniform float uScale;
varying vec2 vUV;
varying float vSide;
varying float vTheta;
${shared}
void main() {
  vec2 uv = aP.xy;
  float side = aP.z;
  vec3 p = vec3(2.0 * uv.x - 1.0, (1.0 - 2.0 * uv.y) * HH, side * pillow(uv));
  float theta = 0.0;
  if (uPass > 0.5) {
    // The torn strip rolls onto a circle of radius 1/k behind the tear front.
    float px = 2.0 * uTear - 1.0;
    float yl = (1.0 - 2.0 * V0) * HH;
    float d = max(0.0, px - p.x);
    float k = max(uKappa, 0.001);
    float h = p.y - yl;
    theta = k * d;
    if (d > 0.0) {
      p.xy = vec2(px - sin(theta) / k, yl + (1.0 - cos(theta)) / k) + h * vec2(sin(theta), cos(theta));
      p.z += 0.24 * d;
    }
    p += uFly * vec3(1.5, 2.4, 0.9);
  }
  vec3 q = uM * (uScale * p);
  float w = ${glsl(packViewDistance)} - q.z;
  gl_Position = vec4(${glsl(packLens)} * q.x / uAspect, ${glsl(packLens)} * q.y, -0.3 * q.z, w);
  vUV = uv;
  vSide = side;
  vTheta = theta;
}
`;

/** What a pack program does besides the shading every pack has. */
export interface PackShading {
  /** The normal's slopes are read from the relief table on unit 3 (\`relief.ts\`), not computed in each fragment. */
  bakedRelief: boolean;
  /**
   * The pack's left and right edges, its only geometric outline, are
   * smoothed by the fragments' cover of them (for a context without
   * multisampling; needs OES_standard_derivatives).
   */
  smoothEdges: boolean;
}

/** The fragment shader with `shading`. */
export function packFragmentShader({ bakedRelief, smoothEdges }: PackShading): string {
  return `${smoothEdges ? "#extension GL_OES_standard_derivatives : enable" : ""}
precision highp float;
uniform mat3 uM;
uniform float uTear;
uniform float uPass;
uniform float uTime;
uniform float uAlpha;
uniform float uSpin;
uniform vec3 uGlow;
uniform vec4 uTag;
uniform sampler2D uTex;
uniform sampler2D uTexB;
uniform sampler2D uTexE;
varying vec2 vUV;
varying float vSide;
varying float vTheta;
${shared}
float tri(float x) {
  return 2.0 * abs(fract(x) - 0.5);
}

// How much of the front at (u, v) is the count tag's matte print: 1 inside
// the plate uTag (left, top, right, bottom in surface coordinates), fading
// to 0 over its outer 1.5 design units; 0 everywhere for an empty plate.
float matteTag(vec2 uv) {
  vec2 edge = vec2(1.5 / 104.0, 1.5 / 150.0);
  vec2 inside = smoothstep(uTag.xy, uTag.xy + edge, uv) * (1.0 - smoothstep(uTag.zw - edge, uTag.zw, uv));
  return inside.x * inside.y;
}

// The globe disc: centre (0, 0.2), radius 0.46 in pack space.
vec2 disc(vec2 uv) {
  return (vec2(2.0 * uv.x - 1.0, (1.0 - 2.0 * uv.y) * HH) - vec2(0.0, 0.2)) / 0.46;
}

float height(vec2 uv, float side) {
  float u = uv.x;
  float v = uv.y;
  float seal = 1.0 - smoothstep(0.083, 0.092, v) * (1.0 - smoothstep(0.908, 0.917, v));
  float crimp = seal * 0.0055 * sin(276.46 * u);
  float dS = min(abs(v - 0.09), abs(v - 0.91));
  float wrinkles = (1.0 - seal) * 0.0024 * sin(58.0 * u + 1.6 * sin(9.0 * v)) * exp(-11.0 * dS);
  float ripple = 0.0035 * sin(7.0 * u + 5.0 * v + 2.0 * sin(11.0 * v));
  float dome = 0.0;
  if (side > 0.0 && uSpin > -1500.0) {
    vec2 g = disc(uv);
    float r2 = dot(g, g);
    if (r2 < 1.0) dome = 0.21 * sqrt(1.0 - r2);
  }
  return pillow(uv) + crimp + wrinkles + ripple + dome;
}
${
  bakedRelief
    ? `uniform sampler2D uRelief;

float dome(vec2 uv) {
  vec2 g = disc(uv);
  return 0.21 * sqrt(max(1.0 - dot(g, g), 0.0));
}

// The slopes (hx, hy) of the relief: the table's, without the dome, plus the dome's on the front of a globe pack
// (steep at the disc's rim, where the table's interpolation would blur them: computed here, only near the disc).
vec2 slopes(vec2 uv, float side) {
  vec2 h = texture2D(uRelief, uv).ra;
  vec2 g = disc(uv);
  if (side > 0.0 && uSpin > -1500.0 && dot(g, g) < 1.05) {
    float e = ${glsl(normalStep)};
    h += vec2(dome(vec2(uv.x + e, uv.y)) - dome(vec2(uv.x - e, uv.y)),
      (dome(vec2(uv.x, uv.y - e)) - dome(vec2(uv.x, uv.y + e))) / HH) / (4.0 * e);
  }
  return h;
}`
    : `vec2 slopes(vec2 uv, float side) {
  float e = ${glsl(normalStep)};
  float hx = (height(vec2(uv.x + e, uv.y), side) - height(vec2(uv.x - e, uv.y), side)) / (4.0 * e);
  float hy = -(height(vec2(uv.x, uv.y + e), side) - height(vec2(uv.x, uv.y - e), side)) / (4.0 * e * HH);
  return vec2(hx, hy);
}`
}

void main() {
  float u = vUV.x;
  float v = vUV.y;
  // Pinked top and bottom edges: 26 teeth.
  float zz = 0.011 * tri(26.0 * u);
  if (v < zz || v > 1.0 - zz) discard;
  // The jagged tear line; above it lies the strip.
  float jag = V0 + 0.008 * (tri(23.7 * u) - 0.5) + 0.005 * (tri(61.3 * u + 0.3) - 0.5);
  bool strip = v < jag;
  if (uPass < 0.5) {
    if (strip && u < uTear) discard;
  } else if (!strip || u > uTear) {
    discard;
  }

  vec3 N = normalize(vec3(-slopes(vUV, vSide), 1.0));
  if (uPass > 0.5) {
    float c = cos(vTheta);
    float s = sin(vTheta);
    N.xy = vec2(N.x * c + N.y * s, -N.x * s + N.y * c);
  }
  if (vSide < 0.0) N = -N;
  vec3 Nw = normalize(uM * N);
  bool inner = Nw.z < 0.0;
  if (inner) Nw = -Nw;

  vec3 albedo = vSide > 0.0 ? texture2D(uTex, vUV).rgb : texture2D(uTexB, vec2(1.0 - u, v)).rgb;
  vec3 L1 = normalize(vec3(-0.5, 0.75, 0.8));
  vec3 L2 = normalize(vec3(0.75, 0.15, 0.5));
  vec3 V = vec3(0.0, 0.0, 1.0);
  float diffuse = 0.5 + 0.5 * max(dot(Nw, L1), 0.0) + 0.12 * max(dot(Nw, L2), 0.0);
  float specular = 1.1 * pow(max(dot(Nw, normalize(L1 + V)), 0.0), 70.0)
    + 0.22 * pow(max(dot(Nw, normalize(L2 + V)), 0.0), 22.0);
  vec3 R = reflect(-V, Nw);
  float environment = 0.27 * pow(0.5 + 0.5 * sin(7.0 * R.y + 3.5 * R.x + 1.2), 7.0)
    + 0.12 * pow(0.5 + 0.5 * sin(5.0 * R.x - 2.0 * R.y + 3.0), 10.0);
  float rim = 1.0 - Nw.z;
  float fresnel = rim * rim * rim;
  // The count tag is printed in matte ink on the foil: the streaks, highlights
  // and rim light that the foil adds pass it by, so its text keeps its contrast.
  float sheen = vSide > 0.0 ? 1.0 - matteTag(vUV) : 1.0;
  vec3 colour = albedo * diffuse + sheen * ((specular + environment) * vec3(1.0, 0.97, 0.92)
    + 0.38 * fresnel * vec3(0.62, 0.68, 1.0));

  if (vSide > 0.0 && uSpin > -500.0) {
    vec2 g = disc(vUV);
    float r2 = dot(g, g);
    if (r2 < 1.0) {
      vec3 n = vec3(g, sqrt(1.0 - r2));
      vec3 t = vec3(0.917 * n.x - 0.399 * n.y, 0.399 * n.x + 0.917 * n.y, n.z);
      float a = 0.2 * uTime + 1.9;
      vec3 q = vec3(t.x * cos(a) + t.z * sin(a), t.y, -t.x * sin(a) + t.z * cos(a));
      vec2 st = vec2(atan(q.x, q.z) / 6.2832 + 0.5, 0.5 - asin(clamp(q.y, -1.0, 1.0)) / 3.1416);
      vec3 texel = texture2D(uTexE, st).rgb;
      vec3 Ns = normalize(uM * n);
      if (Ns.z < 0.0) Ns = -Ns;
      float day = smoothstep(-0.3, 0.55, dot(Ns, L1));
      float sea = (texel.b >= 1.45 * texel.r && texel.b >= texel.g) ? 1.0 : 0.0;
      float s1 = max(dot(Ns, normalize(L1 + V)), 0.0);
      vec3 earth = texel * (0.26 + 0.9 * day) + 0.7 * sea * pow(s1, 34.0) + 0.5 * pow(s1, 120.0);
      earth = mix(earth, vec3(0.5, 0.76, 1.0), 0.8 * pow(1.0 - Ns.z, 2.3));
      colour = mix(colour, earth, 1.0 - smoothstep(0.965, 1.0, sqrt(r2)));
    }
  }

  // Seen from inside (above all through the torn opening) the pack glows.
  if (inner) colour = vec3(0.74, 0.76, 0.9) * (0.3 + 0.45 * diffuse) + 0.75 * uGlow + 0.3 * specular;

  float edge = u <= uTear + 0.004 ? 1.0 - smoothstep(0.0, 0.0055, abs(v - jag)) : 0.0;
  colour = mix(colour, vec3(0.96, 0.95, 1.0), 0.85 * edge);
  gl_FragColor = vec4(colour * uAlpha, uAlpha);${
    smoothEdges
      ? `
  // How much of the pixel lies inside the left or right edge, from its centre's distance to it in pixels.
  float cover = clamp(min(u, 1.0 - u) / max(fwidth(u), 1e-6) + 0.5, 0.0, 1.0);
  gl_FragColor *= cover;`
      : ""
  }
}
`;
}
