import assert from "node:assert/strict";
import { test } from "node:test";
import { type ShownDocument, whenShown } from "./whenShown";

/** A document whose visibility the test sets, dispatching "visibilitychange" as a browser does. */
function fakeDocument(initial: DocumentVisibilityState) {
  const listeners = new Set<() => void>();
  const doc = {
    visibilityState: initial,
    addEventListener: (_: "visibilitychange", listener: () => void) => void listeners.add(listener),
    removeEventListener: (_: "visibilitychange", listener: () => void) => void listeners.delete(listener),
  };
  const setVisibility = (state: DocumentVisibilityState) => {
    doc.visibilityState = state;
    for (const listener of [...listeners]) listener();
  };
  return { doc: doc as ShownDocument, setVisibility, listeners };
}

test("work for the shown page runs at once on a shown page and waits on a hidden one", () => {
  const cases: [string, DocumentVisibilityState[], number][] = [
    ["shown from the start", [], 1],
    ["hidden, then shown", ["visible"], 1],
    ["hidden, hidden again, then shown", ["hidden", "visible"], 1],
    ["hidden and never shown (a closing window)", [], 0],
    ["shown, hidden and shown again: once only", ["hidden", "visible"], 1],
  ];
  for (const [name, changes, runs] of cases) {
    const initial = name.startsWith("shown") ? "visible" : "hidden";
    const { doc, setVisibility, listeners } = fakeDocument(initial);
    let ran = 0;
    whenShown(doc, () => void ran++);
    for (const state of changes) setVisibility(state);
    assert.equal(ran, runs, name);
    assert.equal(listeners.size, runs === 1 ? 0 : 1, `${name}: the listener is removed once it ran`);
  }
});
