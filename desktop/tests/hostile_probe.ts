// Probe for the shell's test under faults and hostile input (hostile_e2e.sh),
// on the game's page with the game's script stopped. It reports each outcome
// as "name=value":
//   - the page files' headers, and two dozen fetches of the script at once;
//   - a message far larger than any command takes;
//   - a named pipe picked in the open dialog;
//   - a child frame that tries to reach the shell's handler;
//   - the web view's right-click menu on a link and on selected text;
//   - downloads: a file of another site, and blobs of our page that are and
//     are not the share picture.
import { report, runProbe, windowEvent } from "./probe_lib";

interface Shell {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}
interface Handlers {
  webkit?: { messageHandlers?: { kindredShell?: { postMessage(message: unknown): Promise<unknown> } } };
}

const shell = (window as unknown as { kindredShell: Shell }).kindredShell;
const outcome = (promise: Promise<unknown>) =>
  promise.then(
    (value) => "ok:" + JSON.stringify(value),
    (error) => "rejected:" + String(error),
  );

/** The detail of the next window event `name` that the test shell sends. */
function eventDetail(name: string): Promise<unknown> {
  return new Promise((resolve) =>
    window.addEventListener(name, (event) => resolve((event as CustomEvent).detail), { once: true }),
  );
}

/** The first of these window events to arrive, by name. */
function firstEvent(...names: string[]): Promise<string> {
  return Promise.race(names.map((name) => windowEvent(name).then(() => name)));
}

/** A box with fixed place and size on the page, for a right click at its middle. */
function placed<E extends HTMLElement>(element: E, top: number): E {
  element.style.cssText = `position:fixed;left:20px;top:${top}px;width:300px;height:40px;z-index:99999;background:#fff;font-size:20px`;
  document.body.append(element);
  return element;
}

async function headers(): Promise<void> {
  for (const [name, path] of [
    ["script", "game.min.js"],
    ["unknown", "no/such/page"],
  ]) {
    const response = await fetch(path!);
    await response.arrayBuffer();
    report(`${name}-type=${response.headers.get("content-type")}`);
    report(`${name}-nosniff=${response.headers.get("x-content-type-options")}`);
  }
}

async function parallelFetches(): Promise<void> {
  const lengths = await Promise.all(
    Array.from({ length: 24 }, (_, n) =>
      fetch(`game.min.js?copy=${n}`)
        .then((response) => response.arrayBuffer())
        .then((bytes) => bytes.byteLength),
    ),
  );
  report(`fetched=${lengths.length} alike=${lengths.every((length) => length === lengths[0] && length > 0)}`);
}

async function childFrame(): Promise<void> {
  report("page-handler=" + ((window as Handlers).webkit?.messageHandlers?.kindredShell ? "reachable" : "unreachable"));
  const frame = document.createElement("iframe");
  document.body.append(frame);
  const child = frame.contentWindow as (Window & Handlers) | null;
  const handler = child?.webkit?.messageHandlers?.kindredShell;
  report("frame-handler=" + (handler ? "reachable" : "unreachable"));
  if (handler) report("frame-post=" + (await outcome(handler.postMessage({ command: "open_save_writer", args: {} }))));
  report("frame-shell=" + (child !== null && "kindredShell" in child ? "defined" : "undefined"));
  frame.remove();
}

async function contextMenus(): Promise<void> {
  const link = placed(document.createElement("a"), 100);
  link.href = "https://example.org/setup.zip";
  link.textContent = "a linked file of another site";
  const linkMenu = eventDetail("kindredtest-context-menu");
  report("menu-at=170,120");
  report("menu-link=" + (await linkMenu));
  link.remove();

  const text = placed(document.createElement("p"), 200);
  text.textContent = "Selected words";
  const range = document.createRange();
  range.selectNodeContents(text);
  getSelection()?.removeAllRanges();
  getSelection()?.addRange(range);
  const textMenu = eventDetail("kindredtest-context-menu");
  report("menu-at=60,220");
  report("menu-selection=" + (await textMenu));
  text.remove();
}

async function downloads(): Promise<void> {
  const remote = firstEvent("kindredtest-download-refused", "kindredtest-downloaded");
  report("download-uri=https://example.org/setup.zip");
  report("remote-download=" + (await remote));

  const png = Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a);
  const blobs: [string, Blob, string][] = [
    ["desktop-file", new Blob(["[Desktop Entry]\nExec=true\n"], { type: "image/png" }), "evil.desktop"],
    ["text-as-picture", new Blob(["not a picture"], { type: "text/plain" }), "vessaryn-12.png"],
    ["share-picture", new Blob([png], { type: "image/png" }), "vessaryn-12.png"],
  ];
  for (const [name, blob, fileName] of blobs) {
    const answer = firstEvent("kindredtest-download-refused", "kindredtest-downloaded");
    const saved = eventDetail("kindredshell-saved");
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    const result = await answer;
    report(`${name}=${result}`);
    if (result === "kindredtest-downloaded") {
      const file = String((await saved) && ((await saved) as { file?: unknown }).file);
      report(`${name}-saved-as=${file.slice(file.lastIndexOf("/") + 1)}`);
    }
  }
}

runProbe(async () => {
  await headers();
  await parallelFetches();
  report("big=" + (await outcome(shell.invoke("write_save_chunk", { handle: "1", text: "x".repeat(100 << 20) }))));
  report("fifo=" + (await outcome(shell.invoke("open_save_reader"))));
  await childFrame();
  await contextMenus();
  await downloads();
  report("done");
});
