// What the start page reports about where it runs: origin, secure context and
// which storage the browser or the desktop shell gives it.

export interface EnvironmentFacts {
  origin: string;
  secureContext: boolean;
  localStorage: boolean;
  indexedDB: boolean;
  shellBridge: boolean;
}

export function readEnvironment(win: Window): EnvironmentFacts {
  let localStorageOk = false;
  try {
    const probe = "kindred-probe";
    win.localStorage.setItem(probe, "1");
    localStorageOk = win.localStorage.getItem(probe) === "1";
    win.localStorage.removeItem(probe);
  } catch {
    localStorageOk = false;
  }
  return {
    origin: win.location.origin,
    secureContext: win.isSecureContext,
    localStorage: localStorageOk,
    indexedDB: typeof win.indexedDB !== "undefined" && win.indexedDB !== null,
    shellBridge: "kindredShell" in win,
  };
}

/** Rows (label, value) in the order the start page lists them. */
export function environmentRows(facts: EnvironmentFacts): [string, string][] {
  const yesNo = (value: boolean) => (value ? "可用" : "不可用");
  return [
    ["来源", facts.origin],
    ["安全上下文", facts.secureContext ? "是" : "否"],
    ["本地存储", yesNo(facts.localStorage)],
    ["IndexedDB", yesNo(facts.indexedDB)],
    ["桌面桥接", facts.shellBridge ? "已连接" : "浏览器模式"],
  ];
}
