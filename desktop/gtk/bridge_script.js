// The page's side of the desktop bridge, run at document start in the top
// frame of our own pages (embedded into the shell at build time). The shell
// runs it twice there:
//
// - in a script world of the bridge's own, which alone holds the shell's
//   message handler: no script of the page and nothing in a child frame can
//   reach the handler. This half checks each call's size, posts it with the
//   frame's own address, routes outside links, and answers the page;
// - in the page's world, where it defines window.kindredShell.
//
// window.kindredShell.invoke(command, args) hands one call to the bridge's
// world (as an event on the window, whose detail crosses between worlds as a
// copy) and answers with the command's result, or rejects with one plain text.
//
// A call larger than its command can ever take is refused before it is sent:
// the shell never copies or parses it.
//
// Link routing: a click on an outside link (http, https, mailto or tel) that
// would open a new window - target "_blank" on the link or on the page's
// <base>, or Ctrl or Shift held - goes to the shell's link opener, which opens
// only the maker's links, instead of the web view. So does a plain click on a
// mail or telephone link, which no window shows: the system's mail program
// opens it. Other clicks are left to the web view, which keeps every
// navigation inside our own pages.
(() => {
  "use strict";
  if (window.top !== window) return;
  const callEvent = "kindredshell-call";
  const answerEvent = "kindredshell-answer";
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kindredShell;

  // The most UTF-16 units a call's strings may hold: one unit is at least one
  // UTF-8 byte, so a call over this is over its command's limit in bytes too.
  const exportLimit = 67108864;
  const chunkLimit = 1048576;
  const otherLimit = 65536;
  const largest = { export_save_json: exportLimit, write_save_chunk: chunkLimit };
  const tooLarge = {
    export_save_json: "存档文件超过 64 MiB。",
    write_save_chunk: "单次写入超限",
  };

  const notJson = "invalid args: not representable as JSON";
  const plainKinds = new Set(["[object Object]", "[object Array]"]);

  // The refusal of a call larger than its command takes, or of arguments
  // that are not plain data (which could not cross between the worlds), or
  // null. Strings count by length; every other value, key and nesting step by
  // one unit more. The walk stops as soon as the limit is passed.
  const oversized = (command, args) => {
    const limit = Object.prototype.hasOwnProperty.call(largest, command) ? largest[command] : otherLimit;
    let size = command.length;
    const pending = [args];
    while (pending.length > 0 && size <= limit) {
      const value = pending.pop();
      size += 1;
      if (typeof value === "string") {
        size += value.length;
      } else if (typeof value === "function" || typeof value === "symbol" || typeof value === "bigint") {
        return notJson;
      } else if (value !== null && typeof value === "object") {
        if (!plainKinds.has(Object.prototype.toString.call(value))) return notJson;
        for (const key of Object.keys(value)) {
          size += key.length;
          pending.push(value[key]);
          if (size > limit) break;
        }
      }
    }
    if (size <= limit) return null;
    return Object.prototype.hasOwnProperty.call(tooLarge, command)
      ? tooLarge[command]
      : "invalid args for command `" + command + "`: larger than the command takes";
  };

  const textOf = (error) => (error && typeof error.message === "string" ? error.message : String(error));

  if (!handler) {
    // The page's world.
    if ("kindredShell" in window) return;
    let lastId = 0;
    const waiting = new Map();
    window.addEventListener(answerEvent, (event) => {
      const answer = event.detail;
      if (answer === null || typeof answer !== "object" || !waiting.has(answer.id)) return;
      const call = waiting.get(answer.id);
      waiting.delete(answer.id);
      if (answer.ok) call.resolve(answer.value);
      else call.reject(String(answer.error));
    });
    const invoke = (command, args = {}) =>
      new Promise((resolve, reject) => {
        const name = String(command);
        const refusal = oversized(name, args);
        if (refusal !== null) return reject(refusal);
        const id = ++lastId;
        waiting.set(id, { resolve, reject });
        try {
          window.dispatchEvent(new CustomEvent(callEvent, { detail: { id, command: name, args } }));
        } catch (error) {
          waiting.delete(id);
          reject(textOf(error));
        }
      });
    Object.defineProperty(window, "kindredShell", {
      value: Object.freeze({ invoke }),
      enumerable: false,
      configurable: false,
      writable: false,
    });
    return;
  }

  // The bridge's own world.
  const post = handler.postMessage.bind(handler);
  const send = (command, args) => {
    const refusal = oversized(command, args);
    if (refusal !== null) return Promise.reject(refusal);
    return Promise.resolve()
      .then(() => post({ command, args, page: location.href }))
      .catch((error) => {
        throw textOf(error);
      });
  };

  window.addEventListener(callEvent, (event) => {
    const call = event.detail;
    // A detail that could not be copied between the worlds arrives as null.
    if (call === null || typeof call !== "object" || typeof call.command !== "string") return;
    const answer = (reply) => window.dispatchEvent(new CustomEvent(answerEvent, { detail: reply }));
    send(call.command, call.args === undefined ? {} : call.args).then(
      (value) => answer({ id: call.id, ok: true, value }),
      (error) => answer({ id: call.id, ok: false, error: textOf(error) }),
    );
  });

  const outsideSchemes = new Set(["http:", "https:", "mailto:", "tel:"]);
  const handedOnSchemes = new Set(["mailto:", "tel:"]);

  // The address the link opener gets for this click, or null for a click the
  // web view handles itself.
  const outsideAddress = (event) => {
    if (event.button !== 0 || event.altKey || event.metaKey || event.defaultPrevented) return null;
    const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement && node.hasAttribute("href"));
    if (!link) return null;
    let scheme;
    try {
      scheme = new URL(link.href).protocol;
    } catch {
      return null;
    }
    if (handedOnSchemes.has(scheme)) return link.href;
    const base = document.querySelector("base[target]");
    const target = link.target || (base ? base.target : "");
    if (target !== "_blank" && !event.ctrlKey && !event.shiftKey) return null;
    return outsideSchemes.has(scheme) ? link.href : null;
  };

  window.addEventListener("click", (event) => {
    const url = outsideAddress(event);
    if (url === null) return;
    event.preventDefault();
    send("open_url", { url }).catch((reason) => {
      console.error("The link " + url + " was not opened: " + reason);
    });
  });
})();
