// The gift-quota line and the daily-limit message in every language that
// translates the page, added to the translation tables at start-up. "$1" is
// the number of gifts claimed today, "$2" the daily limit. Simplified
// Chinese is the source text; Traditional Chinese goes through the converter.

/** The quota line's source form, matched by the "giftQuota" pattern. */
export const giftQuotaPatternKey = "giftQuota";
/** The message once today's gifts are used up. */
export const giftLimitText = "今日礼物已领完";

/** Language code → [quota template, daily-limit message]. */
export const giftQuotaTexts: Readonly<Record<string, readonly [string, string]>> = Object.freeze({
  en: ["Gifts claimed today: $1 / $2", "Daily gift limit reached"],
  ja: ["今日受け取ったギフト：$1 / $2", "今日のギフト受け取り上限に達しました"],
  ko: ["오늘 받은 선물: $1 / $2", "오늘 받을 수 있는 선물을 모두 받았어요"],
  es: ["Regalos recibidos hoy: $1 / $2", "Has alcanzado el límite diario de regalos"],
  pt: ["Presentes resgatados hoje: $1 / $2", "Você atingiu o limite diário de presentes"],
  fr: ["Cadeaux récupérés aujourd'hui : $1 / $2", "Limite quotidienne de cadeaux atteinte"],
  de: ["Heute abgeholte Geschenke: $1 / $2", "Für heute sind alle Geschenke abgeholt"],
  it: ["Regali riscossi oggi: $1 / $2", "Hai riscosso tutti i regali di oggi"],
  ru: ["Подарков получено сегодня: $1 / $2", "Достигнут дневной лимит подарков"],
  ar: ["الهدايا المستلمة اليوم: $1 / $2", "بلغت الحد اليومي للهدايا"],
  hi: ["आज लिए गए उपहार: $1 / $2", "आज के उपहारों की सीमा पूरी हो गई"],
  id: ["Hadiah yang diklaim hari ini: $1 / $2", "Batas hadiah harian tercapai"],
  tr: ["Bugün alınan hediyeler: $1 / $2", "Günlük hediye sınırına ulaşıldı"],
  vi: ["Quà đã nhận hôm nay: $1 / $2", "Đã đạt giới hạn nhận quà hôm nay"],
  th: ["ของขวัญที่รับวันนี้: $1 / $2", "ถึงขีดจำกัดการรับของขวัญวันนี้แล้ว"],
});

/** The table in the form the translation tables take. */
export function giftQuotaAdditions(): Record<string, { words: Record<string, string>; pats: Record<string, string> }> {
  const additions: Record<string, { words: Record<string, string>; pats: Record<string, string> }> = {};
  for (const [code, [template, limit]] of Object.entries(giftQuotaTexts)) {
    additions[code] = { pats: { [giftQuotaPatternKey]: template }, words: { [giftLimitText]: limit } };
  }
  return additions;
}
