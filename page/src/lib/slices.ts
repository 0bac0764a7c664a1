// Work done in slices between the page's other tasks: the page's next task,
// a pacer that ends a slice once it has run its time, and steps (generators
// that yield between their parts) run to their end at once.

/**
 * Runs `run` as the page's next task: a message to itself where there are
 * message channels, which a browser runs as soon as it is free (a chain of
 * 0 ms timers waits 4 ms a link, and a page in a background tab has its
 * chained timers slowed to one a second; its messages are not), else a
 * zero-delay timer.
 */
export function nextTask(run: () => void): void {
  if (typeof MessageChannel !== "function") {
    setTimeout(run, 0);
    return;
  }
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    channel.port1.close();
    run();
  };
  channel.port2.postMessage(null);
}

/**
 * Runs `run` when the page is next idle: an idle callback where the browser
 * has them (after the frame's work, when nothing else waits), else a timer
 * of `fallbackMs`. For work done ahead that no one waits for yet.
 */
export function whenIdle(run: () => void, fallbackMs = 50): void {
  const scope = globalThis as { requestIdleCallback?: (callback: () => void) => number };
  if (typeof scope.requestIdleCallback === "function") scope.requestIdleCallback(run);
  else setTimeout(run, fallbackMs);
}

/** Resolves in the page's next task (`nextTask`): what was running so far ends its task. */
export function nextTurn(): Promise<void> {
  return new Promise((resolve) => nextTask(resolve));
}

/**
 * Lets the page run between slices of long work: `due()` tells whether the
 * current slice has run its time, `pause()` ends it.
 */
export interface SlicePacer {
  due(): boolean;
  pause(): Promise<void>;
}

/** Slices of `sliceMs` by the page's clock, each ended by giving the page its next task. */
export function timedPacer(sliceMs: number, now: () => number = () => performance.now()): SlicePacer {
  let sliceStart = now();
  return {
    due: () => now() - sliceStart >= sliceMs,
    pause: async () => {
      await nextTurn();
      sliceStart = now();
    },
  };
}

/** Runs steps to their end at once; their result. */
export function finishSteps<T>(steps: Generator<void, T>): T {
  for (;;) {
    const next = steps.next();
    if (next.done) return next.value;
  }
}
