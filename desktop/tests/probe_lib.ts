// The helpers the shell tests' probes share (desktop/tests/*_probe.ts). A
// probe is bundled with this file into one script (bundle_probe in
// shell_test_lib.sh) that the test shell injects into the page with --probe or
// --probe-at-start. It drives the page and reports back; the test script
// checks the lines the shell prints.

interface ShellWindow {
  webkit: { messageHandlers: { testReport: { postMessage(text: string): void } } };
}

/**
 * Sends one line to the test shell, which prints it on its stdout. The line "done" (or any line starting with it)
 * closes the window and ends the run; a probe reports "name=value" lines, which the test script looks for whole.
 */
export function report(text: string): void {
  (window as unknown as ShellWindow).webkit.messageHandlers.testReport.postMessage(text);
}

/**
 * Runs a probe's steps; when one throws, reports "error=<the error>" and then "done", so that a failure ends the
 * run at once with its cause in the output (the test scripts look for no "error=" line) instead of waiting for the
 * shell's own time limit. The steps report "done" themselves when they end well.
 */
export function runProbe(steps: () => Promise<void>): void {
  steps().catch((error: unknown) => {
    report("error=" + String(error));
    report("done");
  });
}

/** How long a wait lasts by default before it gives up: below the shells' --timeout, so a failure names its wait. */
export const patience = 90;

/** Resolves after `ms` milliseconds. Only for pacing (the time a person gets to take a picture), never for a check. */
export function pause(ms: number): Promise<void> {
  return new Promise((done) => setTimeout(done, ms));
}

/** Resolves in a task of its own (a zero-delay timer), after the tasks queued before it: an order, not a wait. */
export function nextTask(): Promise<void> {
  return new Promise((done) => setTimeout(done, 0));
}

/** Resolves once `count` animation frames have begun: what was changed before has been laid out and drawn. */
export async function frames(count = 2): Promise<void> {
  for (let i = 0; i < count; i++) await new Promise((done) => requestAnimationFrame(done));
}

/** What a truthy value of T can be. */
export type Truthy<T> = Exclude<T, false | 0 | "" | null | undefined>;

/**
 * Resolves with the first truthy value of `test` (which may be async), looking again every 20 ms. Rejects with
 * "gave up waiting for <what> (not within N s)" once `seconds` have passed.
 */
export async function until<T>(test: () => T | Promise<T>, what: string, seconds = patience): Promise<Truthy<T>> {
  const deadline = performance.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value as Truthy<T>;
    if (performance.now() >= deadline) throw new Error(`gave up waiting for ${what} (not within ${seconds} s)`);
    await pause(20);
  }
}

/**
 * Resolves with the value of the root element's data attribute `name` (its dataset name: "kindredReady" for
 * data-kindred-ready) once it is set and not empty: at once, or the moment the page sets it. Rejects naming `what`
 * after `seconds`.
 */
export function rootMark(name: string, what: string, seconds = patience): Promise<string> {
  const root = document.documentElement;
  return new Promise((resolve, reject) => {
    const look = () => {
      const value = root.dataset[name];
      if (!value) return;
      watch.disconnect();
      clearTimeout(timer);
      resolve(value);
    };
    const watch = new MutationObserver(look);
    const timer = setTimeout(() => {
      watch.disconnect();
      reject(new Error(`gave up waiting for ${what} (not within ${seconds} s)`));
    }, seconds * 1000);
    watch.observe(root, { attributes: true });
    look();
  });
}

/** Resolves the moment the game marks itself ready (its start-up has loaded the stored progress and shown it). */
export async function gameReady(seconds = patience): Promise<void> {
  const value = await rootMark("kindredReady", "the page to be ready", seconds);
  if (value !== "true") throw new Error("the page marked itself ready as " + value);
}

/** Resolves when the window event `name` arrives (one the test shell sends); rejects after `seconds`. */
export function windowEvent(name: string, seconds = patience): Promise<void> {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${name} within ${seconds} s`)), seconds * 1000);
    window.addEventListener(
      name,
      () => {
        clearTimeout(timer);
        resolve();
      },
      { once: true },
    );
  });
}

/** Where the game keeps its progress: the database, and the key of the head record in its "state" store. */
export const saveDatabase = "kindred-vault-pixel-2-compact";
export const saveHeadKey = "kindred-vault-pixel-2";

/** The head record of the stored progress, as far as the probes read it. */
export interface StoredHead {
  keyCount: number;
  raw: {
    draws: number;
    sound?: boolean;
    pending: { cards: string[] } | null;
    packs: Record<string, number>;
  };
}

/** The stored progress: its head and the chunks of its collection's keys. */
export interface StoredSave {
  head: StoredHead | undefined;
  chunks: ArrayBuffer[];
}

/**
 * Opens the database `name` as it is (an empty one where there is none); with `store`, at version 1, creating that
 * object store when the database is new.
 */
export function openDatabase(name: string, store?: string): Promise<IDBDatabase> {
  const request = store === undefined ? indexedDB.open(name) : indexedDB.open(name, 1);
  if (store !== undefined) request.onupgradeneeded = () => request.result.createObjectStore(store);
  return requested(request);
}

/** The result of a request, once it has succeeded. */
export function requested<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/**
 * Reads the stored progress in one transaction; with `chunks` false, the head alone. Nothing is stored (head
 * undefined) while the game's database or its store does not exist yet; a read never creates the database, so it
 * can run before the page's start-up has opened it.
 */
export async function storedSave(chunks = true): Promise<StoredSave> {
  const names = (await indexedDB.databases()).map((info) => info.name);
  if (!names.includes(saveDatabase)) return { head: undefined, chunks: [] };
  const db = await openDatabase(saveDatabase);
  try {
    if (!db.objectStoreNames.contains("state")) return { head: undefined, chunks: [] };
    const tx = db.transaction(chunks ? ["state", "keyChunks"] : ["state"], "readonly");
    const head = requested<StoredHead | undefined>(tx.objectStore("state").get(saveHeadKey));
    const keyChunks = chunks ? requested<ArrayBuffer[]>(tx.objectStore("keyChunks").getAll()) : [];
    return { head: await head, chunks: await keyChunks };
  } finally {
    db.close();
  }
}

/** The head of the stored progress, or undefined while nothing is stored. */
export async function storedHead(): Promise<StoredHead | undefined> {
  return (await storedSave(false)).head;
}
