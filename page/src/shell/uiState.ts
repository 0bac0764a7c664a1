// Page-wide interface state that several areas read. Each value has named
// writers (see the setters); readers import the live binding.

/** Keys of the five screens. */
export type ScreenKey = "home" | "result" | "binder" | "market" | "trophy";

/** Where the card on the result screen came from. */
export type CardSource = "home" | "batch" | "binder" | "gift";

/** The least the shell needs of a shown card; the card view holds the full record. */
export interface ShownCard {
  readonly id: number;
}

export let currentScreen: ScreenKey = "home";
export let shownCard: ShownCard | null = null;
export let shownCardSource: CardSource = "home";
export let openingBusy = false;
export let favoritesOnly = false;
export let binderTierFilter: number | null = null;
export let binderPage = 0;
/**
 * Packs already counted in `gameState.packs` but still flying to the tray
 * from a chest: the tray and the pile count show the count minus these.
 */
export const reservedPacks = new Map<string, number>();
/** The batch opening's loop runs. */
export let batchActive = false;
/** True from a chest tap until the last pack has landed or the flights are cancelled. */
export let chestsCollecting = false;
/** An export or import runs. */
let transferBusy = false;
/** An element as the state reads it: whether it is still on the page. */
interface OnPage {
  readonly isConnected: boolean;
}

/** While it is on the page, an import's sheet shows (its rows are made, its commit runs). */
let importSheet: OnPage | null = null;

/** Written only by showScreen. */
export function setCurrentScreen(key: ScreenKey): void {
  currentScreen = key;
}

/** Written by showCard. */
export function setShownCard(card: ShownCard, source: CardSource): void {
  shownCard = card;
  shownCardSource = source;
}

/** Written by the tear and the pack opening. */
export function setOpeningBusy(busy: boolean): void {
  openingBusy = busy;
}

/** Written by the binder's controls. */
export function setBinderView(view: { favoritesOnly?: boolean; tierFilter?: number | null; page?: number }): void {
  if (view.favoritesOnly !== undefined) favoritesOnly = view.favoritesOnly;
  if (view.tierFilter !== undefined) binderTierFilter = view.tierFilter;
  if (view.page !== undefined) binderPage = view.page;
}

/** Written by the batch loop. */
export function setBatchActive(active: boolean): void {
  batchActive = active;
}

/** Written by the chests' collecting switch. */
export function setChestsCollectingFlag(on: boolean): void {
  chestsCollecting = on;
}

/** Written by the save transfer: an export or import starts or ends. */
export function setTransferBusy(busy: boolean): void {
  transferBusy = busy;
}

/** Written by the save transfer: the import's sheet, held while it stays on the page. */
export function setImportSheet(sheet: OnPage | null): void {
  importSheet = sheet;
}

/** Whether an export or import has the page: running, or an import's sheet showing or committing. */
export function transferHoldsPage(): boolean {
  return transferBusy || importSheet?.isConnected === true;
}

/** The initial values, set by the start-up (a reload starts from these too). */
export function resetInterfaceState(): void {
  currentScreen = "home";
  shownCard = null;
  shownCardSource = "home";
  openingBusy = false;
  favoritesOnly = false;
  binderTierFilter = null;
  binderPage = 0;
  reservedPacks.clear();
  batchActive = false;
  chestsCollecting = false;
  transferBusy = false;
  importSheet = null;
}
