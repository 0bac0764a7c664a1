// What the page shows when the start-up fails. (The ready marker and the
// first write of the stored progress are the persistence's last start-up step.)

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
