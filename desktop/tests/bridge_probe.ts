// Probe for the bridge's end-to-end test. It drives the save-file commands
// through window.kindredShell and reports each outcome as "name=value". It
// runs across one reload of the page, remembering its phase in sessionStorage.
import { report, runProbe, windowEvent } from "./probe_lib";

interface Shell {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

const shell = (window as unknown as { kindredShell: Shell }).kindredShell;
const outcome = (promise: Promise<unknown>) =>
  promise.then(
    (value) => "ok:" + JSON.stringify(value),
    (error) => "rejected:" + typeof error + ":" + error,
  );

runProbe(async () => {
  const phase = sessionStorage.getItem("bridge-probe") ?? "first";
  if (phase === "first") {
    report("frozen=" + (Object.isFrozen(shell) && !Object.getOwnPropertyDescriptor(window, "kindredShell")?.writable));
    report("import=" + (await outcome(shell.invoke("import_save_json", { text: "{}" }))));
    report("unknown=" + (await outcome(shell.invoke("nope"))));
    report("missing=" + (await outcome(shell.invoke("read_save_chunk"))));

    // A chunked write, published by the commit.
    const handle = await shell.invoke("open_save_writer");
    report("writer=" + handle);
    const line = "VESSAROON3\n" + "存档".repeat(100000) + "\n";
    for (let i = 0; i < line.length; i += 87381) {
      await shell.invoke("write_save_chunk", { handle, text: line.slice(i, i + 87381) });
    }
    // A navigation that is refused never commits, so the session lives on.
    const refused = windowEvent("kindredtest-refused");
    location.href = "https://example.org/elsewhere";
    await refused;
    report("after-refused-navigation=" + (await outcome(shell.invoke("write_save_chunk", { handle, text: "" }))));
    report("commit=" + (await outcome(shell.invoke("finish_save_file", { handle, commit: true }))));

    // Read it back.
    const reader = await shell.invoke("open_save_reader");
    let bytes = "";
    for (;;) {
      const chunk = (await shell.invoke("read_save_chunk", { handle: reader })) as string;
      if (chunk === "") break;
      bytes += atob(chunk);
    }
    const text = new TextDecoder().decode(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
    report("roundtrip=" + (text === line));
    report("finish-reader=" + (await outcome(shell.invoke("finish_save_file", { handle: reader, commit: false }))));

    // An outside link that is not one of the maker's neither opens nor
    // navigates: the click goes to the link opener, which refuses it (the
    // bridge's own world logs that on its console; the page's call after it
    // is answered after it).
    const link = document.createElement("a");
    link.href = "https://example.org/unlisted";
    link.target = "_blank";
    link.textContent = "unlisted";
    document.body.append(link);
    link.click();
    await outcome(shell.invoke("nope"));
    report("link-refused=" + (await outcome(shell.invoke("open_url", { url: link.href }))));
    report("after-link=" + location.href);

    // A write left open when the page reloads.
    const pending = await shell.invoke("open_save_writer");
    await shell.invoke("write_save_chunk", { handle: pending, text: "half a save" });
    report("pending=" + pending);
    sessionStorage.setItem("bridge-probe", "second:" + pending);
    location.reload();
    return;
  }
  const pending = phase.split(":")[1];
  report("stale=" + (await outcome(shell.invoke("write_save_chunk", { handle: pending, text: "more" }))));
  report("done");
});
