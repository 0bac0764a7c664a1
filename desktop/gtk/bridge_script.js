// The page's side of the desktop bridge, run at document start in the top
// frame of our own pages (embedded into the shell at build time).
//
// window.kindredShell.invoke(command, args) posts one message to the shell and
// answers with the command's result, or rejects with one plain text.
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
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kindredShell;
  if (!handler || window.top !== window || "kindredShell" in window) return;
  const post = handler.postMessage.bind(handler);
  const invoke = (command, args = {}) =>
    Promise.resolve()
      .then(() => post({ command: String(command), args }))
      .catch((error) => {
        throw error && typeof error.message === "string" ? error.message : String(error);
      });
  Object.defineProperty(window, "kindredShell", {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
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
    invoke("open_url", { url }).catch((reason) => {
      console.error("The link " + url + " was not opened: " + reason);
    });
  });
})();
