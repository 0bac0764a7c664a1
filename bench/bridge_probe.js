// Bridge benchmark, run in the real shell: a 64 MiB single-file export, a
// 100 MB chunked write and read in the page's piece sizes (87,381 UTF-16 units
// per write, 262,144 bytes per read), each call awaited before the next, and
// 10 MB written with 1 to 8 writes in flight. Reports milliseconds.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const shell = window.kindredShell;
  try {
    // A valid JSON text of exactly 64 MiB: one string of filler.
    const big = '"' + "x".repeat(64 * 1024 * 1024 - 2) + '"';
    let start = performance.now();
    const written = await shell.invoke("export_save_json", { text: big });
    report(`export-64MiB-ms=${(performance.now() - start).toFixed(0)} written=${written}`);

    const piece = "0123456789abcdef".repeat(87381 / 16 + 1).slice(0, 87381);
    const total = 100 * 1000 * 1000;
    start = performance.now();
    const handle = await shell.invoke("open_save_writer");
    for (let sent = 0; sent < total; sent += piece.length) {
      await shell.invoke("write_save_chunk", { handle, text: piece });
    }
    await shell.invoke("finish_save_file", { handle, commit: true });
    const writeMs = performance.now() - start;
    report(`chunked-write-100MB-ms=${writeMs.toFixed(0)}`);

    start = performance.now();
    const reader = await shell.invoke("open_save_reader");
    let bytes = 0;
    for (;;) {
      const chunk = await shell.invoke("read_save_chunk", { handle: reader });
      if (chunk === "") break;
      bytes += atob(chunk).length;
    }
    await shell.invoke("finish_save_file", { handle: reader, commit: false });
    report(`chunked-read-100MB-ms=${(performance.now() - start).toFixed(0)} bytes=${bytes}`);

    // The export's writes with 1, 2, 4 and 8 sent before the oldest has
    // answered: 10 MB in pieces of 40,000 characters (a page of a million-card
    // export is one such line), twice each, interleaved.
    const line = piece.slice(0, 40000);
    for (const depth of [1, 2, 4, 8, 1, 2, 4, 8]) {
      start = performance.now();
      const writer = await shell.invoke("open_save_writer");
      const inFlight = [];
      for (let sent = 0; sent < 10 * 1000 * 1000; sent += line.length) {
        if (inFlight.length >= depth) await inFlight.shift();
        inFlight.push(shell.invoke("write_save_chunk", { handle: writer, text: line }));
      }
      await Promise.all(inFlight);
      await shell.invoke("finish_save_file", { handle: writer, commit: true });
      report(`chunked-write-10MB-in-flight-${depth}-ms=${(performance.now() - start).toFixed(0)}`);
    }
  } catch (error) {
    report("error=" + error);
  }
  report("done");
})();
