// The author's letter to returning players: shown once in the Chinese
// interface, then reachable from its own dock button. Its state lives in
// local storage so that every window of the page agrees on it.

import { currentLanguage } from "../../i18n/records";
import { byId } from "../../lib/views/dom";
import { storageFlags } from "../../state/storageFlags";
import { reducedMotionQuery } from "./motion";
import { dialogElement, sharedDockElement } from "./screens";

export const authorNoteKey = "kindred-author-note-2026-12-03";

export interface NoteStart {
  returning: boolean;
  seen: boolean;
  /** "visited" when nothing was stored yet, so the next start counts as returning. */
  store: "visited" | null;
}

/** Where the note stands at start-up, from the stored value and whether a stored progress loaded. */
export function noteStart(stored: string | null, hadStoredState: boolean): NoteStart {
  return {
    returning: hadStoredState || stored === "visited",
    seen: stored === "seen",
    store: stored === null ? "visited" : null,
  };
}

export interface NoteSituation {
  language: string;
  returning: boolean;
  seen: boolean;
  noteOpen: boolean;
  pageVisible: boolean;
  dialogOpen: boolean;
  levelDialogShown: boolean;
}

/** The dock button shows only in Chinese, after the note was seen, while it is closed. */
export function noteButtonShown(s: Pick<NoteSituation, "language" | "seen" | "noteOpen">): boolean {
  return s.language === "zh" && s.seen && !s.noteOpen;
}

/** The note opens by itself only when nothing else holds the player's attention. */
export function noteDue(s: NoteSituation): boolean {
  return (
    s.language === "zh" &&
    s.returning &&
    !s.seen &&
    s.pageVisible &&
    !s.dialogOpen &&
    !s.levelDialogShown &&
    !s.noteOpen
  );
}

function readStored(): string | null {
  try {
    return localStorage.getItem(authorNoteKey);
  } catch {
    return null;
  }
}

function store(value: string): void {
  try {
    localStorage.setItem(authorNoteKey, value);
  } catch {
    // Without storage the note still counts as seen for this page's life.
  }
}

let returning = false;
let seen = false;
let flight: Animation | null = null;

/** Installs the note's logic and checks once whether it is due. */
export function setupAuthorNote(): void {
  const note = byId<HTMLDialogElement>("authorNote");
  const button = byId<HTMLButtonElement>("authorNoteButton");
  const start = noteStart(readStored(), storageFlags.hadStoredState);
  returning = start.returning;
  seen = start.seen;
  if (start.store) store(start.store);

  const applyButtonRule = (): void => {
    button.hidden = !noteButtonShown({ language: currentLanguage, seen, noteOpen: note.open });
  };

  const open = (): void => {
    flight?.cancel();
    flight = null;
    note.showModal();
    note.scrollTop = 0;
    seen = true;
    store("seen");
    applyButtonRule();
  };

  const check = (): void => {
    if (readStored() === "seen") seen = true;
    if (currentLanguage !== "zh" && note.open) note.close();
    applyButtonRule();
    const due = noteDue({
      language: currentLanguage,
      returning,
      seen,
      noteOpen: note.open,
      pageVisible: document.visibilityState === "visible",
      dialogOpen: dialogElement.open,
      levelDialogShown: !byId("levelDialog").hidden,
    });
    if (due) open();
  };

  const closeWithFlight = (): void => {
    const mark = note.querySelector(".author-note-mark")?.getBoundingClientRect();
    note.close();
    applyButtonRule();
    if (button.hidden || sharedDockElement.hidden) return;
    button.focus({ preventScroll: true });
    if (!mark || reducedMotionQuery.matches || typeof button.animate !== "function") return;
    const place = button.getBoundingClientRect();
    const dx = mark.left + mark.width / 2 - (place.left + place.width / 2);
    const dy = mark.top + mark.height / 2 - (place.top + place.height / 2);
    flight = button.animate(
      [
        { transform: `translate(${dx}px, ${dy}px) rotate(-16deg) scale(1.3)` },
        { offset: 0.62, transform: `translate(${0.38 * dx}px, ${0.58 * dy - 12}px) rotate(11deg) scale(1.08)` },
        { transform: "translate(0, 0) rotate(0) scale(1)" },
      ],
      { duration: 570, easing: "cubic-bezier(.26,.65,.25,1)" },
    );
  };

  button.addEventListener("click", () => {
    if (currentLanguage === "zh" && !note.open) open();
  });
  byId("authorNoteClose").addEventListener("click", closeWithFlight);
  note.addEventListener("cancel", (event) => {
    event.preventDefault();
    closeWithFlight();
  });
  document.addEventListener("langchange", check);
  document.addEventListener("visibilitychange", check);
  window.addEventListener("pageshow", (event) => {
    if (!event.persisted) return;
    returning = true;
    check();
  });
  window.addEventListener("storage", (event) => {
    if (event.key === authorNoteKey) check();
  });
  check();
}
