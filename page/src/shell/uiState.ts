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
}
