// A scripted random source for the draw's tests: the given values first, in
// order, then a seeded stream, so that a test fixes the draws it cares about
// and the rest stays repeatable from run to run.

import { replaceChance, type UnitSource } from "../src/draw/chance";
import { seededRandom } from "../src/lib/random";

export interface ScriptedSource extends UnitSource {
  /** Values still waiting in the script. */
  pending(): number;
  /** Appends values to the script. */
  push(...values: number[]): void;
  /** Draws taken so far. */
  taken(): number;
}

export function scriptedSource(values: readonly number[] = [], seed = 1): ScriptedSource {
  const script = [...values];
  const after = seededRandom(seed, 0x5eed);
  let count = 0;
  const source = (() => {
    count++;
    return script.length > 0 ? script.shift()! : after();
  }) as ScriptedSource;
  source.pending = () => script.length;
  source.push = (...more) => {
    script.push(...more);
  };
  source.taken = () => count;
  return source;
}

/** Installs scripted ordinary and secure sources for the draw; returns them. */
export function scriptDraw(
  ordinary: readonly number[] = [],
  seed = 1,
): { ordinary: ScriptedSource; secure: ScriptedSource } {
  const sources = { ordinary: scriptedSource(ordinary, seed), secure: scriptedSource([], seed + 7919) };
  replaceChance(sources);
  return sources;
}

export function unscriptDraw(): void {
  replaceChance(null);
}
