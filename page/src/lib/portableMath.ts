// Exponentials, logarithms and powers computed the same way on every engine.
//
// The platforms' Math.exp, Math.log, Math.pow, ... are only required to be
// close to the true value, and they differ in the last bit between engines
// (V8 and JavaScriptCore disagree on about one Math.exp or Math.pow result in
// ten). Card values are built from these functions, so the game uses the
// classic fdlibm algorithms written out here: they use nothing but IEEE
// additions, multiplications and divisions and bit access to the doubles,
// so every engine gets the same bits. exp, log, log10, log1p and expm1 are the
// algorithms V8 uses for its Math functions, so they also return exactly what
// V8's Math.* returns (the tests check it); V8's Math.pow is a variant of its
// own, which pow here matches to within one unit in the last place.

const scratch = new Float64Array(1);
const words = new Uint32Array(scratch.buffer);
// Word order of a double in memory: the high word is the second on
// little-endian machines.
const hiIndex = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1 ? 1 : 0;
const loIndex = 1 - hiIndex;

/** The high 32 bits of a double, as a signed integer (sign, exponent, top of the fraction). */
function highWord(x: number): number {
  scratch[0] = x;
  return words[hiIndex]! | 0;
}

/** The low 32 bits of a double, unsigned. */
function lowWord(x: number): number {
  scratch[0] = x;
  return words[loIndex]!;
}

function fromWords(hi: number, lo: number): number {
  words[hiIndex] = hi >>> 0;
  words[loIndex] = lo >>> 0;
  return scratch[0]!;
}

function withHighWord(x: number, hi: number): number {
  scratch[0] = x;
  words[hiIndex] = hi >>> 0;
  return scratch[0]!;
}

function withLowWord(x: number, lo: number): number {
  scratch[0] = x;
  words[loIndex] = lo >>> 0;
  return scratch[0]!;
}

const huge = 1.0e300;
const tiny = 1.0e-300;
const two54 = 1.8014398509481984e16; // 0x43500000 00000000
const twom1000 = 9.332636185032189e-302; // 0x01700000 00000000

const ln2Hi = 0.6931471803691238; // 0x3fe62e42 fee00000
const ln2Lo = 1.9082149292705877e-10; // 0x3dea39ef 35793c76
const invLn2 = Math.LOG2E; // 0x3ff71547 652b82fe

// exp: polynomial for the reduced argument.
const P1 = 0.16666666666666602; // 0x3FC55555 5555553E
const P2 = -0.0027777777777015593; // 0xBF66C16C 16BEBD93
const P3 = 6.613756321437934e-5; // 0x3F11566A AF25DE2C
const P4 = -1.6533902205465252e-6; // 0xBEBBBD41 C5D26BF1
const P5 = 4.1381367970572385e-8; // 0x3E663769 72BEA4D0
const expOverflow = 709.782712893384; // 0x40862E42 FEFA39EF
const expUnderflow = -745.1332191019411; // 0xc0874910 D52D3051

// log: polynomial for log(1 + f).
const Lg1 = 0.6666666666666735; // 3FE55555 55555593
const Lg2 = 0.3999999999940942; // 3FD99999 9997FA04
const Lg3 = 0.2857142874366239; // 3FD24924 94229359
const Lg4 = 0.22222198432149784; // 3FCC71C5 1D8E78AF
const Lg5 = 0.1818357216161805; // 3FC74664 96CB03DE
const Lg6 = 0.15313837699209373; // 3FC39A09 D078C69F
const Lg7 = 0.14798198605116586; // 3FC2F112 DF3E5244

/** e^x. */
export function exp(x: number): number {
  let hx = highWord(x);
  const xsb = (hx >>> 31) & 1;
  hx &= 0x7fffffff;
  let hi = 0;
  let lo = 0;
  let k = 0;

  if (hx >= 0x40862e42) {
    // |x| >= 709.78...
    if (hx >= 0x7ff00000) {
      if (((hx & 0xfffff) | lowWord(x)) !== 0) return x + x; // NaN
      return xsb === 0 ? x : 0.0;
    }
    if (x > expOverflow) return huge * huge;
    if (x < expUnderflow) return twom1000 * twom1000;
  }

  if (hx > 0x3fd62e42) {
    // |x| > 0.5 ln2
    if (hx < 0x3ff0a2b2) {
      // and |x| < 1.5 ln2. The reduction below gets e^1 one bit off, so
      // (as V8 does) e itself is returned for x = 1.
      if (x === 1) return Math.E;
      hi = xsb === 0 ? x - ln2Hi : x + ln2Hi;
      lo = xsb === 0 ? ln2Lo : -ln2Lo;
      k = 1 - xsb - xsb;
    } else {
      k = (invLn2 * x + (xsb === 0 ? 0.5 : -0.5)) | 0;
      const t = k;
      hi = x - t * ln2Hi; // exact
      lo = t * ln2Lo;
    }
    x = hi - lo;
  } else if (hx < 0x3e300000) {
    // |x| < 2^-28
    if (huge + x > 1) return 1 + x;
  } else {
    k = 0;
  }

  const t = x * x;
  const c = x - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  if (k === 0) return 1 - ((x * c) / (c - 2.0) - x);
  const y = 1 - (lo - (x * c) / (2.0 - c) - hi);
  if (k >= -1021) {
    if (k === 1024) return y * 2.0 * fromWords(0x7fe00000, 0); // y × 2^1024
    return y * fromWords((0x3ff + k) << 20, 0);
  }
  return y * fromWords((0x3ff + k + 1000) << 20, 0) * twom1000;
}

/** ln x. */
export function log(x: number): number {
  let hx = highWord(x);
  const lx = lowWord(x);
  let k = 0;
  if (hx < 0x00100000) {
    // x < 2^-1022
    if (((hx & 0x7fffffff) | lx) === 0) return -two54 / 0; // log(±0) = -inf
    if (hx < 0) return Number.NaN;
    k -= 54;
    x *= two54; // subnormal: scale up
    hx = highWord(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  hx &= 0x000fffff;
  let i = (hx + 0x95f64) & 0x100000;
  x = withHighWord(x, hx | (i ^ 0x3ff00000)); // normalise x or x/2
  k += i >> 20;
  const f = x - 1.0;
  if ((0x000fffff & (2 + hx)) < 3) {
    // |f| < 2^-20
    if (f === 0) {
      if (k === 0) return 0;
      const dk = k;
      return dk * ln2Hi + dk * ln2Lo;
    }
    const R = f * f * (0.5 - 0.3333333333333333 * f);
    if (k === 0) return f - R;
    const dk = k;
    return dk * ln2Hi - (R - dk * ln2Lo - f);
  }
  const s = f / (2.0 + f);
  const dk = k;
  const z = s * s;
  i = hx - 0x6147a;
  const w = z * z;
  const j = 0x6b851 - hx;
  const t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
  const t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
  i |= j;
  const R = t2 + t1;
  if (i > 0) {
    const hfsq = 0.5 * f * f;
    if (k === 0) return f - (hfsq - s * (hfsq + R));
    return dk * ln2Hi - (hfsq - (s * (hfsq + R) + dk * ln2Lo) - f);
  }
  if (k === 0) return f - s * (f - R);
  return dk * ln2Hi - (s * (f - R) - dk * ln2Lo - f);
}

const ivln10 = Math.LOG10E; // 0x3FDBCB7B 1526E50E
const log10Of2Hi = 0.30102999566361177; // 0x3FD34413 509F6000
const log10Of2Lo = 3.694239077158931e-13; // 0x3D59FEF3 11F12B36

/** log10 x. */
export function log10(x: number): number {
  let hx = highWord(x);
  const lx = lowWord(x);
  let k = 0;
  if (hx < 0x00100000) {
    if (((hx & 0x7fffffff) | lx) === 0) return -two54 / 0;
    if (hx < 0) return Number.NaN;
    k -= 54;
    x *= two54;
    hx = highWord(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  const i = (k >>> 31) & 1;
  hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
  const y = k + i;
  x = withHighWord(x, hx);
  const z = y * log10Of2Lo + ivln10 * log(x);
  return z + y * log10Of2Hi;
}

// pow
const bp = [1.0, 1.5];
const dpH = [0.0, 0.5849624872207642]; // 0x3FE2B803 40000000
const dpL = [0.0, 1.350039202129749e-8]; // 0x3E4CFDEB 43CFD006
const two53 = 9007199254740992.0;
const L1 = 0.5999999999999946; // 0x3FE33333 33333303
const L2 = 0.4285714285785502; // 0x3FDB6DB6 DB6FABFF
const L3 = 0.33333332981837743; // 0x3FD55555 518F264D
const L4 = 0.272728123808534; // 0x3FD17460 A91D4101
const L5 = 0.23066074577556175; // 0x3FCD864A 93C9DB65
const L6 = 0.20697501780033842; // 0x3FCA7E28 4A454EEF
const lg2 = Math.LN2; // 0x3FE62E42 FEFA39EF
const lg2H = 0.6931471824645996; // 0x3FE62E43 00000000
const lg2L = -1.904654299957768e-9; // 0xBE205C61 0CA86C39
const ovt = 8.008566259537294e-17; // -(1024 - log2(ovfl + .5ulp))
const cp = 0.9617966939259756; // 0x3FEEC709 DC3A03FD = 2/(3 ln2)
const cpH = 0.9617967009544373; // 0x3FEEC709 E0000000
const cpL = -7.028461650952758e-9; // 0xBE3E2FE0 145B01F5
const ivln2 = Math.LOG2E; // 0x3FF71547 652B82FE = 1/ln2
const ivln2H = 1.4426950216293335; // 0x3FF71547 60000000
const ivln2L = 1.9259629911266175e-8; // 0x3E54AE0B F85DDF44

/** x to the power y. */
export function pow(x: number, y: number): number {
  const hx = highWord(x);
  const lx = lowWord(x);
  const hy = highWord(y);
  const ly = lowWord(y);
  let ix = hx & 0x7fffffff;
  const iy = hy & 0x7fffffff;

  if ((iy | ly) === 0) return 1; // x^0 = 1
  if (Number.isNaN(y)) return Number.NaN;
  if (Number.isNaN(x)) return Number.NaN;

  // yisint: 0 = y not an integer, 1 = odd integer, 2 = even integer (only needed for x < 0).
  let yisint = 0;
  if (hx < 0) {
    if (iy >= 0x43400000) yisint = 2;
    else if (iy >= 0x3ff00000) {
      const k = (iy >> 20) - 0x3ff;
      if (k > 20) {
        const j = ly >>> (52 - k);
        if ((j << (52 - k)) >>> 0 === ly) yisint = 2 - (j & 1);
      } else if (ly === 0) {
        const j = iy >> (20 - k);
        if (j << (20 - k) === iy) yisint = 2 - (j & 1);
      }
    }
  }

  if (ly === 0) {
    if (iy === 0x7ff00000) {
      // y is ±inf
      if (((ix - 0x3ff00000) | lx) === 0) return Number.NaN; // (±1)^±inf
      if (ix >= 0x3ff00000) return hy >= 0 ? y : 0;
      return hy < 0 ? -y : 0;
    }
    if (iy === 0x3ff00000) return hy < 0 ? 1 / x : x; // y = ±1
    if (hy === 0x40000000) return x * x; // y = 2
    if (hy === 0x3fe00000 && hx >= 0) return Math.sqrt(x); // y = 0.5, x >= +0
  }

  let ax = Math.abs(x);
  if (lx === 0 && (ix === 0x7ff00000 || ix === 0 || ix === 0x3ff00000)) {
    // x is ±0, ±inf or ±1
    let z = ax;
    if (hy < 0) z = 1 / z;
    if (hx < 0) {
      if (((ix - 0x3ff00000) | yisint) === 0) z = Number.NaN;
      else if (yisint === 1) z = -z;
    }
    return z;
  }

  let n = (hx >> 31) + 1;
  if ((n | yisint) === 0) return Number.NaN; // (x < 0)^(non-integer)
  let s = 1; // sign of the result
  if ((n | (yisint - 1)) === 0) s = -1; // (-x)^(odd integer)

  let t1: number;
  let t2: number;
  if (iy > 0x41e00000) {
    // |y| > 2^31
    if (iy > 0x43f00000) {
      // |y| > 2^64: over- or underflows
      if (ix <= 0x3fefffff) return hy < 0 ? huge * huge : tiny * tiny;
      if (ix >= 0x3ff00000) return hy > 0 ? huge * huge : tiny * tiny;
    }
    if (ix < 0x3fefffff) return hy < 0 ? s * huge * huge : s * tiny * tiny;
    if (ix > 0x3ff00000) return hy > 0 ? s * huge * huge : s * tiny * tiny;
    // |1 - x| <= 2^-20: log(x) by x - x^2/2 + x^3/3 - x^4/4
    const t = ax - 1;
    const w = t * t * (0.5 - t * (0.3333333333333333 - t * 0.25));
    const u = ivln2H * t;
    const v = t * ivln2L - w * ivln2;
    t1 = withLowWord(u + v, 0);
    t2 = v - (t1 - u);
  } else {
    n = 0;
    if (ix < 0x00100000) {
      // subnormal x
      ax *= two53;
      n -= 53;
      ix = highWord(ax);
    }
    n += (ix >> 20) - 0x3ff;
    const j = ix & 0x000fffff;
    let k: number;
    ix = j | 0x3ff00000;
    if (j <= 0x3988e)
      k = 0; // |x| < sqrt(3/2)
    else if (j < 0xbb67a)
      k = 1; // |x| < sqrt(3)
    else {
      k = 0;
      n += 1;
      ix -= 0x00100000;
    }
    ax = withHighWord(ax, ix);

    // ss = sH + sL = (x - 1)/(x + 1) or (x - 1.5)/(x + 1.5)
    let u = ax - bp[k]!;
    let v = 1 / (ax + bp[k]!);
    const ss = u * v;
    const sH = withLowWord(ss, 0);
    let tH = fromWords(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18), 0);
    let tL = ax - (tH - bp[k]!);
    const sL = v * (u - sH * tH - sH * tL);
    // log(ax)
    let s2 = ss * ss;
    let r = s2 * s2 * (L1 + s2 * (L2 + s2 * (L3 + s2 * (L4 + s2 * (L5 + s2 * L6)))));
    r += sL * (sH + ss);
    s2 = sH * sH;
    tH = withLowWord(3.0 + s2 + r, 0);
    tL = r - (tH - 3.0 - s2);
    u = sH * tH;
    v = sL * tH + tL * ss;
    const pH = withLowWord(u + v, 0);
    const pL = v - (pH - u);
    const zH = cpH * pH;
    const zL = cpL * pH + pL * cp + dpL[k]!;
    const t = n;
    t1 = withLowWord(zH + zL + dpH[k]! + t, 0);
    t2 = zL - (t1 - t - dpH[k]! - zH);
  }

  // (y1 + y2) × (t1 + t2)
  const y1 = withLowWord(y, 0);
  const pL = (y - y1) * t1 + y * t2;
  let pH = y1 * t1;
  let z = pL + pH;
  let j = highWord(z);
  const i = lowWord(z);
  if (j >= 0x40900000) {
    // z >= 1024
    if (((j - 0x40900000) | i) !== 0) return s * huge * huge;
    if (pL + ovt > z - pH) return s * huge * huge;
  } else if ((j & 0x7fffffff) >= 0x4090cc00) {
    // z <= -1075
    if (((j - 0xc090cc00) | i) !== 0) return s * tiny * tiny;
    if (pL <= z - pH) return s * tiny * tiny;
  }

  // 2^(pH + pL)
  const absJ = j & 0x7fffffff;
  let k = (absJ >> 20) - 0x3ff;
  n = 0;
  if (absJ > 0x3fe00000) {
    // |z| > 0.5: n = [z + 0.5]
    n = j + (0x00100000 >> (k + 1));
    k = ((n & 0x7fffffff) >> 20) - 0x3ff;
    const t = fromWords(n & ~(0x000fffff >> k), 0);
    n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
    if (j < 0) n = -n;
    pH -= t;
  }
  let t = withLowWord(pL + pH, 0);
  const u = t * lg2H;
  const v = (pL - (t - pH)) * lg2 + t * lg2L;
  z = u + v;
  const w = v - (z - u);
  t = z * z;
  t1 = z - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  const r = (z * t1) / (t1 - 2) - (w + z * w);
  z = 1 - (r - z);
  j = highWord(z);
  j += n << 20;
  if (j >> 20 <= 0)
    z = scalbn(z, n); // subnormal result
  else z = withHighWord(z, j);
  return s * z;
}

/** x × 2^n, exact unless the result underflows. */
function scalbn(x: number, n: number): number {
  // Steps of at most 2^±1000 keep every factor a normal number.
  while (n > 1000) {
    x *= fromWords((0x3ff + 1000) << 20, 0);
    n -= 1000;
  }
  while (n < -1000) {
    x *= fromWords((0x3ff - 1000) << 20, 0);
    n += 1000;
  }
  return x * fromWords((0x3ff + n) << 20, 0);
}

/** ln(1 + x), accurate near 0. */
export function log1p(x: number): number {
  const hx = highWord(x);
  const ax = hx & 0x7fffffff;
  let k = 1;
  let f = 0;
  let hu = 0;
  let c = 0;
  if (hx < 0x3fda827a) {
    // x < 0.41422
    if (ax >= 0x3ff00000) {
      // x <= -1
      if (x === -1) return -two54 / 0;
      return Number.NaN;
    }
    if (ax < 0x3e200000) {
      // |x| < 2^-29
      if (two54 + x > 0 && ax < 0x3c900000) return x;
      return x - x * x * 0.5;
    }
    if (hx > 0 || hx <= (0xbfd2bec3 | 0)) {
      // -0.2929 < x < 0.41422
      k = 0;
      f = x;
      hu = 1;
    }
  }
  if (hx >= 0x7ff00000) return x + x;
  if (k !== 0) {
    let u: number;
    if (hx < 0x43400000) {
      u = 1.0 + x;
      hu = highWord(u);
      k = (hu >> 20) - 1023;
      c = k > 0 ? 1.0 - (u - x) : x - (u - 1.0); // correction term
      c /= u;
    } else {
      u = x;
      hu = highWord(u);
      k = (hu >> 20) - 1023;
      c = 0;
    }
    hu &= 0x000fffff;
    if (hu < 0x6a09e) {
      u = withHighWord(u, hu | 0x3ff00000);
    } else {
      k += 1;
      u = withHighWord(u, hu | 0x3fe00000);
      hu = (0x00100000 - hu) >> 2;
    }
    f = u - 1.0;
  }
  const hfsq = 0.5 * f * f;
  if (hu === 0) {
    // |f| < 2^-20
    if (f === 0) {
      if (k === 0) return 0;
      c += k * ln2Lo;
      return k * ln2Hi + c;
    }
    const R = hfsq * (1.0 - 0.6666666666666666 * f);
    if (k === 0) return f - R;
    return k * ln2Hi - (R - (k * ln2Lo + c) - f);
  }
  const s = f / (2.0 + f);
  const z = s * s;
  const R = z * (Lg1 + z * (Lg2 + z * (Lg3 + z * (Lg4 + z * (Lg5 + z * (Lg6 + z * Lg7))))));
  if (k === 0) return f - (hfsq - s * (hfsq + R));
  return k * ln2Hi - (hfsq - (s * (hfsq + R) + (k * ln2Lo + c)) - f);
}

const Q1 = -0.03333333333333313; // BFA11111 111110F4
const Q2 = 0.0015873015872548146; // 3F5A01A0 19FE5585
const Q3 = -7.93650757867488e-5; // BF14CE19 9EAADBB7
const Q4 = 4.008217827329362e-6; // 3ED0CFCA 86E65239
const Q5 = -2.0109921818362437e-7; // BE8AFDB7 6E09C32D

/** e^x - 1, accurate near 0. */
export function expm1(x: number): number {
  let hx = highWord(x);
  const xsb = hx & 0x80000000;
  hx &= 0x7fffffff;
  if (hx >= 0x4043687a) {
    // |x| >= 56 ln2
    if (hx >= 0x40862e42) {
      if (hx >= 0x7ff00000) {
        if (((hx & 0xfffff) | lowWord(x)) !== 0) return x + x;
        return xsb === 0 ? x : -1.0;
      }
      if (x > expOverflow) return huge * huge;
    }
    if (xsb !== 0 && x + tiny < 0.0) return tiny - 1; // -1
  }

  let k = 0;
  let c = 0;
  if (hx > 0x3fd62e42) {
    // |x| > 0.5 ln2
    let hi: number;
    let lo: number;
    if (hx < 0x3ff0a2b2) {
      if (xsb === 0) {
        hi = x - ln2Hi;
        lo = ln2Lo;
        k = 1;
      } else {
        hi = x + ln2Hi;
        lo = -ln2Lo;
        k = -1;
      }
    } else {
      k = (invLn2 * x + (xsb === 0 ? 0.5 : -0.5)) | 0;
      const t = k;
      hi = x - t * ln2Hi;
      lo = t * ln2Lo;
    }
    x = hi - lo;
    c = hi - x - lo;
  } else if (hx < 0x3c900000) {
    // |x| < 2^-54
    const t = huge + x;
    return x - (t - (huge + x));
  }

  const hfx = 0.5 * x;
  const hxs = x * hfx;
  const r1 = 1 + hxs * (Q1 + hxs * (Q2 + hxs * (Q3 + hxs * (Q4 + hxs * Q5))));
  let t = 3.0 - r1 * hfx;
  let e = hxs * ((r1 - t) / (6.0 - x * t));
  if (k === 0) return x - (x * e - hxs);
  e = x * (e - c) - c;
  e -= hxs;
  if (k === -1) return 0.5 * (x - e) - 0.5;
  if (k === 1) {
    if (x < -0.25) return -2.0 * (e - (x + 0.5));
    return 1 + 2.0 * (x - e);
  }
  if (k <= -2 || k > 56) {
    // exp(x) - 1 is as good as it gets
    let y = 1 - (e - x);
    if (k === 1024) y = y * 2.0 * fromWords(0x7fe00000, 0);
    else y = withHighWord(y, highWord(y) + (k << 20));
    return y - 1;
  }
  let y: number;
  if (k < 20) {
    t = fromWords(0x3ff00000 - (0x200000 >> k), 0); // 1 - 2^-k
    y = t - (e - x);
  } else {
    t = fromWords((0x3ff - k) << 20, 0); // 2^-k
    y = x - (e + t);
    y += 1;
  }
  return withHighWord(y, highWord(y) + (k << 20));
}
