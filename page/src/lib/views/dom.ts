// Element lookup shared by every view.

/** The page element with this id; a missing element is a broken page. */
export function byId<T extends HTMLElement = HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (!element) throw new Error("page element #" + id + " is missing");
  return element as T;
}

/** Focus without scrolling, skipping an element that left the document. */
export function focusQuietly(element: Element | null): void {
  if (element instanceof HTMLElement && element.isConnected) element.focus({ preventScroll: true });
}

/** True in the desktop shell, whose bridge script defines `kindredShell` before the page's scripts run. */
export function inDesktopShell(): boolean {
  return typeof window !== "undefined" && "kindredShell" in window;
}

/**
 * True where 3D transforms are drawn flat: the desktop shell marks the root element `data-flat3d` when the
 * machine's GL draws on the CPU and the page is painted without composed layers.
 */
export function drawsFlat3d(): boolean {
  return typeof document !== "undefined" && document.documentElement.hasAttribute("data-flat3d");
}
