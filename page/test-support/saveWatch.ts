// Counts the page's save requests in a unit test: every `saveState()` reaches
// the page's one store through `localSave.requestSave`, which is wrapped here.
// The store itself still receives each request (before start-up has finished
// it stores nothing).

import { localSave, type SavableState } from "../src/state/persistence";

/** Calls `onSave` at each save request, before the store sees it; returns the function that unwraps it. */
export function watchSaves(onSave: (state: SavableState) => void): () => void {
  const own = Object.getOwnPropertyDescriptor(localSave, "requestSave");
  const requestSave = localSave.requestSave.bind(localSave);
  localSave.requestSave = (state) => {
    onSave(state);
    requestSave(state);
  };
  return () => {
    if (own) Object.defineProperty(localSave, "requestSave", own);
    else delete (localSave as { requestSave?: unknown }).requestSave;
  };
}
