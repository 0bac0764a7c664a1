// The clock, output and timing loop shared by the page benchmarks, which run
// in Node and in JavaScriptCore (jsc_run supplies `print` and `monotonicNow`),
// and a few also in the desktop shell's web view as a probe.
// Not a benchmark itself: run.sh runs only the *_bench.ts files.

declare const print: ((line: string) => void) | undefined;
declare const monotonicNow: (() => number) | undefined;

/** The desktop shell's test report channel, when the benchmark runs as a probe in its web view (bench/translate_shell.sh). */
const shellReport = (
  globalThis as { webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } } }
).webkit?.messageHandlers?.testReport;

/** Writes one line of output. */
export const write =
  typeof print === "function"
    ? print
    : shellReport
      ? (line: string) => shellReport.postMessage(line)
      : (line: string) => console.log(line);
/** Milliseconds on a monotonic clock. */
export const now = typeof monotonicNow === "function" ? monotonicNow : () => performance.now();
/** The engine the benchmark runs in, the first word of every figure: the bare JavaScriptCore, the shell's web view, or Node. */
export const engine = typeof print === "function" ? "jsc" : shellReport ? "webkit" : "node";

/** How `measure` reports: ns per operation to one decimal, or µs to three. */
const units = {
  ns: { perMs: 1e6, digits: 1 },
  µs: { perMs: 1e3, digits: 3 },
} as const;

export interface MeasureOptions {
  /** The unit of the figure; ns unless told. */
  unit?: keyof typeof units;
  /** Decimals of the figure; the unit's own unless told. */
  digits?: number;
  /** Operations in the first round; 1000 unless told. */
  firstOps?: number;
  /** The round at which to report even under 300 ms; 1e9 unless told. */
  maxOps?: number;
}

/**
 * Runs body(n) with growing n, from `firstOps`, until it takes 300 ms or n
 * reaches `maxOps`; reports the time per operation in `unit`.
 */
export function measure(name: string, body: (n: number) => void, options: MeasureOptions = {}): void {
  const unit = options.unit ?? "ns";
  const { perMs } = units[unit];
  const digits = options.digits ?? units[unit].digits;
  const maxOps = options.maxOps ?? 1e9;
  let n = options.firstOps ?? 1000;
  for (;;) {
    const start = now();
    body(n);
    const ms = now() - start;
    if (ms >= 300 || n >= maxOps) {
      write(`${engine} ${name}: ${((ms * perMs) / n).toFixed(digits)} ${unit}/op (${n} ops)`);
      return;
    }
    n *= ms < 30 ? 10 : 2;
  }
}
