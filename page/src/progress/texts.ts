// The English of the level area's own texts (the experience tags, the
// level-up dialog and the odds sheet). English is every language's fallback
// but Traditional Chinese (which converts the Chinese), so these words reach
// every language until its own table carries them.

import { extendTranslations } from "../i18n/tables";

export const levelTextsEnglish: Readonly<Record<string, string>> = Object.freeze({
  普通卡: "Common card",
  稀有卡: "Rare card",
  超稀有卡: "Super rare card",
  SSR卡: "SSR card",
  UR卡: "UR card",
  "太棒了！": "Awesome!",
  升级后提升: "Better odds with every level",
  "注意：清理浏览器记录可能会导致游戏进度丢失！": "Note: clearing your browser data may erase your game progress!",
  // After the new level in the level-up dialog ("1 → 2 级").
  级: "level",
});

/** Adds the level area's English words to the language tables (its start-up). */
export function addLevelTexts(): void {
  extendTranslations({ en: { words: levelTextsEnglish } });
}
