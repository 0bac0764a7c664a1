// The export and import runs against a scripted stand-in for the shell's
// save-file commands: what the page sends, in which order, and how a cancel,
// a refusal of the shell or a cancelled dialog end a run.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { IDBFactory, MemoryStorage, openWindow, settle } from "../../../test-support/saveDoubles";
import { progressImage, startWith, storedProgress } from "../../../test-support/transferStates";
import { encodeBase64 } from "../../lib/base64";
import { timedPacer } from "../../lib/slices";
import { initModel } from "../../model";
import type { GameState } from "../../state/gameState";
import { localSave, PersistenceError, persistenceTexts } from "../../state/persistence";
import { chunkedSaveRecords, type ReportCall } from "../format";
import { saveTextSource } from "../reader";
import { TransferError, transferTexts } from "../texts";
import {
  exportSave,
  importSave,
  linePieces,
  transferErrorParts,
  transferErrorText,
  transferReport,
  writeChunkedSave,
  writesInFlight,
} from "./runner";

before(() => initModel());

interface Call {
  command: string;
  args: Record<string, unknown>;
}

/** A shell whose commands answer from `answers` (a value or a function of the call); every call is kept. */
function fakeShell(answers: Record<string, unknown>) {
  const calls: Call[] = [];
  const invoke = async (command: string, args: Record<string, unknown> = {}) => {
    calls.push({ command, args });
    const answer = answers[command];
    return typeof answer === "function" ? answer(args, calls) : answer;
  };
  return { calls, invoke };
}

const noReport: ReportCall = () => {};

interface LateCall extends Call {
  /** How many earlier calls the shell had not answered yet when this one came. */
  unanswered: number;
}

/**
 * A shell that answers late and out of order: a call's answer (a value, or a
 * function of the arguments and the call's number among calls of its
 * command) waits for the page's next turn, and then the calls held so far are
 * answered newest first.
 */
function lateShell(answers: Record<string, unknown>) {
  const calls: LateCall[] = [];
  const counts = new Map<string, number>();
  let held: (() => void)[] = [];
  let unanswered = 0;
  let mostInFlight = 0;
  const release = () => {
    const now = held.reverse();
    held = [];
    for (const answer of now) answer();
  };
  const invoke = (command: string, args: Record<string, unknown> = {}) => {
    calls.push({ command, args, unanswered });
    mostInFlight = Math.max(mostInFlight, ++unanswered);
    const nth = counts.get(command) ?? 0;
    counts.set(command, nth + 1);
    if (held.length === 0) setImmediate(release);
    return new Promise((resolve, reject) => {
      held.push(() => {
        unanswered--;
        const answer = answers[command];
        try {
          resolve(typeof answer === "function" ? answer(args, nth) : answer);
        } catch (error) {
          reject(error);
        }
      });
    });
  };
  return {
    calls,
    invoke,
    unanswered: () => unanswered,
    mostInFlight: () => mostInFlight,
    /** The calls of one command. */
    of: (command: string) => calls.filter((call) => call.command === command),
  };
}

/** Runs `run` and gives its outcome ("no failure" or the failure's text) and the rejections left unhandled meanwhile. */
async function outcomeOf(run: () => Promise<unknown>): Promise<{ failure: string; unhandled: unknown[] }> {
  const unhandled: unknown[] = [];
  const note = (reason: unknown) => unhandled.push(reason);
  process.on("unhandledRejection", note);
  try {
    const failure = await failureOf(run());
    // A rejection counts as unhandled once the microtasks after it have run.
    await new Promise((resolve) => setImmediate(resolve));
    await new Promise((resolve) => setImmediate(resolve));
    return { failure, unhandled };
  } finally {
    process.off("unhandledRejection", note);
  }
}

/** Whether a piece of text cuts no surrogate pair at either end. */
function wholePairs(piece: string): boolean {
  const first = piece.charCodeAt(0);
  const last = piece.charCodeAt(piece.length - 1);
  return !(first >= 0xdc00 && first <= 0xdfff) && !(last >= 0xd800 && last <= 0xdbff);
}

async function failureOf(run: Promise<unknown>): Promise<string> {
  try {
    await run;
    return "no failure";
  } catch (error) {
    return error instanceof Error ? error.message : String(error);
  }
}

describe("what a failure says", () => {
  test("the shell's system errors become sentences by kind; its own texts and the game's pass; the rest is generic", () => {
    const cases: [string, unknown, string[]][] = [
      [
        "a folder chosen as the file",
        "写入存档失败：Is a directory (os error 21)",
        [transferTexts.fileTrouble, "所选的是一个文件夹，不是文件。"],
      ],
      [
        "a full disk",
        "写入存档失败：No space left on device (os error 28) at path /m/.tmp-vessaryn-a1b2c3",
        [transferTexts.fileTrouble, "磁盘已满。"],
      ],
      [
        "a full quota",
        "failed to persist temporary file: Disk quota exceeded (os error 122)",
        [transferTexts.fileTrouble, "磁盘已满。"],
      ],
      [
        "a read-only place",
        "Read-only file system (os error 30) at path /cd/.tmp-vessaryn-a1b2c3",
        [transferTexts.fileTrouble, "所选位置是只读的。"],
      ],
      ["no permission", "Permission denied (os error 13)", [transferTexts.fileTrouble, "没有访问所选位置的权限。"]],
      [
        "a missing file",
        "No such file or directory (os error 2)",
        [transferTexts.fileTrouble, "找不到所选的文件或文件夹。"],
      ],
      ["a name too long", "File name too long (os error 36)", [transferTexts.fileTrouble, "文件名太长。"]],
      [
        "a system error of no known kind, behind a Chinese lead",
        "写入存档失败：Input/output error (os error 5)",
        [transferTexts.fileFailed],
      ],
      [
        "a file the shell will not read",
        "所选的不是普通文件，无法作为存档读取。",
        ["所选的不是普通文件，无法作为存档读取。"],
      ],
      ["the shell's text of a closed session", "文件会话已关闭", [transferTexts.fileFailed]],
      ["the shell's English text", "too many temporary files exist", [transferTexts.fileFailed]],
      ["the game's refusal", new TransferError(transferTexts.checksum), [transferTexts.checksum]],
      [
        "a full disk under the import",
        new PersistenceError(persistenceTexts.databaseError, { cause: "disk-full" }),
        [persistenceTexts.databaseError, "磁盘已满。"],
      ],
      ["an engine error", new TypeError("x is undefined"), [transferTexts.fileFailed]],
    ];
    for (const [name, error, parts] of cases) assert.deepEqual(transferErrorParts(error), parts, name);
  });

  test("an export is refused while what shows is not the player's progress (the stored save was not read)", async () => {
    localSave.progressUnread = true;
    try {
      await assert.rejects(
        exportSave(() => {}),
        (error: unknown) => transferErrorText(error) === transferTexts.exportUnread,
      );
    } finally {
      localSave.progressUnread = false;
    }
  });
});

describe("pieces sent to the shell", () => {
  test("at most 87,381 units, never splitting a surrogate pair", () => {
    const high = "\ud840";
    const cases: [string, number[]][] = [
      ["a".repeat(87_380) + high + "\udc00", [87_380, 2]],
      ["a".repeat(87_381), [87_381]],
      ["a".repeat(87_382), [87_381, 1]],
      ["a".repeat(87_379) + "𠀀" + "b", [87_381, 1]],
      ["", []],
    ];
    for (const [line, lengths] of cases) {
      const pieces = [...linePieces(line)];
      assert.deepEqual(
        pieces.map((piece) => piece.length),
        lengths,
      );
      assert.equal(pieces.join(""), line);
    }
  });
});

describe("the report call of a transfer", () => {
  test("shows the first progress text at once, then at most one every 250 ms; it refuses a stop or a change whenever called", () => {
    let time = 1000;
    let serial = 1;
    let stopped = false;
    const shown: string[] = [];
    const report = transferReport(
      { serial: 1, changeSerial: () => serial, stopped: () => stopped },
      (text) => shown.push(text),
      () => time,
    );
    const steps: [number, string | undefined][] = [
      [0, "a"],
      [100, "b"],
      [249, undefined],
      [249, "c"],
      [250, "d"],
      [499, "e"],
      [500, "f"],
      [5000, "g"],
    ];
    for (const [at, text] of steps) {
      time = 1000 + at;
      report(text);
    }
    assert.deepEqual(shown, ["a", "d", "f", "g"]);
    const refusals: [() => void, string][] = [
      [
        () => {
          stopped = true;
        },
        transferTexts.cancelled,
      ],
      [
        () => {
          stopped = false;
          serial = 2;
        },
        transferTexts.changed,
      ],
    ];
    for (const [make, text] of refusals) {
      make();
      time += 1000;
      assert.throws(
        () => report("h"),
        (error: unknown) => transferErrorText(error) === text,
      );
      assert.throws(
        () => report(),
        (error: unknown) => transferErrorText(error) === text,
      );
    }
    assert.deepEqual(shown, ["a", "d", "f", "g"], "a refused call shows nothing");
  });
});

describe("the chunked export through the shell", () => {
  let state: GameState;
  before(() => {
    state = startWith(storedProgress(20_000, 5));
  });

  test("opens a writer, writes every line in order, and commits", async () => {
    const shell = fakeShell({ open_save_writer: "7" });
    await writeChunkedSave(noReport, state, shell.invoke);
    const commands = shell.calls.map((call) => call.command);
    assert.equal(commands[0], "open_save_writer");
    assert.deepEqual(shell.calls.at(-1), { command: "finish_save_file", args: { handle: "7", commit: true } });
    const writes = shell.calls.filter((call) => call.command === "write_save_chunk");
    assert.ok(writes.every((call) => call.args.handle === "7" && (call.args.text as string).length <= 87_381));
    const written = writes.map((call) => call.args.text).join("");
    const expected = [...chunkedSaveRecords(state, noReport)].join("");
    // Only the export time differs between two runs.
    const withoutTime = (text: string) => text.replace(/"exportedAt":"[^"]*"/, "").replace(/"checksum":"\w+"/, "");
    assert.equal(withoutTime(written), withoutTime(expected));
  });

  test("a cancel while writing drops the file: finish with commit false, and the cancel text", async () => {
    const shell = fakeShell({ open_save_writer: "3" });
    let reports = 0;
    const report: ReportCall = () => {
      if (++reports > 4) throw new Error(transferTexts.cancelled);
    };
    assert.equal(await failureOf(writeChunkedSave(report, state, shell.invoke)), transferTexts.cancelled);
    assert.deepEqual(shell.calls.at(-1), { command: "finish_save_file", args: { handle: "3", commit: false } });
    assert.equal(shell.calls.filter((call) => call.args.commit === true).length, 0);
  });

  test("a change of the progress while writing ends the export: its text in the status line, the file dropped", async () => {
    const page = await openWindow(new IDBFactory(), new MemoryStorage());
    await settle(page);
    const shown: string[] = [];
    const report = transferReport(
      { serial: page.save.changeSerial, changeSerial: () => page.save.changeSerial, stopped: () => false },
      (text) => shown.push(text),
    );
    let writes = 0;
    const shell = fakeShell({
      open_save_writer: "5",
      write_save_chunk: () => {
        // The game asks for a save (a timer's, say) while the first page of cards is written.
        if (++writes === 3) page.save.requestSave(page.state);
      },
    });
    let failure: unknown;
    await writeChunkedSave(report, state, shell.invoke).catch((error: unknown) => {
      failure = error;
    });
    assert.equal(transferErrorText(failure), transferTexts.changed, "the text the status line shows");
    assert.equal(writes, 3, "nothing is written after the change");
    assert.deepEqual(shown, ["正在导出卡片 0 / 20000"]);
    assert.deepEqual(shell.calls.at(-1), { command: "finish_save_file", args: { handle: "5", commit: false } });
    assert.equal(shell.calls.filter((call) => call.args.commit === true).length, 0);
  });

  test("a refused write ends the export with the shell's text; the failing close is ignored", async () => {
    const shell = fakeShell({
      open_save_writer: "4",
      write_save_chunk: () => Promise.reject("磁盘已满 (os error 28)"),
      finish_save_file: () => Promise.reject("文件会话已关闭"),
    });
    assert.equal(await failureOf(writeChunkedSave(noReport, state, shell.invoke)), "磁盘已满 (os error 28)");
    assert.deepEqual(shell.calls.at(-1)?.args, { handle: "4", commit: false });
  });

  test("a cancelled save dialog writes nothing", async () => {
    const shell = fakeShell({ open_save_writer: null });
    await writeChunkedSave(noReport, state, shell.invoke);
    assert.deepEqual(
      shell.calls.map((call) => call.command),
      ["open_save_writer"],
    );
  });
});

describe("the chunked export with writes in flight", () => {
  // Every card has a typed name, many of them beyond the BMP, so a page of
  // cards is one line of more than one piece.
  let state: GameState;
  let expected: string;
  before(() => {
    state = startWith(storedProgress(9000, 3, { nameOverrides: 1 }));
    expected = [...chunkedSaveRecords(state, noReport)].join("");
  });
  const withoutTime = (text: string) => text.replace(/"exportedAt":"[^"]*"/, "").replace(/"checksum":"\w+"/, "");
  // The export's slices by a page clock of the test's own, never the wall
  // clock: one that stands still never lets the page run between lines (so
  // the answers wait until the window is full); one whose slices are over at
  // once lets the page run after every line (and the shell answer all it holds).
  const stillClock = () => timedPacer(16, () => 0);
  const everyLine = () => timedPacer(0, () => 0);

  test("answers out of order: the pieces are sent in order, whole pairs, the window full, and committed after the last answer", async () => {
    const runs: [number, "still" | "every line"][] = [1, 2, 4, 8].flatMap((window) => [
      [window, "still"],
      [window, "every line"],
    ]);
    for (const [window, clock] of runs) {
      const shell = lateShell({ open_save_writer: "7", write_save_chunk: null, finish_save_file: null });
      const pacer = clock === "still" ? stillClock() : everyLine();
      const { failure, unhandled } = await outcomeOf(() =>
        writeChunkedSave(noReport, state, shell.invoke, window, pacer),
      );
      assert.deepEqual([failure, unhandled], ["no failure", []]);
      const pieces = shell.of("write_save_chunk").map((call) => call.args.text as string);
      assert.equal(withoutTime(pieces.join("")), withoutTime(expected), `window ${window}, clock ${clock}`);
      assert.ok(pieces.length > expected.split("\n").length, "some line goes in more than one piece");
      assert.ok(pieces.every(wholePairs));
      if (clock === "still") assert.equal(shell.mostInFlight(), window, "the window fills and is never passed");
      else assert.ok(shell.mostInFlight() <= window, "the window is never passed");
      assert.deepEqual(shell.calls.at(-1), {
        command: "finish_save_file",
        args: { handle: "7", commit: true },
        unanswered: 0,
      });
    }
  });

  const ends: [string, Record<string, unknown>, "cancel" | null, string][] = [
    [
      "the 5th write refused",
      { write_save_chunk: (_: unknown, nth: number) => (nth === 4 ? Promise.reject("磁盘已满 (os error 28)") : null) },
      null,
      "磁盘已满 (os error 28)",
    ],
    [
      "every write from the 5th on refused, answered newest first: the earliest refusal is shown",
      { write_save_chunk: (_: unknown, nth: number) => (nth >= 4 ? Promise.reject("write " + nth) : null) },
      null,
      "write 4",
    ],
    ["a cancel with writes in flight", { write_save_chunk: null }, "cancel", transferTexts.cancelled],
    [
      "a cancel while the writes in flight are refused",
      { write_save_chunk: () => Promise.reject("文件会话已关闭") },
      "cancel",
      transferTexts.cancelled,
    ],
  ];
  for (const [name, answers, stop, text] of ends) {
    test(`${name}: every write answered before the file is dropped, nothing committed, nothing unhandled`, async () => {
      const shell = lateShell({ open_save_writer: "3", finish_save_file: null, ...answers });
      let inFlightAtCancel = 0;
      let reports = 0;
      const report: ReportCall = () => {
        if (stop === "cancel" && ++reports > 4) {
          inFlightAtCancel = shell.unanswered();
          throw new Error(transferTexts.cancelled);
        }
      };
      const { failure, unhandled } = await outcomeOf(() =>
        writeChunkedSave(report, state, shell.invoke, writesInFlight, stillClock()),
      );
      assert.equal(failure, text);
      assert.deepEqual(unhandled, []);
      if (stop === "cancel") assert.ok(inFlightAtCancel > 0, "writes were in flight at the cancel");
      else assert.ok(shell.of("write_save_chunk").length <= 5 + 3, "at most a window of writes after the refused one");
      assert.deepEqual(shell.calls.at(-1), {
        command: "finish_save_file",
        args: { handle: "3", commit: false },
        unanswered: 0,
      });
      assert.equal(shell.of("finish_save_file").length, 1);
    });
  }
});

describe("the import through the shell", () => {
  /** A shell that reads `bytes` back in base64 chunks of 262,144 bytes. */
  function readerShell(bytes: Uint8Array, extra: Record<string, unknown> = {}) {
    let at = 0;
    return fakeShell({
      open_save_reader: "9",
      read_save_chunk: () => {
        const chunk = bytes.subarray(at, at + 262_144);
        at += chunk.length;
        return encodeBase64(chunk);
      },
      finish_save_file: null,
      ...extra,
    });
  }

  test("reads a chunked file to its end and closes the session without committing", async () => {
    const state = startWith(storedProgress(9000, 8));
    const text = [...chunkedSaveRecords(state, noReport)].join("");
    const shell = readerShell(new TextEncoder().encode(text));
    const reports: string[] = [];
    const result = await importSave(null, (status) => void (status && reports.push(status)), shell.invoke);
    assert.deepEqual(progressImage(result!.data), progressImage(state));
    assert.deepEqual(reports.slice(0, 3), [
      "正在读取卡片 4,096 / 9,000",
      "正在读取卡片 8,192 / 9,000",
      "正在读取卡片 9,000 / 9,000",
    ]);
    assert.deepEqual(shell.calls.at(-1), { command: "finish_save_file", args: { handle: "9", commit: false } });
  });

  const failures: [string, Record<string, unknown>, string][] = [
    ["a chunk over 349,528 characters", { read_save_chunk: "A".repeat(349_532) }, transferTexts.chunkTooLarge],
    ["a chunk that is not base64", { read_save_chunk: "not base64!" }, transferTexts.chunkNotBase64],
    [
      "a refused close after a refused file: the file's refusal is shown",
      { finish_save_file: () => Promise.reject("文件会话已关闭") },
      transferTexts.notASave,
    ],
  ];
  for (const [name, answers, text] of failures) {
    test(name, async () => {
      const shell = readerShell(new TextEncoder().encode(JSON.stringify({})), answers);
      const failure = await failureOf(importSave(null, noReport, shell.invoke));
      assert.equal(failure, text);
      assert.ok(shell.calls.some((call) => call.command === "finish_save_file" && call.args.commit === false));
    });
  }

  test("a cancel while the shell is still opening the file ends the import, and the late file is closed", async () => {
    let opened: (handle: string) => void = () => {};
    const shell = fakeShell({
      open_save_reader: () => new Promise((resolve) => (opened = resolve)),
      finish_save_file: null,
    });
    let cancelled = false;
    const report: ReportCall = () => {
      if (cancelled) throw new TransferError(transferTexts.cancelled);
    };
    const importing = failureOf(importSave(null, report, shell.invoke));
    cancelled = true;
    assert.equal(await importing, transferTexts.cancelled);
    assert.deepEqual(
      shell.calls.map((call) => call.command),
      ["open_save_reader"],
    );
    opened("4");
    await new Promise((done) => setTimeout(done, 0));
    assert.deepEqual(shell.calls.at(-1), { command: "finish_save_file", args: { handle: "4", commit: false } });
  });

  test("a refused close alone fails an otherwise good import", async () => {
    const state = startWith(storedProgress(3, 8));
    const text = [...chunkedSaveRecords(state, noReport)].join("");
    const shell = readerShell(new TextEncoder().encode(text), {
      finish_save_file: () => Promise.reject("文件会话已关闭"),
    });
    assert.equal(await failureOf(importSave(null, noReport, shell.invoke)), "文件会话已关闭");
  });

  test("a JSON text from the shell is refused once it passes 64 MiB, without reading on", async () => {
    const chunk = encodeBase64(new Uint8Array(262_144).fill(32));
    let reads = 0;
    const shell = fakeShell({
      open_save_reader: "2",
      read_save_chunk: () => (++reads > 1000 ? "" : chunk),
      finish_save_file: null,
    });
    assert.equal(await failureOf(importSave(null, noReport, shell.invoke)), transferTexts.jsonTooLarge);
    // 257 chunks pass 64 MiB; the 258th was asked for ahead, before the 257th was counted.
    assert.equal(reads, 258);
  });

  /** A late shell (answers on the page's next turn) that reads `bytes` back in base64 chunks of 262,144 bytes. */
  function lateReader(bytes: Uint8Array, extra: Record<string, unknown> = {}) {
    return lateShell({
      open_save_reader: "9",
      read_save_chunk: (_: unknown, nth: number) => encodeBase64(bytes.subarray(nth * 262_144, (nth + 1) * 262_144)),
      finish_save_file: null,
      ...extra,
    });
  }

  test("reads one chunk ahead: the next is asked for before the current one is handed on, and the file arrives whole", async () => {
    // Every card named: four pages of cards make a file of two chunks.
    const state = startWith(storedProgress(12_000, 8, { nameOverrides: 1 }));
    const bytes = new TextEncoder().encode([...chunkedSaveRecords(state, noReport)].join(""));
    assert.ok(bytes.length > 262_144);
    const ahead = lateReader(bytes);
    const source = saveTextSource({ handle: "9", invoke: ahead.invoke }, noReport);
    const first = new TextDecoder().decode(bytes.subarray(0, 262_144), { stream: true });
    assert.ok((await source.next()).value === first, "the first chunk, decoded");
    assert.equal(ahead.of("read_save_chunk").length, 2);
    await source.return(undefined);
    assert.equal(ahead.unanswered(), 0, "the read ahead was waited for");

    const shell = lateReader(bytes);
    const result = await importSave(null, noReport, shell.invoke);
    assert.deepEqual(progressImage(result!.data), progressImage(state));
    assert.equal(shell.mostInFlight(), 1, "one read at a time");
    assert.equal(shell.of("read_save_chunk").length, Math.ceil(bytes.length / 262_144) + 1, "no read after the end");
    assert.deepEqual(shell.calls.at(-1), {
      command: "finish_save_file",
      args: { handle: "9", commit: false },
      unanswered: 0,
    });
  });

  // Four chunks of blanks: a JSON text until its end.
  const blanks = () => new Uint8Array(800_000).fill(32);
  const notUtf8 = () => new Uint8Array(600_000).fill(0xff);
  const refused = (nth: number) => (_: unknown, at: number) =>
    at === nth ? Promise.reject("读取失败 (os error 5)") : null;
  const stops: [string, () => Uint8Array, Record<string, unknown>, number, string][] = [
    ["a failing 3rd read", blanks, { read_save_chunk: refused(2) }, 0, "读取失败 (os error 5)"],
    ["bytes that are not UTF-8", notUtf8, {}, 0, transferTexts.badUtf8],
    [
      "bytes that are not UTF-8, while the read ahead fails",
      notUtf8,
      { read_save_chunk: refused(1) },
      0,
      transferTexts.badUtf8,
    ],
    ["a cancel", blanks, {}, 3, transferTexts.cancelled],
    ["a cancel while the read ahead fails", blanks, { read_save_chunk: refused(1) }, 1, transferTexts.cancelled],
    [
      "the end of a single JSON file",
      () => new TextEncoder().encode(JSON.stringify({})),
      {},
      0,
      transferTexts.notASave,
    ],
  ];
  for (const [name, file, answers, cancelAt, text] of stops) {
    test(`the reading stops at ${name}: its text, and the session closed after the last read answered`, async () => {
      const bytes = file();
      const failing = answers.read_save_chunk as ((args: unknown, nth: number) => unknown) | undefined;
      const shell = lateReader(bytes, {
        read_save_chunk: (args: unknown, nth: number) =>
          failing?.(args, nth) ?? encodeBase64(bytes.subarray(nth * 262_144, (nth + 1) * 262_144)),
      });
      let reports = 0;
      const report: ReportCall = () => {
        if (cancelAt > 0 && ++reports > cancelAt) throw new Error(transferTexts.cancelled);
      };
      const { failure, unhandled } = await outcomeOf(() => importSave(null, report, shell.invoke));
      assert.equal(failure, text);
      assert.deepEqual(unhandled, []);
      assert.deepEqual(shell.calls.at(-1), {
        command: "finish_save_file",
        args: { handle: "9", commit: false },
        unanswered: 0,
      });
    });
  }

  test("a cancelled open dialog imports nothing", async () => {
    const shell = fakeShell({ open_save_reader: null });
    assert.equal(await importSave(null, noReport, shell.invoke), undefined);
    assert.deepEqual(
      shell.calls.map((call) => call.command),
      ["open_save_reader"],
    );
  });

  test("a cancel while reading ends the import at the next piece and still closes the session", async () => {
    const state = startWith(storedProgress(9000, 8));
    const shell = readerShell(new TextEncoder().encode([...chunkedSaveRecords(state, noReport)].join("")));
    let reports = 0;
    const report: ReportCall = () => {
      if (++reports > 3) throw new Error(transferTexts.cancelled);
    };
    assert.equal(await failureOf(importSave(null, report, shell.invoke)), transferTexts.cancelled);
    assert.deepEqual(shell.calls.at(-1)?.args, { handle: "9", commit: false });
  });
});
