// Reads a Chromium trace for the long main-thread tasks in it: for every
// task of 50 ms or more its length, the page's own marks inside it, the
// trace events that took its time and the functions the V8 sampling profiler
// found in it (inclusive and self). Shared by the trace tools of the
// benchmarks; a page bundled without renaming gives the source's own names.

/** The trace categories the report needs. */
export const traceCategories = [
  "toplevel",
  "devtools.timeline",
  "disabled-by-default-devtools.timeline",
  "v8",
  "v8.execute",
  "disabled-by-default-v8.cpu_profiler",
  "blink.user_timing",
];

const longTask = 50_000; // µs

interface TraceEvent {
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

/**
 * Prints the long tasks of one traced step. With `groups` (a name and the
 * pattern of the profile's function names it covers), each task also says how
 * much of it each group took.
 */
export function reportLongTasks(
  label: string,
  trace: { traceEvents: TraceEvent[] },
  groups: readonly (readonly [string, RegExp])[] = [],
): void {
  const events = trace.traceEvents;
  const mains = new Set(
    events
      .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
      .map((e) => e.pid + ":" + e.tid),
  );
  const onMain = (e: TraceEvent) => mains.has(e.pid + ":" + e.tid);
  // The outermost task events (the profiler's own start-up is left out).
  const taskName = events.some((e) => e.name === "ThreadControllerImpl::RunTask") ? "ThreadControllerImpl::RunTask" : "RunTask";
  const profilerStarts = events.filter((e) => e.name === "CpuProfiler::StartProfiling");
  const tasks = events.filter(
    (e) =>
      onMain(e) &&
      e.ph === "X" &&
      e.name === taskName &&
      (e.dur ?? 0) >= longTask &&
      !profilerStarts.some((p) => p.ts >= e.ts && p.ts < e.ts + e.dur! && (p.dur ?? 0) > e.dur! / 2),
  );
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
  const marks = events.filter((e) => e.cat.includes("blink.user_timing") && e.name.startsWith("vessaryn:"));
  console.log(`\n${label}: ${tasks.length} main-thread tasks of 50 ms or more`);
  for (const task of tasks) {
    const end = task.ts + task.dur!;
    const cpu = (task.tdur ?? task.dur!) / 1000;
    console.log(`- task of ${(task.dur! / 1000).toFixed(0)} ms, ${cpu.toFixed(0)} ms of processor time`);
    const inside = marks.filter((m) => m.ts >= task.ts && m.ts <= end).map((m) => `${m.name.slice(9)} @${((m.ts - task.ts) / 1000).toFixed(0)}`);
    if (inside.length > 0) console.log("  marks: " + inside.join(", "));
    const children = events.filter(
      (e) => onMain(e) && e.ph === "X" && e.ts >= task.ts && e.ts < end && (e.dur ?? 0) >= 5000 && e !== task,
    );
    const top = new Map<string, number>();
    for (const child of children) {
      const data = child.args?.data ?? {};
      const what = child.name + (data.functionName ? " " + data.functionName : data.url ? " " + String(data.url).split("/").pop() : "");
      top.set(what, Math.max(top.get(what) ?? 0, child.dur!));
    }
    console.log(
      "  events: " +
        [...top]
          .sort((a, b) => b[1] - a[1])
          .slice(0, 10)
          .map(([what, dur]) => `${what} ${(dur / 1000).toFixed(0)}`)
          .join("; "),
    );
    const inclusive = new Map<string, number>();
    const self = new Map<string, number>();
    let total = 0;
    for (const sample of samples) {
      if (sample.ts < task.ts || sample.ts > end) continue;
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
    const share = (n: number) => ((100 * n) / Math.max(1, total)).toFixed(0) + "%";
    const list = (map: Map<string, number>, n: number) =>
      [...map]
        .filter(([name]) => !name.startsWith("(root)") && !name.startsWith("(program)"))
        .sort((a, b) => b[1] - a[1])
        .slice(0, n)
        .map(([name, k]) => `    ${share(k).padStart(4)}  ${name}`)
        .join("\n");
    console.log(`  ${total} samples; inclusive:\n${list(inclusive, 22)}\n  self:\n${list(self, 10)}`);
    const work = groups
      .map(([what, pattern]) => {
        const top = Math.max(0, ...[...inclusive].filter(([name]) => pattern.test(name)).map(([, n]) => n));
        return [what, top] as const;
      })
      .filter(([, n]) => n > 0);
    if (work.length > 0) {
      console.log(
        "  of it: " +
          work
            .map(([what, n]) => `${what} ${share(n)} (~${((cpu * n) / Math.max(1, total)) | 0} ms of processor time)`)
            .join("; "),
      );
    }
  }
}


/** The trace category that holds the main thread's tasks with their processor times. */
export const taskCategories = ["toplevel"];

/**
 * The main thread's longest task of a trace by processor time (the thread's
 * own time inside it, which a loaded machine stretches far less than the
 * wall time), with its wall time; in ms.
 */
export function longestTaskTime(trace: { traceEvents: TraceEvent[] }): { cpu: number; wall: number } {
  const events = trace.traceEvents;
  const mains = new Set(
    events
      .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
      .map((e) => e.pid + ":" + e.tid),
  );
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
