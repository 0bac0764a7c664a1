// The end of the start-up, and what the page shows when the start-up fails.

/**
 * Marks the page ready (the root's `data-kindred-ready`). The stored
 * progress's first write joins this step once persistence exists; nothing
 * before this point writes it.
 */
export function finishStartup(): void {
  document.documentElement.dataset.kindredReady = "true";
}

export const startupFailureText = "游戏未能启动。已保存的进度没有改动，请重新打开游戏。";
export const startupFailureEnglish =
  "The game could not start. Your saved progress is unchanged; please reopen the game.";

/** A fixed notice over the page; it names no detail of the error. */
export function showStartupFailure(): void {
  if (document.getElementById("startupFailure")) return;
  const notice = document.createElement("div");
  notice.id = "startupFailure";
  notice.className = "startup-failure";
  notice.setAttribute("role", "alert");
  const chinese = document.createElement("p");
  chinese.textContent = startupFailureText;
  const english = document.createElement("p");
  english.lang = "en";
  english.textContent = startupFailureEnglish;
  notice.append(chinese, english);
  document.body.append(notice);
}
