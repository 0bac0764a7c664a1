// Characters that only Simplified Chinese writes, for the checks of the
// Japanese texts: a Japanese value may hold ideographs, so "no ideograph
// left" cannot tell a translated text from Chinese left behind, but a
// character that exists only in Simplified Chinese can. The list is the
// Simplified side of the Traditional converter's character table, minus the
// characters Japanese writes in the same form (国 学 会 体 来 当 ...).
import { traditionalCharPairs } from "../src/people/traditionalData";

/**
 * Simplified characters of the converter's table that are also standard
 * Japanese forms (shinjitai or forms Japanese keeps, such as 叶 in 叶う, 后 in
 * 皇后, 庄 in 庄屋, 晒 in 晒す, 几 in 几帳面), each checked against Japanese usage.
 */
export const sharedWithJapanese =
  "乱争会内区医却厨参双叙叶号国几堕壮声奥学宝寿将尽属弥当彦径恒悦担数断旧晋条来欧没浅温湾湿灯炉点状独猫献瑶画着礼禄禅胆脚脱芦虚装誉踪静麦黄庄后体虫筑与据晒机写";

let cached: ReadonlySet<string> | undefined;

/** Every character of the table's Simplified side whose Traditional form differs and that Japanese does not write. */
export function simplifiedOnlyCharacters(): ReadonlySet<string> {
  if (cached) return cached;
  const shared = new Set(sharedWithJapanese);
  const found = new Set<string>();
  for (const pair of traditionalCharPairs.split(" ")) {
    const [simplified, traditional] = [...pair];
    if (simplified && traditional && simplified !== traditional && !shared.has(simplified)) found.add(simplified);
  }
  cached = found;
  return found;
}

/** The Simplified-only characters of `text`, in order of appearance, each once. */
export function simplifiedOnlyIn(text: string): string[] {
  const only = simplifiedOnlyCharacters();
  return [...new Set([...text].filter((c) => only.has(c)))];
}
