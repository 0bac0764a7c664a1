// Small text forms of the shell.

export { formatCount } from "../state/random";

/** The card serial: "NO. " and the card number padded to 11 digits. */
export function formatSerial(card: { readonly id: number }): string {
  return '<span class="serial">NO. ' + String(card.id).padStart(11, "0") + "</span>";
}
