// The start-up step of sharing and gifts, in order: the game's gift actions
// connected, the codec's key table, the share button, the probe of an
// optional host bridge, the gift-quota lines in the translation tables, then
// the gift entry and dialog listeners.

import { giftQuotaAdditions } from "../../../data/i18n/giftQuota";
import { extendTranslations } from "../../i18n/tables";
import { initGiftCodec } from "../codec";
import { type GiftNeeds, giftNeeds } from "../needs";
import { installGiftListeners, installShareButton, probeHostBridge } from "./dialogs";

export function initGifts(needs: GiftNeeds): void {
  giftNeeds.connect(needs);
  initGiftCodec();
  installShareButton();
  probeHostBridge();
  extendTranslations(giftQuotaAdditions());
  installGiftListeners();
}
