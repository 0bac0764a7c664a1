import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { asFxCanvas, FakeCanvas, FakeContext, FakeFlash, FakeFrames } from "../../../test-support/fakeCanvas";
import { seededRandom } from "../../lib/random";
import {
  burstParticles,
  clearEffects,
  clearRibbons,
  drawSpark,
  effectsFrameId,
  effectsRunning,
  frameCallbacks,
  initEffects,
  motes,
  particles,
  resizeFxCanvas,
  rings,
  setEffectOwner,
  showPackBurst,
  spawnMotes,
  spawnRing,
  spawnRingSeries,
  spawnSparkles,
  spawnWave,
  tierPalettes,
  waves,
} from "./effects";

interface Layer {
  canvas: FakeCanvas;
  context: FakeContext;
  flash: FakeFlash;
  frames: FakeFrames;
  clock: { now: number };
  state: { reduced: boolean; hidden: boolean; width: number; height: number; ratio: number };
  warnings: unknown[][];
  resets: number;
}

function setup(options: { touch?: boolean; reduced?: boolean; hidden?: boolean } = {}): Layer {
  const context = new FakeContext();
  const layer: Layer = {
    canvas: new FakeCanvas(context),
    context,
    flash: new FakeFlash(),
    frames: new FakeFrames(),
    clock: { now: 1000 },
    state: { reduced: options.reduced ?? false, hidden: options.hidden ?? false, width: 800, height: 600, ratio: 1 },
    warnings: [],
    resets: 0,
  };
  initEffects({
    canvas: asFxCanvas(layer.canvas),
    flash: layer.flash,
    touch: options.touch ?? false,
    reducedMotion: () => layer.state.reduced,
    pageHidden: () => layer.state.hidden,
    now: () => layer.clock.now,
    requestFrame: layer.frames.request,
    cancelFrame: layer.frames.cancel,
    viewport: () => ({ width: layer.state.width, height: layer.state.height }),
    pixelRatio: () => layer.state.ratio,
    random: seededRandom(3),
    resetLevelVisuals: () => {
      layer.resets++;
    },
    resetRibbonState: () => {},
  });
  return layer;
}

/** Runs `fn` with console.warn captured into the layer. */
function capturingWarnings<T>(layer: Layer, fn: () => T): T {
  const warn = console.warn;
  console.warn = (...args: unknown[]) => layer.warnings.push(args);
  try {
    return fn();
  } finally {
    console.warn = warn;
  }
}

const one = { colors: ["#ffffff"] };

describe("pools", () => {
  test("each pool keeps its newest entries up to its cap, smaller on touch devices", () => {
    const pools = [
      {
        name: "particles",
        pool: particles,
        caps: [600, 240],
        spawn: (tag: string) => burstParticles(0, 0, 1, { colors: [tag] }),
      },
      { name: "rings", pool: rings, caps: [32, 12], spawn: (tag: string) => spawnRing(0, 0, tag, 10, 1) },
      { name: "motes", pool: motes, caps: [130, 55], spawn: (tag: string) => spawnMotes(0, 0, 1, { colors: [tag] }) },
      { name: "waves", pool: waves, caps: [4, 2], spawn: (tag: string) => spawnWave([tag]) },
    ];
    for (const touch of [false, true]) {
      for (const { name, pool, caps, spawn } of pools) {
        setup({ touch });
        const limit = caps[touch ? 1 : 0]!;
        for (let i = 0; i < limit + 5; i++) spawn("#" + String(i).padStart(6, "0"));
        assert.equal(pool.length, limit, `${name}, touch ${touch}`);
        const first = pool[0] as { color?: string; colors?: string[] };
        assert.equal(first.color ?? first.colors![0], "#000005", `${name}: the five oldest went first`);
      }
    }
  });

  test("one burst of 700 keeps the newest 600; a burst of 30 on a touch device makes 18", () => {
    setup();
    setEffectOwner("old");
    burstParticles(0, 0, 100, one);
    setEffectOwner("new");
    burstParticles(0, 0, 700, one);
    setEffectOwner(null);
    assert.equal(particles.length, 600);
    assert.ok(particles.every((p) => p.owner === "new"));
    setup({ touch: true });
    burstParticles(0, 0, 30, one);
    assert.equal(particles.length, 18);
    spawnSparkles(0, 0, 4, 30, 10);
    assert.equal(particles.length, 36);
  });

  test("particles and rings carry the owner set at their creation", () => {
    setup();
    const previous = setEffectOwner("flight");
    burstParticles(0, 0, 3, one);
    spawnRing(0, 0, "#ffffff", 10, 1);
    assert.equal(setEffectOwner(previous), "flight");
    burstParticles(0, 0, 2, one);
    assert.deepEqual(
      particles.map((p) => p.owner),
      ["flight", "flight", "flight", null, null],
    );
    assert.equal(rings[0]!.owner, "flight");
  });

  test("a ring series shrinks each ring by 7 % and starts it one step later", () => {
    setup();
    spawnRingSeries(5, 6, ["#000001", "#000002"], 6, 100, 2, 0.3);
    assert.deepEqual(
      rings.map((r) => [r.color, Math.round(r.radius * 100) / 100, Math.round(-r.age * 100), r.span]),
      [100, 93, 86, 79, 72, 65].map((radius, k) => [k % 2 ? "#000002" : "#000001", radius, 30 * k, 2]),
    );
  });

  test("reduced motion makes nothing; a hidden page makes no particles but keeps rings, motes and waves", () => {
    const layer = setup({ reduced: true });
    burstParticles(0, 0, 10, one);
    spawnRing(0, 0, "#ffffff", 10, 1);
    spawnMotes(0, 0, 3, one);
    spawnWave(["#ffffff"]);
    assert.deepEqual([particles.length, rings.length, motes.length, waves.length], [0, 0, 0, 0]);
    assert.equal(layer.frames.pending.size, 0, "no loop for nothing");

    setup({ hidden: true });
    burstParticles(0, 0, 10, one);
    spawnSparkles(0, 0, 1, 10, 0);
    spawnRing(0, 0, "#ffffff", 10, 1);
    spawnMotes(0, 0, 3, one);
    spawnWave(["#ffffff"]);
    assert.deepEqual([particles.length, rings.length, motes.length, waves.length], [0, 1, 3, 1]);
  });
});

describe("pack burst", () => {
  const rect = { x: 100, y: 200, width: 200, height: 300 };

  for (const touch of [false, true]) {
    test(`tier 4 flashes UR and spawns 4 rings and ${touch ? 71 : 118} particles${touch ? " on touch" : ""}`, () => {
      const layer = setup({ touch });
      showPackBurst(rect, 4);
      assert.equal(layer.flash.className, "flash UR go");
      assert.equal(layer.flash.layoutReads, 1);
      // Rings from the pack's upper middle, 0.62 of the 800 px viewport wide and
      // 7 % smaller each, every 0.22 s, in the tier's colours.
      const colours = tierPalettes[4]!;
      assert.deepEqual(
        rings.map((r) => [r.x, r.y, r.color, Math.round(r.radius * 100) / 100, Math.round(-r.age * 100), r.span]),
        [
          [200, 242, colours[0], 496, 0, 1.4],
          [200, 242, colours[1], 461.28, 22, 1.4],
          [200, 242, colours[2], 426.56, 44, 1.4],
          [200, 242, colours[3], 391.84, 66, 1.4],
        ],
      );
      assert.equal(particles.length, touch ? 71 : 118);
      for (const p of particles) {
        assert.ok(Math.abs(p.x - 200) <= 60 && Math.abs(p.y - 242) <= 18, "within the jitter box");
        assert.ok(p.life >= 0.8 && p.life < 2.4);
        assert.equal(p.gravity, -40);
      }
    });
  }

  test("under reduced motion only the flash remains, and an SSR pack shows nothing at all", () => {
    const layer = setup({ reduced: true });
    showPackBurst(rect, 1);
    assert.equal(layer.flash.className, "flash R go");
    assert.deepEqual([rings.length, particles.length], [0, 0]);
    const quiet = setup({ reduced: true });
    showPackBurst(rect, 3);
    assert.equal(quiet.flash.className, "flash");
    assert.deepEqual([rings.length, particles.length, quiet.frames.pending.size], [0, 0, 0]);
  });

  test("a tier outside the table is warned, not thrown", () => {
    const layer = setup();
    capturingWarnings(layer, () => showPackBurst(rect, 9));
    assert.equal(layer.warnings[0]![0], "Pack burst interrupted");
  });
});

describe("the loop", () => {
  test("shows the canvas while something lives, and stops and hides it when nothing is left", () => {
    const layer = setup();
    layer.canvas.hidden = true;
    spawnRing(0, 0, "#ffffff", 10, 0.5);
    assert.equal(layer.canvas.hidden, false);
    assert.equal(effectsRunning, true);
    spawnRing(0, 0, "#ffffff", 10, 0.5);
    assert.equal(layer.frames.pending.size, 1, "one frame request at a time");
    layer.frames.run(1100);
    assert.equal(layer.context.strokes, 2);
    layer.frames.run(1600);
    assert.deepEqual(
      [rings.length, effectsRunning, layer.canvas.hidden, layer.frames.pending.size],
      [0, false, true, 0],
    );
  });

  test("after a 2 s gap every effect ages 2 s while particles move by only 50 ms", () => {
    const layer = setup();
    burstParticles(0, 0, 1, {
      colors: ["#ffffff"],
      angle: 0,
      spread: 0,
      speed: [100, 100],
      life: [3, 3],
      gravity: 0,
      drag: 0,
    });
    spawnRing(0, 0, "#ffffff", 10, 1.4);
    spawnWave(["#ffffff"], { duration: 1.4 });
    spawnMotes(0, 0, 1, { colors: ["#ffffff"], life: [2.5, 2.5] });
    const age = particles[0]!.age;
    layer.frames.run(3000);
    assert.equal(particles[0]!.age, age + 2);
    assert.ok(Math.abs(particles[0]!.x - 5) < 1e-9);
    assert.deepEqual([rings.length, waves.length, motes.length], [0, 0, 1]);
    assert.equal(layer.context.calls.filter((call) => call[0] === "fill").length, 2, "the particle and the mote");
  });

  test("on a touch device a frame within 30 ms is skipped and the next one takes the whole time", () => {
    const layer = setup({ touch: true });
    burstParticles(0, 0, 1, { colors: ["#ffffff"], life: [3, 3] });
    const age = particles[0]!.age;
    layer.frames.run(1020);
    assert.equal(particles[0]!.age, age);
    assert.deepEqual(layer.context.calls, [], "nothing drawn");
    assert.equal(layer.frames.pending.size, 1);
    layer.frames.run(1040);
    assert.ok(Math.abs(particles[0]!.age - (age + 0.04)) < 1e-12);
    layer.state.hidden = true;
    layer.frames.run(1050);
    assert.ok(Math.abs(particles[0]!.age - (age + 0.05)) < 1e-12, "not skipped while hidden");
  });

  test("frame callbacks: undefined keeps, false removes after its frame, a throw removes, warns and recovers", () => {
    const layer = setup();
    const steps: string[] = [];
    frameCallbacks.push(
      (step) => {
        steps.push("keep " + step);
      },
      () => {
        steps.push("once");
        return false;
      },
      () => {
        throw new Error("broken flight");
      },
      () => {
        steps.push("after");
        return true;
      },
    );
    capturingWarnings(layer, () => {
      spawnRing(0, 0, "#ffffff", 10, 0.01);
      layer.frames.run(1200);
      layer.frames.run(1210);
    });
    assert.deepEqual(steps, ["keep 0.05", "once", "after", "keep 0.01", "after"]);
    assert.equal(layer.warnings.length, 1);
    assert.equal(layer.warnings[0]![0], "Effect interrupted");
    assert.equal(layer.resets, 1);
    assert.equal(frameCallbacks.length, 2);
    assert.equal(layer.frames.pending.size, 1, "the loop goes on while callbacks remain");
  });

  test("a frame that fails while drawing warns, drops the pools and lets the loop stop", () => {
    const layer = setup();
    spawnRing(0, 0, "#ffffff", -10, 1);
    capturingWarnings(layer, () => layer.frames.run(1100));
    assert.equal(layer.warnings[0]![0], "Effect interrupted");
    assert.deepEqual([rings.length, effectsRunning, layer.canvas.hidden], [0, false, true]);
    spawnRing(0, 0, "#ffffff", 10, 1);
    assert.equal(layer.frames.pending.size, 1, "later effects start the loop again");
  });

  test("clearEffects empties the pools and ends the flash; the loop stops only without frame callbacks", () => {
    for (const withCallback of [true, false]) {
      const layer = setup();
      if (withCallback) frameCallbacks.push(() => undefined);
      showPackBurst({ x: 0, y: 0, width: 100, height: 100 }, 1);
      spawnMotes(0, 0, 3, one);
      spawnWave(["#ffffff"]);
      clearEffects();
      assert.deepEqual([particles.length, rings.length, motes.length, waves.length], [0, 0, 0, 0]);
      assert.equal(layer.flash.className, "flash R");
      assert.equal(effectsRunning, withCallback);
      assert.equal(effectsFrameId !== 0, withCallback);
      assert.equal(layer.frames.pending.size, withCallback ? 1 : 0);
      assert.equal(layer.canvas.hidden, !withCallback);
      assert.equal(frameCallbacks.length, withCallback ? 1 : 0);
    }
  });

  test("a wave rises from below the screen to above it", () => {
    const layer = setup();
    spawnWave(["#000001", "#000002", "#000003"], { duration: 1, amp: 10 });
    const edgeYs = () => {
      const ys = layer.context.calls.filter((c) => c[0] === "moveTo" || c[0] === "lineTo").map((c) => c[2] as number);
      layer.context.calls = [];
      return ys;
    };
    layer.frames.run(1001);
    assert.ok(edgeYs().every((y) => y > 600));
    layer.frames.run(1999);
    assert.ok(edgeYs().every((y) => y < 0));
  });
});

describe("canvas", () => {
  test("drawSpark draws nothing for a non-finite place, size or opacity, or a non-positive size or opacity", () => {
    const layer = setup();
    const bad: [number, number, number, number][] = [
      [Number.NaN, 0, 1, 1],
      [0, Number.POSITIVE_INFINITY, 1, 1],
      [0, 0, Number.NaN, 1],
      [0, 0, 1, Number.NaN],
      [0, 0, 0, 1],
      [0, 0, -1, 1],
      [0, 0, 1, 0],
    ];
    for (const [x, y, r, alpha] of bad) drawSpark(x, y, r, "#fff", alpha, false);
    assert.deepEqual(layer.context.calls, []);
  });

  test("a star's four tips lie 2.2 r from the centre, joined through the centre; opacity is capped at 1", () => {
    const layer = setup();
    drawSpark(10, 20, 5, "#123456", 1.7, true);
    assert.deepEqual(layer.context.calls, [
      ["beginPath"],
      ["moveTo", 10, 9],
      ["quadraticCurveTo", 10, 20, 21, 20],
      ["quadraticCurveTo", 10, 20, 10, 31],
      ["quadraticCurveTo", 10, 20, -1, 20],
      ["quadraticCurveTo", 10, 20, 10, 9],
      ["fill", "#123456", 1],
    ]);
  });

  test("the canvas follows the window at the budgeted ratio and is resized only when its size changes", () => {
    const layer = setup();
    layer.state.ratio = 1.5;
    layer.state.width = 801;
    layer.state.height = 601;
    resizeFxCanvas();
    assert.deepEqual([layer.canvas.width, layer.canvas.height, layer.canvas.assignments], [1202, 902, 2]);
    resizeFxCanvas();
    assert.equal(layer.canvas.assignments, 2);
    layer.state.width = 0;
    resizeFxCanvas();
    assert.deepEqual([layer.canvas.width, layer.canvas.height, layer.canvas.assignments], [1, 902, 3]);
  });

  test("clearRibbons resets the pack's ribbon state and shrinks its canvas to 1 × 1", () => {
    const ribbons = new FakeCanvas();
    let resets = 0;
    initEffects({
      canvas: null,
      flash: null,
      touch: false,
      pixelRatio: () => 1,
      reducedMotion: () => false,
      pageHidden: () => false,
      resetLevelVisuals: () => {},
      resetRibbonState: () => {
        resets++;
      },
      ribbonCanvas: () => asFxCanvas(ribbons),
    });
    clearRibbons();
    assert.equal(resets, 1);
    assert.deepEqual([ribbons.width, ribbons.height], [1, 1]);
    assert.deepEqual(ribbons.context.calls[ribbons.context.calls.length - 1], ["clearRect", 0, 0, 300, 150]);
  });
});

test("clearing leaves a canvas alone while nothing was drawn on it since it was sized or cleared", () => {
  const layer = setup();
  const clears = () => layer.context.calls.filter((call) => call[0] === "clearRect").length;
  resizeFxCanvas();
  clearEffects();
  assert.equal(clears(), 0, "sized to the window and never drawn on: nothing to clear (the page's hide handler)");
  burstParticles(0, 0, 1, { colors: ["#ffffff"], life: [3, 3] });
  layer.frames.run(1016);
  const drawn = clears();
  clearEffects();
  assert.equal(clears(), drawn + 1, "drawn on: cleared");
  clearEffects();
  assert.equal(clears(), drawn + 1, "cleared already");
  drawSpark(1, 1, 2, "#ffffff", 1, false);
  clearEffects();
  assert.equal(clears(), drawn + 2, "a spark of a flight is drawn outside the loop's own drawing: cleared");
});
