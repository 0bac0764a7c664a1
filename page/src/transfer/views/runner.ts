// Export and import from the About sheet: one transfer at a time with a
// cancel button and a guard against changes of the progress, the save form
// chosen by size, the text moved through the desktop shell's save-file
// commands or, in a browser, a download and the file picker, an import
// confirmed on its own sheet and committed by rewriting the whole stored save
// and reloading the page. Every status and error is set as text.

import { prepareImportedRows } from "../../binder/views/binder";
import { commitImport } from "../../game/importing";
import { html } from "../../lib/html";
import { type SlicePacer, timedPacer } from "../../lib/slices";
import { byId, focusQuietly } from "../../lib/views/dom";
import { setImportSheet, setTransferBusy, transferHoldsPage } from "../../shell/uiState";
import { openDialog } from "../../shell/views/dialog";
import { dialogElement } from "../../shell/views/screens";
import { type GameState, gameState } from "../../state/gameState";
import { localSave, maxJsonSaveBytes, PersistenceError } from "../../state/persistence";
import { fileProblemTexts, shellFailureKind, storageProblemTexts } from "../../state/problemTexts";
import { utf8Length } from "../crc";
import { exportDialogWords, importDialogWords } from "../dialogWords";
import {
  chunkedSaveRecords,
  downloadName,
  magicLine,
  maxPieceUnits,
  type ReportCall,
  singleSaveFileOrNull,
} from "../format";
import { readChunkedSave, type ShellInvoke, saveTextSource } from "../reader";
import { refuse, shellFileTexts, TransferError, transferTexts } from "../texts";
import { type ImportResult, readJsonSave } from "../validate";

/** The shell's command call, found once when the transfer is installed; null in a browser. */
let shellInvoke: ShellInvoke | null = null;
let transferBusy = false;

/** How often a held page looks again whether the transfer still holds it (an import's sheet goes without a word). */
const holdRecheckMs = 250;
let holdTimer: ReturnType<typeof setTimeout> | null = null;

/**
 * Marks the page as held (`html.transfer-holds`) while the transfer holds it:
 * the page's own animations beneath the sheet stand still and the backdrop is
 * a plain tint. A blurred backdrop is blurred again at every change of the
 * page (each frame of those animations, each status text), which took
 * several processor cores from the transfer where the web view renders in
 * software.
 */
function syncPageHold(): void {
  if (typeof document === "undefined") return;
  const held = transferHoldsPage();
  document.documentElement.classList.toggle("transfer-holds", held);
  if (holdTimer !== null) clearTimeout(holdTimer);
  holdTimer = held ? setTimeout(syncPageHold, holdRecheckMs) : null;
}

/** The accepted types of the save picker. */
export const savePickerTypes = ".json,.cards,application/json";

/** Finds the shell's command bridge among the window's globals (null in an ordinary browser). */
export function findShellBridge(): ShellInvoke | null {
  const shell = (globalThis as { kindredShell?: { invoke?: unknown } }).kindredShell;
  if (shell === undefined || shell === null || typeof shell.invoke !== "function") return null;
  const invoke = shell.invoke as ShellInvoke;
  return (command, args) => invoke(command, args);
}

/**
 * Shows a status in the About sheet's status line, when one is shown. Each
 * sentence of a status of several is a text of its own, translated on its own.
 * A refusal or failure (`error`) is drawn as the page's other refusals are;
 * any other status, a done export or a progress line, quietly.
 */
export function setTransferStatus(text: string | readonly string[], error = false): void {
  if (typeof document === "undefined") return;
  const status = document.getElementById("saveTransferStatus");
  if (status === null) return;
  status.classList.toggle("transfer-error", error);
  if (typeof text === "string") {
    status.textContent = text;
    return;
  }
  // A blank between sentences, as languages written with blanks need.
  status.replaceChildren(
    ...text.flatMap((sentence, i) => {
      const span = Object.assign(document.createElement("span"), { textContent: sentence });
      return i === 0 ? [span] : [" ", span];
    }),
  );
}

const chineseText = /[\u4e00-\u9fff]/;

/**
 * The sentences of a failure, each one the game words in every language. The
 * shell's rejections: an operating-system failure by its kind (a full disk, a
 * folder chosen as the file), never the system's own English; of the shell's
 * fixed texts, those that tell the player something they can act on, as the
 * game words them; the rest (a closed session, a call refused) the generic
 * text. The game's own refusals as they are; anything else the generic text.
 */
export function transferErrorParts(error: unknown): string[] {
  if (typeof error === "string") {
    const kind = shellFailureKind(error);
    const sentence = kind === undefined ? undefined : fileProblemTexts[kind];
    if (sentence !== undefined) return [transferTexts.fileTrouble, sentence];
    if ((shellFileTexts as readonly string[]).includes(error)) return [error];
    return [transferTexts.fileFailed];
  }
  if (error instanceof PersistenceError && error.cause === "disk-full") {
    return [error.message, storageProblemTexts["disk-full"]];
  }
  if (error instanceof TransferError) return [error.message];
  // The card codecs and the persistence refuse with the game's own Chinese texts.
  if (error instanceof Error && chineseText.test(error.message)) return [error.message];
  return [transferTexts.fileFailed];
}

/** The text of a failure: its sentences one after another. */
export function transferErrorText(error: unknown): string {
  return transferErrorParts(error).join("");
}

/** Shows why a transfer failed; the player's own cancel is said quietly, as no failure. */
export function showTransferError(error: unknown): void {
  const parts = transferErrorParts(error);
  if (parts[0] === transferTexts.fileFailed || parts[0] === transferTexts.fileTrouble) {
    console.error("Save transfer failed", error);
  }
  setTransferStatus(parts, parts[0] !== transferTexts.cancelled);
}

/** The summary line of a progress on the import sheet. */
export function transferSummary(progress: { keys: { length: number }; draws: number; level: { lv: number } }): string {
  return progress.keys.length + " 张收藏，已开 " + progress.draws + " 包，等级 " + progress.level.lv;
}

type TransferTask = (report: ReportCall) => Promise<ImportResult | undefined>;

/** What the report call of one transfer watches. */
export interface TransferGuard {
  /** The progress's change serial when the transfer started. */
  serial: number;
  changeSerial(): number;
  /** The player cancelled, or the sheet that started the transfer is gone or closed. */
  stopped(): boolean;
}

/**
 * A progress text is shown at most this often: each one is a new frame of
 * the page to lay out, paint and composite, and in the desktop shell under a
 * software renderer those frames took more of the processors than the
 * transfer's own work.
 */
export const progressTextMs = 250;

/**
 * The report call of one transfer: refuses once the transfer was stopped or
 * the progress changed since it started (a save request raises the serial),
 * and shows a given progress text (the first at once, then at most one every
 * `progressTextMs`; the texts in between are dropped, as the next one
 * replaces them anyway).
 */
export function transferReport(
  guard: TransferGuard,
  show: (text: string) => void = setTransferStatus,
  now: () => number = () => performance.now(),
): ReportCall {
  let shownAt = Number.NEGATIVE_INFINITY;
  return (text) => {
    if (guard.stopped()) refuse(transferTexts.cancelled);
    if (guard.changeSerial() !== guard.serial) refuse(transferTexts.changed);
    if (text === undefined) return;
    const time = now();
    if (time - shownAt < progressTextMs) return;
    shownAt = time;
    show(text);
  };
}

/** Runs one export or import; a second one asked for meanwhile is ignored. */
export async function runTransfer(task: TransferTask): Promise<void> {
  if (transferBusy) return;
  transferBusy = true;
  setTransferBusy(true);
  setTransferBusy(true);
  syncPageHold();
  const serial = localSave.changeSerial;
  const importButton = byId<HTMLButtonElement>("saveImport");
  const exportButton = byId<HTMLButtonElement>("saveExport");
  importButton.disabled = true;
  exportButton.disabled = true;
  let cancelled = false;
  const cancel = document.createElement("button");
  cancel.type = "button";
  cancel.className = "claim save-cancel";
  cancel.textContent = transferTexts.cancelButton;
  cancel.addEventListener("click", () => {
    cancelled = true;
    cancel.disabled = true;
  });
  document.getElementById("saveTransferStatus")?.after(cancel);
  const report = transferReport({
    serial,
    changeSerial: () => localSave.changeSerial,
    stopped: () => cancelled || !importButton.isConnected || !dialogElement.open,
  });
  try {
    const result = await task(report);
    if (result) {
      report();
      confirmImport(result, serial);
    }
  } catch (error) {
    if (importButton.isConnected) showTransferError(error);
  } finally {
    cancel.remove();
    importButton.disabled = false;
    exportButton.disabled = false;
    transferBusy = false;
    setTransferBusy(false);
    setTransferBusy(false);
    syncPageHold();
  }
}

/** Exports the live progress: the single JSON file when it fits, else the chunked file. */
export async function exportSave(report: ReportCall, state: GameState = gameState): Promise<undefined> {
  // What shows after a failed read is a new player's state: saved over the player's real one by a later import,
  // such a file would lose their progress.
  if (localSave.progressUnread) refuse(transferTexts.exportUnread);
  const text = singleSaveFileOrNull(state);
  if (text === null) {
    await writeChunkedSave(report, state);
    return;
  }
  if (shellInvoke === null) {
    downloadSave(text, ".json", "application/json");
    return;
  }
  const written = await shellInvoke("export_save_json", { text, dialog: exportDialogWords(".json") });
  setTransferStatus(written === true ? transferTexts.exported : transferTexts.exportCancelled);
}

/**
 * The pieces a line is sent to the shell in: at most 87,381 UTF-16 units,
 * one less where a piece would end on the first half of a surrogate pair.
 */
export function* linePieces(line: string, limit: number = maxPieceUnits): Generator<string> {
  for (let start = 0; start < line.length; ) {
    let end = Math.min(line.length, start + limit);
    const last = line.charCodeAt(end - 1);
    if (end < line.length && last >= 0xd800 && last <= 0xdbff) end--;
    yield line.slice(start, end);
    start = end;
  }
}

/** A browser download's lines are gathered into a part of it once they hold this many UTF-16 units. */
export const downloadPartUnits = 2_097_152;

/**
 * How many writes the export keeps in flight: each piece is sent without
 * waiting for the answer to the one before, so the page makes the next piece
 * while the shell writes; the shell does its save-file work one call at a
 * time in the order of the calls, so the file grows in the order sent.
 */
export const writesInFlight = 4;

/**
 * The writes in flight of one export, oldest first. `send` waits for the
 * oldest while the window is full. Once a write has failed, `send` and
 * `drain` wait for every write sent and throw the failure of the earliest
 * failed one. Every write's answer is taken as it comes, so no rejection is
 * ever left unhandled.
 */
function writeWindow(size: number) {
  const pending: Promise<void>[] = [];
  let sent = 0;
  let failure: { index: number; error: unknown } | null = null;
  const settle = async () => {
    while (pending.length > 0) await pending.shift();
  };
  const stopOnFailure = async () => {
    if (failure === null) return;
    await settle();
    throw failure.error;
  };
  return {
    async send(write: () => Promise<unknown>): Promise<void> {
      await stopOnFailure();
      while (pending.length >= size) {
        await pending.shift();
        await stopOnFailure();
      }
      const index = sent++;
      pending.push(
        write().then(
          () => undefined,
          (error: unknown) => {
            if (failure === null || index < failure.index) failure = { index, error };
          },
        ),
      );
    },
    /** Waits for every write sent; the earliest failure, if one failed. */
    async drain(): Promise<void> {
      await settle();
      await stopOnFailure();
    },
    /** Waits for every write sent, whatever it answers. */
    settle,
  };
}

/** The export lets the page run once it has made lines for this long, by the page's clock. */
const exportSliceMs = 16;

/**
 * Writes the chunked file: through the shell's writer session, or as one
 * browser download. Between lines the page runs once a slice is over: of
 * `exportSliceMs` from the start of the writing, or of a test's own pacer.
 */
export async function writeChunkedSave(
  report: ReportCall,
  state: GameState = gameState,
  invoke: ShellInvoke | null = shellInvoke,
  inFlight: number = writesInFlight,
  pacer?: SlicePacer,
): Promise<void> {
  let handle: unknown = null;
  if (invoke !== null) {
    handle = await invoke("open_save_writer", { dialog: exportDialogWords(".cards") });
    if (handle === null || handle === undefined) {
      setTransferStatus(transferTexts.exportCancelled);
      return;
    }
  }
  // Without the shell the lines become one download. They are turned into
  // parts of it as they come, a few megabytes at a time: turning ten
  // megabytes of text into one whole at the end was the export's longest task.
  const kept: Blob[] = [];
  let waiting: string[] = [];
  let waitingUnits = 0;
  const keep = (line: string) => {
    waiting.push(line);
    waitingUnits += line.length;
    if (waitingUnits >= downloadPartUnits) {
      kept.push(new Blob(waiting));
      waiting = [];
      waitingUnits = 0;
    }
  };
  const writes = writeWindow(inFlight);
  let committed = false;
  try {
    const slices = pacer ?? timedPacer(exportSliceMs);
    for (const line of chunkedSaveRecords(state, report)) {
      report();
      if (invoke !== null) {
        for (const piece of linePieces(line))
          await writes.send(() => invoke("write_save_chunk", { handle, text: piece }));
      } else keep(line);
      if (slices.due()) await slices.pause();
    }
    if (invoke !== null) await writes.drain();
    // A cancel or a change during the last writes still stops the commit.
    report();
    if (invoke !== null) {
      await invoke("finish_save_file", { handle, commit: true });
      committed = true;
      setTransferStatus(transferTexts.exported);
    } else {
      if (waiting.length > 0) kept.push(new Blob(waiting));
      downloadSave(kept, ".cards", "application/octet-stream");
    }
  } finally {
    if (invoke !== null && !committed) {
      // The session is closed only after every write sent has answered.
      await writes.settle();
      try {
        await invoke("finish_save_file", { handle, commit: false });
      } catch {
        // The export has failed already; the shell drops its unfinished file either way.
      }
    }
  }
}

/** Hands a file to the browser as a download named with today's UTC date. */
export function downloadSave(content: string | BlobPart[], extension: ".json" | ".cards", type: string): void {
  const url = URL.createObjectURL(new Blob(typeof content === "string" ? [content] : content, { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = downloadName(extension);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 30_000);
  setTransferStatus(transferTexts.downloaded);
}

/** How often a transfer waiting for the shell's open looks whether the player cancelled. */
export const openCancelCheckMs = 100;

/**
 * The shell's open of a save file, ended by the player's cancel too: while the
 * dialog is up or the file is slow to open, the report call is asked every
 * `openCancelCheckMs` and its refusal ends the wait. A file that opens after
 * that is closed again at once.
 */
function openUnlessCancelled(invoke: ShellInvoke, report: ReportCall): Promise<unknown> {
  const opening = invoke("open_save_reader", { dialog: importDialogWords() });
  return new Promise((resolve, reject) => {
    let cancelled = false;
    const check = setInterval(() => {
      try {
        report();
      } catch (refusal) {
        cancelled = true;
        clearInterval(check);
        reject(refusal);
      }
    }, openCancelCheckMs);
    opening.then(
      (opened) => {
        clearInterval(check);
        if (!cancelled) return resolve(opened);
        if (opened !== null && opened !== undefined) {
          invoke("finish_save_file", { handle: String(opened), commit: false }).catch(() => undefined);
        }
      },
      (error: unknown) => {
        clearInterval(check);
        if (!cancelled) reject(error);
      },
    );
  });
}

/** Reads and checks a picked file, or a file chosen in the shell's open dialog; undefined when the player cancelled. */
export async function importSave(
  file: Blob | null,
  report: ReportCall,
  invoke: ShellInvoke | null = shellInvoke,
): Promise<ImportResult | undefined> {
  let handle: string | null = null;
  if (file === null) {
    const opened = invoke === null ? null : await openUnlessCancelled(invoke, report);
    if (opened === null || opened === undefined) {
      setTransferStatus(transferTexts.importCancelled);
      return undefined;
    }
    handle = String(opened);
  }
  const source = saveTextSource(file ?? { handle: handle!, invoke }, report);
  let outcome: ImportResult | undefined;
  let failure: unknown;
  let failed = false;
  try {
    outcome = await readSave(file, source, report);
  } catch (error) {
    failed = true;
    failure = error;
  }
  await source.return(undefined);
  if (handle !== null && invoke !== null) {
    try {
      await invoke("finish_save_file", { handle, commit: false });
    } catch (error) {
      if (!failed) {
        failed = true;
        failure = error;
      }
    }
  }
  if (failed) throw failure;
  return outcome;
}

/** Tells the two forms apart by their first line and reads the file in its form. */
async function readSave(file: Blob | null, source: AsyncGenerator<string, void>, report: ReportCall) {
  let gathered = "";
  while (gathered.length < magicLine.length) {
    const next = await source.next();
    if (next.done) break;
    gathered += next.value;
  }
  if (gathered.startsWith(magicLine)) {
    return readChunkedSave(gathered.slice(magicLine.length), { [Symbol.asyncIterator]: () => source }, report);
  }
  if (file !== null && file.size > maxJsonSaveBytes) refuse(transferTexts.jsonTooLarge);
  const parts = [gathered];
  let size = utf8Length(gathered);
  for (;;) {
    if (size > maxJsonSaveBytes) refuse(transferTexts.jsonTooLarge);
    const next = await source.next();
    if (next.done) break;
    parts.push(next.value);
    size += utf8Length(next.value);
  }
  return readJsonSave(parts.join(""), report);
}

/** The import sheet: both progresses side by side, "取消" back to About, "替换进度" commits and reloads. */
export function confirmImport(result: ImportResult, serial: number): void {
  openDialog(
    "导入存档",
    html`<div class="save-confirm">
<p id="saveCurrent" class="save-summary"></p>
<p id="saveIncoming" class="save-summary save-incoming"></p>
<p class="save-warning">继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。</p>
<p id="saveTransferStatus" role="status"></p>
<div class="share-actions"><button id="saveCancel" type="button" class="claim">取消</button><button id="saveReplace" type="button" class="claim">替换进度</button></div>
</div>`,
  );
  byId("saveCurrent").textContent = "当前进度：" + transferSummary(gameState);
  byId("saveIncoming").textContent = "文件进度：" + transferSummary(result.data);
  const cancel = byId<HTMLButtonElement>("saveCancel");
  const replace = byId<HTMLButtonElement>("saveReplace");
  // The binder's sort rows of the incoming cards are made while this sheet shows and stored with them.
  const rows = prepareImportedRows(result.data.keys, () => replace.isConnected);
  setImportSheet(replace);
  syncPageHold();
  cancel.addEventListener("click", () => byId("aboutButton").click());
  replace.addEventListener("click", async () => {
    if (localSave.changeSerial !== serial) {
      setTransferStatus(transferTexts.changed, true);
      return;
    }
    cancel.disabled = true;
    replace.disabled = true;
    try {
      await commitImport(result);
      await rows.store(() => setTransferStatus("正在整理图鉴…"));
      location.reload();
    } catch (error) {
      showTransferError(error);
      cancel.disabled = false;
      replace.disabled = false;
    }
  });
  focusQuietly(cancel);
}

/** Wires the About sheet's save controls; runs each time the sheet has just been built. */
function wireAboutSheet(): void {
  const picker = document.getElementById("savePicker") as HTMLInputElement | null;
  const exportButton = document.getElementById("saveExport");
  const importButton = document.getElementById("saveImport");
  if (picker === null || exportButton === null || importButton === null) return;
  picker.accept = savePickerTypes;
  exportButton.onclick = () => void runTransfer((report) => exportSave(report));
  importButton.onclick = () => {
    if (shellInvoke === null) {
      picker.value = "";
      picker.click();
    } else void runTransfer((report) => importSave(null, report));
  };
  picker.onchange = () => {
    const file = picker.files?.[0];
    if (file !== undefined) void runTransfer((report) => importSave(file, report));
  };
}

/**
 * The start-up step of the save transfer: finds the shell's bridge and wires
 * the save controls each time About opens (this listener follows the About
 * button's own, so the sheet is already built).
 */
export function installSaveTransfer(): void {
  shellInvoke = findShellBridge();
  byId("aboutButton").addEventListener("click", wireAboutSheet);
}
