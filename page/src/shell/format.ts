// Small text forms of the shell.

/** The card serial: "NO. " and the card number padded to 11 digits. */
export function formatSerial(card: { readonly id: number }): string {
  return '<span class="serial">NO. ' + String(card.id).padStart(11, "0") + "</span>";
}

/** Digits grouped by thousands with commas, as zh-CN shows counts ("1,234"). */
export function formatCount(n: number): string {
  const sign = n < 0 ? "-" : "";
  const digits = String(Math.trunc(Math.abs(n)));
  return sign + digits.replace(/\B(?=(\d{3})+(?!\d))/g, ",");
}
