// Small text forms of the shell.

/** The card serial: "NO. " and the card number padded to 11 digits. */
export function formatSerial(card: { readonly id: number }): string {
  return '<span class="serial">NO. ' + String(card.id).padStart(11, "0") + "</span>";
}

/**
 * The local calendar date as a four-digit year, two-digit month and two-digit
 * day joined by "-": the day of the trophy streaks and of the daily gift quota.
 */
export function formatLocalDate(date: Date = new Date()): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  return String(date.getFullYear()).padStart(4, "0") + "-" + pad(date.getMonth() + 1) + "-" + pad(date.getDate());
}
