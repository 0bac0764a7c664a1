// Reads a Chromium trace (Playwright's browser.startTracing) for the page's
// long main-thread tasks: for every task of 50 ms or more (or the length
// asked for) its length and processor time, the page's own marks inside it,
// the longest trace events within it (compile, parse, script evaluation,
// style, layout) and the functions the V8 sampling profiler found in it
// (inclusive and self), and, when asked, how much of it named groups of
// functions took; the same profile between two of the page's marks; and the
// longest task by processor time. The one report of every trace tool of the
// benchmarks (start-up, transfer, binder); a page bundled without renaming
// gives the source's own names. A tool for finding work to slice, not a figure.

/** The trace categories the long-task report reads. */
export const traceCategories = [
  "toplevel",
  "devtools.timeline",
  "disabled-by-default-devtools.timeline",
  "v8",
  "v8.execute",
  "disabled-by-default-v8.cpu_profiler",
  "blink.user_timing",
];

/** The categories of a start-up trace: the report's, with script compiles and resource loading. */
export const startupTraceCategories = [...traceCategories, "disabled-by-default-v8.compile", "loading"];

/** The trace category that holds the main thread's tasks with their processor times. */
export const taskCategories = ["toplevel"];

/** Default length of a long task, in µs. */
const longTask = 50_000;

export interface TraceEvent {
  name: string;
  cat: string;
  ph: string;
  ts: number;
  dur?: number;
  /** Processor time of the thread inside the event, in µs. */
  tdur?: number;
  pid: number;
  tid: number;
  id?: string;
  args?: { name?: string; data?: Record<string, unknown> };
}
interface ProfileNode {
  id: number;
  parent?: number;
  callFrame: { functionName: string; url: string; lineNumber: number };
}

/** A name and the pattern of the profile's function names it covers. */
export type FunctionGroup = readonly [string, RegExp];

/** "pid:tid" of every renderer main thread in the trace. */
export function mainThreads(events: TraceEvent[]): Set<string> {
  return new Set(
    events
      .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
      .map((e) => e.pid + ":" + e.tid),
  );
}

/** The page's marks ("vessaryn:..."), by name, at their trace time. */
export function pageMarks(events: TraceEvent[]): TraceEvent[] {
  return events.filter((e) => e.cat.includes("blink.user_timing") && e.name.startsWith("vessaryn:"));
}

/** The main-thread tasks of at least `minimum` µs, outermost only, without the profiler's own start. */
export function longTasks(events: TraceEvent[], minimum = longTask): TraceEvent[] {
  const mains = mainThreads(events);
  const taskName = events.some((e) => e.name === "ThreadControllerImpl::RunTask")
    ? "ThreadControllerImpl::RunTask"
    : "RunTask";
  const profilerStarts = events.filter((e) => e.name === "CpuProfiler::StartProfiling");
  return events.filter(
    (e) =>
      mains.has(e.pid + ":" + e.tid) &&
      e.ph === "X" &&
      e.name === taskName &&
      (e.dur ?? 0) >= minimum &&
      !profilerStarts.some((p) => p.ts >= e.ts && p.ts < e.ts + e.dur! && (p.dur ?? 0) > e.dur! / 2),
  );
}

/**
 * Prints the long tasks of one traced step: those of `minimum` µs or more.
 * With `groups`, each task also says how much of it each group took.
 */
export function reportLongTasks(
  label: string,
  trace: { traceEvents: TraceEvent[] },
  groups: readonly FunctionGroup[] = [],
  minimum = longTask,
): void {
  const events = trace.traceEvents;
  const mains = mainThreads(events);
  const onMain = (e: TraceEvent) => mains.has(e.pid + ":" + e.tid);
  const tasks = longTasks(events, minimum);
  const marks = pageMarks(events);
  const samples = profileSamples(events);
  console.log(`\n${label}: ${tasks.length} main-thread tasks of ${minimum / 1000} ms or more`);
  for (const task of tasks) {
    const end = task.ts + task.dur!;
    const cpu = (task.tdur ?? task.dur!) / 1000;
    console.log(`- task of ${(task.dur! / 1000).toFixed(0)} ms, ${cpu.toFixed(0)} ms of processor time`);
    const inside = marks
      .filter((m) => m.ts >= task.ts && m.ts <= end)
      .map((m) => `${m.name.slice(9)} @${((m.ts - task.ts) / 1000).toFixed(0)}`);
    if (inside.length > 0) console.log("  marks: " + inside.join(", "));
    const children = events.filter(
      (e) => onMain(e) && e.ph === "X" && e.ts >= task.ts && e.ts < end && (e.dur ?? 0) >= 5000 && e !== task,
    );
    const top = new Map<string, number>();
    for (const child of children) {
      const data = child.args?.data ?? {};
      const what =
        child.name +
        (data.functionName ? " " + data.functionName : data.url ? " " + String(data.url).split("/").pop() : "");
      top.set(what, Math.max(top.get(what) ?? 0, child.dur!));
    }
    console.log(
      "  events: " +
        [...top]
          .sort((a, b) => b[1] - a[1])
          .slice(0, 12)
          .map(([what, dur]) => `${what} ${(dur / 1000).toFixed(0)}`)
          .join("; "),
    );
    const profile = profileBetween(samples, task.ts, end);
    if (profile.total === 0) continue;
    console.log(profileText(profile, 22));
    const work = groups
      .map(([what, pattern]) => {
        const most = Math.max(0, ...[...profile.inclusive].filter(([name]) => pattern.test(name)).map(([, n]) => n));
        return [what, most] as const;
      })
      .filter(([, n]) => n > 0);
    if (work.length > 0) {
      console.log(
        "  of it: " +
          work
            .map(
              ([what, n]) => `${what} ${share(n, profile.total)} (~${((cpu * n) / profile.total) | 0} ms of processor time)`,
            )
            .join("; "),
      );
    }
  }
}

/** Prints where the time went between two of the page's marks. */
export function reportBetweenMarks(events: TraceEvent[], from: string, to: string): void {
  const marks = pageMarks(events);
  const start = marks.find((m) => m.name === "vessaryn:" + from)?.ts;
  const end = marks.find((m) => m.name === "vessaryn:" + to)?.ts;
  if (start === undefined || end === undefined) return;
  console.log(`\nfrom "${from}" to "${to}": ${((end - start) / 1000).toFixed(1)} ms`);
  const profile = profileBetween(profileSamples(events), start, end);
  if (profile.total > 0) console.log(profileText(profile, 30));
}

/**
 * The main thread's longest task of a trace by processor time (the thread's
 * own time inside it, which a loaded machine stretches far less than the
 * wall time), with its wall time; in ms.
 */
export function longestTaskTime(trace: { traceEvents: TraceEvent[] }): { cpu: number; wall: number } {
  const events = trace.traceEvents;
  const mains = mainThreads(events);
  let cpu = 0;
  let wall = 0;
  for (const e of events) {
    if (e.ph !== "X" || (e.name !== "ThreadControllerImpl::RunTask" && e.name !== "RunTask")) continue;
    if (!mains.has(e.pid + ":" + e.tid) || (e.tdur ?? 0) <= cpu) continue;
    cpu = e.tdur!;
    wall = e.dur ?? 0;
  }
  return { cpu: cpu / 1000, wall: wall / 1000 };
}

/** The V8 sampling profiler's samples in the trace, with their call tree and a name for each node. */
interface Samples {
  samples: { ts: number; node: string }[];
  nodes: Map<string, ProfileNode>;
  nameOf(node: ProfileNode): string;
}

function profileSamples(events: TraceEvent[]): Samples {
  // Samples of the sampling profiler on the main threads: [time, node id, profile id].
  const nodes = new Map<string, ProfileNode>();
  const samples: { ts: number; node: string }[] = [];
  const starts = new Map<string, number>();
  const clock = new Map<string, number>();
  for (const e of events) {
    if (e.name === "Profile" && e.id !== undefined) starts.set(e.pid + e.id, Number(e.args?.data?.startTime ?? e.ts));
  }
  for (const e of events) {
    if (e.name !== "ProfileChunk" || e.id === undefined) continue;
    const key = e.pid + e.id;
    const data = e.args?.data as { cpuProfile?: { nodes?: ProfileNode[]; samples?: number[] }; timeDeltas?: number[] };
    for (const node of data.cpuProfile?.nodes ?? []) nodes.set(key + "/" + node.id, node);
    let t = clock.get(key) ?? starts.get(key) ?? e.ts;
    const ids = data.cpuProfile?.samples ?? [];
    const deltas = data.timeDeltas ?? [];
    for (let i = 0; i < ids.length; i++) {
      t += deltas[i] ?? 0;
      samples.push({ ts: t, node: key + "/" + ids[i] });
    }
    clock.set(key, t);
  }
  const nameOf = (node: ProfileNode) => {
    const frame = node.callFrame;
    const file = (frame.url ?? "").split("/").pop() ?? "";
    return `${frame.functionName || "(anonymous)"} ${file}:${frame.lineNumber + 1}`;
  };
  return { samples, nodes, nameOf };
}

/** Samples of each function, inclusive and self, from `from` to `to` (trace µs), of `total`. */
interface Profile {
  total: number;
  inclusive: Map<string, number>;
  self: Map<string, number>;
}

function profileBetween({ samples, nodes, nameOf }: Samples, from: number, to: number): Profile {
  const inclusive = new Map<string, number>();
  const self = new Map<string, number>();
  let total = 0;
  for (const sample of samples) {
    if (sample.ts < from || sample.ts > to) continue;
    total++;
    let node = nodes.get(sample.node);
    if (node === undefined) continue;
    self.set(nameOf(node), (self.get(nameOf(node)) ?? 0) + 1);
    const seen = new Set<string>();
    const prefix = sample.node.slice(0, sample.node.lastIndexOf("/") + 1);
    while (node !== undefined) {
      const name = nameOf(node);
      if (!seen.has(name)) {
        seen.add(name);
        inclusive.set(name, (inclusive.get(name) ?? 0) + 1);
      }
      node = node.parent === undefined ? undefined : nodes.get(prefix + node.parent);
    }
  }
  return { total, inclusive, self };
}

const share = (n: number, total: number) => ((100 * n) / Math.max(1, total)).toFixed(0) + "%";

/** The profile as lines: the `rows` functions with the most samples inclusive, and up to 12 by self time. */
function profileText({ total, inclusive, self }: Profile, rows: number): string {
  const list = (map: Map<string, number>, n: number) =>
    [...map]
      .filter(([name]) => !name.startsWith("(root)") && !name.startsWith("(program)"))
      .sort((a, b) => b[1] - a[1])
      .slice(0, n)
      .map(([name, k]) => `    ${share(k, total).padStart(4)}  ${name}`)
      .join("\n");
  return `  ${total} samples; inclusive:\n${list(inclusive, rows)}\n  self:\n${list(self, Math.min(rows, 12))}`;
}
