// Work that only matters while the page is on screen, started once it is.

/** What `whenShown` reads of the document. */
export interface ShownDocument {
  readonly visibilityState: DocumentVisibilityState;
  addEventListener(type: "visibilitychange", listener: () => void): void;
  removeEventListener(type: "visibilitychange", listener: () => void): void;
}

/**
 * Runs `run` at once when the page is shown, otherwise the first time it is
 * shown again; never more than once. A hidden page is one whose window is
 * minimised or closing: work started there only delays what the page still
 * has to finish (the close waits for the last save, whose completion the
 * page's thread must deliver).
 */
export function whenShown(doc: ShownDocument, run: () => void): void {
  if (doc.visibilityState !== "hidden") {
    run();
    return;
  }
  const shown = () => {
    if (doc.visibilityState === "hidden") return;
    doc.removeEventListener("visibilitychange", shown);
    run();
  };
  doc.addEventListener("visibilitychange", shown);
}
